#!/usr/bin/env python3
"""Writes the object templates of the live events' ranking screens: the item-collect event's
screen, its end reward and reward table, the first-place notice and the event wheel, with the
simulated leaderboard they share.

The leaderboard is built by rank_list(): a clipped horizontal strip of rank rows (portrait, medal
or rank, name, score), one per row of "Data_RankList" plus the player's row, read by
RankListPanel and RankPlayer. Other event screens import it:

    from make_event_templates import rank_list
    panel, path = rank_list("Panel", [0, -180])      # the node, and its path for the dialog's field

  tools/make_event_templates.py           write the templates
  tools/make_event_templates.py --check   exit 1, naming the files, when a committed template
                                           differs from what this script writes
"""

import json
import math
import pathlib
import sys

import template_writer
from make_dialog_templates import (ASSETS, BUY_BUTTON, CREAM, DIALOGS, GOLD, GREEN, INK, PANEL_WIDTH, TEXT_WIDTH,
                                   TIME_ORANGE, WHITE, BLUE, HARD_RED, button, close_button, dialog_root, group, image, node,
                                   picture, rect, text)

ROOT = pathlib.Path(__file__).resolve().parent.parent
TABLES = ROOT / "assets" / "Excel2Json"

ROLE_SPRITES = ["Homeland/Role/Fox", "Homeland/Role/Hedgehog", "Homeland/Role/Dog"]
ROW_SIZE = [190, 250]
ROW_SPACING = 12
ROW_PADDING = 12
ROW_BACK = [0.96, 0.88, 0.7, 1]
PLAYER_BACK = [1, 0.95, 0.6, 1]
NAME_WIDTH = 170


def table_rows(name):
    return json.loads((TABLES / (name + ".json")).read_text(encoding="utf-8"))["excel"]


# ---- the shared leaderboard ------------------------------------------------------------------

def rank_row(name, base, player=False):
    path = base + "/" + name
    return node(name, [rect(ROW_SIZE), image(PLAYER_BACK if player else ROW_BACK),
                       {"type": "RankPlayer", "fields": {
                           "iconImage": path + "/Icon", "userNameText": path + "/Name",
                           "rankImage": path + "/Medal", "rankText": path + "/Rank",
                           "scoreText": path + "/Score", "maxNameWidth": NAME_WIDTH}}], [
        picture("Icon", [100, 100], [0, 50], "Textures/RankPlayerIcon/Headportrait_1"),
        picture("Medal", [64, 64], [-60, 100], "Textures/RankIcon/rank_1"),
        text("Rank", [80, 50], [-60, 100], 36, color=INK),
        text("Name", [180, 44], [0, -30], 30, color=INK),
        text("Score", [180, 50], [0, -80], 38, color=BLUE),
    ])


def rank_list(parent_path, pos, width=840, rows=None):
    """The leaderboard strip under `parent_path`: a node named "RankList" and its path."""
    if rows is None:
        rows = len(table_rows("Data_RankList"))
    path = parent_path + "/RankList"
    content_path = path + "/Content"
    children = [rank_row("Row%d" % (i + 1), content_path) for i in range(rows)]
    children.append(rank_row("Me", content_path, player=True))
    content = node("Content", [
        {"type": "RectTransform", "fields": {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5],
                                             "sizeDelta": [0, ROW_SIZE[1] + 20], "anchoredPosition": [0, 0]}},
        {"type": "LinearLayoutGroup", "fields": {"direction": "Horizontal", "spacing": ROW_SPACING,
                                                 "childAlignment": "MiddleLeft",
                                                 "padding": [ROW_PADDING, ROW_PADDING, 0, 0]}},
    ], children)
    strip = node("RankList", [rect([width, ROW_SIZE[1] + 30], pos), image([0.85, 0.72, 0.5, 1]), {"type": "Mask"},
                              {"type": "ScrollRect", "fields": {"content": content_path, "horizontal": True,
                                                                "vertical": False, "movementType": "Clamped"}},
                              {"type": "RankListPanel", "fields": {"content": content_path}}], [content])
    return strip, path


def role_picture(pos, size=(170, 170)):
    return picture("Role", list(size), pos, ROLE_SPRITES[0])


# ---- reward cells ----------------------------------------------------------------------------

REWARD_GROUPS = [("Coin", "UIRes/Common/Coin"), ("Bomb", "UIRes/Game/Booster_Bomb"), ("Beam", "UIRes/Game/Booster_Beam")]


def reward_item(name, base, pos, amounts=None):
    """A RankingRewardItem cell: the coin, bomb and beam groups side by side."""
    path = base + "/" + name
    groups = []
    for i, (kind, sprite) in enumerate(REWARD_GROUPS):
        shown = amounts is None or amounts[i] != 0
        groups.append(group(kind, [(i - 1) * 130, 0], [
            picture("Icon", [70, 70], [0, 15], sprite),
            text("Num", [120, 44], [0, -40], 32, value="" if amounts is None else str(amounts[i])),
        ], size=(120, 120), active=shown))
    return node(name, [rect([400, 120], pos), {"type": "RankingRewardItem", "fields": {
        "groups": [path + "/" + kind for kind, _ in REWARD_GROUPS],
        "numbers": [path + "/" + kind + "/Num" for kind, _ in REWARD_GROUPS]}}], groups)


# ---- the item-collect event's screen ---------------------------------------------------------

def item_collect_dialog():
    h = 1560
    strip, strip_path = rank_list("Panel", [0, -190])
    panel = node("Panel", [rect([PANEL_WIDTH + 40, h]), image(CREAM)], [
        text("Title", [660, 110], [0, h / 2 - 80], 64),
        text("Time", [TEXT_WIDTH, 60], [0, h / 2 - 160], 40, color=TIME_ORANGE),
        role_picture([-300, 460]),
        text("Description", [560, 220], [100, 460], 34, align="MiddleLeft"),
        text("FirstPrize", [600, 60], [0, 300], 40),
        picture("Prize", [120, 120], [0, 200], "UIRes/Store/Pack"),
        text("MyRanking", [360, 56], [-200, 90], 36),
        text("UserRank", [360, 80], [-200, 25], 60, color=BLUE),
        text("HighScore", [360, 56], [200, 90], 36),
        text("Total", [360, 80], [200, 25], 60, color=BLUE),
        strip,
        picture("Ladybug", [90, 90], [-300, -400], "UIRes/LevelEnd/Ladybug"),
        text("TotalLabel", [300, 56], [120, -400], 36, key="Scorpions_Total"),
        text("TotalLine", [200, 80], [-160, -400], 52, color=INK),
        button("Ranking", BUY_BUTTON, [0, -h / 2 + 110], GREEN, font_size=44),
        close_button([(PANEL_WIDTH + 40) / 2 - 60, h / 2 - 60]),
    ])
    fields = {"m_DestroyOnClose": True, "title": "Panel/Title", "description": "Panel/Description",
              "descriptionTime": "Panel/Time", "firstPrizeText": "Panel/FirstPrize",
              "highScoreText": "Panel/HighScore", "myRankingText": "Panel/MyRanking",
              "rankingRewardText": "Panel/Ranking/Label", "userRankText": "Panel/UserRank",
              "totalTexts": ["Panel/Total", "Panel/TotalLine"], "rankList": strip_path,
              "emitter": "Panel/Role", "roles": ROLE_SPRITES}
    return dialog_root("ItemCollectDialog", "ItemCollectDialog", fields, [panel])


# The tallest the reward table's panel grows, in canvas units of the 1080 x 1920 screen.
RANKING_REWARD_MAX_HEIGHT = 1800


def ranking_reward_dialog():
    rewards = table_rows("Data_RankReward")
    # The rows close up (down to the height of a reward cell) so the panel stays on the screen.
    pitch = max(112, min(130, (RANKING_REWARD_MAX_HEIGHT - 560) // max(1, len(rewards))))
    h = 560 + pitch * len(rewards)
    rows = []
    previous = 0
    for i, row in enumerate(rewards):
        y = h / 2 - 420 - i * pitch
        places = str(row["Rank"]) if row["Rank"] == previous + 1 else "%d-%d" % (previous + 1, row["Rank"])
        previous = row["Rank"]
        name = "Row%d" % (i + 1)
        rows.append(group(name, [0, y], [
            picture("Back", [PANEL_WIDTH - 60, pitch - 10], [0, 0], None, color=[0.96, 0.88, 0.7, 1]),
            text("Places", [200, 80], [-280, 0], 48, value=places, color=INK),
            reward_item("Reward", "Panel/" + name, [110, 0], [row["Coins"], row["Bomb"], row["Beam"]]),
        ], size=(PANEL_WIDTH - 60, pitch - 10)))
    panel = node("Panel", [rect([PANEL_WIDTH, h]), image(CREAM)], [
        text("Title", [640, 110], [0, h / 2 - 80], 64),
        role_picture([-300, h / 2 - 240], (150, 150)),
        text("FirstPrize", [420, 60], [60, h / 2 - 200], 40),
        picture("Prize0", [110, 110], [300, h / 2 - 230], "UIRes/Store/Pack"),
        picture("Prize1", [110, 110], [300, h / 2 - 230], "UIRes/Store/Money", active=False),
        text("Description", [420, 60], [60, h / 2 - 270], 30),
        text("PlacesHeading", [200, 50], [-280, h / 2 - 340], 32, key="Scorpions_Places"),
    ] + rows + [close_button([PANEL_WIDTH / 2 - 60, h / 2 - 60])])
    fields = {"m_DestroyOnClose": True, "title": "Panel/Title", "firstPrizeText": "Panel/FirstPrize",
              "description": "Panel/Description", "prizes": ["Panel/Prize0", "Panel/Prize1"],
              "emitter": "Panel/Role", "roles": ROLE_SPRITES}
    return dialog_root("RankingRewardDialog", "RankingRewardDialog", fields, [panel])


def ranking_first_dialog():
    h = 820
    panel = node("Panel", [rect([PANEL_WIDTH, h]), image(CREAM)], [
        role_picture([0, 200], (220, 220)),
        text("FirstText", [TEXT_WIDTH, 80], [0, 40], 52),
        picture("Prize", [200, 200], [0, -110], "UIRes/Event/EmitterSkin", active=False),
        text("Tip", [TEXT_WIDTH, 120], [0, -110], 44, active=False),
        button("btn_ok", BUY_BUTTON, [0, -h / 2 + 110], GREEN, font_size=56),
        close_button([PANEL_WIDTH / 2 - 60, h / 2 - 60], name="btn_close"),
    ])
    fields = {"m_DestroyOnClose": True, "okText": "Panel/btn_ok/Label", "tipText": "Panel/Tip",
              "firstText": "Panel/FirstText", "prize": "Panel/Prize", "emitter": "Panel/Role", "roles": ROLE_SPRITES}
    return dialog_root("RankingFirstDialog", "RankingFirstDialog", fields, [panel])


# ---- the item-collect event's end reward ------------------------------------------------------

TIERS = [(300, [10, 0, 0]), (600, [10, 1, 0]), (900, [20, 1, 1])]


def item_collect_reward_dialog():
    h = 1500
    tiers = []
    for i, (total, amounts) in enumerate(TIERS):
        x = (i - 1) * 270
        name = "Tier%d" % (i + 1)
        tiers.append(group(name, [x, -250], [
            picture("Back", [250, 300], [0, 0], None, color=[0.96, 0.88, 0.7, 1]),
            text("Goal", [220, 60], [0, 110], 44, value=str(total), color=INK),
            reward_item("Reward", "Panel/" + name, [0, 10], amounts) | {"scale": [0.6, 0.6]},
            picture("Got", [90, 90], [0, -95], "UIRes/Common/Star", active=False),
            text("Collected", [220, 56], [0, -95], 40, color=BLUE),
        ], size=(250, 300)))
    panel = node("Panel", [rect([PANEL_WIDTH, h]), image(CREAM)], [
        text("Title", [640, 110], [0, h / 2 - 80], 64),
        role_picture([-290, 480]),
        text("MyRanking", [360, 56], [60, 540], 36),
        text("UserRank", [360, 90], [60, 470], 64, color=BLUE),
        picture("Ladybug", [80, 80], [-10, 380], "UIRes/LevelEnd/Ladybug"),
        text("UserCollect", [260, 80], [140, 380], 52, color=INK),
        picture("FirstPrize", [150, 150], [300, 480], "UIRes/Event/EmitterSkin", active=False),
        reward_item("RankReward", "Panel", [0, 160]),
        text("NoPrize", [TEXT_WIDTH, 90], [0, 160], 40, active=False),
        text("TotalLabel", [260, 50], [-170, 380], 30, key="Scorpions_Total"),
        text("TiersHeading", [TEXT_WIDTH, 60], [0, -60], 40, key="Scorpions_BaseReward"),
    ] + tiers + [
        button("Collect", BUY_BUTTON, [0, -h / 2 + 110], GREEN, font_size=56),
        close_button([PANEL_WIDTH / 2 - 60, h / 2 - 60]),
    ])
    fields = {"m_DestroyOnClose": True, "rankingRewardItem": "Panel/RankReward", "noRankTipText": "Panel/NoPrize",
              "firstPrize": "Panel/FirstPrize", "getFlag": ["Panel/Tier%d/Got" % (i + 1) for i in range(3)],
              "collectText": ["Panel/Tier%d/Collected" % (i + 1) for i in range(3)],
              "userRankText": "Panel/UserRank", "userCollectText": "Panel/UserCollect", "title": "Panel/Title",
              "rankingText": "Panel/MyRanking", "collectRewardText": "Panel/Collect/Label",
              "emitter": "Panel/Role", "roles": ROLE_SPRITES}
    return dialog_root("ItemCollectRewardDialog", "ItemCollectRewardDialog", fields, [panel])


# ---- the event wheel -------------------------------------------------------------------------

WHEEL_RATES = [1, 2, 3, 5, 6]


def wheel_sector(k):
    """Sector k + 1 at 60 k degrees on from the wheel's start, turned to face outwards."""
    angle = math.radians(60 * (k + 1))
    pos = [round(220 * math.sin(angle), 1), round(220 * math.cos(angle), 1)]
    name = "Sector%d" % (k + 1)
    doubling = k == 5
    return node(name, [rect([200, 200], pos)], [
        picture("Glow", [200, 200], [0, 0], "Textures/Effects/Glow", active=False, color=[1, 0.9, 0.4, 1]),
        text("Rate", [190, 90], [0, 0], 48 if doubling else 64, value="" if doubling else "x%d" % WHEEL_RATES[k],
             color=HARD_RED if doubling else INK, key="Scorpions_DoubleAll" if doubling else None),
    ]) | {"rotation": -60 * (k + 1)}


def turn_table_dialog():
    h = 1720
    strip, strip_path = rank_list("Panel", [0, -500], width=880)
    wheel = node("Wheel", [rect([600, 600], [0, 290]), image(WHITE, "UIRes/Wheel/Wheel", raycast=False),
                           {"type": "RotateController", "fields": {}}],
                 [wheel_sector(k) for k in range(6)]) | {"rotation": 60}
    panel = node("Panel", [rect([PANEL_WIDTH + 60, h]), image(CREAM)], [
        text("Title", [640, 110], [0, h / 2 - 80], 64),
        wheel,
        picture("Pointer", [90, 110], [0, 290 + 300 + 20], "UIRes/Wheel/Pointer"),
        picture("Ladybug", [90, 90], [-300, -90], "UIRes/LevelEnd/Ladybug"),
        text("Catch", [160, 80], [-190, -90], 56, color=INK),
        text("Rate", [160, 80], [-20, -90], 56, color=HARD_RED),
        picture("ResultGlow", [260, 110], [200, -90], "Textures/Effects/Glow", active=False, color=[1, 0.9, 0.4, 1]),
        text("Total", [260, 90], [200, -90], 68, color=BLUE),
        node("Spin", [rect(BUY_BUTTON, [-220, -240]), image(GREEN), {"type": "Button"}], [
            text("Label", [220, 110], [-60, 0], 52, color=WHITE),
            picture("Coin", [70, 70], [80, 0], "UIRes/Common/Coin"),
            text("Price", [120, 110], [160, 0], 48, color=WHITE),
        ], tag="Button"),
        button("Collect", BUY_BUTTON, [220, -240], BLUE, font_size=52),
        strip,
    ])
    fields = {"rankList": strip_path, "controller": "Panel/Wheel",
              "rateNums": ["Panel/Wheel/Sector%d/Rate" % (k + 1) for k in range(5)],
              "scorpionNumText": "Panel/Catch", "rateText": "Panel/Rate", "totalScorpionNumText": "Panel/Total",
              "title": "Panel/Title", "btnCollect": "Panel/Collect/Label", "btnSpin": "Panel/Spin/Label",
              "priceText": "Panel/Spin/Price",
              "effects": ["Panel/Wheel/Sector%d/Glow" % (k + 1) for k in range(5)],
              "resultEffects": ["Panel/ResultGlow"]}
    return dialog_root("TurnTableDialog", "TurnTableDialog", fields, [panel])


def templates():
    return {
        DIALOGS + "/ItemCollectDialog.json": item_collect_dialog(),
        DIALOGS + "/RankingRewardDialog.json": ranking_reward_dialog(),
        DIALOGS + "/RankingFirstDialog.json": ranking_first_dialog(),
        DIALOGS + "/ItemCollectRewardDialog.json": item_collect_reward_dialog(),
        DIALOGS + "/TurnTableDialog.json": turn_table_dialog(),
    }


def main():
    return template_writer.run(templates(), ASSETS, __doc__, 'Event templates differ from tools/make_event_templates.py (run it): ')


if __name__ == "__main__":
    sys.exit(main())
