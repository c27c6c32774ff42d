#!/usr/bin/env python3
"""Writes the object templates of the boss challenge's screens: the event dialog, the result
window "BossEndWindow", the purchase of a run, the tip that no run is left and the rules of the
rewards by rank. The event dialog and the result window carry the shared leaderboard strip of
tools/make_event_templates.py, with one row per row the boss list shows (13) and the player's.
The spider that decorates four of them hangs on a thread from the panel's top edge and plays
Animations/Boss/Spider: one state per screen ("Spider_" + the screen's name) that lowers it on
its thread to its place, then a gentle sway ("Spider_sway").

  tools/make_boss_templates.py           write the templates
  tools/make_boss_templates.py --check   exit 1, naming the files, when a committed template
                                          differs from what this script writes
"""

import sys

import template_writer
from template_writer import animator_state
from make_dialog_templates import (ASSETS, BLUE, BUY_BUTTON, CREAM, DIALOGS, GOLD, GREEN, INK, MESSAGE_PANEL, PANEL_WIDTH,
                                   TEXT_WIDTH, TIME_ORANGE, WARN, WHITE, button, coin_button, dialog_root, group, image, label,
                                   message_dialog, node, panel_dialog, panel_title, picture, rect, scaled, text)
from make_event_templates import rank_list

SPIDER = "UIRes/Boss/Spider"
SPIDER_CONTROLLER = "Animations/Boss/Spider"
THREAD = [0.3, 0.28, 0.35, 1]
# How far below its panel's top edge each screen's spider hangs (the length of its thread).
SPIDER_THREADS = {"BossChallengeDialog": 300, "BossEndWindow": 90, "BossCountBuyDialog": 150, "NoBossTipDialog": 80}
# The drop on the thread: share of the thread let out by time, overshooting a little and settling.
SPIDER_DROP = [(0, 0.05), (0.45, 1.08), (0.6, 0.96), (0.75, 1)]
SPIDER_SWAY_SECONDS = 4.0
PURPLE = [0.45, 0.2, 0.6, 1]
# Rows of simulated players a boss leaderboard shows.
BOSS_LIST_ROWS = 13


def boss_rank_list(parent_path, pos):
    """The shared leaderboard strip, read by the boss list's panel; the node and its path."""
    strip, path = rank_list(parent_path, pos, width=PANEL_WIDTH - 60, rows=BOSS_LIST_ROWS)
    strip["components"].append({"type": "BossRankListPanel", "fields": {"rows": path}})
    return strip, path


def spider(screen, x, panel_height):
    """The decoration: a thread from the panel's top edge (the object's origin, the point it sways
    around) and the spider at its end; hidden until its screen shows it."""
    length = SPIDER_THREADS[screen]
    return node("Spider", [rect([0, 0], [x, panel_height / 2]), {"type": "Animator", "fields": {"controller": SPIDER_CONTROLLER}}], [
        node("Thread", [{"type": "RectTransform", "fields": {"sizeDelta": [4, length], "pivot": [0.5, 1]}}, image(THREAD, raycast=False)]),
        picture("Body", [110, 110], [0, -length], SPIDER),
    ], active=False)


def spider_controller():
    """Each screen's drop of its spider (the thread let out, the spider at its end), then the sway."""
    states = [animator_state("Spider_sway", SPIDER_SWAY_SECONDS, [
        {"property": "rotation", "keys": [[0, 0], [1, 4], [2, 0], [3, -4], [4, 0]]}], loop=True)]
    for screen, length in SPIDER_THREADS.items():
        states.append(animator_state("Spider_" + screen, SPIDER_DROP[-1][0], [
            {"property": "rotation", "keys": [[0, 0]]},
            {"path": "Thread", "property": "scale", "keys": [[t, 1, share] for t, share in SPIDER_DROP]},
            {"path": "Body", "property": "position", "keys": [[t, 0, round(-length * share, 2)] for t, share in SPIDER_DROP]},
        ]))
    transitions = [{"from": "Spider_" + screen, "to": "Spider_sway", "exitTime": 1.0} for screen in SPIDER_THREADS]
    return {"default": "Spider_sway", "states": states, "transitions": transitions}


def boss_start_button(pos):
    """The start of a run, with today's free runs on its badge ("+" when none is left)."""
    return node("Start", [rect(BUY_BUTTON, pos), image(GREEN), {"type": "Button"}], [
        label(56, key="Boss_btn_Go"),
        picture("Badge", [80, 80], [BUY_BUTTON[0] / 2 - 10, BUY_BUTTON[1] / 2 - 10], "UIRes/GetInGame/Badge", children=[
            text("FreeCount", [80, 80], [0, 0], 40, color=WHITE)]),
    ], tag="Button")


def boss_challenge_dialog():
    h = 1600
    strip, strip_path = boss_rank_list("Panel", [0, -170])
    return panel_dialog("BossChallengeDialog", "BossChallengeDialog", {
        "m_DestroyOnClose": True,
        "title": "Panel/Title",
        "tipText": "Panel/Description",
        "descriptionTime": "Panel/Time",
        "highScoreText": "Panel/HighScore",
        "rankRewardText": "Panel/RankRewardTitle",
        "rankList": strip_path,
        "freePlayCountText": "Panel/Start/Badge/FreeCount",
        "collectButtonText": "Panel/Collect/Label",
        "startBtn": "Panel/Start",
        "exitBtn": "Panel/Exit",
        "collectBtn": "Panel/Collect",
        "spider": "Panel/Spider",
    }, h, [
        panel_title(h),
        scaled(picture("Boss", [128, 128], [0, 510], "Bubbles/Obstacle/Boss"), 1.5),
        spider("BossChallengeDialog", -330, h),
        text("Description", [TEXT_WIDTH, 130], [0, 340], 40),
        text("Time", [TEXT_WIDTH, 70], [0, 255], 44, color=TIME_ORANGE),
        text("HighScore", [TEXT_WIDTH, 70], [0, 180], 48, color=PURPLE),
        text("RankRewardTitle", [500, 70], [-60, 95], 44),
        button("Ranking", [120, 80], [320, 95], BLUE, caption="?", font_size=52),
        strip,
        boss_start_button([0, -h / 2 + 130]),
        button("Collect", BUY_BUTTON, [0, -h / 2 + 130], GOLD, font_size=56, active=False),
    ])


def boss_end_window():
    h = 1440
    strip, strip_path = boss_rank_list("Panel", [0, -130])
    marks = [group("NewRecord%d" % k, [300, 330], [
        picture("Stamp", [150, 150], [0, 0], "UIRes/LevelEnd/Record"),
        text("Signet", [240, 50], [0, -100], 30, color=WARN, key="Boss_NewRecord" if k == 0 else "Boss_NewRecordBeaten"),
    ], size=(150, 150), active=False) for k in range(2)]
    panel = node("Panel", [rect([PANEL_WIDTH, h]), image(CREAM)], [
        text("Title", [640, 110], [0, h / 2 - 80], 64, key="Boss_Title"),
        spider("BossEndWindow", -330, h),
        scaled(picture("Boss", [128, 128], [0, 400], "Bubbles/Obstacle/Boss"), 1.4),
        text("ScoreTitle", [400, 70], [0, 260], 48),
        node("ScoreNumber", [rect([400, 110], [0, 170]),
                             {"type": "Text", "fields": {"text": "0", "fontSize": 80, "color": INK,
                                                         "alignment": "MiddleCenter"}},
                             {"type": "ScrollNumber", "fields": {"number": "Panel/ScoreNumber", "animationTime": 1.5}}]),
    ] + marks + [
        strip,
        boss_start_button([0, -h / 2 + 290]),
        button("Home", [300, 110], [0, -h / 2 + 120], BLUE, font_size=52, key="Boss_btn_Home"),
    ])
    fields = {
        "m_BanEscape": True,
        "freePlayCountText": "Panel/Start/Badge/FreeCount",
        "scoreText": "Panel/ScoreNumber",
        "scoreTitle": "Panel/ScoreTitle",
        "spider": "Panel/Spider",
        "rankList": strip_path,
        "scrollNumber": "Panel/ScoreNumber",
        "newRecords": ["Panel/NewRecord0", "Panel/NewRecord1"],
    }
    return dialog_root("BossEndWindow", "BossEndWindow", fields, [panel])


def boss_count_buy_dialog():
    h = 900
    return panel_dialog("BossCountBuyDialog", "BossCountBuyDialog", {
        "title": "Panel/Title",
        "description": "Panel/Description",
        "priceText": "Panel/Buy/Price",
        "spider": "Panel/Spider",
    }, h, [
        panel_title(h),
        scaled(picture("Boss", [128, 128], [0, 180], "Bubbles/Obstacle/Boss"), 1.4),
        spider("BossCountBuyDialog", -300, h),
        text("Description", [TEXT_WIDTH, 140], [0, -20], 44),
        coin_button([0, -250]),
    ])


def boss_ranking_reward_dialog():
    h = 900
    return panel_dialog("BossRankingRewardDialog", "BossRankingRewardDialog", {
        "m_DestroyOnClose": True,
        "title": "Panel/Title",
        "description": "Panel/Description",
    }, h, [
        panel_title(h),
        text("Description", [TEXT_WIDTH, 560], [0, -40], 44),
    ])


def no_boss_tip_dialog():
    return message_dialog("NoBossTipDialog", "NoBossTipDialog", {"spider": "Panel/Spider"}, [
        spider("NoBossTipDialog", -320, MESSAGE_PANEL[1])])


def templates():
    return {
        DIALOGS + "/BossChallengeDialog.json": boss_challenge_dialog(),
        DIALOGS + "/BossEndWindow.json": boss_end_window(),
        DIALOGS + "/BossCountBuyDialog.json": boss_count_buy_dialog(),
        DIALOGS + "/BossRankingRewardDialog.json": boss_ranking_reward_dialog(),
        DIALOGS + "/NoBossTipDialog.json": no_boss_tip_dialog(),
        SPIDER_CONTROLLER + ".json": spider_controller(),
    }


def main():
    return template_writer.run(templates(), ASSETS, __doc__, 'Boss templates differ from tools/make_boss_templates.py (run it): ')


if __name__ == "__main__":
    sys.exit(main())
