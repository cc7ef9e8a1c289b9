#!/usr/bin/env python3
"""Writes the reward-task module's template, content/rewardtasks/MMOModule.json: the module canvas with
its screen manager and every module screen beneath it, switched off until opened.

Run from the repository root: python3 tools/rewardtasks_content/make_screens.py
"""
import json
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "content", "rewardtasks", "MMOModule.json")
UI_LAYER = 5

# Palette: a deep navy module, gold gems text, green claims, orange adverts, blue and pink marks.
BG = "#141A2B"
BAND = "#1D2540"
CARD = "#263052"
CARD_DARK = "#1A2138"
RING = "#33406A"
WHITE = "#FFFFFF"
MUTED = "#AAB4D4"
GOLD = "#FFD54A"
GREEN = "#2ECC71"
ORANGE = "#FF9F1C"
BLUE = "#3F8CFF"
PINK = "#FF5FA2"
PURPLE = "#8E6CFF"
DIM = [0.03, 0.04, 0.08, 0.72]
CLEAR = [1, 1, 1, 0]


def rect(amin=(0.5, 0.5), amax=None, pivot=(0.5, 0.5), pos=(0, 0), size=(100, 100)):
    return {"type": "RectTransform", "anchorMin": list(amin), "anchorMax": list(amax or amin),
            "pivot": list(pivot), "anchoredPosition": list(pos), "sizeDelta": list(size)}


def stretch(inset=0):
    return rect((0, 0), (1, 1), size=(-2 * inset, -2 * inset))


def node(name, r, comps=(), children=(), active=True):
    n = {"name": name, "layer": UI_LAYER, "components": [r] + list(comps)}
    if not active:
        n["active"] = False
    if children:
        n["children"] = list(children)
    return n


def image(color, sprite=None, sliced=False, raycast=False, **extra):
    c = {"type": "Image", "color": color, "raycastTarget": raycast}
    if sprite:
        c["sprite"] = sprite
    if sliced:
        c["imageType"] = "Sliced"
    c.update(extra)
    return c


def text(value, size, color=WHITE, align="MiddleCenter", overflow=None):
    c = {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": align,
         "raycastTarget": False}
    if overflow:
        c["horizontalOverflow"] = overflow
    return c


def label(name, value, size, r=None, color=WHITE, align="MiddleCenter", overflow=None):
    return node(name, r or stretch(), [text(value, size, color, align, overflow)])


def pill_button(name, r, color, caption, size=56, icon=None):
    children = []
    if icon:
        children.append(node("Icon", rect((0, 0.5), pivot=(0, 0.5), pos=(28, 0), size=(56, 56)),
                             [image(WHITE, icon)]))
        children.append(label("Label", caption, size, rect((0, 0), (1, 1), pos=(36, 0), size=(-72, 0))))
    else:
        children.append(label("Label", caption, size))
    return node(name, r, [image(color, "pill", sliced=True, raycast=True), {"type": "Button"}], children)


def round_button(name, r, icon, color=RING, icon_size=52):
    return node(name, r, [image(color, "circle", raycast=True), {"type": "Button"}],
                [node("Icon", rect(size=(icon_size, icon_size)), [image(WHITE, icon)])])


def panel(name, r, children, color=CARD):
    """A rounded panel with its soft shadow; `name` is the moving rectangle."""
    return node(name, r, [], [
        node("Shadow", rect((0, 0), (1, 1), pos=(0, -10), size=(64, 64)), [image([0, 0, 0, 0.55], "panel_shadow", True)]),
        node("Body", stretch(), [image(color, "panel", True, raycast=True)]),
    ] + children)


def screen(name, comps, children, fader=True):
    cs = [{"type": name}] + list(comps)
    if fader:
        cs.append({"type": "CanvasGroup"})
    return node(name, stretch(), cs, children, active=False)


def top_bar():
    box = node("Diamond", rect((1, 0.5), pivot=(1, 0.5), pos=(-36, 0), size=(200, 100)),
               [image("#2B2152", "pill", True)], [
                   node("Gem", rect((0, 0.5), pivot=(0, 0.5), pos=(10, 0), size=(72, 72)), [image(WHITE, "gem")]),
                   label("Count", "0", 52, rect((0, 0.5), pivot=(0, 0.5), pos=(82, 0), size=(300, 80)), GOLD,
                         "MiddleLeft", "Overflow"),
               ])
    more = pill_button("MoreGames", rect((0, 0.5), pivot=(0, 0.5), pos=(36, 0), size=(400, 100)), ORANGE,
                       "More games", 42, icon="play")
    return node("MMOUITop", rect((0, 1), (1, 1), pivot=(0.5, 1), size=(0, 150)),
                [{"type": "MMOUITop", "mBtnMoreGames": "MMOUITop/MoreGames", "mRectDiamond": "MMOUITop/Diamond",
                  "mTxtDiomand": "MMOUITop/Diamond/Count"}],
                [node("Bar", stretch(), [image([0.06, 0.08, 0.14, 0.92])]), more, box], active=False)


def task_cell():
    p = "MMOUIMain/TaskCellTpl/"
    normal = node("Normal", stretch(), [], [
        node("IconBg", rect((0, 0.5), pivot=(0, 0.5), pos=(36, 0), size=(170, 170)), [image(RING, "circle")], [
            node("Icon", rect(size=(128, 128)), [image(WHITE, "gem")]),
        ]),
        label("Desc", "Task", 40, rect((0, 1), (1, 1), pivot=(0, 1), pos=(236, -40), size=(-500, 56)),
              WHITE, "MiddleLeft"),
        node("Bar", rect((0, 0), (1, 0), pivot=(0, 0), pos=(236, 96), size=(-520, 36)),
             [image(CARD_DARK, "bar", True)], [
                 node("Fill", stretch(6), [image(PURPLE, imageType="Filled", fillMethod="Horizontal",
                                                 fillOrigin=0, fillAmount=0)]),
             ]),
        label("Progress", "0/0", 36, rect((0, 0), (1, 0), pivot=(0, 0), pos=(236, 34), size=(-520, 50)),
              MUTED, "MiddleLeft"),
        pill_button("Redeem", rect((1, 0.5), pivot=(1, 0.5), pos=(-30, -34), size=(230, 100)), GREEN, "Redeem", 44),
        pill_button("WatchAd", rect((1, 0.5), pivot=(1, 0.5), pos=(-30, -34), size=(230, 100)), ORANGE, "Watch", 44,
                    icon="play"),
    ])
    final = node("Final", stretch(), [], [
        node("Check", rect((0, 0.5), pivot=(0, 0.5), pos=(36, 0), size=(170, 170)), [image(GREEN, "circle")], [
            node("Icon", rect(size=(96, 96)), [image(WHITE, "check")]),
        ]),
        label("Text", "", 44, rect((0, 0), (1, 1), pivot=(0, 0.5), pos=(236, 0), size=(-280, -40)), WHITE,
              "MiddleLeft"),
    ], active=False)
    reward = node("Reward", rect((1, 1), pivot=(1, 1), pos=(-30, -24), size=(240, 64)), [], [
        node("Gem", rect((0, 0.5), pivot=(0, 0.5), pos=(0, 0), size=(56, 56)), [image(WHITE, "gem")]),
        label("Num", "0", 44, rect((0, 0), (1, 1), pos=(32, 0), size=(-64, 0)), GOLD, "MiddleRight"),
    ])
    return node("TaskCellTpl", rect((0.5, 1), pivot=(0.5, 1), size=(1000, 250)), [
        {"type": "MMOTaskCell", "mTxtReward": p + "Reward/Num", "mTxtTaskDesc": p + "Normal/Desc",
         "mImgTaskIcon": p + "Normal/IconBg/Icon", "mTxtProgress": p + "Normal/Progress",
         "mImgProgress": p + "Normal/Bar/Fill", "mTxtTaskFinal": p + "Final/Text", "mGobNormal": p + "Normal",
         "mGobFinal": p + "Final", "mBtnWatchAd": p + "Normal/WatchAd", "mBtnRedeem": p + "Normal/Redeem"},
        image(CARD, "panel", True),
    ], [normal, final, reward], active=False)


def sex_mark(name, color, symbol):
    return node(name, rect(size=(150, 150)), [image(color, "circle")], [label("Symbol", symbol, 88)])


def main_screen():
    m = "MMOUIMain/"
    profile = node("Profile", rect((0.5, 1), pivot=(0.5, 1), pos=(0, -330), size=(1000, 220)),
                   [image(CARD, "panel", True)], [
                       node("Avatar", rect((0, 0.5), pivot=(0, 0.5), pos=(36, 0), size=(170, 170)),
                            [image(RING, "circle")], [sex_mark("Male", BLUE, "\u2642"), sex_mark("Female", PINK, "\u2640")]),
                       label("Caption", "Player", 36, rect((0, 0.5), pivot=(0, 0), pos=(236, 6), size=(440, 50)),
                             MUTED, "MiddleLeft"),
                       label("Name", "", 60, rect((0, 0.5), pivot=(0, 1), pos=(236, 0), size=(440, 80)), WHITE,
                             "MiddleLeft"),
                       pill_button("Edit", rect((1, 0.5), pivot=(1, 0.5), pos=(-36, 0), size=(220, 100)), BLUE,
                                   "Edit", 52),
                   ])
    tasks = node("Tasks", rect((0, 0), (1, 1), pivot=(0.5, 1), pos=(0, -660), size=(-80, -700)),
                 [{"type": "ScrollRect", "content": m + "Tasks/Viewport/Content", "viewport": m + "Tasks/Viewport",
                   "horizontal": False, "vertical": True, "movementType": "Clamped"}], [
                     node("Viewport", stretch(), [image(CLEAR, raycast=True), {"type": "RectMask2D"}], [
                         node("Content", rect((0, 1), (1, 1), pivot=(0.5, 1), size=(0, 0)), [
                             {"type": "VerticalLayoutGroup", "spacing": 28, "childAlignment": "UpperCenter",
                              "childControlWidth": True, "childControlHeight": False,
                              "childForceExpandWidth": True, "childForceExpandHeight": False},
                             {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"},
                         ]),
                     ]),
                 ])
    return screen("MMOUIMain", [], [
        node("Bg", stretch(), [image(BG, raycast=True)]),
        node("Band", rect((0, 1), (1, 1), pivot=(0.5, 1), size=(0, 600)), [image(BAND)]),
        label("Title", "Reward Tasks", 92, rect((0.5, 1), pivot=(0.5, 0.5), pos=(0, -235), size=(700, 120))),
        round_button("Close", rect((0, 1), pivot=(0.5, 0.5), pos=(96, -235), size=(116, 116)), "cross"),
        round_button("Help", rect((1, 1), pivot=(0.5, 0.5), pos=(-96, -235), size=(116, 116)), "question", icon_size=64),
        profile,
        label("Section", "Your tasks", 48, rect((0, 1), pivot=(0, 0.5), pos=(48, -606), size=(600, 70)), MUTED,
              "MiddleLeft"),
        tasks,
        task_cell(),
    ], fader=False) | {"components": [
        stretch(),
        {"type": "MMOUIMain", "mTxtUsername": m + "Profile/Name", "mGobMale": m + "Profile/Avatar/Male",
         "mGobFemale": m + "Profile/Avatar/Female", "mTplTaskCell": m + "TaskCellTpl",
         "mCtnTaskCell": m + "Tasks/Viewport/Content", "mBtnEdit": m + "Profile/Edit", "mBtnHelp": m + "Help",
         "mBtnClose": m + "Close"},
    ]}


def popup(name, fields, size, children, panel_anchor=(0.5, 0.5)):
    return node(name, stretch(), [{"type": name, **fields}, {"type": "CanvasGroup"}], [
        node("Dim", stretch(), [image(DIM, raycast=True)]),
        panel("Panel", rect(panel_anchor, pivot=(0.5, 0.5), size=size), children),
    ], active=False)


def new_task_screen():
    p = "MMOUINewTask/Panel/"
    return popup("MMOUINewTask", {
        "mCvsBg": "MMOUINewTask", "mRctBg": "MMOUINewTask/Panel", "mTxtHead": p + "Head", "mTxtTitle": p + "Title",
        "mTxtContent": p + "Content", "mImgTaskIcon": p + "Icon", "mBtnOK": p + "OK", "mBtnClose": p + "Close"},
        (900, 980), [
            label("Head", "New task", 56, rect((0.5, 1), pivot=(0.5, 1), pos=(0, -60), size=(760, 70)), GOLD),
            label("Title", "", 60, rect((0.5, 1), pivot=(0.5, 1), pos=(0, -140), size=(820, 90))),
            node("Icon", rect((0.5, 1), pivot=(0.5, 1), pos=(0, -270), size=(200, 200)), [image(WHITE, "gem")]),
            label("Content", "", 46, rect((0.5, 1), pivot=(0.5, 1), pos=(0, -500), size=(760, 200)), MUTED),
            pill_button("OK", rect((0.5, 0), pivot=(0.5, 0), pos=(0, 70), size=(520, 130)), GREEN, "Continue", 60),
            round_button("Close", rect((1, 1), pivot=(0.5, 0.5), pos=(-40, -40), size=(96, 96)), "cross", icon_size=44),
        ])


def tip_screen():
    return node("MMOUITip", stretch(), [
        {"type": "MMOUITip", "mCvsBg": "MMOUITip", "mRctBg": "MMOUITip/Panel", "mTxtTip": "MMOUITip/Panel/Text"},
        {"type": "CanvasGroup", "blocksRaycasts": False},
    ], [
        node("Panel", rect(size=(860, 150)), [image([0.06, 0.08, 0.14, 0.94], "pill", True)], [
            label("Text", "", 50),
        ]),
    ], active=False)


def fill_screen():
    p = "MMOUIFill/Panel/"
    # The panel stands 40 units left of its anchor, so the anchor sits 40 units right of the centre.
    anchor = ((540 + 40) / 1080, 0.5)

    def sex_button(name, color, caption, mark):
        return node(name, rect((0.5, 0.5), pivot=(0.5, 0.5), pos=(-190 if name == "Male" else 190, -80),
                               size=(340, 130)), [image(RING, "pill", True, raycast=True), {"type": "Button"}], [
            node(mark, stretch(), [image(color, "pill", True)], active=False),
            label("Label", caption, 56),
        ])
    return popup("MMOUIFill", {
        "mCvsBg": "MMOUIFill", "mRctBg": "MMOUIFill/Panel", "mGobMale": p + "Male/Selected",
        "mGobFemale": p + "Female/Selected", "mIptUsername": p + "Input", "mBtnMale": p + "Male",
        "mBtnFemale": p + "Female", "mBtnSubmit": p + "Submit", "mBtnClose": p + "Close"},
        (900, 900), [
            label("Title", "Your profile", 72, rect((0.5, 1), pivot=(0.5, 1), pos=(0, -60), size=(760, 100))),
            label("NameCaption", "Name", 40, rect((0.5, 0.5), pivot=(0.5, 0.5), pos=(-270, 200), size=(220, 50)),
                  MUTED, "MiddleLeft"),
            node("Input", rect(pos=(0, 110), size=(760, 130)),
                 [image(CARD_DARK, "pill", True, raycast=True),
                  {"type": "InputField", "characterLimit": 16, "textComponent": p + "Input/Text",
                   "placeholder": p + "Input/Placeholder"}], [
                     label("Placeholder", "Type your name", 52, rect((0, 0), (1, 1), size=(-80, 0)), "#6B769A",
                           "MiddleLeft"),
                     label("Text", "", 56, rect((0, 0), (1, 1), size=(-80, 0)), WHITE, "MiddleLeft"),
                 ]),
            sex_button("Male", BLUE, "\u2642 Boy", "Selected"),
            sex_button("Female", PINK, "\u2640 Girl", "Selected"),
            pill_button("Submit", rect((0.5, 0), pivot=(0.5, 0), pos=(0, 70), size=(520, 130)), GREEN, "Save", 60),
            round_button("Close", rect((1, 1), pivot=(0.5, 0.5), pos=(-40, -40), size=(96, 96)), "cross", icon_size=44),
        ], panel_anchor=anchor)


def help_screen():
    p = "MMOUIHelp/Panel/"
    body = ("Finish a task to redeem it and unlock the next one in its chain.\n\n"
            "Gem and level tasks count by themselves as you play. Advert tasks move each time you "
            "watch an advert from the list.\n\nDaily tasks start again every day.")
    return popup("MMOUIHelp", {"mCvsBg": "MMOUIHelp", "mRctBg": "MMOUIHelp/Panel", "mBtnClose": p + "Close",
                               "mBtnContact": p + "Contact"}, (900, 1100), [
        label("Title", "How it works", 72, rect((0.5, 1), pivot=(0.5, 1), pos=(0, -60), size=(760, 100))),
        label("Body", body, 44, rect((0.5, 1), pivot=(0.5, 1), pos=(0, -200), size=(760, 600)), MUTED, "UpperLeft"),
        pill_button("Contact", rect((0.5, 0), pivot=(0.5, 0), pos=(0, 70), size=(520, 130)), BLUE, "Contact us", 60),
        round_button("Close", rect((1, 1), pivot=(0.5, 0.5), pos=(-40, -40), size=(96, 96)), "cross", icon_size=44),
    ])


def loading_screen():
    l = "MMOUILoading/"
    return node("MMOUILoading", stretch(), [
        {"type": "MMOUILoading", "mGobFirstSign": l + "FirstSign", "mTxtProgress": l + "Percent",
         "mImgProgress": l + "Bar/Fill"},
    ], [
        node("Bg", stretch(), [image(BG, raycast=True)]),
        node("Gem", rect(pos=(0, 330), size=(220, 220)), [image(WHITE, "gem")]),
        label("Title", "Reward Tasks", 96, rect(pos=(0, 120), size=(900, 130))),
        label("FirstSign", "Preparing your rewards for the first time\u2026", 42, rect(pos=(0, 20), size=(900, 60)),
              MUTED),
        node("Bar", rect(pos=(0, -90), size=(780, 48)), [image(CARD_DARK, "bar", True)], [
            node("Fill", stretch(8), [image(PURPLE, imageType="Filled", fillMethod="Horizontal", fillOrigin=0,
                                            fillAmount=0)]),
        ]),
        label("Percent", "0%", 52, rect(pos=(0, -180), size=(400, 70))),
    ], active=False)


def follow(target, offset=(0, 0)):
    """Keeps a guide part over its control: the control's centre plus the offset, on every frame."""
    return {"type": "MMOGuideFocus", "mRctTarget": target, "mOffset": list(offset)}


def hole_step(index, kind, target, focus_pos, focus_size, shape, hint, hint_pos, extra_children=(), fields=None):
    """A guide step: a blocker, the dimming overlay with its hole, the step's own control and a hint.
    The hole, its outline, the tap area and the hint follow the control at `target`; `focus_pos` and
    `hint_pos` are where they stand on a 1080x1920 screen before the first frame places them."""
    s = "MMOUIGuide/Step%d/" % index
    hint_offset = (hint_pos[0] - focus_pos[0], hint_pos[1] - focus_pos[1])
    hole = node("Hole", rect(pos=focus_pos, size=focus_size),
                [image(WHITE, shape, shape == "pill"), {"type": "MMOHole", "showMaskGraphic": False},
                 follow(target)], [
                    node("Overlay", rect(pos=(0, 0), size=(4400, 4400)), [
                        {"type": "MMOHoleImg", "color": DIM, "raycastTarget": False}]),
                ])
    # A gold outline marks a round hole; a pill hole stands out by its brightness alone.
    ring = node("Ring", rect(pos=focus_pos, size=(focus_size[0] + 20, focus_size[1] + 20)),
                [image([1, 0.84, 0.29, 0.95], "ring"), follow(target)], active=shape == "circle")
    arrow_y = 1 if hint_pos[1] < focus_pos[1] else -1
    tip = node("Hint", rect(pos=hint_pos, size=(900, 200)), [follow(target, hint_offset)], [
        node("Arrow", rect(pos=(0, arrow_y * 130), size=(96, 96)),
             [image(GOLD, "arrow_up" if arrow_y > 0 else "arrow_down")]),
        node("Bubble", stretch(), [image(WHITE, "panel", True)], [label("Text", hint, 48, color="#1B2238")]),
    ], active=False)
    comps = [{"type": kind, **(fields or {})}]
    if kind == "MMOGuideTap":
        comps[0].update({"mRctFocusArea": s + "Hole", "mBtnExcute": s + "Tap", "mGobTip": s + "Hint"})
        extra_children = [node("Tap", rect(pos=focus_pos, size=focus_size),
                               [image(CLEAR, raycast=True), {"type": "Button"}, follow(target)])]
    return node("Step%d" % index, stretch(), comps, [
        node("Blocker", stretch(), [image(CLEAR, raycast=True)]),
        hole, ring] + list(extra_children) + [tip], active=False)


def guide_screen():
    # Centres relative to the screen centre (540, 960), from the layouts above, at 1080x1920.
    edit = (1040 - 36 - 110 - 540, 1920 - 330 - 110 - 960)
    form_input = (0, 110)
    submit = (0, -450 + 70 + 65)
    close = (96 - 540, 1920 - 235 - 960)
    diamond = (1080 - 36 - 100 - 540, 1920 - 75 - 960)
    g = "MMOUIGuide/Step1/"
    input_target = "MMOUIFill/Panel/Input"
    name_input = node("Input", rect(pos=form_input, size=(760, 130)), [
        image(CARD_DARK, "pill", True, raycast=True),
        {"type": "InputField", "characterLimit": 16, "textComponent": g + "Input/Text",
         "placeholder": g + "Input/Placeholder"}, follow(input_target)], [
        label("Placeholder", "Type your name", 52, rect((0, 0), (1, 1), size=(-80, 0)), "#6B769A", "MiddleLeft"),
        label("Text", "", 56, rect((0, 0), (1, 1), size=(-80, 0)), WHITE, "MiddleLeft"),
    ])
    input_hint = node("Hint", rect(pos=(0, 420), size=(900, 200)), [follow(input_target, (0, 420 - 110))], [
        node("Bubble", stretch(), [image(WHITE, "panel", True)],
             [label("Text", "Type your name, then press Enter", 48, color="#1B2238")]),
    ])
    step1 = node("Step1", stretch(), [{"type": "MMOGuideInput", "mIptUsername": g + "Input"}], [
        node("Blocker", stretch(), [image(CLEAR, raycast=True)]),
        node("Hole", rect(pos=form_input, size=(800, 170)),
             [image(WHITE, "pill", True), {"type": "MMOHole", "showMaskGraphic": False}, follow(input_target)], [
                 node("Overlay", rect(size=(4400, 4400)), [{"type": "MMOHoleImg", "color": DIM, "raycastTarget": False}]),
             ]),
        name_input, input_hint,
    ], active=False)
    return node("MMOUIGuide", stretch(), [{"type": "MMOUIGuide"}], [
        hole_step(0, "MMOGuideTap", "MMOUIMain/Profile/Edit", edit, (250, 130), "pill",
                  "Tap Edit to choose your name", (0, 250)),
        step1,
        hole_step(2, "MMOGuideTap", "MMOUIFill/Panel/Submit", submit, (560, 170), "pill", "Tap Save to keep it",
                  (0, 150)),
        hole_step(3, "MMOGuideTap", "MMOUIMain/Close", close, (150, 150), "circle", "Close the task list to play",
                  (0, 420)),
        hole_step(4, "MMOGuideTap", "MMOUITop/Diamond", diamond, (260, 130), "pill",
                  "Your gems count toward the tasks. Tap to finish!", (0, 600)),
    ], active=False)


def module():
    return {"name": "MMOModule", "layer": UI_LAYER, "components": [
        # Above every screen of the game (their layers reach 3000 and up), so the module's screens and
        # its guide take every tap they cover; below the game's short tips.
        stretch(), {"type": "Canvas", "overrideSorting": True, "sortingOrder": 4000}, {"type": "MMOUIManager"},
    ], "children": [
        # Behind every screen: while the module shows, no tap reaches the game, also where the screens
        # leave a notch's strip uncovered.
        node("TapShield", stretch(), [image(CLEAR, raycast=True)]),
        main_screen(), top_bar(), loading_screen(), new_task_screen(), fill_screen(), help_screen(),
        guide_screen(), tip_screen(),
    ]}


def main():
    with open(OUT, "w") as f:
        json.dump(module(), f, indent=1, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    main()
