#!/usr/bin/env python3
"""Writes the object templates of the star-rank league's other screens: the final reward with the
final standings, the explanation of the five groups, the announcement with the top prizes and the
league-change notice. (The league's own dialog is written by make_dialog_templates.py, whose
standings rows these screens share.)

  tools/make_star_rank_templates.py           write the templates
  tools/make_star_rank_templates.py --check   exit 1, naming the files, when a committed template
                                               differs from what this script writes
"""

import sys

import template_writer
from make_dialog_templates import (ASSETS, DIALOGS, GOLD, GREEN, INK, LEAGUE_ROWS, TEXT_WIDTH, button, group,
                                   league_row, node, panel_dialog, panel_title, picture, rect, text)

GROUP_SPRITES = ["UIRes/StarRank/Group%d" % g for g in range(1, 6)]
TOP_PRIZES = 6


def badge(y):
    return [picture("GroupImage", [160, 160], [0, y], GROUP_SPRITES[4]),
            text("GroupTitle", [TEXT_WIDTH, 70], [0, y - 110], 50, color=GOLD),
            text("GroupText", [TEXT_WIDTH, 50], [0, y - 165], 34)]


def standings(y):
    return node("Rows", [rect([TEXT_WIDTH, 25 * 40], [0, y]), {"type": "LinearLayoutGroup", "fields": {
        "direction": "Vertical", "spacing": 2, "childAlignment": "UpperCenter"}}],
        [league_row("Row%d" % i, [1, 1, 1, 0.6] if i % 2 else [0.95, 0.9, 0.8, 0.6]) for i in range(LEAGUE_ROWS)] +
        [league_row("Player", [1, 0.85, 0.4, 1])])


def final_dialog():
    h = 1800
    fields = {
        "m_DestroyOnClose": True, "title": "Panel/Title", "groupTitle": "Panel/GroupTitle", "groupText": "Panel/GroupText",
        "groupImage": "Panel/GroupImage", "groupSprites": GROUP_SPRITES, "collectText": "Panel/Collect/Label",
        "rows": "Panel/Rows",
    }
    return panel_dialog("StarRankFinalDialog", "StarRankFinalDialog", fields, h, [
        panel_title(h),
        *badge(h / 2 - 250),
        standings(-60),
        button("Ranking", [300, 110], [-220, -h / 2 + 100], INK, key="Tournament_League", font_size=40),
        button("Collect", [340, 120], [200, -h / 2 + 100], GREEN, font_size=48),
    ])


def league_dialog():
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


def top_prizes(y):
    prizes = []
    for i in range(TOP_PRIZES):
        x = (i % 3 - 1) * 240
        py = -(i // 3) * 90
        prizes += [text("Place%d" % (i + 1), [80, 70], [x - 80, py], 40, value=str(i + 1), color=INK),
                   text("Prize%d" % (i + 1), [160, 70], [x + 30, py], 44, color=GREEN)]
    return group("Prizes", [0, y], prizes, size=(TEXT_WIDTH, 200))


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
        text("TopPrize", [TEXT_WIDTH, 70], [0, 130], 46, color=GOLD),
        top_prizes(40),
        text("Description", [TEXT_WIDTH, 220], [0, -250], 38),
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
        *badge(h / 2 - 270),
        text("Description", [TEXT_WIDTH, 160], [0, -150], 38),
        button("Go", [420, 130], [0, -h / 2 + 110], GREEN, font_size=48),
    ])


def templates():
    return {
        DIALOGS + "/StarRankFinalDialog.json": final_dialog(),
        DIALOGS + "/StarRankLeagueDialog.json": league_dialog(),
        DIALOGS + "/StarRankUnlockDialog.json": unlock_dialog(),
        DIALOGS + "/UpdateGroupDialog.json": update_group_dialog(),
    }


def main():
    return template_writer.run(templates(), ASSETS, __doc__,
                               'Templates differ from tools/make_star_rank_templates.py (run it): ')


if __name__ == "__main__":
    sys.exit(main())
