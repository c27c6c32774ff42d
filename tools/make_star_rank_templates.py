#!/usr/bin/env python3
"""Writes the object templates of the star-rank league's screens: the league dialog with its
countdowns, top prizes, group badge and standings; the final reward with the final standings;
the explanation of the five groups; the announcement with the top prizes; and the league-change
notice. The standings rows are the shared leaderboard row (RankPlayer) with the league's reward
badges (StarRankPlayerReward).

  tools/make_star_rank_templates.py           write the templates
  tools/make_star_rank_templates.py --check   exit 1, naming the files, when a committed template
                                               differs from what this script writes
"""

import sys

import template_writer
from make_dialog_templates import (ASSETS, DIALOGS, GOLD, GREEN, INK, RED, TEXT_WIDTH, WHITE, TIME_ORANGE, button, group, image, node,
                                   panel_dialog, panel_title, picture, rect, text)

GROUP_SPRITES = ["UIRes/StarRank/Group%d" % g for g in range(1, 6)]
TOP_PRIZES = 6
LEAGUE_ROWS = 24
ROW_HEIGHT = 40
ROW_SPACING = 2
LINE_HEIGHT = 26
STANDINGS_HEIGHT = 25 * ROW_HEIGHT + 2 * LINE_HEIGHT + 26 * ROW_SPACING
BLUE = [0.25, 0.45, 0.8, 1]


def reward_badge(name, sprite, x):
    """One reward badge of a row: its picture and the amount ("x3", "$100") in "Text"."""
    return group(name, [x, 0], [picture("Icon", [28, 28], [-30, 0], sprite),
                                text("Text", [66, ROW_HEIGHT], [18, 0], 22, align="MiddleLeft")],
                 size=(100, ROW_HEIGHT))


def league_row(name, colour, rows_path):
    """One standings row: the shared leaderboard row laid out as a line, with the reward badges."""
    path = rows_path + "/" + name
    return node(name, [rect([TEXT_WIDTH, ROW_HEIGHT]), image(colour),
                       {"type": "RankPlayer", "fields": {
                           "iconImage": path + "/Icon", "userNameText": path + "/Name", "rankImage": path + "/Medal",
                           "rankText": path + "/Rank", "scoreText": path + "/Stars", "maxNameWidth": 230}}], [
        picture("Medal", [38, 38], [-345, 0], "Textures/RankIcon/rank_1"),
        text("Rank", [70, ROW_HEIGHT], [-345, 0], 28),
        picture("Icon", [36, 36], [-290, 0], "Textures/RankPlayerIcon/Headportrait_1"),
        text("Name", [250, ROW_HEIGHT], [-140, 0], 28, align="MiddleLeft"),
        node("Reward", [rect([TEXT_WIDTH, ROW_HEIGHT]), {"type": "StarRankPlayerReward"}], [
            reward_badge("Coin", "UIRes/Common/Coin", 0),
            reward_badge("Bomb", "UIRes/Game/Booster_Bomb", 100),
            reward_badge("Beam", "UIRes/Game/Booster_Beam", 168),
            reward_badge("Money", "UIRes/Map/MoneyIcon", 236),
        ]),
        picture("Star", [30, 30], [312, 0], "UIRes/Common/Star"),
        text("Stars", [56, ROW_HEIGHT], [354, 0], 26),
    ])


def zone_line(name, colour):
    """A line between the standings' zones with its caption ("Promotion zone")."""
    return node(name, [rect([TEXT_WIDTH, LINE_HEIGHT]), image(colour)], [
        text("Text", [TEXT_WIDTH, LINE_HEIGHT], [0, 0], 22, color=WHITE)])


def standings(y, rows_path="Panel/Rows", active=None):
    """The 24 rows of the group, the player's row and the two zone lines, stacked in sibling
    order (the dialog moves the player's row and the lines to their places)."""
    return node("Rows", [rect([TEXT_WIDTH, STANDINGS_HEIGHT], [0, y]), {"type": "LinearLayoutGroup", "fields": {
        "direction": "Vertical", "spacing": ROW_SPACING, "childAlignment": "UpperCenter"}}],
        [league_row("Row%d" % i, [1, 1, 1, 0.6] if i % 2 else [0.95, 0.9, 0.8, 0.6], rows_path)
         for i in range(LEAGUE_ROWS)] + [league_row("Player", [1, 0.85, 0.4, 1], rows_path),
                                         zone_line("PromotionLine", GREEN), zone_line("DemotionLine", RED)],
        active=active)


def badge(y, size=130, x=0, text_x=None):
    """The player's group: its badge, its name in capitals (GroupTitle) and as it reads (GroupText)."""
    tx = x if text_x is None else text_x
    width = TEXT_WIDTH if text_x is None else 520
    return [picture("GroupImage", [size, size], [x, y], GROUP_SPRITES[4]),
            text("GroupTitle", [width, 60], [tx, y + (0 if text_x is not None else -size / 2 - 40) + 25], 46,
                 color=GOLD),
            text("GroupText", [width, 46], [tx, y + (0 if text_x is not None else -size / 2 - 40) - 28], 32)]


def top_prizes(y, columns=6):
    """The cash of places 1 to 6 of group 1, place numbers above their amounts."""
    prizes = []
    width = 720 / columns
    for i in range(TOP_PRIZES):
        x = (i % columns - (columns - 1) / 2) * width
        py = -(i // columns) * 110
        prizes += [text("Place%d" % (i + 1), [width, 44], [x, py + 26], 30, value="#%d" % (i + 1), color=INK),
                   text("Prize%d" % (i + 1), [width, 56], [x, py - 22], 40, color=GREEN)]
    return group("Prizes", [0, y], prizes, size=(TEXT_WIDTH, 110 * ((TOP_PRIZES + columns - 1) // columns)))


def league_dialog():
    h = 1800
    top = h / 2
    rows_y = top - 470 - STANDINGS_HEIGHT / 2
    fields = {
        "m_DestroyOnClose": True, "title": "Panel/Title", "descriptionTime": "Panel/Time",
        "groupTimeText": "Panel/DayTime", "rows": "Panel/Rows", "topPrize": "Panel/TopPrize",
        "topPrizeText": ["Panel/Prizes/Prize%d" % (i + 1) for i in range(TOP_PRIZES)],
        "groupImage": "Panel/GroupImage", "groupSprites": GROUP_SPRITES, "groupTitle": "Panel/GroupTitle",
        "groupText": "Panel/GroupText", "delayShowObjs": ["Panel/Rows", "Panel/Prizes"], "loadingImg": "Panel/Loading",
    }
    return panel_dialog("StarRankDialog", "StarRankDialog", fields, h, [
        panel_title(h),
        *badge(top - 215, size=120, x=-300, text_x=80),
        text("Time", [TEXT_WIDTH, 50], [0, top - 305], 34, color=TIME_ORANGE),
        text("DayTime", [TEXT_WIDTH, 50], [0, top - 350], 34, color=TIME_ORANGE),
        text("TopPrize", [TEXT_WIDTH, 46], [0, top - 395], 34, color=GOLD),
        top_prizes(top - 425 - 55 + 22),
        standings(rows_y - 30),
        picture("Loading", [120, 120], [0, rows_y], "UIRes/Common/Star"),
        button("Ranking", [320, 100], [0, -top + 75], BLUE, key="Tournament_League", font_size=40),
    ])


def final_dialog():
    h = 1800
    top = h / 2
    fields = {
        "m_DestroyOnClose": True, "title": "Panel/Title", "groupTitle": "Panel/GroupTitle", "groupText": "Panel/GroupText",
        "groupImage": "Panel/GroupImage", "groupSprites": GROUP_SPRITES, "collectText": "Panel/Collect/Label",
        "rows": "Panel/Rows",
    }
    return panel_dialog("StarRankFinalDialog", "StarRankFinalDialog", fields, h, [
        panel_title(h),
        *badge(top - 215, size=120, x=-300, text_x=80),
        standings(top - 300 - STANDINGS_HEIGHT / 2),
        button("Ranking", [300, 110], [-220, -top + 90], BLUE, key="Tournament_League", font_size=40),
        button("Collect", [340, 120], [200, -top + 90], GREEN, font_size=48),
    ])


def explanation_dialog():
    h = 1300
    rows = []
    for g in range(5):
        y = 330 - g * 170
        rows += [picture("Badge%d" % (g + 1), [130, 130], [-300, y], GROUP_SPRITES[g]),
                 text("GroupTitle%d" % (g + 1), [480, 60], [80, y + 25], 44, color=GOLD),
                 text("GroupText%d" % (g + 1), [480, 50], [80, y - 30], 32)]
    fields = {
        "m_DestroyOnClose": True, "titleText": "Panel/Title", "descriptionText": "Panel/Description",
        "groupTitle": ["Panel/GroupTitle%d" % g for g in range(1, 6)],
        "groupText": ["Panel/GroupText%d" % g for g in range(1, 6)],
    }
    return panel_dialog("StarRankLeagueDialog", "StarRankLeagueDialog", fields, h, [
        panel_title(h), text("Description", [TEXT_WIDTH, 140], [0, h / 2 - 200], 36)] + rows)


def unlock_dialog():
    h = 1200
    fields = {
        "m_DestroyOnClose": True, "title": "Panel/Title", "descriptionText": "Panel/Description",
        "btnText": "Panel/Go/Label", "topPrize": "Panel/TopPrize",
        "topPrizeText": ["Panel/Prizes/Prize%d" % (i + 1) for i in range(TOP_PRIZES)],
    }
    return panel_dialog("StarRankUnlockDialog", "StarRankUnlockDialog", fields, h, [
        panel_title(h),
        picture("Badge", [200, 200], [0, h / 2 - 280], GROUP_SPRITES[0]),
        text("TopPrize", [TEXT_WIDTH, 70], [0, 140], 46, color=GOLD),
        top_prizes(0, columns=3),
        text("Description", [TEXT_WIDTH, 220], [0, -280], 38),
        button("Go", [420, 130], [0, -h / 2 + 110], GREEN, font_size=48),
    ])


def update_group_dialog():
    h = 1000
    fields = {
        "m_DestroyOnClose": True, "title": "Panel/Title", "descriptionText": "Panel/Description",
        "btnText": "Panel/Go/Label", "groupImage": "Panel/GroupImage", "groupSprites": GROUP_SPRITES,
        "groupTitle": "Panel/GroupTitle", "groupText": "Panel/GroupText",
    }
    return panel_dialog("UpdateGroupDialog", "UpdateGroupDialog", fields, h, [
        panel_title(h),
        *badge(h / 2 - 260, size=160),
        text("Description", [TEXT_WIDTH, 160], [0, -170], 38),
        button("Go", [420, 130], [0, -h / 2 + 110], GREEN, font_size=48),
    ])


def templates():
    return {
        DIALOGS + "/StarRankDialog.json": league_dialog(),
        DIALOGS + "/StarRankFinalDialog.json": final_dialog(),
        DIALOGS + "/StarRankLeagueDialog.json": explanation_dialog(),
        DIALOGS + "/StarRankUnlockDialog.json": unlock_dialog(),
        DIALOGS + "/UpdateGroupDialog.json": update_group_dialog(),
    }


def main():
    return template_writer.run(templates(), ASSETS, __doc__,
                               'Templates differ from tools/make_star_rank_templates.py (run it): ')


if __name__ == "__main__":
    sys.exit(main())
