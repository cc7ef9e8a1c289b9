#!/usr/bin/env python3
"""Writes the SDK demo's two scenes: content/scenes/NemboSDKDemo.json (one button per demo method, bound
to the method by a ClickCall, and the image area where the native advert shows) and
content/scenes/Entry.json (the launcher that loads the demo, the game or itself).

Run from the repository root: python3 tools/sdk_demo_content/make_demo_scenes.py
"""
import json
import os

SCENES = os.path.join(os.path.dirname(__file__), "..", "..", "content", "scenes")
UI_LAYER = 5
ROOT = "SDKDemo"

# The demo's buttons in reading order: (label, method).
BUTTONS = [
    ("Init", "OnButton_Init"),
    ("Log switch", "OnButton_SetLogEnable"),
    ("User source", "OnButton_UserSource"),
    ("Common answer", "OnButton_CommonCallback"),
    ("Focus listener", "OnButton_SetGameFocusListener"),
    ("Rewarded advert", "OnButton_ShowRewardAd"),
    ("Rewarded ready?", "OnButton_IsReadyRV"),
    ("Interstitial ready?", "OnButton_IsReadyIV"),
    ("Show banner", "OnButton_ShowBanner"),
    ("Hide banner", "OnButton_HideBanner"),
    ("Native advert", "OnShowNativeAd"),
    ("Level start", "OnButton_LevelStart"),
    ("Level passed", "OnButton_LevelSucc"),
    ("Level failed", "OnButton_LevelFailed"),
    ("Level retried", "OnButton_LevelRetry"),
    ("Level left", "OnButton_LevelBack"),
    ("Events", "OnButton_LogEventClick"),
    ("Text parameter", "OnButton_GetConfigStr"),
    ("Flag parameter", "OnButton_GetConfigBool"),
    ("Channel", "OnButton_GetChannel"),
    ("Review", "OnButton_ReviewBtn"),
    ("Privacy", "OnButton_OpenPrivacyUrl"),
    ("More games", "OnButton_OpenMoreGame"),
    ("Terms of use", "OnButton_OpenUserTermBtn"),
    ("Local push", "OnButton_OpenLocalPush"),
    ("Show game icon", "OnButton_showMoreGameIcon"),
    ("Remove game icon", "OnButton_removeMoreGameIcon"),
    ("Show cross picture", "OnButton_showPictureCross"),
    ("Remove cross picture", "OnButton_removePictureCross"),
]
COLUMNS = 3
CELL = (340, 96)
GAP = (16, 14)
TOP = 200


def rect(amin, amax=None, pivot=(0.5, 0.5), pos=(0, 0), size=(100, 100)):
    return {"type": "RectTransform", "anchorMin": list(amin), "anchorMax": list(amax or amin),
            "pivot": list(pivot), "anchoredPosition": list(pos), "sizeDelta": list(size)}


def node(name, r, comps=(), children=()):
    n = {"name": name, "layer": UI_LAYER, "components": [r] + list(comps)}
    if children:
        n["children"] = list(children)
    return n


def text(value, size, color="#FFFFFF"):
    return {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": "MiddleCenter",
            "raycastTarget": False}


def button(index, caption, method):
    row, col = divmod(index, COLUMNS)
    width = COLUMNS * CELL[0] + (COLUMNS - 1) * GAP[0]
    x = -width / 2 + CELL[0] / 2 + col * (CELL[0] + GAP[0])
    y = -TOP - CELL[1] / 2 - row * (CELL[1] + GAP[1])
    return node(method, rect((0.5, 1), pos=(x, y), size=CELL), [
        {"type": "Image", "color": "#3F8CFF", "sprite": "pill", "imageType": "Sliced", "raycastTarget": True},
        {"type": "Button"},
        {"type": "ClickCall", "target": ROOT, "method": method},
    ], [node("Label", rect((0, 0), (1, 1), size=(0, 0)), [text(caption, 32)])])


def demo_scene():
    rows = (len(BUTTONS) + COLUMNS - 1) // COLUMNS
    below = TOP + rows * (CELL[1] + GAP[1]) + 40
    root = node(ROOT, rect((0, 0), (1, 1), size=(0, 0)), [
        {"type": "Canvas", "sortingOrder": 0},
        {"type": "NemboSDKDemo", "nativeImage": ROOT + "/NativeArea"},
    ], [
        node("Bg", rect((0, 0), (1, 1), size=(0, 0)), [{"type": "Image", "color": "#141A2B", "raycastTarget": False}]),
        node("Title", rect((0.5, 1), pos=(0, -100), size=(1000, 110)), [text("SDK demo", 72)]),
    ] + [button(i, c, m) for i, (c, m) in enumerate(BUTTONS)] + [
        node("NativeArea", rect((0.5, 1), pivot=(0.5, 1), pos=(0, -below), size=(880, 300)), [
            {"type": "Image", "color": "#263052", "sprite": "panel", "imageType": "Sliced", "raycastTarget": False},
        ], [node("Label", rect((0, 0), (1, 1), size=(0, 0)), [text("Native advert area", 40, "#AAB4D4")])]),
    ])
    return {"roots": [root]}


def entry_scene():
    return {"roots": [{"name": "Entry", "components": [{"type": "Entry"}]}]}


def main():
    for name, scene in (("NemboSDKDemo", demo_scene()), ("Entry", entry_scene())):
        with open(os.path.join(SCENES, name + ".json"), "w") as f:
            json.dump(scene, f, indent=1, ensure_ascii=False)
            f.write("\n")


if __name__ == "__main__":
    main()
