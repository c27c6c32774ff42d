#!/usr/bin/env python3
"""Writes the object templates of the level-end dialogs and the challenge lives widget.

The continue offers (BubbleBuyDialog, WinningStopDialog), the failure screen (FailedDialog), the
pause menu's confirmations (QuitGameDialog, RestartGameDialog), the lives purchase (HPBuyDialog)
and the lives widget (Template/HPController) are laid out here, in one place, and written under
assets/Layers/Prefab/ as indented JSON. Positions and sizes are units of the 1080 x 1920
reference canvas.

  tools/make_level_end_templates.py           write the templates
  tools/make_level_end_templates.py --check   exit 1, naming the files, when a committed template
                                               differs from what this script writes
"""

import argparse
import json
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
PREFAB = ROOT / "assets" / "Layers" / "Prefab"

CREAM = [0.98, 0.93, 0.8, 1]
INK = [0.3, 0.2, 0.1, 1]
WARN = [0.8, 0.2, 0.15, 1]
WHITE = [1, 1, 1, 1]
GREEN = [0.3, 0.7, 0.35, 1]
RED = [0.9, 0.35, 0.3, 1]
BLUE = [0.25, 0.6, 0.95, 1]
GREY = [0.45, 0.45, 0.5, 1]
BACKING = "#99000000"

PANEL_WIDTH = 860
TEXT_WIDTH = 760
BUTTON = [420, 130]
CLOSE = [100, 100]


# ---- building blocks ---------------------------------------------------------------------------

def rect(size=None, pos=None, stretch=False):
    fields = {}
    if stretch:
        fields.update({"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]})
    if size is not None:
        fields["sizeDelta"] = size
    if pos is not None:
        fields["anchoredPosition"] = pos
    return [{"type": "RectTransform", "fields": fields}]


def node(name, components, children=None, active=None, tag=None, scale=None):
    n = {"name": name}
    if tag:
        n["tag"] = tag
    if active is not None:
        n["active"] = active
    if scale is not None:
        n["scale"] = [scale, scale]
    n["components"] = components
    if children:
        n["children"] = children
    return n


def image(color=None, sprite=None):
    fields = {}
    if color is not None:
        fields["color"] = color
    if sprite is not None:
        fields["sprite"] = sprite
    return {"type": "Image", "fields": fields}


def text_components(font_size, color, value, key):
    components = [{"type": "Text", "fields": {
        "text": value, "fontSize": font_size, "color": color, "alignment": "MiddleCenter"}}]
    if key:
        components.append({"type": "LanguageLabel", "fields": {"key": key}})
    return components


def text(name, size, pos, font_size, color=INK, value="", key=None, active=None):
    return node(name, rect(size, pos) + text_components(font_size, color, value, key), active=active)


def picture(name, size, pos, sprite, scale=None, active=None):
    return node(name, rect(size, pos) + [image(WHITE, sprite)], active=active, scale=scale)


def button(name, size, pos, color, children, sprite=None, active=None):
    return node(name, rect(size, pos) + [image(color if sprite is None else WHITE, sprite), {"type": "Button"}],
                children, active=active, tag="Button")


def caption(value="", key=None, font_size=52):
    """A button's caption over the whole button."""
    return node("Label", rect(stretch=True) + text_components(font_size, WHITE, value, key))


def close_button(panel_height):
    return button("Exit", CLOSE, [PANEL_WIDTH / 2 - 60, panel_height / 2 - 60], RED, [caption("×", font_size=64)])


def coin_price(name, pos, color, price=""):
    """A buy button: the coin picture and the price beside it."""
    return button(name, BUTTON, pos, color, [
        picture("Coin", [80, 80], [-90, 0], "UIRes/Common/Coin"),
        text("Price", [200, 110], [40, 0], 56, WHITE, price),
    ])


def dialog(name, component, fields, panel_height, children):
    return node(name, rect(stretch=True) + [image(BACKING), {"type": component, "fields": fields}], [
        node("Panel", rect([PANEL_WIDTH, panel_height]) + [image(CREAM)], children),
    ])


def title(key=None, panel_height=900):
    return text("Title", [640, 110], [0, panel_height / 2 - 80], 64, INK, key=key)


# ---- the dialogs -------------------------------------------------------------------------------

# By BubbleBuyType: bomb, beam, ten moves, continue, pinwheel, brush.
KIND_PICTURES = ["UIRes/Game/Booster_Bomb", "UIRes/Game/Booster_Beam", "UIRes/Game/Booster_Moves",
                 "UIRes/Game/Booster_Moves", "UIRes/Game/Booster_Pinwheel", "UIRes/Game/Booster_Brush"]
VIDEO_PICTURES = ["UIRes/Common/ButtonYellow", "UIRes/Common/ButtonGrey"]
# By LoseStopReason - 1: winning streak, items collected, Christmas level, rescued animals.
REASON_PICTURES = ["UIRes/LevelEnd/Streak", "UIRes/LevelEnd/Ladybug", "UIRes/LevelEnd/Snow", "UIRes/LevelEnd/Animals"]


def video_button(pos):
    return button("Video", BUTTON, pos, None, [
        picture("Icon", [70, 70], [-140, 0], "UIRes/LevelEnd/Video"),
        text("Label", [300, 110], [30, 0], 52, WHITE),
    ], sprite=VIDEO_PICTURES[0])


def bubble_buy():
    h = 980
    return dialog("BubbleBuyDialog", "BubbleBuyDialog", {
        "m_BanEscape": True,
        "bubbleImages": KIND_PICTURES,
        "dialogTitle": "Panel/Title",
        "descriptionTitle": "Panel/DescriptionTitle",
        "descriptionText": "Panel/Description",
        "bubbleImg": "Panel/Picture",
        "priceText": "Panel/Buy/Price",
        "videoBtn": "Panel/Video",
        "videoBtnImages": VIDEO_PICTURES,
        "videoBtnText": "Panel/Video/Label",
        "canShadowColor": WHITE,
        "cannotShadowColor": [0.85, 0.85, 0.85, 1],
    }, h, [
        title(panel_height=h),
        close_button(h),
        picture("Picture", [96, 96], [0, 220], KIND_PICTURES[3], scale=2),
        text("DescriptionTitle", [TEXT_WIDTH, 90], [0, 60], 56),
        text("Description", [TEXT_WIDTH, 140], [0, -50], 42),
        coin_price("Buy", [0, -220], GREEN),
        video_button([0, -375]),
    ])


def winning_stop():
    h = 1120
    return dialog("WinningStopDialog", "WinningStopDialog", {
        "m_BanEscape": True,
        "dialogTitle": "Panel/Title",
        "descriptionTitle": "Panel/Content/DescriptionTitle",
        "descriptionText": "Panel/Content/Description",
        "stopTipText": "Panel/Content/StopTip",
        "tipImage": "Panel/Content/TipImage",
        "tipImages": REASON_PICTURES,
        "shine": "Panel/Content/Shine",
        "parentObj": "Panel/Content",
        "videoBtnText": "Panel/Video/Label",
        "videoBtn": "Panel/Video",
    }, h, [
        title(panel_height=h),
        close_button(h),
        node("Content", rect([PANEL_WIDTH, 700], [0, 0]), [
            picture("Shine", [300, 300], [0, 250], "Textures/Effects/Glow", active=False),
            picture("TipImage", [96, 96], [0, 250], REASON_PICTURES[0]),
            text("StopTip", [TEXT_WIDTH, 150], [0, 90], 42, WARN),
            text("DescriptionTitle", [TEXT_WIDTH, 90], [0, -20], 56),
            text("Description", [TEXT_WIDTH, 120], [0, -110], 42),
        ]),
        coin_price("Buy", [0, -300], GREEN, "15"),
        video_button([0, -455]),
    ])


def failed():
    h = 940
    return dialog("FailedDialog", "FailedDialog", {
        "m_BanEscape": True,
        "skillTips": "Panel/SkillTips",
        "description": "Panel/Description",
        "skillDescription": "Panel/SkillTips/SkillDescription",
    }, h, [
        title("Failed_Title", h),
        close_button(h),
        picture("Picture", [96, 96], [0, 220], "UIRes/LevelEnd/Failed", scale=2),
        text("Description", [TEXT_WIDTH, 160], [0, 20], 48),
        node("SkillTips", rect([TEXT_WIDTH, 280], [0, -10]), [
            text("SkillDescription", [TEXT_WIDTH, 110], [0, 70], 42),
            button("Skill", [460, 110], [0, -60], BLUE, [caption(key="Failed_btn_Skill", font_size=46)]),
        ], active=False),
        button("Restart", BUTTON, [0, -320], GREEN, [caption(key="Failed_btn_Retry")]),
    ])


def confirmation(name, component, fields, buttons):
    h = 820
    return dialog(name, component, {"m_BanEscape": False} | fields, h, [
        text("Title", [640, 110], [0, h / 2 - 80], 64),
        close_button(h),
        text("Description", [TEXT_WIDTH, 150], [0, 140], 48),
        text("Warning", [TEXT_WIDTH, 130], [0, 0], 42, WARN, active=False),
    ] + buttons)


def quit_game():
    return confirmation("QuitGameDialog", "QuitGame", {
        "dialogTitle": "Panel/Title",
        "description": "Panel/Description",
        "hpDescription": "Panel/Warning",
        "restartBtn": "Panel/Restart",
    }, [
        button("Home", [360, 130], [-200, -240], RED, [caption(key="QuitGame_btn_Home")]),
        button("Restart", [360, 130], [200, -240], GREEN, [caption(key="RestartGame_btn_Restart")]),
    ])


def restart_game():
    return confirmation("RestartGameDialog", "RestartGame", {
        "dialogTitle": "Panel/Title",
        "description": "Panel/Description",
        "hpDescription": "Panel/Warning",
    }, [
        button("Restart", BUTTON, [0, -240], GREEN, [caption(key="RestartGame_btn_Restart")]),
    ])


def lives_widget(name="HPController", with_button=True, path=""):
    """The lives count on its heart and the time to the next life; the button opens the purchase.
    `path` is the widget's own path in the template it stands in (template paths start at its root)."""
    fields = {"hpText": path + "Heart/Count", "timerText": path + "Timer", "hpReduceAnimator": path + "Reduce"}
    children = [
        node("Heart", rect([110, 110], [-120, 0]) + [image(WHITE, "UIRes/LevelEnd/Lives")], [
            text("Count", [110, 110], [0, 0], 52, WHITE, "5"),
        ]),
        text("Timer", [240, 80], [60, 0], 44),
        text("Reduce", [110, 80], [-120, 90], 44, WARN, "-1", active=False),
    ]
    if with_button:
        fields["buyButton"] = path + "Add"
        children.append(node("Add", rect([70, 70], [220, 0]) + [image(WHITE, "UIRes/Common/Add"), {"type": "Button"}]))
    return node(name, rect([520, 130]) + [{"type": "HPController", "fields": fields}], children)


def hp_buy():
    h = 860
    widget = lives_widget("Lives", with_button=False, path="Panel/Lives/")
    widget["components"][0]["fields"]["anchoredPosition"] = [0, 150]
    return dialog("HPBuyDialog", "HPBuyDialog", {
        "titleImg": "Panel/TitleImage",
        "description": "Panel/Description",
        "descriptionTitleImg": "Panel/Lives/Heart",
    }, h, [
        picture("TitleImage", [96, 96], [-230, h / 2 - 80], "UIRes/LevelEnd/Lives"),
        text("Title", [460, 110], [30, h / 2 - 80], 64, INK, key="BubbleBuy_DescriptionTitle_Energy"),
        close_button(h),
        widget,
        text("Description", [TEXT_WIDTH, 150], [0, -20], 46),
        coin_price("Buy", [0, -250], GREEN, "50"),
    ])


TEMPLATES = {
    "Dialogs/BubbleBuyDialog.json": bubble_buy,
    "Dialogs/WinningStopDialog.json": winning_stop,
    "Dialogs/FailedDialog.json": failed,
    "Dialogs/QuitGameDialog.json": quit_game,
    "Dialogs/RestartGameDialog.json": restart_game,
    "Dialogs/HPBuyDialog.json": hp_buy,
    "Template/HPController.json": lives_widget,
}


def render(build):
    return json.dumps(build(), ensure_ascii=False, indent=1) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="compare instead of writing")
    args = parser.parse_args()
    stale = []
    for relative, build in TEMPLATES.items():
        path = PREFAB / relative
        wanted = render(build)
        if args.check:
            if not path.exists() or path.read_text(encoding="utf-8") != wanted:
                stale.append(str(path.relative_to(ROOT)))
            continue
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(wanted, encoding="utf-8")
    if stale:
        print("Stale templates (run tools/make_level_end_templates.py):", ", ".join(stale), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
