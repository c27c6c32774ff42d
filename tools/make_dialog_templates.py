#!/usr/bin/env python3
"""Writes the object templates of the level-entry, tip, reward and level-end dialogs, of the win
screen, of the coin store with its pack and donut-exchange dialogs, of the piggy bank's dialogs,
of the coin and donut counters, of the daily reward and the returning-player wheel, and of the
homeland's dialogs.

The dialogs' layouts live here, in one place, rather than in hand-edited JSON: each template is
built from a few helpers (panels, texts, buttons, pictures) and written under
assets/Layers/Prefab/ as indented JSON. The guide dialog gets one page per row of the
obstacle-tip table "Data_ObstacleTip" (the page number is the row id) plus the Christmas page
(15) and the animals page (16), so a new obstacle kind needs only its table row and texts.

  tools/make_dialog_templates.py           write the templates
  tools/make_dialog_templates.py --check   exit 1, naming the files, when a committed template
                                            differs from what this script writes
"""

import json
import pathlib
import sys

import template_writer

ROOT = pathlib.Path(__file__).resolve().parent.parent
ASSETS = ROOT / "assets"
DIALOGS = "Layers/Prefab/Dialogs"

# Colours in 0..1, as the templates take them.
CREAM = [0.98, 0.93, 0.8, 1]
INK = [0.3, 0.2, 0.1, 1]
WHITE = [1, 1, 1, 1]
GREEN = [0.3, 0.7, 0.35, 1]
RED = [0.9, 0.35, 0.3, 1]
BLUE = [0.25, 0.35, 0.6, 1]
GOLD = [1, 0.78, 0.2, 1]
NAVY = [0.1, 0.14, 0.3, 0.92]
HARD_RED = [0.85, 0.2, 0.2, 1]
BACKING = "#99000000"
CLEAR = [0, 0, 0, 0]

# Guide pages that teach a level kind rather than an obstacle of the tip table.
CHRISTMAS_PAGE = 15
ANIMALS_PAGE = 16


# ---- building blocks -------------------------------------------------------------------------

def rect(size=None, pos=None, stretch=False, anchor=None):
    fields = {}
    if stretch:
        fields.update({"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]})
    if anchor is not None:
        fields.update({"anchorMin": anchor, "anchorMax": anchor})
    if size is not None:
        fields["sizeDelta"] = size
    if pos is not None:
        fields["anchoredPosition"] = pos
    return {"type": "RectTransform", "fields": fields}


def image(color=None, sprite=None, raycast=None):
    fields = {}
    if color is not None:
        fields["color"] = color
    if sprite is not None:
        fields["sprite"] = sprite
    if raycast is not None:
        fields["raycastTarget"] = raycast
    return {"type": "Image", "fields": fields}


def node(name, components, children=None, active=None, tag=None):
    n = {"name": name}
    if tag:
        n["tag"] = tag
    if active is not None:
        n["active"] = active
    n["components"] = components
    if children:
        n["children"] = children
    return n


def text(name, size, pos, font_size, color=INK, value="", key=None, align="MiddleCenter", active=None):
    components = [rect(size, pos),
                  {"type": "Text", "fields": {"text": value, "fontSize": font_size, "color": color, "alignment": align}}]
    if key:
        components.append({"type": "LanguageLabel", "fields": {"key": key}})
    return node(name, components, active=active)


def label(font_size, color=WHITE, value="", key=None):
    """A text filling its parent, named "Label" (a button's caption)."""
    components = [rect(stretch=True),
                  {"type": "Text", "fields": {"text": value, "fontSize": font_size, "color": color,
                                              "alignment": "MiddleCenter"}}]
    if key:
        components.append({"type": "LanguageLabel", "fields": {"key": key}})
    return node("Label", components)


def button(name, size, pos, color, caption="", key=None, font_size=56, children=None, active=None):
    kids = [label(font_size, value=caption, key=key)] + (children or [])
    return node(name, [rect(size, pos), image(color), {"type": "Button"}], kids, active=active, tag="Button")


def close_button(pos, name="Exit"):
    return button(name, [100, 100], pos, RED, caption="\u00d7", font_size=64)


def picture(name, size, pos, sprite, active=None, color=WHITE, children=None):
    return node(name, [rect(size, pos), image(color, sprite, raycast=False)], children, active=active)


def group(name, pos, children, size=(0, 0), active=None, components=None):
    return node(name, [rect(list(size), pos)] + (components or []), children, active=active)


def dialog_root(name, component, fields, children, backing=BACKING):
    return node(name, [rect(stretch=True), image(backing), {"type": component, "fields": fields}], children)


# ---- the pre-level dialog --------------------------------------------------------------------

BOOSTERS = [("Bomb", "UIRes/Game/Booster_Bomb"), ("Beam", "UIRes/Game/Booster_Beam"),
            ("Pinwheel", "UIRes/Game/Booster_Pinwheel"), ("Brush", "UIRes/Game/Booster_Brush")]

DESCRIPTION_ICONS = ["UIRes/GetInGame/Plain", "UIRes/Common/Coin", "UIRes/GetInGame/Treasure",
                     "UIRes/GetInGame/Reindeer", "Bubbles/Obstacle/Animal"]

# The start button's four places: below the best score and the streak mark, below the score,
# below the mark, and with neither shown.
START_ANCHORS = [-520, -470, -470, -420]


def get_in_game_dialog():
    stars = group("Stars", [0, 380], [
        picture("Star%d" % i, [130, 130], [(i - 1) * 160, 0], "UIRes/Common/StarEmpty", children=[
            picture("Lit", [130, 130], [0, 0], "UIRes/Common/Star")])
        for i in range(3)])
    hard = group("Hard", [0, 255], [
        text("HardText", [700, 60], [0, 28], 44, color=HARD_RED),
        text("PassRate", [760, 50], [0, -26], 36),
    ])
    rows = []
    for code, icon in enumerate(DESCRIPTION_ICONS):
        rows.append(text("Desc%d" % code, [640, 130], [50, 130], 40, active=False))
        rows.append(picture("DescIcon%d" % code, [96, 96], [-340, 130], icon, active=False))
    christmas = group("Christmas", [0, 40], [text("Text", [700, 60], [0, 0], 40)], active=False)
    booster_slots = []
    for i, (name, sprite) in enumerate(BOOSTERS):
        booster_slots.append(group(name, [(i - 1.5) * 190, 0], [
            picture("Icon", [140, 140], [0, 0], sprite),
            group("Count", [50, -50], [
                picture("Badge", [64, 64], [0, 0], "UIRes/GetInGame/Badge"),
                text("Number", [64, 64], [0, 0], 38),
            ], size=(64, 64)),
            picture("Plus", [56, 56], [50, -50], "UIRes/Common/Add"),
        ], size=(150, 150)))
    boosters = group("Boosters", [0, -150], [
        text("Title", [700, 56], [0, 120], 40, key="GetInGame_Boosters"),
    ] + booster_slots, size=(800, 200))
    record = group("Record", [0, -320], [
        text("Label", [300, 60], [-90, 0], 44, align="MiddleRight"),
        text("Score", [300, 60], [150, 0], 48, color=GOLD, align="MiddleLeft"),
    ], size=(700, 70), active=False)
    buff = picture("WinningBuff", [90, 90], [330, -320], "UIRes/GetInGame/WinningBuff", active=False)
    anchors = [group("StartPos%d" % i, [0, y], []) for i, y in enumerate(START_ANCHORS)]
    start = button("Start", [460, 150], [0, 0], GREEN, caption="Play", key="GetInGame_btn_Start", font_size=64)
    anchors[3]["children"] = [start]
    panel = node("Panel", [rect([920, 1300]), image(CREAM)], [
        text("Title", [640, 110], [0, 545], 76),
        picture("ChallengeMark", [90, 90], [-360, 545], "UIRes/GetInGame/Challenge", active=False),
        close_button([400, 575]),
        stars, hard] + rows + [christmas, boosters, record, buff] + anchors)
    fields = {
        "levelText": "Panel/Title",
        "challengeImage": "Panel/ChallengeMark",
        "passRateText": "Panel/Hard/PassRate",
        "hardText": "Panel/Hard/HardText",
        "christmasText": "Panel/Christmas/Text",
        "recordTag": "Panel/Record",
        "stars": "Panel/Stars",
        "winningBuff": "Panel/WinningBuff",
        "descItems": [{"descText": "Panel/Desc%d" % c, "gameObjects": ["Panel/DescIcon%d" % c]}
                      for c in range(len(DESCRIPTION_ICONS))],
        "startBtn": "Panel/StartPos3/Start",
        "startBtnPos": ["Panel/StartPos%d" % i for i in range(len(START_ANCHORS))],
        "boosterSlots": ["Panel/Boosters/%s" % name for name, _ in BOOSTERS],
    }
    return dialog_root("GetInGameDialog", "GetInGameDialog", fields, [panel])


# ---- the level banner ------------------------------------------------------------------------

def game_info_dialog():
    body = node("Body", [rect([1000, 340], [0, 120]), image(NAVY)], [
        picture("Goal", [160, 160], [-360, 30], "UIRes/GameInfo/Bubbles"),
        text("Target", [640, 120], [100, 50], 56, color=WHITE),
        group("Hard", [100, -90], [
            text("HardText", [640, 50], [0, 22], 40, color=[1, 0.45, 0.4, 1]),
            text("PassRate", [640, 44], [0, -24], 34, color=WHITE),
        ], size=(640, 100), active=False),
    ], active=False)
    fields = {
        "body": "Body",
        "image": "Body/Goal",
        "sprites": ["UIRes/GameInfo/Bubbles", "UIRes/GameInfo/Animals"],
        "target": "Body/Target",
        "hardTag": "Body/Hard",
        "passRateText": "Body/Hard/PassRate",
        "hardText": "Body/Hard/HardText",
    }
    # A clear backing: the banner is seen over the board, which waits for it anyway.
    return dialog_root("GameInfoDialog", "GameInfoDialog", fields, [body], backing=CLEAR)


# ---- tips ------------------------------------------------------------------------------------

MESSAGE_PANEL = [860, 640]


def message_dialog(name, component, extra_fields=None, extra_children=None):
    """A panel with a message, an OK button "btn_ok" and a close button "btn_close"."""
    panel = node("Panel", [rect(MESSAGE_PANEL), image(CREAM)], [
        text("Description", [760, 300], [0, 60], 48),
        close_button([380, 270], name="btn_close"),
        button("btn_ok", [400, 120], [0, -210], GREEN, font_size=52),
    ] + (extra_children or []))
    fields = {"m_DestroyOnClose": True, "okText": "Panel/btn_ok/Label", "descriptionText": "Panel/Description"}
    fields.update(extra_fields or {})
    return dialog_root(name, component, fields, [panel])


def brush_tips_dialog():
    return message_dialog("BrushTipsDialog", "BrushTipsDialog", {"titleText": "Panel/Title"}, [
        text("Title", [500, 80], [60, 240], 56),
        picture("Icon", [110, 110], [-250, 240], "UIRes/Game/Booster_Brush"),
    ])


# The praise words of the drop toast, by toast type, and their outline colours.
DROP_TIPS = [("NewRecord", "DropTip_Newrecord", [1, 0.35, 0.2, 1]), ("Wonderful", "DropTip_Wonderful", [0.7, 0.2, 0.9, 1]),
             ("Amazing", "DropTip_Amazing", [0.15, 0.45, 0.95, 1]), ("Great", "DropTip_Great", [0.1, 0.65, 0.25, 1]),
             ("MovesLeft", "DropTip_Tips", None)]


def drop_tip_dialog():
    children = [text("Outline", [600, 140], [5, -125], 110, color=CLEAR),
                text("Number", [600, 140], [0, -120], 110, color=WHITE)]
    for name, key, _ in DROP_TIPS:
        children.append(text(name, [1000, 160], [0, 40], 96, color=GOLD, key=key))
    fields = {
        "tipText": "Number",
        "tipOutline": "Outline",
        "tipColors": [c for _, _, c in DROP_TIPS if c],
        "shotsLeftColor": [1, 0.4, 0.3, 1],
        "tipImgs": [name for name, _, _ in DROP_TIPS],
    }
    fields = {k: (["Toast/" + p for p in v] if k == "tipImgs" else ("Toast/" + v if isinstance(v, str) else v))
              for k, v in fields.items()}
    toast = group("Toast", [0, 0], children, size=(1080, 600))
    return node("DropTipDialog", [rect([1080, 600], [0, 200]), {"type": "DropTipDialog", "fields": fields}], [toast])


def level_reward_dialog():
    panel = node("Panel", [rect([760, 260]), image(CREAM)], [
        picture("Coin", [110, 110], [-270, 0], "UIRes/Common/Coin"),
        text("Content", [520, 120], [60, 0], 56),
    ])
    return dialog_root("LevelRewardDialog", "LevelRewardDialog", {"content": "Panel/Content"}, [panel])


# ---- the obstacle guide and catalogue ----------------------------------------------------------

def read_tip_table():
    table = json.loads((ASSETS / "Excel2Json/Data_ObstacleTip.json").read_text(encoding="utf-8"))
    return table["excel"]


def bubble_row(y, middle_overlay=None, middle_sprite=None):
    colours = ["Blue", "Red", "Green"]
    row = []
    for i, colour in enumerate(colours):
        sprite = middle_sprite if (i == 1 and middle_sprite) else "Bubbles/Color/" + colour
        kids = [picture("Obstacle", [150, 150], [0, 0], middle_overlay)] if (i == 1 and middle_overlay) else None
        row.append(picture("Bubble%d" % i, [150, 150], [(i - 1) * 150, y], sprite, children=kids))
    return row


def guide_page(number, title_key, overlay=None, middle_sprite=None, hint_sprite="UIRes/Guide/Hand"):
    picture_group = group("Picture", [0, 170], bubble_row(60, overlay, middle_sprite) + [
        picture("Shot", [150, 150], [0, -200], "Bubbles/Color/Red"),
        picture("Hint", [90, 90], [0, -90], hint_sprite),
    ], size=(600, 420))
    return node("Guidebook%d" % number, [rect(stretch=True),
                                        {"type": "ObstacleGuideBook",
                                         "fields": {"delayObjs": [
                                             "Panel/Guidebook/Guidebook%d/Picture/%s" % (number, part)
                                             for part in ("Hint", "Shot")]}}], [
        group("Content", [0, -250], [text("Text", [760, 260], [0, 0], 44)], size=(760, 260)),
        text("Title", [700, 100], [0, 470], 64, key=title_key),
        picture_group,
    ], active=False)


def obstacle_guide_dialog():
    pages = []
    for row in read_tip_table():
        kind = row["IconPath"]
        pages.append((row["id"], guide_page(row["id"], row["TitleKey"], overlay="Bubbles/Obstacle/" + kind)))
    pages.append((CHRISTMAS_PAGE, guide_page(CHRISTMAS_PAGE, "ObstacleGuide_Christmas_Title",
                                              middle_sprite="UIRes/GetInGame/Reindeer")))
    pages.append((ANIMALS_PAGE, guide_page(ANIMALS_PAGE, "Teach_Tile_animals", overlay="Bubbles/Obstacle/Animal")))
    pages.sort(key=lambda p: p[0])
    book = group("Guidebook", [0, 0], [page for _, page in pages], size=(900, 1200))
    panel = node("Panel", [rect([920, 1240]), image(CREAM)], [
        book,
        button("Exit", [440, 140], [0, -520], GREEN, font_size=60),
    ])
    fields = {"m_DestroyOnClose": True, "guideBook": "Panel/Guidebook", "exitBtn": "Panel/Exit"}
    return dialog_root("ObstacleGuideDialog", "ObstacleGuideDialog", fields, [panel])


def obstacle_tip_item():
    return node("ObstacleTipItem", [rect([820, 200], anchor=[0.5, 1]),
                                    image([0.95, 0.9, 0.78, 1]),
                                    {"type": "ObstacleTipItem",
                                     "fields": {"icon": "Icon", "title": "Title", "description": "Description"}}], [
        picture("Icon", [150, 150], [-320, 0], "UIRes/default"),
        text("Title", [600, 60], [80, 60], 44, align="MiddleLeft"),
        text("Description", [600, 120], [80, -30], 32, align="UpperLeft"),
    ])


def obstacle_tip_dialog():
    scroll = node("Scroll", [rect([860, 1120], [0, -50]), image([0.9, 0.85, 0.72, 1]), {"type": "Mask"},
                             {"type": "ScrollRect", "fields": {"content": "Panel/Scroll/Content",
                                                               "horizontal": False, "vertical": True}}], [
        node("Content", [{"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [1, 1],
                                                             "pivot": [0.5, 1], "sizeDelta": [0, 0],
                                                             "anchoredPosition": [0, -10]}}]),
    ])
    panel = node("Panel", [rect([920, 1360]), image(CREAM)], [
        text("Title", [700, 110], [0, 600], 64),
        close_button([400, 630]),
        scroll,
    ])
    fields = {"m_DestroyOnClose": True, "title": "Panel/Title", "content": "Panel/Scroll/Content", "itemHeight": 220}
    return dialog_root("ObstacleTipDialog", "ObstacleTipDialog", fields, [panel])


# ---- the continue offers, the failure screen, the pause confirmations and the lives ---------

WARN = [0.8, 0.2, 0.15, 1]
SKY = [0.25, 0.6, 0.95, 1]
PANEL_WIDTH = 860
TEXT_WIDTH = 760
BUY_BUTTON = [420, 130]
TEMPLATES = "Layers/Prefab/Template"

# By BubbleBuyType: bomb, beam, ten moves, continue, pinwheel, brush.
KIND_PICTURES = ["UIRes/Game/Booster_Bomb", "UIRes/Game/Booster_Beam", "UIRes/Game/Booster_Moves",
                 "UIRes/Game/Booster_Moves", "UIRes/Game/Booster_Pinwheel", "UIRes/Game/Booster_Brush"]
# The video button ready and cooling down.
VIDEO_PICTURES = ["UIRes/Common/ButtonYellow", "UIRes/Common/ButtonGrey"]
# By LoseStopReason - 1: winning streak, items collected, Christmas level, rescued animals.
REASON_PICTURES = ["UIRes/LevelEnd/Streak", "UIRes/LevelEnd/Ladybug", "UIRes/LevelEnd/Snow", "UIRes/LevelEnd/Animals"]


def scaled(n, scale):
    n["scale"] = [scale, scale]
    return n


def panel_dialog(name, component, fields, height, children):
    """A dialog over a darkened screen: a cream panel of the given height with a close button."""
    panel = node("Panel", [rect([PANEL_WIDTH, height]), image(CREAM)],
                 children + [close_button([PANEL_WIDTH / 2 - 60, height / 2 - 60])])
    return dialog_root(name, component, fields, [panel])


def panel_title(height, key=None):
    return text("Title", [640, 110], [0, height / 2 - 80], 64, key=key)


def coin_button(pos, price=""):
    """A buy button: the coin and the price beside it."""
    return node("Buy", [rect(BUY_BUTTON, pos), image(GREEN), {"type": "Button"}], [
        picture("Coin", [80, 80], [-90, 0], "UIRes/Common/Coin"),
        text("Price", [200, 110], [40, 0], 56, color=WHITE, value=price),
    ], tag="Button")


def video_button(pos):
    return node("Video", [rect(BUY_BUTTON, pos), image(WHITE, VIDEO_PICTURES[0]), {"type": "Button"}], [
        picture("Icon", [70, 70], [-140, 0], "UIRes/LevelEnd/Video"),
        text("Label", [300, 110], [30, 0], 52, color=WHITE),
    ], tag="Button")


def bubble_buy_dialog():
    h = 980
    return panel_dialog("BubbleBuyDialog", "BubbleBuyDialog", {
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
        panel_title(h),
        scaled(picture("Picture", [96, 96], [0, 220], KIND_PICTURES[3]), 2),
        text("DescriptionTitle", [TEXT_WIDTH, 90], [0, 60], 56),
        text("Description", [TEXT_WIDTH, 140], [0, -50], 42),
        coin_button([0, -220]),
        video_button([0, -375]),
    ])


def winning_stop_dialog():
    h = 1120
    return panel_dialog("WinningStopDialog", "WinningStopDialog", {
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
        panel_title(h),
        group("Content", [0, 0], [
            picture("Shine", [300, 300], [0, 250], "Textures/Effects/Glow", active=False),
            picture("TipImage", [96, 96], [0, 250], REASON_PICTURES[0]),
            text("StopTip", [TEXT_WIDTH, 150], [0, 90], 42, color=WARN),
            text("DescriptionTitle", [TEXT_WIDTH, 90], [0, -20], 56),
            text("Description", [TEXT_WIDTH, 120], [0, -110], 42),
        ], size=(PANEL_WIDTH, 700)),
        coin_button([0, -300], "15"),
        video_button([0, -455]),
    ])


def failed_dialog():
    h = 940
    return panel_dialog("FailedDialog", "FailedDialog", {
        "m_BanEscape": True,
        "skillTips": "Panel/SkillTips",
        "description": "Panel/Description",
        "skillDescription": "Panel/SkillTips/SkillDescription",
    }, h, [
        panel_title(h, "Failed_Title"),
        scaled(picture("Picture", [96, 96], [0, 220], "UIRes/LevelEnd/Failed"), 2),
        text("Description", [TEXT_WIDTH, 160], [0, 20], 48),
        group("SkillTips", [0, -10], [
            text("SkillDescription", [TEXT_WIDTH, 110], [0, 70], 42),
            button("Skill", [460, 110], [0, -60], SKY, key="Failed_btn_Skill", font_size=46),
        ], size=(TEXT_WIDTH, 280), active=False),
        button("Restart", BUY_BUTTON, [0, -320], GREEN, key="Failed_btn_Retry", font_size=52),
    ])


def confirmation_dialog(name, component, fields, buttons):
    h = 820
    return panel_dialog(name, component, dict(fields, dialogTitle="Panel/Title", description="Panel/Description",
                                              hpDescription="Panel/Warning"), h, [
        panel_title(h),
        text("Description", [TEXT_WIDTH, 150], [0, 140], 48),
        text("Warning", [TEXT_WIDTH, 130], [0, 0], 42, color=WARN, active=False),
    ] + buttons)


def quit_game_dialog():
    return confirmation_dialog("QuitGameDialog", "QuitGame", {"restartBtn": "Panel/Restart"}, [
        button("Home", [360, 130], [-200, -240], RED, key="QuitGame_btn_Home", font_size=52),
        button("Restart", [360, 130], [200, -240], GREEN, key="RestartGame_btn_Restart", font_size=52),
    ])


def restart_game_dialog():
    return confirmation_dialog("RestartGameDialog", "RestartGame", {}, [
        button("Restart", BUY_BUTTON, [0, -240], GREEN, key="RestartGame_btn_Restart", font_size=52),
    ])


def lives_widget(name="HPController", pos=None, with_button=True, path=""):
    """The lives count on its heart and the time to the next life; its own button opens the
    purchase. `path` is the widget's path in the template it stands in (paths start at the root)."""
    fields = {"hpText": path + "Heart/Count", "timerText": path + "Timer", "hpReduceAnimator": path + "Reduce"}
    children = [
        picture("Heart", [110, 110], [-120, 0], "UIRes/LevelEnd/Lives", children=[
            text("Count", [110, 110], [0, 0], 52, color=WHITE, value="5"),
        ]),
        text("Timer", [240, 80], [60, 0], 44),
        text("Reduce", [110, 80], [-120, 90], 44, color=WARN, value="-1", active=False),
    ]
    if with_button:
        fields["buyButton"] = path + "Add"
        children.append(node("Add", [rect([70, 70], [220, 0]), image(WHITE, "UIRes/Common/Add"), {"type": "Button"}]))
    return node(name, [rect([520, 130], pos), {"type": "HPController", "fields": fields}], children)


def hp_buy_dialog():
    h = 860
    return panel_dialog("HPBuyDialog", "HPBuyDialog", {
        "titleImg": "Panel/TitleImage",
        "description": "Panel/Description",
        "descriptionTitleImg": "Panel/Lives/Heart",
    }, h, [
        picture("TitleImage", [96, 96], [-230, h / 2 - 80], "UIRes/LevelEnd/Lives"),
        text("Title", [460, 110], [30, h / 2 - 80], 64, key="BubbleBuy_DescriptionTitle_Energy"),
        lives_widget("Lives", [0, 150], with_button=False, path="Panel/Lives/"),
        text("Description", [TEXT_WIDTH, 150], [0, -20], 46),
        coin_button([0, -250], "50"),
    ])

# ---- the coin store, its dialogs and the counters ---------------------------------------------

COINS = "Layers/Prefab/Coins"
PACK_BUTTON = "UIRes/Common/Button"
# The coin packs: their coins and price captions (the prices the payer record books).
COIN_PACKS = [(15, "$0.99"), (50, "$2.99"), (160, "$8.99"), (400, "$17.99"), (1200, "$49.99"), (2500, "$94.99")]


def corner_rect(corner, size, pos):
    """A rectangle anchored and pivoted at one corner of its parent."""
    return {"type": "RectTransform", "fields": {"anchorMin": corner, "anchorMax": corner, "pivot": corner,
                                                 "sizeDelta": size, "anchoredPosition": pos}}


def sprite_button(name, sprite, size, pos, caption=None, font_size=44):
    """A button drawn by its sprite, with a caption when given."""
    kids = [label(font_size, value=caption)] if caption is not None else []
    return node(name, [rect(size, pos), image(sprite=sprite), {"type": "Button"}], kids, tag="Button")


def counter(name, corner, pos, controller, fields, children, button):
    components = [corner_rect(corner, [310, 88], pos), image(sprite="UIRes/Common/CounterBack", raycast=button)]
    if button:
        components.append({"type": "Button"})
    components.append({"type": controller, "fields": fields})
    return node(name, components, children, tag="Button" if button else None)


def coins_counter():
    return counter("Coins", [0, 1], [20, -14], "CoinsController",
                   {"m_CoinsNumText": "Num", "btn": "", "plusImg": "Plus"}, [
                       picture("Icon", [92, 92], [-112, 0], "UIRes/Common/Coin"),
                       text("Num", [170, 90], [0, 0], 52, color=WHITE, value="0"),
                       picture("Plus", [68, 68], [114, 0], "UIRes/Common/Add"),
                   ], button=True)


def donuts_counter():
    return counter("Donuts", [1, 1], [-20, -14], "DonutsController", {"m_CoinsNumText": "Num"}, [
        picture("Icon", [92, 92], [-112, 0], "UIRes/Common/Donut"),
        text("Num", [200, 90], [20, 0], 52, color=WHITE, value="0"),
    ], button=False)


def ribbon(name, pos, width=230):
    """A caption ribbon over an item's corner; the store sets its text."""
    return picture(name + "Ribbon", [width, 64], pos, "UIRes/Store/Ribbon", children=[
        node(name, [rect(stretch=True), {"type": "Text", "fields": {"text": "", "fontSize": 32, "color": WHITE,
                                                                    "alignment": "MiddleCenter"}}])])


def coin_tile(number, coins, price, pos, caption=None):
    kids = [picture("Heap", [220, 220], [0, 50], "UIRes/Store/Coins%d" % number),
            text("Amount", [260, 70], [0, -70], 52, value=str(coins)),
            sprite_button(str(number), PACK_BUTTON, [230, 90], [0, -150], price)]
    if caption:
        kids.append(caption)
    return picture("Item%d" % number, [300, 380], pos, "UIRes/Store/TileTall", children=kids)


def goods_row(name, pos, size, icons, button_name, price, title_key, sprite="UIRes/Store/TileWide",
              title_pos=None, extra=None):
    kids = [text("Title", [420, 60], title_pos or [-170, size[1] / 2 - 45], 40, key=title_key)] + icons
    kids.append(sprite_button(button_name, PACK_BUTTON, [240, 100], [size[0] / 2 - 150, 0], price))
    return picture(name, size, pos, sprite, children=kids + (extra or []))


def goods_icons(x0, contents):
    out = []
    for k, (sprite, count) in enumerate(contents):
        x = x0 + k * 150
        out.append(picture("Icon%d" % k, [100, 100], [x, -5], sprite))
        out.append(text("Count%d" % k, [120, 50], [x, -70], 36, value="x%d" % count))
    return out


def store_dialog():
    captions = {3: ribbon("popular", [0, 165], 260), 5: ribbon("off32", [0, 165]), 6: ribbon("off43", [0, 165])}
    tiles = [coin_tile(k + 1, coins, price, [(k % 3 - 1) * 320, 200 - (k // 3) * 400], captions.get(k + 1))
             for k, (coins, price) in enumerate(COIN_PACKS)]
    pack = goods_row("Pack1Item", [0, 560], [940, 250],
                     goods_icons(-360, [("UIRes/Store/Coins4", 200), ("UIRes/Game/Booster_Bomb", 2),
                                        ("UIRes/Game/Booster_Beam", 2)]),
                     "Pack1", "$9.99", "Store_Starter_Pack", title_pos=[10, 80],
                     extra=[ribbon("oneTime", [-310, 110], 290),
                            text("CountDown", [220, 50], [180, 95], 34, active=False)])
    no_ads = picture("NoAdsItem", [940, 170], [0, -640], "UIRes/Store/TileRow", children=[
        picture("Icon", [120, 120], [-380, 0], "UIRes/Store/NoAds"),
        text("NoAdsTip", [440, 80], [-90, 0], 46),
        sprite_button("NoAds", PACK_BUTTON, [240, 100], [320, 0], "$1.99")])
    # The Christmas packs stay hidden outside the Christmas edition.
    christmas = group("ChristmasItems", [0, -840], [
        goods_row("PackChristmasItem", [-240, 0], [460, 200], [picture("Icon", [110, 110], [-150, -10],
                                                                       "UIRes/Store/PackChristmas")],
                  "PackChristmas", "$9.99", "Store_Christmas_Pack", sprite="UIRes/Store/TileHalf"),
        goods_row("PackChristmasDailyItem", [240, 0], [460, 200], [picture("Icon", [90, 90], [-150, -10],
                                                                            "UIRes/Store/PackChristmas")],
                  "PackChristmasDaily", "$2.99", "Store_Christmas_Daily_Pack", sprite="UIRes/Store/TileHalf"),
    ], size=(940, 200), active=False)
    panel = node("Panel", [rect([1000, 1560], [0, -80]), image(sprite="UIRes/Store/Panel")], [
        picture("Title", [620, 140], [0, 780], "UIRes/Store/Title_0", children=[
            node("Text", [rect(stretch=True), {"type": "Text", "fields": {"text": "", "fontSize": 64, "color": WHITE,
                                                                          "alignment": "MiddleCenter"}},
                          {"type": "LanguageLabel", "fields": {"key": "Store_Title"}}])]),
        sprite_button("Exit", "UIRes/Common/Close", [110, 110], [450, 760]),
        pack,
        group("Items", [0, 0], tiles, size=(960, 800)),
        no_ads,
        christmas,
    ])
    fields = {
        "pack1Item": "Panel/Pack1Item", "NoAdsItem": "Panel/NoAdsItem",
        "oneTime": "Panel/Pack1Item/oneTimeRibbon/oneTime", "off43": "Panel/Items/Item6/off43Ribbon/off43",
        "off32": "Panel/Items/Item5/off32Ribbon/off32", "popular": "Panel/Items/Item3/popularRibbon/popular",
        "noAdsTip": "Panel/NoAdsItem/NoAdsTip", "title": "Panel/Title", "countDown": "Panel/Pack1Item/CountDown",
        "titleImages": ["UIRes/Store/Title_0", "UIRes/Store/Title_1", "UIRes/Store/Title_2"],
    }
    return dialog_root("StoreDialog", "StoreDialog", fields, [panel])


def reward_row(name, sprite, pos, text_name):
    return group(name, pos, [picture("Icon", [120, 120], [0, 30], sprite),
                             text(text_name, [180, 60], [0, -60], 44)], size=(180, 200))


def pack_get_dialog():
    panel = node("Panel", [rect([860, 760]), image(sprite="UIRes/Store/DialogPanel")], [
        text("Title", [760, 110], [0, 280], 64, key="PackGet_Title"),
        sprite_button("btn_close", "UIRes/Common/Close", [100, 100], [380, 330]),
        picture("CoinEffect", [300, 300], [-270, 60], "Textures/Effects/Glow", active=False,
                color=[1, 0.85, 0.3, 0.9]),
        group("Rewards", [0, 60], [
            reward_row("CoinRow", "UIRes/Common/Coin", [-270, 0], "Coins"),
            reward_row("BombRow", "UIRes/Game/Booster_Bomb", [-90, 0], "Bombs"),
            reward_row("BeamRow", "UIRes/Game/Booster_Beam", [90, 0], "Beams"),
            reward_row("HammerRow", "UIRes/Store/Hammer", [270, 0], "Hammers")], size=(800, 220)),
        group("MoneyRow", [0, -110], [picture("Icon", [70, 70], [-120, 0], "UIRes/Store/Money"),
                                      text("Money", [300, 70], [40, 0], 44)], size=(600, 80)),
        sprite_button("btn_ok", PACK_BUTTON, [380, 120], [0, -260], "", 52),
    ])
    fields = {
        "m_DestroyOnClose": True, "coinEffect": "Panel/CoinEffect",
        "coinText": "Panel/Rewards/CoinRow/Coins", "bombText": "Panel/Rewards/BombRow/Bombs",
        "beamText": "Panel/Rewards/BeamRow/Beams", "hammerText": "Panel/Rewards/HammerRow/Hammers",
        "moneyText": "Panel/MoneyRow/Money", "okText": "Panel/btn_ok/Label",
    }
    return dialog_root("PackGetDialog", "PackGetDialog", fields, [panel])


def donuts_exchange_dialog():
    panel = node("Panel", [rect([860, 700]), image(sprite="UIRes/Store/DialogPanel")], [
        text("Desc", [700, 110], [0, 250], 52),
        sprite_button("Close", "UIRes/Common/Close", [100, 100], [380, 300]),
        sprite_button("Minus", "UIRes/Common/Minus", [110, 110], [-330, 70]),
        group("CoinsPaid", [-150, 70], [picture("Icon", [90, 90], [-90, 0], "UIRes/Common/Coin"),
                                        text("Count", [180, 100], [40, 0], 56, value="0")], size=(300, 120)),
        sprite_button("Add", "UIRes/Common/Add", [110, 110], [40, 70]),
        text("Arrow", [80, 100], [130, 70], 64, value="\u2192"),
        group("DonutsGot", [290, 70], [picture("Icon", [90, 90], [-70, 0], "UIRes/Common/Donut"),
                                       text("Count", [180, 100], [60, 0], 52, value="0")], size=(260, 120)),
        sprite_button("OK", PACK_BUTTON, [380, 120], [0, -220], "", 52),
    ])
    fields = {
        "m_DestroyOnClose": True, "desc": "Panel/Desc", "coins": "Panel/CoinsPaid/Count", "okBtn": "Panel/OK/Label",
        "coinsMinus": "Panel/Minus", "coinsAdd": "Panel/Add", "donuts": "Panel/DonutsGot/Count", "rate": 100,
    }
    return dialog_root("DonutsExchangeDialog", "DonutsExchangeDialog", fields, [panel])


# ---- rewards -----------------------------------------------------------------------------------

REWARD_PICTURES = ["UIRes/Reward/Coins", "UIRes/Reward/Developing", "UIRes/Reward/NoVideo", "UIRes/Reward/NewReward",
                   "UIRes/Reward/NewRewardItem"]


def reward_dialog():
    video = group("Video", [0, 0], [
        button("btn_video", [360, 120], [-190, 0], GREEN, caption="Double it", key="Reward_Video_Double", font_size=46,
               children=[picture("Icon", [56, 56], [-140, 0], "UIRes/Reward/Video")]),
        button("btn_ok", [300, 120], [190, 0], BLUE, caption="No, thanks", key="Bouns_btn_No", font_size=42),
    ], size=(760, 120), active=False)
    # The one visible button, or the video pair, sits in the middle of the space below the text.
    buttons = node("Buttons", [rect([760, 260], [0, -200]),
                               {"type": "LinearLayoutGroup",
                                "fields": {"direction": "Vertical", "spacing": 0, "childAlignment": "MiddleCenter"}}], [
        button("btn_ok", [400, 120], [0, 0], GREEN, font_size=52),
        button("btn_close", [400, 120], [0, 0], RED, caption="\u00d7", font_size=64),
        video,
    ])
    panel = node("Panel", [rect([860, 700]), image(CREAM)], [
        picture("Picture", [200, 200], [0, 200], REWARD_PICTURES[0]),
        picture("Picture2", [120, 120], [170, 150], REWARD_PICTURES[4], active=False),
        group("CoinEffect", [0, 200], [
            picture("Glow", [360, 360], [0, 0], "Textures/Effects/Glow", color=[1, 0.85, 0.3, 0.8]),
            picture("Spark0", [60, 60], [-140, 90], "Textures/Effects/Spark", color=GOLD),
            picture("Spark1", [50, 50], [150, 60], "Textures/Effects/Spark", color=GOLD),
            picture("Spark2", [40, 40], [100, -120], "Textures/Effects/Spark", color=GOLD),
        ], active=False),
        text("Info", [760, 140], [0, -10], 52),
        buttons,
    ])
    fields = {
        "m_DestroyOnClose": True,
        "m_Info": "Panel/Info",
        "btnOK": "Panel/Buttons/btn_ok",
        "okText": "Panel/Buttons/btn_ok/Label",
        "btnClose": "Panel/Buttons/btn_close",
        "tipImgs": REWARD_PICTURES,
        "tipImage": "Panel/Picture",
        "tipImage2": "Panel/Picture2",
        "coinEffect": "Panel/CoinEffect",
        "videoBtns": "Panel/Buttons/Video",
        "verticalLayoutGroup": "Panel/Buttons",
    }
    return dialog_root("RewardDialog", "RewardDialog", fields, [panel])


def ad_coin_dialog():
    panel = node("Panel", [rect([860, 640]), image(CREAM)], [
        picture("Coin", [160, 160], [0, 170], "UIRes/Common/Coin"),
        text("Tip", [760, 160], [0, -10], 50),
        button("NoWatch", [340, 120], [-190, -210], BLUE, font_size=44),
        button("Video", [340, 120], [190, -210], GREEN, font_size=48,
               children=[picture("Icon", [56, 56], [-125, 0], "UIRes/Reward/Video")]),
    ])
    fields = {"m_DestroyOnClose": True, "tipText": "Panel/Tip", "noText": "Panel/NoWatch/Label",
              "watchText": "Panel/Video/Label"}
    return dialog_root("ADCoinDialog", "ADCoinDialog", fields, [panel])


# ---- the homeland's dialogs ------------------------------------------------------------------

ORANGE = [0.85, 0.55, 0.25, 1]
HOMELAND_ICONS = ["Homeland/Role/Hedgehog", "UIRes/Game/Booster_Bomb", "UIRes/Game/Booster_Beam",
                  "Homeland/Role/Dog"]


def homeland_panel(name, fields, height, children):
    """A homeland dialog: a cream panel of the given height over the darkened screen."""
    return dialog_root(name, name, dict({"m_DestroyOnClose": True}, **fields),
                       [node("Panel", [rect([860, height]), image(CREAM)], children)])


def homeland_tips_dialog():
    # The OK button of the plain and unlocked forms and the Hire button of the offer share a place.
    return homeland_panel("HomelandTipsDialog", {
        "descriptionText": "Panel/Description", "okText": "Panel/OK/Label", "costText": "Panel/Hire/Cost",
        "close": "Panel/btn_close", "okBtn": "Panel/OK", "hireBtn": "Panel/Hire"}, 620, [
        text("Description", [760, 300], [0, 90], 48),
        close_button([370, 250], name="btn_close"),
        button("OK", [400, 120], [0, -200], GREEN, font_size=52),
        button("Hire", [400, 120], [0, -200], GOLD, font_size=52, children=[
            picture("Icon", [70, 70], [-120, 0], "UIRes/Common/Donut"),
            text("Cost", [220, 100], [40, 0], 52, color=WHITE),
        ]),
    ])


def homeland_unlock_dialog():
    return homeland_panel("HomelandUnlockDialog", {"unlockText": "Panel/Unlock", "okText": "Panel/btn_ok/Label"}, 760, [
        text("Title", [760, 110], [0, 300], 64, key="Homeland_Unlock_Title"),
        picture("Picture", [320, 290], [0, 100], "Homeland/House/Level1_Style1"),
        text("Unlock", [760, 160], [0, -120], 46),
        close_button([370, 320], name="btn_close"),
        button("btn_ok", [420, 130], [0, -280], GREEN, font_size=52),
    ])


def homeland_guide():
    # The button is moved onto the map's homeland button when the dialog shows; its finger points up at it.
    finger = group("Finger", [60, -140], [picture("Hand", [110, 140], [0, 0], "Homeland/Guide/Finger")], size=(110, 140))
    homeland = button("Homeland", [260, 120], [0, -760], ORANGE, key="Homeland_btn_Enter", font_size=52,
                      children=[finger])
    tips = node("Panel", [rect([820, 220], [0, 260]), image(CREAM)],
                [text("Tips", [760, 180], [0, 0], 48, key="Homeland_Guide_Tips")])
    return dialog_root("HomelandGuide", "HomelandGuide", {"m_DestroyOnClose": True, "homelandButton": "Homeland"},
                       [tips, homeland])


def homeland_welcome_dialog():
    rows = [("UIRes/Common/Donut", [90, 90]), ("Homeland/House/Level1_Style2", [130, 118]),
            ("Homeland/Role/Hedgehog", [120, 120])]
    children = [text("Title", [800, 110], [0, 360], 64, key="Homeland_Welcome_Title")]
    for i, (sprite, size) in enumerate(rows):
        y = 180 - i * 170
        children.append(picture("Icon%d" % (i + 1), size, [-300, y], sprite))
        children.append(text("Desc%d" % (i + 1), [560, 150], [90, y], 42))
    children.append(button("btn_ok", [420, 130], [0, -360], GREEN, font_size=52))
    return dialog_root("HomelandWelcomeDialog", "HomelandWelcomeDialog", {
        "m_DestroyOnClose": True, "desc1": "Panel/Desc1", "desc2": "Panel/Desc2", "desc3": "Panel/Desc3",
        "okText": "Panel/btn_ok/Label"}, [node("Panel", [rect([900, 920]), image(CREAM)], children)])


def homeland_reward_dialog():
    # A character stands a little higher than an item, which is drawn larger.
    return homeland_panel("HomelandRewardDialog", {
        "btnOK": "Panel/btn_ok/Label", "icon": "Panel/Icon", "developing": "Panel/Developing",
        "icons": HOMELAND_ICONS, "itemScale": [1.6, 1.6], "itemPos": [[0, 10], [0, 0]],
        "btnPos": [[0, -270], [0, -270]]}, 760, [
        text("Title", [760, 110], [0, 300], 64, key="Homeland_Reward_Title"),
        text("Desc", [760, 90], [0, 195], 40, key="Homeland_Reward_Desc"),
        picture("Icon", [160, 160], [0, 10], HOMELAND_ICONS[0]),
        text("Developing", [760, 160], [0, 10], 56, active=False),
        button("btn_ok", [420, 130], [0, -270], GREEN, font_size=52),
    ])


# ---- writing ---------------------------------------------------------------------------------

# ---- the win screen and the piggy bank -------------------------------------------------------

STAR_X = [-220, 0, 220]
STAR_Y = [250, 290, 250]
PIG = "UIRes/LevelEnd/Piggy"


def particles(name, pos, fields, handler):
    """A coin effect: a particle system that emits only its bursts, with its arrival handler."""
    settings = {"loop": False, "playOnAwake": False, "duration": 3, "rateOverTime": 0, "startLifetime": 3,
                "startSpeed": 3, "startSize": 0.45, "sprite": "UIRes/Common/Coin", "sortingOrder": 900}
    settings.update(fields)
    return node(name, [rect([10, 10], pos), {"type": "ParticleSystem", "fields": settings}, {"type": handler}],
                active=False)


def clip(length, curves=None, events=None):
    c = {"length": length}
    if curves:
        c["curves"] = curves
    if events:
        c["events"] = events
    return c


def body_controller():
    """The win screen's show: the stars land one by one, the stamp, the score count-up, the coins
    to the piggy bank (the first follow-up) and, last, the buttons."""
    curves = []
    for i in range(3):
        start = 0.3 + 0.2 * i
        curves.append({"path": "Stars/Star%d" % i, "property": "scale",
                       "keys": [[0, 0, 0], [start, 0, 0], [start + 0.15, 1.3, 1.3], [start + 0.25, 1, 1]]})
    curves.append({"path": "NewRecord", "property": "scale", "keys": [[0, 0, 0], [1.0, 0, 0], [1.1, 1.4, 1.4],
                                                                       [1.2, 1, 1]]})
    events = [{"time": 0.45 + 0.2 * i, "function": "StarMoveEnd", "argument": str(i)} for i in range(3)]
    events += [{"time": 1.1, "function": "PlayStampSound"}, {"time": 1.2, "function": "ScoreRoll"},
               {"time": 1.5, "function": "PlayCoinParticle"}, {"time": 1.8, "function": "ReleaseControl"}]
    # The progress strip is laid out at once; the avatar walks on once the stamp has landed.
    events += [{"time": 0, "function": "SetProgress"}, {"time": 1.2, "function": "OnNewRecordEffectEnd"},
               {"time": 1.3, "function": "MoveCharacter"}]
    return {"default": "Idle", "states": [{"name": "Idle", "length": 1.0, "loop": True},
                                          {"name": "Show", "clip": clip(1.8, curves, events)}]}


def piggy_controller(extra_states):
    bounce = [{"property": "scale", "keys": [[0, 1, 1], [0.1, 1.15, 0.9], [0.2, 1, 1]]}]
    states = [{"name": "Idle", "length": 1.0, "loop": True},
              {"name": "pink_pig", "clip": clip(0.2, bounce)}]
    return {"default": "Idle", "states": states + extra_states}


def progress_strip(name, x):
    """A strip of five points for five map orders: child 0 its fill, children 1..5 the points. A
    point's "Point" holds its marks: the hard level, the treasure with its gold and the cash."""
    points = []
    for i in range(5):
        at = -300 + (0.08 + 0.23 * i) * 600
        marks = node("Point", [rect([64, 64], [0, 0]), image(WHITE, "UIRes/LevelEnd/StripPoint", raycast=False)], [
            picture("Hard", [56, 56], [0, 0], "UIRes/LevelEnd/StripHard", active=False),
            picture("Treasure", [72, 72], [0, 0], "UIRes/LevelEnd/StripTreasure", active=False),
            picture("Gold", [40, 40], [26, -22], "UIRes/Common/Coin", active=False),
            picture("WagmoorMoney", [64, 64], [0, 0], "UIRes/Store/Money", active=False),
        ])
        points.append(group("Point%d" % (i + 1), [at, 0], [marks, text("Number", [90, 40], [0, -62], 28)],
                            size=(80, 80)))
    fill = node("Fill", [rect(stretch=True), image(sprite="UIRes/Common/BarFill", raycast=False)])
    return node(name, [rect([600, 24], [x, 0]), image(sprite="UIRes/Common/Bar", raycast=False)], [fill] + points)


def complete_window():
    appear = [{"property": "scale", "keys": [[0, 0.3, 0.3], [0.3, 1.1, 1.1], [0.4, 1, 1]]}]
    wobble = appear + [{"property": "rotation", "keys": [[0.4, 0], [0.5, -10], [0.6, 10], [0.7, 0]]}]
    pig = node("Pig", [rect([220, 220], [0, 0]), image(WHITE, PIG, raycast=False),
                       {"type": "Animator", "fields": {"controller": piggy_controller(
                           [{"name": "pink_pig2", "clip": clip(0.4, appear)},
                            {"name": "pink_pig3", "clip": clip(0.7, wobble)}])}}])
    stars = group("Stars", [0, 0], [
        node("Star%d" % i, [rect([170, 170], [STAR_X[i], STAR_Y[i]]), image(WHITE, "UIRes/Common/Star", raycast=False)])
        for i in range(3)], size=(700, 300))
    empty = group("EmptyStars", [0, 0], [
        picture("Empty%d" % i, [150, 150], [STAR_X[i], STAR_Y[i]], "UIRes/Common/StarEmpty") for i in range(3)],
        size=(700, 300))
    body = node("Body", [rect([PANEL_WIDTH, 900], [0, 120]),
                         {"type": "Animator", "fields": {"controller": body_controller()}},
                         {"type": "CompleteWindowAnimationEvent"}], [
        empty, stars,
        text("Score", [300, 70], [0, 110], 44),
        node("ScoreNumber", [rect([400, 100], [0, 40]),
                             {"type": "Text", "fields": {"text": "0", "fontSize": 76, "color": INK,
                                                         "alignment": "MiddleCenter"}},
                             {"type": "ScrollNumber", "fields": {"number": "Panel/Body/ScoreNumber", "animationTime": 1.5}}]),
        group("NewRecord", [280, 70], [picture("Stamp", [150, 150], [0, 0], "UIRes/LevelEnd/Record"),
                                        text("Signet", [170, 50], [0, -100], 26, color=WARN)],
              size=(150, 150), active=False),
        picture("Buff", [90, 90], [-330, 290], "UIRes/LevelEnd/Streak", active=False),
        group("Victory", [0, -110], [text("Title", [TEXT_WIDTH, 100], [0, 0], 60, color=GREEN,
                                          key="CompleteWindow_Title")], size=(TEXT_WIDTH, 200)),
        group("PiggyPanel", [0, -110], [
            group("Holder", [-170, 0], [pig], size=(220, 220)),
            text("BankText", [260, 80], [90, 0], 52),
            node("PiggyBtn", [rect([240, 240], [-170, 0]), image(CLEAR), {"type": "Button"}], tag="ButtonNoAnim"),
        ], size=(TEXT_WIDTH, 260), active=False),
        group("Donuts", [260, -230], [picture("Icon", [80, 80], [-50, 0], "UIRes/Common/Donut"),
                                      text("Count", [120, 70], [40, 0], 44, value="+50")],
              size=(200, 90), active=False),
        group("Snow", [-260, -230], [picture("Icon", [80, 80], [-50, 0], "UIRes/LevelEnd/Snow"),
                                     text("Count", [120, 70], [40, 0], 44)], size=(200, 90), active=False),
        # The five-level strips and their avatar, clipped to the panel while the next strip
        # slides in.
        node("Progress", [rect([740, 260], [0, -330]), {"type": "Mask"}], [
            progress_strip("Progress1", 0), progress_strip("Progress2", 600),
            group("CharacterContainer", [0, 0], [
                group("Character", [0, 0], [picture("Avatar", [90, 90], [0, 75], "UIRes/LevelEnd/Avatar")],
                      active=False)]),
            picture("TreasureEffect", [160, 160], [300, 0], "Textures/Effects/Glow", active=False),
        ]),
    ])
    pig_path = "Panel/Body/PiggyPanel/Holder/Pig"
    coins_in = [particles("CoinsIn%d" % i, [STAR_X[i], STAR_Y[i] + 120],
                          {"attractor": pig_path, "attractSpeed": 14, "trigger": pig_path, "triggerRadius": 0.6},
                          "ParticleTriggerHandler") for i in range(3)]
    coins_off = [particles("CoinsOff%d" % i, [STAR_X[i], STAR_Y[i] + 120],
                           {"attractor": pig_path, "attractSpeed": 14, "collider": pig_path, "collisionRadius": 1.1,
                            "bounce": 0.6}, "ParticleHandler") for i in range(3)]
    h = 1260
    panel = node("Panel", [rect([PANEL_WIDTH + 40, h], [0, 120]), image(CREAM)], [
        text("Title", [640, 110], [0, h / 2 - 80], 64, key="CompleteWindow_BG"),
        body,
        button("Home", [200, 130], [-300, -h / 2 + 110], SKY, key="CompleteWindow_btn_Home", font_size=44),
        button("Restart", [200, 130], [300, -h / 2 + 110], SKY, key="CompleteWindow_btn_Restart", font_size=44),
        button("Next", [340, 130], [0, -h / 2 + 110], GREEN, key="CompleteWindow_btn_Next", font_size=56),
    ] + coins_in + coins_off)
    offer_items = []
    for name, sprite, caption in [("NoAdsOffer", "UIRes/Store/NoAds", ""), ("StarterOffer", "UIRes/Store/Pack",
                                                                            "200 + 2 + 2"),
                                  ("CoinsOffer", "UIRes/Store/Coins2", "50")]:
        offer_items.append(group(name, [-120, 0], [picture("Icon", [130, 130], [-200, 0], sprite),
                                                   text("Caption", [400, 110], [70, 0], 40, value=caption)],
                                 size=(560, 150)))
    offer = node("Offer", [rect([PANEL_WIDTH + 40, 190], [0, -640]), image(NAVY),
                           {"type": "RecommendItem", "fields": {
                               "items": ["Offer/NoAdsOffer", "Offer/StarterOffer", "Offer/CoinsOffer"],
                               "noAdsTip": "Offer/NoAdsOffer/Caption", "price": "Offer/Buy/Label"}}],
                 offer_items + [button("Buy", [240, 110], [300, 0], GREEN, font_size=48)])
    mask = node("DialogMask", [rect(stretch=True), image(CLEAR)], active=False)
    b = "Panel/Body/"
    fields = {
        "m_BanEscape": True,
        "stars": [b + "Stars/Star%d" % i for i in range(3)],
        "progress1": b + "Progress/Progress1", "progress2": b + "Progress/Progress2",
        "progressBar1": b + "Progress/Progress1/Fill", "progressBar2": b + "Progress/Progress2/Fill",
        "character": b + "Progress/CharacterContainer/Character",
        "characterContainer": b + "Progress/CharacterContainer", "treasureEffect": b + "Progress/TreasureEffect",
        "bodyAnimator": "Panel/Body", "recommendItem": "Offer", "buffImage": b + "Buff",
        "score": b + "Score", "signet": b + "NewRecord/Signet", "dialogMask": "DialogMask",
        "newRecoreObject": b + "NewRecord", "scrollNumber": b + "ScoreNumber", "victory": b + "Victory",
        "piggyAnimator": pig_path, "snowflakeCount": b + "Snow/Count", "donutsCount": b + "Donuts",
        "coinParticles1": ["Panel/CoinsIn%d" % i for i in range(3)],
        "coinParticles2": ["Panel/CoinsOff%d" % i for i in range(3)],
        "bankJewelText": b + "PiggyPanel/BankText",
    }
    return dialog_root("CompleteWindow", "CompleteWindow", fields, [panel, offer, mask])


def piggy_bank_dialog():
    h = 1100
    pig = node("Pig", [rect([300, 300], [0, -300]), image(WHITE, PIG, raycast=False),
                       {"type": "Animator", "fields": {"controller": piggy_controller([
                           {"name": "pink_pig1", "clip": clip(0.8, [
                               {"property": "rotation", "keys": [[0, 0], [0.1, -12], [0.2, 12], [0.3, -12], [0.4, 0]]},
                               {"property": "scale", "keys": [[0.4, 1, 1], [0.5, 1.3, 0.8], [0.8, 1, 1]]}],
                               [{"time": 0.45, "function": "OnAnimationEventTrigger"}])}])}},
                       {"type": "AnimationEvent"}])
    contents = [
        group("UnlockContent", [0, 0], [
            text("UnlockTitle", [TEXT_WIDTH, 100], [0, 300], 48),
            text("UnlockText1", [TEXT_WIDTH, 90], [0, 200], 40),
            text("UnlockText2", [TEXT_WIDTH, 90], [0, 120], 40),
            group("Container", [0, 100], [pig], size=(300, 300))], size=(PANEL_WIDTH, 800)),
        group("NormalContent", [0, 0], [
            text("ListTitle", [TEXT_WIDTH, 90], [0, 300], 48),
            text("NormalText", [TEXT_WIDTH, 90], [0, 210], 40),
            text("LevelText", [TEXT_WIDTH, 80], [0, -330], 40),
            group("Container", [0, 100], [], size=(300, 300))], size=(PANEL_WIDTH, 800), active=False),
        group("FullContent", [0, 0], [
            text("FullText", [TEXT_WIDTH, 90], [0, 300], 48),
            text("HammerText", [TEXT_WIDTH, 90], [0, 210], 44, color=WARN),
            group("Container", [0, 100], [], size=(300, 300))], size=(PANEL_WIDTH, 800), active=False),
    ]
    panel = node("Panel", [rect([PANEL_WIDTH, h]), image(CREAM)], [
        text("Title", [640, 110], [0, h / 2 - 80], 64),
    ] + contents + [
        text("BankText", [300, 80], [0, -190], 52),
        picture("CoinEffect", [420, 420], [0, -40], "Textures/Effects/Glow", active=False, color=[1, 0.85, 0.3, 0.9]),
        group("Discount", [0, -300], [text("Timer", [TEXT_WIDTH, 70], [0, 0], 40)], size=(TEXT_WIDTH, 80),
              active=False),
        button("Buy", BUY_BUTTON, [0, -h / 2 + 120], GREEN, font_size=56),
        close_button([PANEL_WIDTH / 2 - 60, h / 2 - 60]),
    ])
    fields = {
        "m_BanEscape": False,
        "contents": ["Panel/UnlockContent", "Panel/NormalContent", "Panel/FullContent"],
        "piggyContainers": ["Panel/UnlockContent/Container", "Panel/NormalContent/Container",
                            "Panel/FullContent/Container"],
        "title": "Panel/Title", "unlockTitle": "Panel/UnlockContent/UnlockTitle",
        "unlockText1": "Panel/UnlockContent/UnlockText1", "unlockText2": "Panel/UnlockContent/UnlockText2",
        "listTitle": "Panel/NormalContent/ListTitle", "normalText": "Panel/NormalContent/NormalText",
        "levelText": "Panel/NormalContent/LevelText", "fullText": "Panel/FullContent/FullText",
        "hammerText": "Panel/FullContent/HammerText", "buyBtn": "Panel/Buy", "buyBtnText": "Panel/Buy/Label",
        "discountTimerText": "Panel/Discount/Timer", "currentBankJewelText": "Panel/BankText",
        "piggyObj": "Panel/UnlockContent/Container/Pig", "coinEffect": "Panel/CoinEffect",
    }
    return dialog_root("PiggyBankDialog", "PiggyBankDialog", fields, [panel])


def piggy_locked_dialog():
    h = 640
    panel = node("Panel", [rect([PANEL_WIDTH, h]), image(CREAM)], [
        text("Title", [640, 110], [0, h / 2 - 80], 64, key="PiggyBank_Title"),
        picture("Pig", [200, 200], [0, 80], PIG),
        text("UnlockText", [TEXT_WIDTH, 120], [0, -80], 42),
        button("btn_ok", BUY_BUTTON, [0, -h / 2 + 110], GREEN, font_size=56),
        close_button([PANEL_WIDTH / 2 - 60, h / 2 - 60], name="btn_close"),
    ])
    fields = {"m_DestroyOnClose": True, "okText": "Panel/btn_ok/Label", "unlockText": "Panel/UnlockText"}
    return dialog_root("PiggyLockedDialog", "PiggyLockedDialog", fields, [panel])
# ---- the live events' screens ------------------------------------------------------------------

TIME_ORANGE = [0.98, 0.47, 0.09, 1]
# The winning streak's three stages and the fire bubbles each starts a level with.
STREAK_STAGES = [2, 3, 5]


def winning_streak_dialog():
    h = 860
    stages = []
    for i, fires in enumerate(STREAK_STAGES):
        x = (i - 1) * 250
        stages.append(group("Stage%d" % i, [x, -40], [
            picture("Flame", [140, 140], [0, 20], "UIRes/LevelEnd/Streak"),
            text("Count", [200, 60], [0, -90], 44, value="+%d" % fires),
        ], size=(220, 260)))
        stages.append(group("Pos%d" % i, [x, 130], []))
    marker = picture("Marker", [90, 90], [0, 130], "UIRes/GetInGame/WinningBuff", active=False)
    return panel_dialog("WinningStreakDialog", "WinningStreakDialog", {
        "m_DestroyOnClose": True,
        "title": "Panel/Title",
        "description": "Panel/Description",
        "descriptionTime": "Panel/Time",
        "foxPos": "Panel/Marker",
        "posObj": ["Panel/Pos%d" % i for i in range(len(STREAK_STAGES))],
        "groups": ["Panel/Stage%d" % i for i in range(len(STREAK_STAGES))],
    }, h, [
        panel_title(h),
        text("Description", [TEXT_WIDTH, 140], [0, 250], 42),
    ] + stages + [
        marker,
        text("Time", [TEXT_WIDTH, 80], [0, -220], 46, color=TIME_ORANGE),
    ])


def challenge_tip_dialog():
    h = 900
    return panel_dialog("ChallengeTipDialog", "ChallengeTipDialog", {
        "m_DestroyOnClose": True,
        "title": "Panel/Title",
        "description": "Panel/Description",
        "descriptionTime": "Panel/Time",
        "goText": "Panel/Go/Label",
    }, h, [
        panel_title(h),
        scaled(picture("Picture", [96, 96], [0, 200], "UIRes/GetInGame/Challenge"), 2),
        text("Description", [TEXT_WIDTH, 160], [0, 20], 44),
        text("Time", [TEXT_WIDTH, 80], [0, -110], 46, color=TIME_ORANGE),
        button("Go", BUY_BUTTON, [0, -300], GREEN, font_size=56),
    ])


def discount_dialog():
    h = 1000
    return panel_dialog("DiscountDialog", "DiscountDialog", {
        "title": "Panel/Title",
        "description": "Panel/Time",
        "descriptionTitle": "Panel/Name",
        "discountText": "Panel/Badge/Off",
        "goText": "Panel/Go/Label",
    }, h, [
        panel_title(h),
        node("Badge", [rect([300, 300], [0, 200]), image(WHITE, "UIRes/Common/Coin", raycast=False)], [
            text("Off", [300, 120], [0, 0], 56, color=HARD_RED),
        ]),
        text("Name", [TEXT_WIDTH, 100], [0, -20], 48),
        text("Time", [TEXT_WIDTH, 80], [0, -130], 46, color=TIME_ORANGE),
        button("Go", BUY_BUTTON, [0, -330], GREEN, font_size=56),
    ])
# ---- the skill bubbles -------------------------------------------------------------------------

# By skill type: two-colour (two halves), lightning, black hole.
SKILL_PICTURES = [["Bubbles/Color/Red_Left", "Bubbles/Color/Blue_Right"], ["Bubbles/Power/Lightning"],
                  ["Bubbles/Power/BlackHole"]]
SKILL_NAMES = ["Bicolor", "Lightning", "BlackHole"]
# The upgrade button's pictures: nothing to buy, an upgrade.
SKILL_BUTTON_SPRITES = ["UIRes/Common/ButtonGrey", "UIRes/Common/Button"]


def sparkle(order=10):
    """The sparkles around a skill's picture, drawn `order` above the dialog they sit in."""
    return node("Sparkle", [rect([0, 0]), {"type": "ParticleSystem", "fields": {
        "sortingOrder": order, "sprite": "Textures/Effects/Spark", "startColor": [1, 0.9, 0.4, 1],
        "startLifetime": 0.9, "startSpeed": 1.8, "startSize": 0.3, "rateOverTime": 10, "maxParticles": 30}}])


def skill_picture(type_, size, pos=(0, 0), order=10, active=None):
    """A skill bubble's picture with its sparkles."""
    layers = [picture("Half%d" % i, [size, size], [0, 0], sprite) for i, sprite in enumerate(SKILL_PICTURES[type_])]
    return group(SKILL_NAMES[type_], list(pos), layers + [sparkle(order)], size=(size, size), active=active)


def skill_intro_dialog(name, fields):
    """The skill pictures, one line of text, the OK and close buttons."""
    panel = node("Panel", [rect([860, 760]), image(CREAM)], [
        group("Bubbles", [0, 150], [skill_picture(t, 220) for t in range(len(SKILL_NAMES))], size=(220, 220)),
        text("Description", [760, 200], [0, -60], 46),
        close_button([380, 330], name="btn_close"),
        button("btn_ok", [400, 120], [0, -270], GREEN, font_size=52),
    ])
    return dialog_root(name, name, dict({"m_DestroyOnClose": True, "bubbleImage": "Panel/Bubbles"}, **fields), [panel])


def skill_row(type_):
    """One skill's row: picture and name, its level and the next, the description, the buy button."""
    buy = "Buy%d" % (type_ + 1)
    button_children = [
        group("Price", [0, 0], [
            picture("Coin", [70, 70], [-70, 0], "UIRes/Common/Coin"),
            text("Price", [160, 90], [40, 0], 48, color=WHITE),
        ], size=(300, 100)),
        group("OffPrice", [0, 80], [
            text("Price", [200, 50], [0, 0], 34, color=[0.55, 0.5, 0.45, 1]),
            picture("Strike", [120, 6], [0, 0], "UIRes/Common/Mask", color=[0.55, 0.5, 0.45, 1]),
        ], size=(200, 50), active=False),
        text("Unlock", [320, 100], [0, 0], 44, color=WHITE, active=False),
    ]
    levels = node("LevelGroup", [rect([420, 70], [130, 115]), {"type": "LinearLayoutGroup", "fields": {
        "direction": "Horizontal", "spacing": 16, "childAlignment": "MiddleCenter"}}], [
        text("Level1", [200, 70], [0, 0], 44, color=INK),
        picture("Arrow", [56, 56], [0, 0], "UIRes/Skill/Arrow"),
        text("Level2", [80, 70], [0, 0], 44, color=[0.2, 0.6, 0.25, 1]),
    ])
    description = node("Description", [rect([560, 80], [130, 40]),
                                       {"type": "Text", "fields": {"fontSize": 30, "color": INK}}], [
        text("Upgrade", [560, 50], [0, -55], 26, color=[0.2, 0.45, 0.7, 1]),
    ])
    # Paths from the dialog's root, where the template's references start.
    at = "Panel/Content/Row%d/" % (type_ + 1)
    row = node("Row%d" % (type_ + 1), [rect([900, 330]), image([1, 0.97, 0.88, 1]), {"type": "SkillBubbleParam", "fields": {
        "level1": at + "LevelGroup/Level1", "level2": at + "LevelGroup/Level2", "arrow": at + "LevelGroup/Arrow",
        "buyBtn": at + buy, "description": at + "Description", "unlockDescription": at + "UnlockDescription",
        "itemName": at + "Name", "levelGroup": at + "LevelGroup", "bubbleImage": at + SKILL_NAMES[type_]}}], [
        skill_picture(type_, 150, (-330, 40), order=110),
        text("Name", [260, 60], [-330, -95], 34),
        levels,
        description,
        text("UnlockDescription", [560, 90], [130, 20], 36, color=[0.6, 0.35, 0.2, 1], active=False),
        node(buy, [rect([340, 100], [130, -100]), image(WHITE, SKILL_BUTTON_SPRITES[1]), {"type": "Button"}],
             button_children, tag="Button"),
    ])
    return row


def skill_bubble_dialog():
    h = 1560
    rows = node("Content", [rect([900, 1170], [0, -80]), {"type": "LinearLayoutGroup", "fields": {
        "direction": "Vertical", "spacing": 75, "childAlignment": "UpperCenter"}}],
        [skill_row(t) for t in range(len(SKILL_NAMES))])
    return dialog_root("SkillBubbleDialog", "SkillBubbleDialog", {
        "buttonSprites": SKILL_BUTTON_SPRITES,
        "skillBubbles": ["Panel/Content/Row%d" % (t + 1) for t in range(len(SKILL_NAMES))],
        "delayTime": 0.3,
        "content": "Panel/Content",
        "countDownTime": "Panel/CountDown",
        "dialogTitle": "Panel/Title",
    }, [node("Panel", [rect([960, h]), image(CREAM)], [
        text("Title", [640, 110], [0, h / 2 - 80], 64),
        text("CountDown", [800, 60], [0, h / 2 - 160], 40, active=False),
        rows,
        close_button([960 / 2 - 60, h / 2 - 60]),
    ])])


# ---- the daily reward ------------------------------------------------------------------------

DAILY_PICTURES = ["UIRes/Common/Coin"] * 6 + ["UIRes/DailyReward/Gift"]


def day_cell(name, pos):
    """One day of the daily reward: its caption, picture and amount."""
    return node(name, [rect([300, 380], pos), image(WHITE, "UIRes/DailyReward/Cell", raycast=False),
                       {"type": "DayRewardControl", "fields": {
                           "icon": "Panel/%s/Icon" % name, "rewardText": "Panel/%s/Amount" % name,
                           "dayText": "Panel/%s/Day" % name}}], [
        text("Day", [280, 70], [0, 140], 46),
        picture("Icon", [160, 160], [0, 10], DAILY_PICTURES[0]),
        text("Amount", [280, 80], [0, -130], 56, color=INK),
    ])


def daily_reward_dialog():
    h = 1100
    pulse = [{"path": "TodayCell", "property": "scale", "keys": [[0, 1, 1], [0.5, 1.05, 1.05], [1.0, 1, 1]]}]
    collect = [{"path": "TodayCell", "property": "scale", "keys": [[0, 1, 1], [0.15, 1.25, 1.25], [0.4, 1, 1]]}]
    controller = {"default": "Idle", "states": [{"name": "Idle", "length": 1.0, "loop": True},
                                                {"name": "DailyReward_normal", "clip": dict(clip(1.0, pulse), loop=True)},
                                                {"name": "DailyReward_collect", "clip": clip(0.4, collect)}]}
    panel = node("Panel", [rect([PANEL_WIDTH, h]), image(CREAM), {"type": "Animator", "fields": {"controller": controller}}], [
        text("Title", [640, 110], [0, h / 2 - 80], 64),
        text("Description", [TEXT_WIDTH, 70], [0, h / 2 - 170], 40, key="DailyReward_BG"),
        picture("Shadow", [330, 410], [-190, 90], "UIRes/DailyReward/Cell", color=GOLD),
        day_cell("TodayCell", [-190, 90]),
        day_cell("NextCell", [190, 90]),
        group("Day7", [0, -250], [
            picture("Bomb", [110, 110], [-300, 0], "UIRes/Game/Booster_Bomb"),
            text("Day7Title", [300, 60], [40, 30], 44),
            text("Day7Text", [560, 60], [40, -30], 36),
            picture("Beam", [110, 110], [300, 0], "UIRes/Game/Booster_Beam"),
        ], size=(760, 140)),
        button("Collect", BUY_BUTTON, [0, -h / 2 + 110], GREEN, font_size=56),
        close_button([PANEL_WIDTH / 2 - 60, h / 2 - 60]),
    ])
    fields = {
        "days": ["Panel/TodayCell", "Panel/NextCell"], "images": DAILY_PICTURES, "rewardAnimator": "Panel",
        "firstDayShadow": "Panel/Shadow", "collectButton": "Panel/Collect", "titleText": "Panel/Title",
        "btnText": ["Panel/Collect/Label"], "day7Text": "Panel/Day7/Day7Text", "day7Title": "Panel/Day7/Day7Title",
    }
    return dialog_root("DailyRewardDialog", "DailyRewardDialog", fields, [panel])


# ---- the returning-player wheel --------------------------------------------------------------

WHEEL_SLOTS = 6


def wheel_slot(k):
    """Slot k + 1 of the wheel: its coins and their count, 60 degrees on from the last. The wheel
    turned to 60 (k + 1) degrees brings it under the pointer."""
    import math
    angle = math.radians(60 * (k + 1))
    pos = [round(230 * math.sin(angle), 1), round(230 * math.cos(angle), 1)]
    name = "Slot%d" % (k + 1)
    return node(name, [rect([180, 180], pos), {"type": "TableRewardItem", "fields": {
        "rewardNumText": "Panel/Wheel/%s/Num" % name}}], [
        picture("Coin", [90, 90], [0, 30], "UIRes/Common/Coin"),
        text("Num", [170, 60], [0, -45], 44, color=INK),
    ]) | {"rotation": -60 * (k + 1)}


def recommend_table_dialog():
    h = 1280
    wheel = node("Wheel", [rect([640, 640], [0, 40]), image(WHITE, "UIRes/Wheel/Wheel", raycast=False),
                           {"type": "RotateController", "fields": {}}],
                 [wheel_slot(k) for k in range(WHEEL_SLOTS)]) | {"rotation": 60}
    panel = node("Panel", [rect([PANEL_WIDTH, h]), image(CREAM)], [
        text("Title", [640, 110], [0, h / 2 - 80], 64, key="ReturnSpin_Title"),
        text("Description", [TEXT_WIDTH, 70], [0, h / 2 - 170], 40, key="ReturnSpin_Description"),
        wheel,
        picture("Pointer", [90, 110], [0, 40 + 320 + 20], "UIRes/Wheel/Pointer"),
        button("Spin", BUY_BUTTON, [0, -h / 2 + 110], GREEN, font_size=56),
        close_button([PANEL_WIDTH / 2 - 60, h / 2 - 60], name="btn_close"),
    ])
    fields = {"m_DestroyOnClose": True, "spinText": "Panel/Spin/Label",
              "rewards": ["Panel/Wheel/Slot%d" % (k + 1) for k in range(WHEEL_SLOTS)],
              "rotateController": "Panel/Wheel"}
    return dialog_root("RecommendTableDialog", "RecommendTableDialog", fields, [panel])


# ---- the golden egg and the star-rank league -------------------------------------------------

EGG_REWARD_ICONS = [("Coin", "UIRes/Common/Coin"), ("Bomb", "UIRes/Game/Booster_Bomb"),
                    ("Beam", "UIRes/Game/Booster_Beam"), ("Hammer", "UIRes/GoldenEgg/Hammer"),
                    ("Cash", "UIRes/Map/MoneyIcon")]
EGG_SIZE = 220
EGG_GAP = 250
# The egg the first-hit guide points at: the middle one.
FIRST_HIT_EGG = 5
EGG_BREAK_SECONDS = 0.8


def egg_controller():
    """Whole (a slow sway), breaking (a shake, then the shell opens; the clip's event at the
    opening) and broken at rest."""
    whole = [{"property": "alpha", "keys": [[0, 1], [1, 1]]},
             {"path": "Shell", "property": "alpha", "keys": [[0, 0], [1, 0]]},
             {"property": "rotation", "keys": [[0, 0], [0.5, 3], [1.5, -3], [2, 0]]}]
    breaking = [{"property": "rotation", "keys": [[0, 0], [0.1, -12], [0.2, 12], [0.3, -12], [0.4, 12], [0.5, 0]]},
                {"property": "scale", "keys": [[0, 1, 1], [0.5, 1.1, 1.1], [0.6, 1, 1]]},
                {"property": "alpha", "keys": [[0, 1], [0.5, 1], [0.6, 0], [EGG_BREAK_SECONDS, 0]]},
                {"path": "Shell", "property": "alpha", "keys": [[0, 0], [0.5, 0], [0.6, 1], [EGG_BREAK_SECONDS, 1]]}]
    broken = [{"property": "alpha", "keys": [[0, 0], [1, 0]]},
              {"property": "rotation", "keys": [[0, 0], [1, 0]]},
              {"path": "Shell", "property": "alpha", "keys": [[0, 1], [1, 1]]}]
    return {"default": "GoldenEgg1", "states": [
        {"name": "GoldenEgg1", "clip": dict(clip(2.0, whole), loop=True)},
        {"name": "GoldenEgg2", "clip": clip(EGG_BREAK_SECONDS, breaking,
                                            [{"time": 0.6, "function": "OnAnimationEventTrigger"}])},
        {"name": "GoldenEgg3", "clip": dict(clip(1.0, broken), loop=True)}]}


def golden_egg(number, pos):
    name = str(number)
    icons = [picture(icon, [110, 110], [0, 20], sprite, active=False) for icon, sprite in EGG_REWARD_ICONS]
    reward = group("Reward", [0, 0], icons + [text("Value", [200, 60], [0, -60], 44, color=INK)],
                   size=(EGG_SIZE, EGG_SIZE), active=False)
    return node(name, [rect([EGG_SIZE, EGG_SIZE], pos), image(WHITE, "UIRes/GoldenEgg/Egg", raycast=True),
                       {"type": "Button"},
                       {"type": "Animator", "fields": {"controller": egg_controller()}},
                       {"type": "AnimationEvent"},
                       {"type": "EggItem", "fields": {"eggImage": "Panel/Eggs/" + name,
                                                      "rewardObj": "Panel/Eggs/%s/Reward" % name,
                                                      "rewardValueText": "Panel/Eggs/%s/Reward/Value" % name,
                                                      "animator": "Panel/Eggs/" + name,
                                                      "animEvent": "Panel/Eggs/" + name}}], [
        picture("Shell", [EGG_SIZE, EGG_SIZE], [0, 0], "UIRes/GoldenEgg/EggBroken"),
        reward,
    ], tag="ButtonNoAnim")


def egg_position(number):
    row, column = divmod(number - 1, 3)
    return [(column - 1) * EGG_GAP, -20 - (row - 1) * EGG_GAP]


def golden_egg_dialog():
    h = 1560
    eggs = group("Eggs", [0, -80], [golden_egg(n, egg_position(n)) for n in range(1, 10)], size=(760, 760))
    first = egg_position(FIRST_HIT_EGG)
    guide = node("GuideMask", [rect(stretch=True), image([0, 0, 0, 0.6]), {"type": "Button"}, {"type": "GuideMask"}], [
        picture("Ring", [300, 300], [first[0], first[1] - 80], "UIRes/Map/Location"),
        picture("Egg", [EGG_SIZE, EGG_SIZE], [first[0], first[1] - 80], "UIRes/GoldenEgg/Egg"),
        picture("Hammer", [150, 150], [first[0] + 130, first[1] + 50], "UIRes/GoldenEgg/Hammer"),
        text("Tip", [TEXT_WIDTH, 140], [0, first[1] - 330], 48, color=WHITE),
    ], active=False, tag="ButtonNoAnim")
    return dialog_root("GoldenEggDialog", "GoldenEggDialog", {
        "m_DestroyOnClose": True,
        "title": "Panel/Title",
        "descriptionTitle": "Panel/RewardTitle",
        "descriptionText": "Panel/Description",
        "eventTimerText": "Panel/EventTime",
        "refreshTimerText": "Panel/RefreshTime",
        "hammerCountText": "Panel/Hammers/Count",
        "tipText": "GuideMask/Tip",
        "eggParent": "Panel/Eggs",
        "guideMask": "GuideMask",
        "firstHitObj": "Panel/Eggs/%d" % FIRST_HIT_EGG,
    }, [node("Panel", [rect([PANEL_WIDTH + 60, h]), image(CREAM)], [
        panel_title(h),
        text("EventTime", [TEXT_WIDTH, 60], [0, h / 2 - 170], 40, color=TIME_ORANGE),
        text("RewardTitle", [TEXT_WIDTH, 60], [0, h / 2 - 250], 44, color=GOLD),
        text("Description", [TEXT_WIDTH, 120], [0, h / 2 - 340], 36),
        group("Hammers", [0, -h / 2 + 210], [
            picture("Icon", [110, 110], [-60, 0], "UIRes/GoldenEgg/Hammer"),
            text("Count", [140, 90], [60, 0], 60, align="MiddleLeft"),
        ], size=(300, 120)),
        text("RefreshTime", [TEXT_WIDTH, 60], [0, -h / 2 + 100], 40, color=TIME_ORANGE),
        eggs,
        close_button([(PANEL_WIDTH + 60) / 2 - 60, h / 2 - 60]),
    ]), guide])


def templates():
    return {
        DIALOGS + "/GetInGameDialog.json": get_in_game_dialog(),
        DIALOGS + "/GameInfoDialog.json": game_info_dialog(),
        DIALOGS + "/NormalTipDialog.json": message_dialog("NormalTipDialog", "NormalTipDialog"),
        DIALOGS + "/BrushTipsDialog.json": brush_tips_dialog(),
        DIALOGS + "/DropTipDialog.json": drop_tip_dialog(),
        DIALOGS + "/LevelRewardDialog.json": level_reward_dialog(),
        DIALOGS + "/ObstacleGuideDialog.json": obstacle_guide_dialog(),
        DIALOGS + "/ObstacleTipDialog.json": obstacle_tip_dialog(),
        "Layers/Prefab/Template/ObstacleTipItem.json": obstacle_tip_item(),
        DIALOGS + "/RewardDialog.json": reward_dialog(),
        DIALOGS + "/ADCoinDialog.json": ad_coin_dialog(),
        DIALOGS + "/BubbleBuyDialog.json": bubble_buy_dialog(),
        DIALOGS + "/WinningStopDialog.json": winning_stop_dialog(),
        DIALOGS + "/FailedDialog.json": failed_dialog(),
        DIALOGS + "/QuitGameDialog.json": quit_game_dialog(),
        DIALOGS + "/RestartGameDialog.json": restart_game_dialog(),
        DIALOGS + "/HPBuyDialog.json": hp_buy_dialog(),
        TEMPLATES + "/HPController.json": lives_widget(),
        DIALOGS + "/StoreDialog.json": store_dialog(),
        DIALOGS + "/PackGetDialog.json": pack_get_dialog(),
        DIALOGS + "/DonutsExchangeDialog.json": donuts_exchange_dialog(),
        COINS + "/Coins.json": coins_counter(),
        COINS + "/Donuts.json": donuts_counter(),
        DIALOGS + "/HomelandTipsDialog.json": homeland_tips_dialog(),
        DIALOGS + "/HomelandUnlockDialog.json": homeland_unlock_dialog(),
        DIALOGS + "/HomelandGuide.json": homeland_guide(),
        DIALOGS + "/HomelandWelcomeDialog.json": homeland_welcome_dialog(),
        DIALOGS + "/HomelandRewardDialog.json": homeland_reward_dialog(),
        DIALOGS + "/CompleteWindow.json": complete_window(),
        DIALOGS + "/PiggyBankDialog.json": piggy_bank_dialog(),
        DIALOGS + "/PiggyLockedDialog.json": piggy_locked_dialog(),
        DIALOGS + "/WinningStreakDialog.json": winning_streak_dialog(),
        DIALOGS + "/ChallengeTipDialog.json": challenge_tip_dialog(),
        DIALOGS + "/DiscountDialog.json": discount_dialog(),
        DIALOGS + "/SkillShowDialog.json": skill_intro_dialog("SkillShowDialog", {"descriptionText": "Panel/Description"}),
        DIALOGS + "/SkillUnlockDialog.json": skill_intro_dialog("SkillUnlockDialog", {
            "unlockText": "Panel/Description", "okText": "Panel/btn_ok/Label"}),
        DIALOGS + "/SkillBubbleDialog.json": skill_bubble_dialog(),
        DIALOGS + "/DailyRewardDialog.json": daily_reward_dialog(),
        DIALOGS + "/RecommendTableDialog.json": recommend_table_dialog(),
        DIALOGS + "/GoldenEggDialog.json": golden_egg_dialog(),
        DIALOGS + "/HammerTipDialog.json": message_dialog("HammerTipDialog", "HammerTipDialog"),
    }


def main():
    return template_writer.run(templates(), ASSETS, __doc__, 'Templates differ from tools/make_dialog_templates.py (run it): ')


if __name__ == "__main__":
    sys.exit(main())
