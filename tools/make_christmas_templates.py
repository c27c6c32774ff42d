#!/usr/bin/env python3
"""Writes the object templates of the Christmas event: the snow shop with one slot per row of
"Data_XmasExchange", the snow counter, the event's leaderboard dialog with its list, the help
pages, the announcement, the end reward dialog and the snowfall overlay.

The layouts are built from the building blocks of make_dialog_templates.py and written under
assets/Layers/Prefab/ as indented JSON.

  tools/make_christmas_templates.py           write the templates
  tools/make_christmas_templates.py --check   exit 1, naming the files, when a committed template
                                               differs from what this script writes
"""

import json
import sys

import template_writer
from make_dialog_templates import (ASSETS, CLEAR, COINS, DIALOGS, GOLD, GREEN, INK, RED, TIME_ORANGE, WHITE,
                                   button, counter, dialog_root, group, message_dialog, node, picture, rect,
                                   sprite_button, text)
from make_event_templates import rank_list, reward_item

SNOW_BLUE = [0.55, 0.78, 1, 1]
NIGHT = [0.09, 0.16, 0.34, 1]
PANEL = "UIRes/Christmas/Panel"
TILE = "UIRes/Christmas/Tile"
SNOWFLAKE = "UIRes/Christmas/Snowflake"
# The shop's item pictures by the table's `item`: a coin, a bomb, a beam.
ITEM_PICTURES = ["UIRes/Common/Coin", "UIRes/Game/Booster_Bomb", "UIRes/Game/Booster_Beam"]


def read_shop_rows():
    rows = json.loads((ASSETS / "Excel2Json" / "Data_XmasExchange.json").read_text(encoding="utf-8"))["excel"]
    return sorted(rows, key=lambda r: r["id"])


def title_bar(key, y, width=640):
    return picture("TitleBar", [width, 130], [0, y], "UIRes/Christmas/Ribbon", children=[
        node("Title", [rect(stretch=True), {"type": "Text", "fields": {"text": "", "fontSize": 60, "color": WHITE,
                                                                       "alignment": "MiddleCenter"}},
                       {"type": "LanguageLabel", "fields": {"key": key}}])])


# ---- the snow shop ---------------------------------------------------------------------------

SLOT_SIZE = [290, 430]


def shop_slot(index, pos):
    limit = group("Limit", [0, -40], [
        text("Left", [70, 50], [-40, 0], 40, color=INK, align="MiddleRight"),
        text("Slash", [30, 50], [0, 0], 40, color=INK, value="/"),
        text("Total", [70, 50], [40, 0], 40, color=INK, align="MiddleLeft"),
    ], size=(180, 50))
    buy = node("Button", [rect([230, 100], [0, -150]), {"type": "Image", "fields": {"sprite": "UIRes/Common/Button"}},
                          {"type": "Button"}], [
        picture("Snow", [60, 60], [-60, 0], SNOWFLAKE),
        text("Cost", [120, 90], [30, 0], 48, color=WHITE),
    ], tag="Button")
    sold_out = picture("SoldOut", [230, 100], [0, -150], "UIRes/Christmas/SoldOut", active=False, children=[
        node("Label", [rect(stretch=True), {"type": "Text", "fields": {"text": "", "fontSize": 40, "color": WHITE,
                                                                       "alignment": "MiddleCenter"}},
                       {"type": "LanguageLabel", "fields": {"key": "Christmas_Shop_Soldout"}}])])
    off = picture("Off", [150, 70], [-80, 180], "UIRes/Christmas/Off", active=False, children=[
        node("Label", [rect(stretch=True), {"type": "Text", "fields": {"text": "", "fontSize": 34, "color": WHITE,
                                                                       "alignment": "MiddleCenter"}},
                       {"type": "LanguageLabel", "fields": {"key": "Christmas_Shop_Off"}}])])
    at = "Panel/Slots/Slot%d/" % index  # paths run from the template's root
    fields = {"item": at + "Item", "textParent": at + "Limit", "infinite": at + "Infinite",
              "costCount": at + "Button/Cost", "button": at + "Button", "soldOut": at + "SoldOut", "off": at + "Off"}
    return node("Slot%d" % index, [rect(SLOT_SIZE, pos), {"type": "Image", "fields": {"sprite": TILE}},
                                   {"type": "ChristmasStoreItem", "fields": fields}], [
        picture("Item", [150, 150], [0, 80], ITEM_PICTURES[0]),
        limit,
        picture("Infinite", [70, 70], [0, -40], "UIRes/Christmas/Infinite"),
        buy,
        sold_out,
        off,
    ])


def store_dialog():
    rows = read_shop_rows()
    slots = []
    for i in range(len(rows)):
        x = (i % 3 - 1) * 310
        y = 230 - (i // 3) * 460
        slots.append(shop_slot(i, [x, y]))
    panel = node("Panel", [rect([1000, 1300], [0, -60]), {"type": "Image", "fields": {"sprite": PANEL}}], [
        title_bar("Christmas_Shop_Title", 620),
        sprite_button("Close", "UIRes/Common/Close", [110, 110], [450, 600]),
        group("Slots", [0, -20], slots, size=(960, 960)),
    ])
    fields = {
        "m_DestroyOnClose": True,
        "title": "Panel/TitleBar/Title",
        "sprites": ITEM_PICTURES,
        "children": ["Panel/Slots/Slot%d" % i for i in range(len(rows))],
    }
    return dialog_root("ChristmasStoreDialog", "ChristmasStoreDialog", fields, [panel])


# ---- the snow counter ------------------------------------------------------------------------

def snowflakes_counter():
    return counter("Snowflakes", [1, 1], [-20, -14], "SnowflakesController", {"m_CoinsNumText": "Num"}, [
        picture("Icon", [92, 92], [-112, 0], SNOWFLAKE),
        text("Num", [200, 90], [20, 0], 52, color=WHITE, value="0"),
    ], button=False)


# ---- the announcement and the help pages -----------------------------------------------------

def tip_dialog():
    return message_dialog("ChristmasTipDialog", "ChristmasTipDialog", extra_children=[
        picture("Picture", [220, 220], [0, 330], "UIRes/Christmas/Guide1"),
    ])


def help_dialog():
    h = 1280
    pages = []
    for i in range(3):
        y = 300 - i * 300
        pages.append(picture("Picture%d" % (i + 1), [200, 200], [-300, y], "UIRes/Christmas/Guide%d" % (i + 1)))
        pages.append(text("Guide%d" % (i + 1), [560, 220], [130, y], 44, align="MiddleLeft"))
    panel = node("Panel", [rect([1000, h], [0, -40]), {"type": "Image", "fields": {"sprite": PANEL}}], [
        title_bar("Christmas_Help_Title", h / 2 - 20),
        sprite_button("Close", "UIRes/Common/Close", [110, 110], [450, h / 2 - 40]),
    ] + pages + [button("Close", [400, 120], [0, -h / 2 + 120], GREEN, key="Rating_btn_ok", font_size=52)])
    fields = {
        "m_DestroyOnClose": True,
        "guideText": ["Panel/Guide%d" % (i + 1) for i in range(3)],
        "delayObjs": ["Panel/Picture%d" % (i + 1) for i in range(3)],
    }
    return dialog_root("ChristmasHelpDialog", "ChristmasHelpDialog", fields, [panel])


# ---- the leaderboard dialog and the end reward ------------------------------------------------

def christmas_dialog():
    h = 1600
    strip, strip_path = rank_list("Panel", [0, -230])
    strip["components"].append({"type": "ChristmasRankListPanel"})
    panel = node("Panel", [rect([1000, h], [0, -40]), {"type": "Image", "fields": {"sprite": PANEL}}], [
        title_bar("Christmas_Snow_Title", h / 2 - 20),
        sprite_button("Exit", "UIRes/Common/Close", [110, 110], [450, h / 2 - 40]),
        text("Time", [760, 60], [0, h / 2 - 150], 40, color=TIME_ORANGE),
        picture("Snow", [170, 170], [-330, 470], SNOWFLAKE),
        text("Description", [600, 200], [110, 470], 36, align="MiddleLeft"),
        text("FirstPrize", [560, 60], [-90, 310], 40),
        picture("PrizeCash", [130, 130], [300, 300], "UIRes/Christmas/PrizeCash", active=False),
        picture("PrizeCoins", [130, 130], [300, 300], "UIRes/Christmas/PrizeCoins"),
        text("MyRanking", [400, 56], [-220, 150], 36),
        text("UserRank", [400, 80], [-220, 85], 60, color=NIGHT),
        text("HighScore", [400, 56], [220, 150], 36),
        text("Total", [400, 80], [220, 85], 60, color=NIGHT),
        strip,
        picture("SnowSmall", [80, 80], [-120, -470], SNOWFLAKE),
        text("TotalLine", [240, 80], [40, -470], 52, color=INK, align="MiddleLeft"),
        button("Ranking", [420, 130], [0, -h / 2 + 110], GREEN, font_size=44),
    ])
    fields = {
        "m_DestroyOnClose": True,
        "title": "Panel/TitleBar/Title", "endTime": "Panel/Time", "myRanking": "Panel/MyRanking",
        "userRank": "Panel/UserRank", "firstPrize": "Panel/FirstPrize", "tips": "Panel/Description",
        "highScore": "Panel/HighScore", "rewardButton": "Panel/Ranking/Label",
        "collected": ["Panel/Total", "Panel/TotalLine"], "rankList": strip_path,
        "prizeImages": ["Panel/PrizeCash", "Panel/PrizeCoins"],
    }
    return dialog_root("ChristmasDialog", "ChristmasDialog", fields, [panel])


# The base tiers: the snow each needs and what it adds (coins, bombs, beams).
BASE_TIERS = [(500, [10, 0, 0]), (700, [10, 1, 0]), (1000, [20, 1, 1])]


def tier(i, snow, amounts):
    name = "Tier%d" % (i + 1)
    at = "Panel/Tiers/" + name
    return group(name, [(i - 1) * 300, 0], [
        picture("Back", [280, 330], [0, 0], TILE),
        text("Need", [240, 56], [0, 125], 40, color=INK, value="%d" % snow),
        reward_item("Reward", at, [0, 20], amounts),
        group("Progress", [0, -110], [
            picture("Snow", [50, 50], [-80, 0], SNOWFLAKE),
            text("Collected", [180, 56], [30, 0], 40, color=NIGHT),
        ], size=(260, 60)),
        picture("Reached", [90, 90], [0, -110], "UIRes/Christmas/Reached", active=False),
    ], size=(280, 330))


def reward_dialog():
    h = 1400
    tiers = [tier(i, snow, amounts) for i, (snow, amounts) in enumerate(BASE_TIERS)]
    panel = node("Panel", [rect([1000, h], [0, -40]), {"type": "Image", "fields": {"sprite": PANEL}}], [
        title_bar("Christmas_Snow_Title", h / 2 - 20),
        sprite_button("Exit", "UIRes/Common/Close", [110, 110], [450, h / 2 - 40]),
        text("MyRanking", [400, 56], [-220, 480], 36),
        text("UserRank", [400, 90], [-220, 410], 64, color=NIGHT),
        picture("Snow", [80, 80], [120, 410], SNOWFLAKE),
        text("UserCollect", [260, 90], [290, 410], 64, color=NIGHT),
        picture("FirstPrize", [160, 160], [0, 250], "UIRes/Christmas/PrizeCoins", active=False),
        reward_item("RankReward", "Panel", [0, 120]),
        text("NoRankTip", [760, 80], [0, 120], 40, color=INK, active=False),
        group("Tiers", [0, -190], tiers, size=(900, 330)),
        button("Collect", [420, 130], [0, -h / 2 + 110], GREEN, font_size=48),
    ])
    fields = {
        "m_DestroyOnClose": True,
        "title": "Panel/TitleBar/Title", "rankingText": "Panel/MyRanking", "collectRewardText": "Panel/Collect/Label",
        "userRankText": "Panel/UserRank", "userCollectText": "Panel/UserCollect", "noRankTipText": "Panel/NoRankTip",
        "rankingRewardItem": "Panel/RankReward", "firstPrize": "Panel/FirstPrize",
        "getFlag": ["Panel/Tiers/Tier%d/Reached" % (i + 1) for i in range(len(BASE_TIERS))],
        "collectText": ["Panel/Tiers/Tier%d/Progress/Collected" % (i + 1) for i in range(len(BASE_TIERS))],
    }
    return dialog_root("ChristmasRewardDialog", "ChristmasRewardDialog", fields, [panel])


# ---- the snowfall ----------------------------------------------------------------------------

def snowfall():
    flakes = node("Flakes", [rect([10, 10], [0, 1000]), {"type": "ParticleSystem", "fields": {
        "loop": True, "playOnAwake": False, "duration": 10, "startLifetime": 9, "startSpeed": 1.2,
        "startSize": 0.16, "gravity": [0, -0.6], "rateOverTime": 14, "maxParticles": 140,
        "sprite": "Textures/Effects/Snowflake", "sortingOrder": 2000}}])
    return node("Snowfall", [rect(stretch=True), {"type": "Canvas"},
                             {"type": "SnowController", "fields": {"particle": "Flakes"}}], [flakes])


def templates():
    return {
        DIALOGS + "/ChristmasStoreDialog.json": store_dialog(),
        COINS + "/Snowflakes.json": snowflakes_counter(),
        DIALOGS + "/ChristmasTipDialog.json": tip_dialog(),
        DIALOGS + "/ChristmasHelpDialog.json": help_dialog(),
        DIALOGS + "/ChristmasDialog.json": christmas_dialog(),
        DIALOGS + "/ChristmasRewardDialog.json": reward_dialog(),
        "Layers/Prefab/Effects/Snowfall.json": snowfall(),
    }


def main():
    return template_writer.run(templates(), ASSETS, __doc__,
                               'Templates differ from tools/make_christmas_templates.py (run it): ')


if __name__ == "__main__":
    sys.exit(main())
