#!/usr/bin/env python3
"""Writes the templates of the screens around a level under content/ui/: the main screen, settings,
skin shop, skin reveal, fail and win screens and the shared tip panel. Logical 1080 x 1920, drawn
with the atlas sprites: rounded panels with soft shadows, pill buttons (green to claim or continue,
orange for advert rewards, with a play mark), gold coins and purple gems at the top right.

Run from the repository root: python3 tools/screen_content/generate.py
"""
import json
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "content", "ui")

WHITE = "#FFFFFF"
INK = "#23283A"
PANEL = "#2C3650"
PANEL_LIGHT = "#3A4668"
DIM = "#000000A8"
GREEN = "#3CC46B"
ORANGE = "#FF9A2E"
GOLD = "#FFD54A"
PURPLE = "#B57BFF"
GREY = "#8A93A8"
MUTED = "#C9D1E4"


def write(name, obj):
    os.makedirs(ROOT, exist_ok=True)
    with open(os.path.join(ROOT, name + ".json"), "w") as f:
        json.dump(obj, f, indent=1, ensure_ascii=False)
        f.write("\n")


def rect(amin=(0.5, 0.5), amax=None, pivot=(0.5, 0.5), pos=(0, 0), size=(100, 100)):
    amax = amax or amin
    return {"type": "RectTransform", "anchorMin": list(amin), "anchorMax": list(amax), "pivot": list(pivot),
            "anchoredPosition": list(pos), "sizeDelta": list(size)}


def stretch(inset=(0, 0, 0, 0)):
    # left, bottom, right, top insets
    l, b, r, t = inset
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
            "anchoredPosition": [(l - r) / 2, (b - t) / 2], "sizeDelta": [-(l + r), -(b + t)]}


def node(name, rt, comps=(), children=(), active=True):
    n = {"name": name, "layer": 5, "components": [rt] + list(comps)}
    if children:
        n["children"] = list(children)
    if not active:
        n["active"] = False
    return n


def image(sprite="white", color=WHITE, sliced=False, raycast=False, **extra):
    c = {"type": "Image", "sprite": sprite, "color": color, "raycastTarget": raycast}
    if sliced:
        c["imageType"] = "Sliced"
    c.update(extra)
    return c


def text(value, size, color=WHITE, align="MiddleCenter", key=None):
    comps = [{"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": align,
              "raycastTarget": False}]
    if key:
        comps.append({"type": "LangText", "Key": key})
    return comps


def label(name, value, size, rt, color=WHITE, align="MiddleCenter", key=None, active=True):
    return node(name, rt, text(value, size, color, align, key), active=active)


def panel(name, rt, color=PANEL, children=(), raycast=True):
    """A rounded panel over its soft shadow."""
    shadow = node("Shadow", stretch((-28, -36, -28, -20)), [image("panel_shadow", "#00000090", sliced=True)])
    return node(name, rt, [image("panel", color, sliced=True, raycast=raycast)], [shadow] + list(children))


def pill(name, rt, color, caption, key=None, icon=None, size=60, active=True, caption_name="Caption"):
    kids = []
    if icon:
        kids.append(node("playIcon", rect((0, 0.5), pivot=(0, 0.5), pos=(44, 0), size=(64, 64)),
                         [image(icon, WHITE)]))
    offset = 36 if icon else 0
    kids.append(label(caption_name, caption, size, stretch((offset, 0, 0, 4)), key=key))
    return node(name, rt, [image("pill", color, sliced=True, raycast=True), {"type": "ClickListener"}], kids,
                active=active)


def text_button(name, rt, caption, key=None, active=True):
    """A secondary action: plain text that still takes presses."""
    return node(name, rt, [image("white", "#00000000", raycast=True), {"type": "ClickListener"}],
                [label("Caption", caption, 48, stretch(), MUTED, key=key)], active=active)


def round_button(name, rt, sprite, color=PANEL_LIGHT, icon_color=WHITE):
    return node(name, rt, [image("circle", color, raycast=True), {"type": "ClickListener"}],
                [node("Icon", stretch((26, 26, 26, 26)), [image(sprite, icon_color)])])


# Counters sit in the top bar exactly over the in-level screen's own, in the same style, so a screen
# opened over play shows one row of counts.
COUNTER_X = {"Coins": -30, "Gems": -310}


def counter(name, sprite, icon_color, value, y=None):
    """A pill counter in the top bar: its icon at the left end, then the amount."""
    shadow = node("Shadow", {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                             "pivot": [0.5, 0.5], "anchoredPosition": [0, -6], "sizeDelta": [8, 8]},
                  [image("pill", "#00000055", sliced=True)])
    bg = node("Bg", stretch(), [image("pill", "#1E2638E6", sliced=True)])
    return node(name, rect((1, 1), pivot=(1, 1), pos=(COUNTER_X.get(name, -30), -30), size=(260, 96)),
                [],
                [shadow, bg,
                 node("Icon", rect((0, 0.5), pivot=(0.5, 0.5), pos=(48, 0), size=(84, 84)),
                      [image(sprite, icon_color)]),
                 label("Amount", value, 48, stretch((96, 0, 16, 0)), WHITE, "MiddleCenter")])


def diamond_counter(name, sprite, value, y):
    """A counter that takes paid amounts flying in (DiamondBar over ResShower)."""
    c = counter(name, sprite, WHITE, value, y)
    c["children"].append(node("FlyItem", rect(size=(72, 72)), [image(sprite, WHITE)], active=False))
    # The paid amount shows over the count while it flies in; it starts clear.
    c["children"].append(label("Change", "", 44, stretch((96, 0, 16, 0)), "#FFFFFF00", "MiddleCenter"))
    c["components"] += [
        {"type": "ResShower", "mTplCurrency": name + "/FlyItem", "mRctCurrencyIcon": name + "/Icon",
         "mTxtCurrency": name + "/Amount", "mTxtCurrencyChange": name + "/Change", "mFixLength": True},
        {"type": "DiamondBar", "mDiamondShower": name, "mFlyMin": 6, "mFlyMax": 12, "mFlyDelta": 20},
    ]
    return c


def screen(name, comp, children, backdrop=None, sorting=10, blocks=True):
    comps = [stretch(), {"type": "Canvas", "overrideSorting": True, "sortingOrder": sorting}]
    if backdrop:
        comps.append(image("white", backdrop, raycast=blocks))
    comps.append(comp)
    return {"name": name, "layer": 5, "components": comps, "children": children}


def title(value, key, y=-260, color=WHITE, name="Title"):
    return label(name, value, 96, rect((0.5, 1), pivot=(0.5, 1), pos=(0, y), size=(1000, 130)), color, key=key)


def plain(name, position, rotation, comps):
    return {"name": name, "position": position, "rotation": rotation, "components": comps}


def preview_view(name, layer, y, size, rot_speed=None, blocks=False):
    """A raw image showing what a camera under the model's anchor sees of the preview layer."""
    # The camera and the model's anchor are plain 3D nodes: the anchor sits at the view's centre and the
    # camera looks at a standing model from in front and a little above.
    cam = plain("PreviewCamera", [0, 0.95, -6.0], [4, 0, 0],
               [{"type": "Camera", "fieldOfView": 30, "nearClipPlane": 0.1, "farClipPlane": 30,
                 "backgroundColor": [0, 0, 0, 0], "cullingMask": [layer],
                 "targetTexture": {"width": 640, "height": 640, "depth": True}}])
    anchor = plain("SkinPoint", [0, 0, 0], [0, 180, 0], [])
    if rot_speed is not None:
        anchor["components"].append({"type": "Rotater", "Around": [0, 1, 0], "Speed": rot_speed})
        anchor["children"] = [plain("Model", [0, 0, 0], [0, 0, 0], [])]
    view = node(name, rect(pos=(0, y), size=(size, size)),
                [image("circle", "#FFFFFF14", raycast=blocks)],
                [node("View", stretch(), [{"type": "RawImage", "color": WHITE, "raycastTarget": False}]),
                 node("Stage", rect(size=(1, 1)), [{"type": "AutoNewRenderTexture", "Cam": name + "/PreviewCamera",
                                                    "RImg": name + "/View"}]),
                 anchor, cam])
    return view


def level_digits(name, path, rt, size=72, color=WHITE):
    item = node("NumItem", rect(size=(size * 0.62, size * 1.2)), text("0", size, color))
    row = node("NumRoot", rect((0, 0.5), pivot=(0, 0.5), size=(0, size * 1.2)),
               [{"type": "HorizontalLayoutGroup", "spacing": 2, "childAlignment": "MiddleCenter",
                 "childControlWidth": False, "childControlHeight": False,
                 "childForceExpandWidth": False, "childForceExpandHeight": False}], [item])
    return node(name, rt, [{"type": "LevelImgNum", "Nums": [str(i) for i in range(10)], "NumRoot": path + "/NumRoot",
                            "NumItem": path + "/NumRoot/NumItem"}], [row])


# ---------------------------------------------------------------------------------------------------
def main_ui():
    pips = []
    for i in range(10):
        special = i in (4, 9)
        pips.append(node("Pip%d" % i, rect(size=(64, 64)), [], [
            node("Done", rect(size=(52, 52)), [image("circle", GREEN)], active=False),
            node("Dot", rect(size=(30, 30)), [image("circle", "#FFFFFF60")]),
            node("Current", rect(size=(64, 64)), [image("ring", "#FFFFFF30")]),
            node("Special", rect(size=(44, 44)), [image("star", GOLD)], active=False),
        ]))
    # Drawn in order: the done disc first, so dot, ring and star sit on top of it.
    level_bar = node("LevelRate", rect((0.5, 1), pivot=(0.5, 1), pos=(0, -300), size=(820, 72)),
                     [{"type": "HorizontalLayoutGroup", "spacing": 14, "childAlignment": "MiddleCenter",
                       "childControlWidth": False, "childControlHeight": False,
                       "childForceExpandWidth": False, "childForceExpandHeight": False}], pips)
    level_title = node("LevelTitle", rect((0.5, 1), pivot=(0.5, 1), pos=(0, -150), size=(600, 120)), [], [
        label("Word", "Level", 72, rect((0.5, 0.5), pivot=(1, 0.5), pos=(-10, 0), size=(300, 110)), WHITE,
              "MiddleRight", key="Level"),
        level_digits("Level", "LevelTitle/Level", rect((0.5, 0.5), pivot=(0, 0.5), pos=(10, 0), size=(200, 110)), 88),
    ])
    get_skin = node("GetSkinBtn", rect((0, 0.5), pivot=(0, 0.5), pos=(36, 140), size=(200, 240)),
                    [image("panel", ORANGE, sliced=True, raycast=True), {"type": "ClickListener"}], [
        node("Swatch", rect((0.5, 1), pivot=(0.5, 1), pos=(0, -20), size=(130, 130)), [image("circle", WHITE)]),
        node("icon", rect((0.5, 1), pivot=(0.5, 1), pos=(0, -30), size=(110, 110)), [image("avatar", WHITE)]),
        node("playIcon", rect((0, 0), pivot=(0, 0), pos=(22, 22), size=(48, 48)), [image("play", WHITE)]),
        label("Caption", "Free", 44, rect((0, 0), (1, 0), (0.5, 0), pos=(24, 12), size=(-40, 64)), key="Free"),
    ], active=False)
    # Two faces: green for a coin purchase, the orange advert pill with its play mark when the coins
    # fall short.
    upgrade = node("AgentUpgradeBtn", rect((0.5, 0), pivot=(0.5, 0), pos=(0, 280), size=(680, 190)),
                   [image("pill_green", WHITE, sliced=True, raycast=True), {"type": "ClickListener"}], [
        node("Weapon", rect((0, 0.5), pivot=(0, 0.5), pos=(56, 0), size=(150, 150)), [image("circle", "#00000030")], [
            node("NextUnlock", rect(pos=(0, 14), size=(110, 80)), [image("knife", WHITE)]),
            # The unlock level shows as a caption: the image stays clear and the text sits on a node of
            # its own, as a node draws one graphic only.
            node("NextUnlockLevel", rect((0.5, 0), pivot=(0.5, 0), pos=(0, 8), size=(120, 44)),
                 [image("white", "#00000000")], [label("Caption", "Lv.1", 32, stretch())]),
        ]),
        label("AgentLevel", "Lv.1/8", 36, rect((0.5, 1), pivot=(0.5, 1), pos=(70, -16), size=(380, 48)), "#FFF3E0"),
        label("Upgrade", "Upgrade", 56, rect((0.5, 0.5), pivot=(0.5, 0.5), pos=(70, 4), size=(380, 66)),
              key="Upgrade"),
        node("Cost", rect((0.5, 0), pivot=(0.5, 0), pos=(70, 16), size=(380, 50)), [], [
            node("CoinIcon", rect((0.5, 0.5), pivot=(1, 0.5), pos=(-8, 0), size=(44, 44)), [image("coin", WHITE)]),
            node("playIcon", rect((0.5, 0.5), pivot=(1, 0.5), pos=(-8, 0), size=(40, 40)), [image("play", WHITE)],
                 active=False),
            label("AgentCost", "200", 40, rect((0.5, 0.5), pivot=(0, 0.5), pos=(0, 0), size=(200, 50)), WHITE,
                  "MiddleLeft"),
        ]),
    ])
    tap = label("TapToPlay", "Tap to play", 64, rect((0.5, 0), pivot=(0.5, 0), pos=(0, 540), size=(900, 90)),
                WHITE, key="TapToPlay")
    comp = {"type": "MainUI", "Layer": "Midle", "Mask": "Mask", "SettingBtn": "SettingBtn", "SkinBtn": "SkinBtn",
            "GetSkinBtn": "GetSkinBtn", "MoneyTxt": "Coins/Amount", "GemTxt": "Gems/Amount",
            "Level": "LevelTitle/Level", "WeaponIcons": ["knife", "gun", "rifle"],
            "LevelSps": ["Lv.1", "Lv.3", "Lv.5"], "AgentUpgradeBtn": "AgentUpgradeBtn",
            "AgentLevel": "AgentUpgradeBtn/AgentLevel", "AgentCost": "AgentUpgradeBtn/Cost/AgentCost",
            "NextUnlock": "AgentUpgradeBtn/Weapon/NextUnlock",
            "NextUnlockLevel": "AgentUpgradeBtn/Weapon/NextUnlockLevel",
            "noti": "noti", "OurGames": "OurGames", "VideoSprite": "pill_orange", "MoneySprite": "pill_green",
            "LevelRate": "LevelRate"}
    children = [
        # Presses on the open area reach the joystick below: the mask takes none.
        node("Mask", stretch(), []),
        level_title, level_bar,
        counter("Coins", "coin", WHITE, "0", -40), counter("Gems", "gem", WHITE, "0", -146),
        round_button("SettingBtn", rect((0, 1), pivot=(0, 1), pos=(36, -40), size=(120, 120)), "gear"),
        round_button("SkinBtn", rect((0, 0.5), pivot=(0, 0.5), pos=(36, 420), size=(150, 150)), "avatar",
                     ORANGE),
        get_skin, upgrade, tap,
        node("noti", rect((0, 0.5), pivot=(0, 0.5), pos=(150, 480), size=(36, 36)), [image("circle", "#FF4D4D")]),
        node("OurGames", rect((1, 0.5), pivot=(1, 0.5), pos=(-36, 420), size=(150, 150)),
             [image("circle", PANEL_LIGHT, raycast=True)], [node("Icon", stretch((30, 30, 30, 30)),
                                                                [image("star", GOLD)])]),
    ]
    write("MainUI", screen("MainUI", comp, children, sorting=10))


def setting_ui():
    def switch(name, caption, key, y, sprite):
        on = node("On", rect((1, 0.5), pivot=(1, 0.5), pos=(-40, 0), size=(180, 92)),
                  [image("pill", GREEN, sliced=True)],
                  [node("Knob", rect((1, 0.5), pivot=(1, 0.5), pos=(-8, 0), size=(76, 76)), [image("circle", WHITE)])])
        off = node("Off", rect((1, 0.5), pivot=(1, 0.5), pos=(-40, 0), size=(180, 92)),
                   [image("pill", GREY, sliced=True)],
                   [node("Knob", rect((0, 0.5), pivot=(0, 0.5), pos=(8, 0), size=(76, 76)), [image("circle", WHITE)])],
                   active=False)
        return node(name, rect((0.5, 1), pivot=(0.5, 1), pos=(0, y), size=(760, 140)),
                    [image("panel", PANEL_LIGHT, sliced=True, raycast=True), {"type": "Toggle", "isOn": True}], [
            node("Icon", rect((0, 0.5), pivot=(0, 0.5), pos=(36, 0), size=(72, 72)), [image(sprite, GOLD)]),
            label("Caption", caption, 56, rect((0, 0.5), pivot=(0, 0.5), pos=(140, 0), size=(360, 90)), WHITE,
                  "MiddleLeft", key=key),
            on, off])
    box = panel("Panel", rect(size=(880, 900)), children=[
        title("Settings", "Settings", y=-60),
        switch("SoundToggle", "Sound", "Sound", -230, "speaker"),
        switch("VibarToggle", "Vibration", "Vibration", -400, "vibrate"),
        text_button("PrivacyBtn", rect((0.5, 0), pivot=(0.5, 0), pos=(0, 170), size=(600, 90)), "Privacy policy"),
        pill("CloseBtn", rect((0.5, 0), pivot=(0.5, 0), pos=(0, 50), size=(460, 120)), GREEN, "Continue",
             key="Continue"),
    ])
    comp = {"type": "SettingUI", "Layer": "Midle", "CloseBtn": "Panel/CloseBtn", "PrivacyBtn": "Panel/PrivacyBtn",
            "SoundToggle": "Panel/SoundToggle", "VibarToggle": "Panel/VibarToggle"}
    ui = screen("SettingUI", comp, [box], backdrop=DIM, sorting=20)
    write("SettingUI", ui)


def skin_ui():
    cell = node("Item", rect(size=(260, 260)),
                [image("panel", PANEL_LIGHT, sliced=True, raycast=True),
                 {"type": "Toggle", "isOn": False, "graphic": "RectGroup/Item/Selected", "group": "RectGroup"}], [
        node("Selected", stretch((-8, -8, -8, -8)), [image("panel", GREEN, sliced=True)]),
        node("Face", stretch((8, 8, 8, 8)), [image("panel", PANEL_LIGHT, sliced=True)]),
        node("Unlocked", rect(size=(170, 170)), [], [node("Swatch", stretch(), [image("circle", WHITE)])]),
        node("icon", rect(size=(140, 140)), [image("avatar", WHITE)]),
        node("Locked", rect((1, 0), pivot=(1, 0), pos=(-18, 18), size=(72, 72)), [image("padlock", "#FFD54A")],
             active=False),
    ], active=False)
    grid = node("RectGroup", rect((0.5, 0), pivot=(0.5, 0), pos=(0, 370), size=(880, 560)),
                [{"type": "GridLayoutGroup", "cellSize": [260, 260], "spacing": [30, 30],
                  "constraint": "FixedColumnCount", "constraintCount": 3, "childAlignment": "UpperCenter"},
                 {"type": "ToggleGroup", "allowSwitchOff": True}], [cell])
    spots = []
    for i in range(3):
        spots.append(node("Spot%d" % i, rect(size=(36, 36)),
                          [image("circle", "#FFFFFF40"),
                           {"type": "Toggle", "isOn": i == 0, "graphic": "PageSpots/Spot%d/On" % i,
                            "group": "PageSpots", "interactable": False}],
                          [node("On", stretch(), [image("circle", WHITE)])]))
    dots = node("PageSpots", rect((0.5, 0), pivot=(0.5, 0), pos=(0, 290), size=(200, 36)),
                [{"type": "HorizontalLayoutGroup", "spacing": 20, "childAlignment": "MiddleCenter",
                  "childControlWidth": False, "childControlHeight": False,
                  "childForceExpandWidth": False, "childForceExpandHeight": False},
                 {"type": "ToggleGroup", "allowSwitchOff": True}], spots)
    view = preview_view("Preview", "SkinShopPreview", 300, 620)
    buy = pill("BuyBtn", rect((0.5, 0), pivot=(1, 0), pos=(-15, 110), size=(440, 150)), GREEN, "Unlock",
               key="Unlock", caption_name="Caption")
    buy["children"].append(node("Price", rect((0.5, 0), pivot=(0.5, 0), pos=(0, 8), size=(300, 50)), [], [
        node("Coin", rect((0.5, 0.5), pivot=(1, 0.5), pos=(-6, 0), size=(42, 42)), [image("coin", WHITE)]),
        label("Amount", "1000", 38, rect((0.5, 0.5), pivot=(0, 0.5), size=(160, 50)), WHITE, "MiddleLeft")]))
    buy["children"][0]["components"][0] = stretch((0, 44, 0, 0))
    # The face carries its colour: green while the coins suffice, grey while they do not.
    buy["components"][1].update({"sprite": "pill_green", "color": WHITE})
    ads = pill("AdsBtn", rect((0.5, 0), pivot=(0, 0), pos=(15, 110), size=(440, 150)), ORANGE, "+200",
               icon="play")
    ads["children"].append(node("Coin", rect((1, 0.5), pivot=(1, 0.5), pos=(-40, 0), size=(56, 56)),
                                [image("coin", WHITE)]))
    comp = {"type": "SkinUI", "Layer": "Midle", "MoneyTxt": "Coins/Amount", "SkinPoint": "Preview/SkinPoint",
            "CloseBtn": "CloseBtn", "PageRightBtn": "PageRightBtn", "PageLeftBtn": "PageLeftBtn",
            "AdsBtn": "AdsBtn", "BuyBtn": "BuyBtn", "PageSpots": ["PageSpots/Spot0", "PageSpots/Spot1", "PageSpots/Spot2"],
            "RectGroup": "RectGroup", "Item": "RectGroup/Item", "GrayColor": "#5A6275", "GraySp": "pill_grey",
            "ActiveSp": "pill_green"}
    children = [
        panel("Sheet", stretch((24, 60, 24, 140)), color="#222A40", raycast=True),
        title("Skins", "Skins", y=-160),
        counter("Coins", "coin", WHITE, "0", -40),
        round_button("CloseBtn", rect((0, 1), pivot=(0, 1), pos=(36, -40), size=(120, 120)), "cross", "#E5484D"),
        view, grid, dots,
        round_button("PageLeftBtn", rect((0, 0), pivot=(0, 0.5), pos=(50, 308), size=(100, 100)), "arrow_left"),
        round_button("PageRightBtn", rect((1, 0), pivot=(1, 0.5), pos=(-50, 308), size=(100, 100)), "arrow_right"),
        buy, ads,
    ]
    write("SkinUI", screen("SkinUI", comp, children, backdrop="#141A2A", sorting=20))


def skin_get_ui():
    view = preview_view("Preview", "SkinRevealPreview", 140, 800, rot_speed=40, blocks=True)
    glow = node("Glow", rect(pos=(0, 140), size=(760, 760)), [image("circle", "#FFD54A22")])
    comp = {"type": "SkinGetUI", "Layer": "Midle", "CloseBtn": "CloseBtn", "ConfirmBtn": "ConfirmBtn",
            "Mask": "Preview", "SkinPoint": "Preview/SkinPoint"}
    children = [
        title("New skin", "NewSkin", y=-220, color=GOLD),
        glow, view,
        pill("ConfirmBtn", rect((0.5, 0), pivot=(0.5, 0), pos=(0, 380), size=(620, 160)), ORANGE, "Claim",
             key="Claim", icon="play"),
        text_button("CloseBtn", rect((0.5, 0), pivot=(0.5, 0), pos=(0, 230), size=(500, 100)), "No, thanks",
                    key="NoThanks"),
    ]
    write("SkinGetUI", screen("SkinGetUI", comp, children, backdrop="#0B1020E8", sorting=30))


def fail_ui():
    heart = node("Heart", rect(pos=(0, 160), size=(320, 320)),
                 [image("heart", "#E5484D", imageType="Filled", fillMethod="Vertical", fillOrigin=0,
                        fillAmount=1), {"type": "FilAmountFromTo"}])
    heart_back = node("HeartBack", rect(pos=(0, 160), size=(320, 320)), [image("heart", "#FFFFFF22")])
    box = panel("Panel", rect(pos=(0, 40), size=(900, 1100)), children=[
        label("LevelTxtShadow", "Level 1", 96, rect((0.5, 1), pivot=(0.5, 1), pos=(4, -56), size=(860, 130)),
              "#00000080"),
        label("LevelTxt", "Level 1", 96, rect((0.5, 1), pivot=(0.5, 1), pos=(0, -50), size=(860, 130))),
        label("Failed", "Failed", 64, rect((0.5, 1), pivot=(0.5, 1), pos=(0, -180), size=(860, 90)), "#FF7A7A",
              key="Failed"),
        heart_back, heart,
        label("Toast", "", 52, rect(pos=(0, -20), size=(860, 80)), MUTED),
        pill("AdsBtn", rect((0.5, 0), pivot=(0.5, 0), pos=(0, 200), size=(620, 160)), ORANGE, "Revive",
             key="Revive", icon="play"),
        text_button("NothanksBtn", rect((0.5, 0), pivot=(0.5, 0), pos=(0, 70), size=(500, 100)), "No, thanks",
                    key="NoThanks", active=False),
    ])
    comp = {"type": "FailUI", "Layer": "Midle", "LevelTxt": "Panel/LevelTxt", "LevelTxtShadow": "Panel/LevelTxtShadow",
            "MoneyTxt": "Coins/Amount", "GemTxt": "Gems/Amount", "AdsBtn": "Panel/AdsBtn",
            "NothanksBtn": "Panel/NothanksBtn", "Heart": "Panel/Heart", "Toast": "Panel/Toast"}
    children = [box, counter("Coins", "coin", WHITE, "0", -40), counter("Gems", "gem", WHITE, "0", -146)]
    write("FailUI", screen("FailUI", comp, children, backdrop=DIM, sorting=10))


def finish_ui():
    zones = [("x1_5a", -330, -190, "x1.5", "#5AA9E6"), ("x2a", -190, -70, "x2", "#7BD389"),
             ("x3", -70, 70, "x3", "#FFD54A"), ("x2b", 70, 190, "x2", "#7BD389"),
             ("x1_5b", 190, 330, "x1.5", "#5AA9E6")]
    track_children = [node("Ends", stretch(), [image("pill", "#00000060", sliced=True)])]
    for name, x0, x1, caption, color in zones:
        track_children.append(node(name, rect(pos=((x0 + x1) / 2, 0), size=(x1 - x0 - 6, 76)),
                                   [image("panel", color, sliced=True)],
                                   [label("Caption", caption, 40, stretch(), INK)]))
    track_children.append(node("Needle", rect(pos=(0, 0), size=(20, 120)), [image("bar", WHITE)]))
    roller = node("Roller", rect((0.5, 1), pivot=(0.5, 1), pos=(0, -620), size=(820, 96)),
                  [{"type": "MultipleRoller", "mRctNeedle": "Panel/Roller/Needle", "mRollArea": [-380, 380],
                    "m3XArea": [0, 70], "m2XArea": [70, 190], "m1_5XArea": [190, 330], "mRollSpeed": 600}],
                  track_children)
    reward = node("Reward", rect((0.5, 1), pivot=(0.5, 1), pos=(0, -420), size=(820, 150)), [], [
        node("GemIcon", rect((0, 0.5), pivot=(0, 0.5), pos=(60, 0), size=(96, 96)), [image("gem", WHITE)]),
        label("GemBtnTxt", "1000", 72, rect((0, 0.5), pivot=(0, 0.5), pos=(170, 0), size=(260, 100)), PURPLE,
              "MiddleLeft"),
        node("CoinIcon", rect((0.5, 0.5), pivot=(0, 0.5), pos=(40, 0), size=(96, 96)), [image("coin", WHITE)]),
        label("AdsReward", "200", 72, rect((0.5, 0.5), pivot=(0, 0.5), pos=(150, 0), size=(240, 100)), GOLD,
              "MiddleLeft"),
    ])
    bar = node("SkinRoot", rect((0.5, 1), pivot=(0.5, 1), pos=(0, -780), size=(820, 150)), [], [
        label("Caption", "New skin", 44, rect((0, 1), pivot=(0, 1), pos=(10, 0), size=(500, 60)), MUTED, "MiddleLeft",
              key="NewSkin"),
        node("Track", rect((0, 0), (1, 0), (0.5, 0), pos=(0, 10), size=(0, 60)), [image("bar", "#00000070", sliced=True)]),
        node("SkinUnlockProgress", rect((0, 0), (1, 0), (0.5, 0), pos=(0, 10), size=(0, 60)),
             [image("white", GREEN, imageType="Filled", fillMethod="Horizontal", fillOrigin=0, fillAmount=0),
              {"type": "FilAmountFromTo"}]),
        node("SkinUnlockProgressTxt", rect((0, 0), (1, 0), (0.5, 0), pos=(0, 10), size=(0, 60)),
             text("0%", 40, WHITE) + [{"type": "PercentTextAnim"}]),
        node("SkinIcon", rect((1, 1), pivot=(1, 1), pos=(0, 10), size=(80, 80)), [image("avatar", GOLD)]),
    ])
    box = panel("Panel", rect(pos=(0, 0), size=(940, 1320)), children=[
        label("LevelTxtShadow", "Level 1", 96, rect((0.5, 1), pivot=(0.5, 1), pos=(4, -66), size=(900, 130)),
              "#00000080"),
        label("LevelTxt", "Level 1", 96, rect((0.5, 1), pivot=(0.5, 1), pos=(0, -60), size=(900, 130))),
        label("Victory", "Victory", 72, rect((0.5, 1), pivot=(0.5, 1), pos=(0, -200), size=(900, 100)), GOLD,
              key="Victory"),
        node("Stars", rect((0.5, 1), pivot=(0.5, 1), pos=(0, -300), size=(420, 110)), [], [
            node("S0", rect(pos=(-140, -10), size=(96, 96)), [image("star", GOLD)]),
            node("S1", rect(pos=(0, 6), size=(120, 120)), [image("star", GOLD)]),
            node("S2", rect(pos=(140, -10), size=(96, 96)), [image("star", GOLD)])]),
        reward, roller, bar,
        node("nativeAD", rect((0.5, 0), pivot=(0.5, 0), pos=(0, 330), size=(820, 80)), []),
        pill("AdsBtn", rect((0.5, 0), pivot=(0.5, 0), pos=(0, 170), size=(660, 160)), ORANGE, "Claim",
             key="Claim", icon="play"),
        text_button("NoThanksBtn", rect((0.5, 0), pivot=(0.5, 0), pos=(0, 50), size=(500, 100)), "No, thanks",
                    key="NoThanks", active=False),
    ])
    comp = {"type": "FinishUI", "Layer": "Midle", "LevelTxt": "Panel/LevelTxt", "LevelTxtShadow": "Panel/LevelTxtShadow",
            "GemBtnTxt": "Panel/Reward/GemBtnTxt", "AdsReward": "Panel/Reward/AdsReward",
            "SkinUnlockProgress": "Panel/SkinRoot/SkinUnlockProgress",
            "SkinUnlockProgressTxt": "Panel/SkinRoot/SkinUnlockProgressTxt", "AdsBtn": "Panel/AdsBtn",
            "NoThanksBtn": "Panel/NoThanksBtn", "SkinRoot": "Panel/SkinRoot", "playIcon": "Panel/AdsBtn/playIcon",
            "roller": "Panel/Roller", "diamond": "Gems", "cash": "Coins", "mask": "Mask", "nativeAD": "Panel/nativeAD"}
    children = [box, diamond_counter("Coins", "coin", "0", -40), diamond_counter("Gems", "gem", "0", -146),
                node("Mask", stretch(), [image("white", "#00000000", raycast=True)], active=False)]
    write("FinishUI", screen("FinishUI", comp, children, backdrop=DIM, sorting=10))


def popup_tips():
    tip = node("Tip", rect((0.5, 0.5), pivot=(0.5, 0.5), pos=(0, -300), size=(820, 120)),
               [image("pill", "#000000C8", sliced=True)],
               [label("Text", "No video is ready yet", 48, stretch((30, 0, 30, 0)), WHITE, key="AdNotReady")])
    # The tip is a scene root of its own: it sorts above every screen layer (the highest starts at 3000).
    root = {"name": "PopupTips", "layer": 5,
            "components": [stretch(), {"type": "Canvas", "overrideSorting": True, "sortingOrder": 5000},
                           {"type": "Animator", "controller": {"parameters": {}, "default": "Show", "states": [
                               {"name": "Show", "duration": 1.0, "loop": False},
                               {"name": "Open", "duration": 0.2, "loop": False}]}},
                           {"type": "PopupTipsPanel", "tipsText": "Tip/Text"}],
            "children": [tip]}
    write("PopupTips", root)


main_ui()
setting_ui()
skin_ui()
skin_get_ui()
fail_ui()
finish_ui()
popup_tips()
