#!/usr/bin/env python3
"""Writes the object templates of the power-ball lottery: the map panel, the information dialog,
the number chooser with its 49 numbers, the draw with its machine and number animation, the prize
table (two layouts, the second mirrored for Arabic) and the one-line tip.

The layouts are built from the building blocks of make_dialog_templates.py and written under
assets/ as indented JSON.

  tools/make_power_ball_templates.py           write the templates
  tools/make_power_ball_templates.py --check   exit 1, naming the files, when a committed template
                                                differs from what this script writes
"""

import math
import sys

import template_writer
from make_dialog_templates import (ASSETS, DIALOGS, GOLD, GREEN, INK, RED, WHITE, button, dialog_root, group,
                                   message_dialog, node, picture, rect, sprite_button, text)

ORANGE = [0.92, 0.47, 0.16, 1]
PANEL = "UIRes/PowerBall/Panel"
BALL = "UIRes/PowerBall/Ball"
SPECIAL = "UIRes/PowerBall/BallSpecial"
FLAG = "UIRes/PowerBall/BallFlag"
NUM_ICONS = ["UIRes/PowerBall/NumFree", "UIRes/PowerBall/NumSelected", "UIRes/PowerBall/NumTaken",
             "UIRes/PowerBall/NumSpecial"]
DIGITS = ["UIRes/PowerBall/Digit%d" % d for d in range(10)]
MACHINE_BALLS = 24
ANIMATION_VARIANTS = 3


def title_bar(y, width=640):
    return picture("TitleBar", [width, 130], [0, y], "UIRes/PowerBall/Ribbon", children=[
        text("Title", [width - 40, 110], [0, 0], 58, color=WHITE)])


def ball_row(name, pos, size=110, gap=130):
    """Six numbered balls, the last one the special; a BallPanel over BallItems."""
    balls = []
    for i in range(6):
        x = (i - 2.5) * gap
        look = group("Ball", [0, 0], [
            picture("Image", [size, size], [0, 0], SPECIAL if i == 5 else BALL),
            text("Text", [size, size], [0, 0], int(size * 0.45), color=INK if i < 5 else WHITE),
        ], size=(size, size))
        balls.append(node("Ball%d" % i, [rect([size, size], [x, 0]), {"type": "BallItem"}], [look]))
    return node(name, [rect([6 * gap, size], pos), {"type": "BallPanel"}], balls)


# ---- the map panel ---------------------------------------------------------------------------

def map_panel():
    w, h = 380, 180
    items = group("Items", [0, 0], [
        group("FirstLook", [0, 0], [text("UnlockTip", [w - 20, h - 20], [0, 0], 34)], size=(w, h)),
        group("Numbers", [0, 0], [
            ball_row("Balls", [0, 35], size=50, gap=58),
            text("ChooseTip", [w - 20, 70], [0, -55], 30),
        ], size=(w, h)),
        group("Waiting", [0, 0], [
            text("CountDownTip", [w - 20, 70], [0, 40], 32),
            text("CountDownTimer", [w - 20, 70], [0, -35], 40),
        ], size=(w, h)),
        group("Draw", [0, 0], [
            text("DrawTip1", [w - 20, 70], [0, 40], 34),
            text("DrawTip2", [w - 20, 70], [0, -35], 38, color=ORANGE),
        ], size=(w, h)),
    ], size=(w, h))
    fields = {
        "itemParent": "Items", "unlockTip": "Items/FirstLook/UnlockTip", "ballPanel": "Items/Numbers/Balls",
        "chooseTip": "Items/Numbers/ChooseTip", "CountDownTip": "Items/Waiting/CountDownTip",
        "CountDownTimer": "Items/Waiting/CountDownTimer", "DrawTip1": "Items/Draw/DrawTip1",
        "DrawTip2": "Items/Draw/DrawTip2",
    }
    # Beside the entry, which stands at the map's right edge.
    return node("PowerBallPanel", [rect([w, h], [-290, 0]), {"type": "Image", "fields": {"sprite": PANEL,
                                                                                           "raycastTarget": False}},
                                   {"type": "PowerBallPanel", "fields": fields}], [items])


# ---- the information dialog ------------------------------------------------------------------

def info_dialog():
    h = 1300
    panel = node("Panel", [rect([1000, h], [0, -40]), {"type": "Image", "fields": {"sprite": PANEL}}], [
        title_bar(h / 2 - 20),
        sprite_button("Exit", "UIRes/Common/Close", [110, 110], [450, h / 2 - 40]),
        sprite_button("Tip", "UIRes/Map/Btn_Tip", [100, 100], [-440, h / 2 - 40]),
        text("Description", [900, 70], [0, 440], 40),
        text("Timer", [600, 70], [0, 370], 48, color=ORANGE),
        text("WinningText", [900, 60], [0, 250], 40),
        ball_row("WinningBalls", [0, 140]),
        text("UserText", [900, 60], [0, -20], 40),
        ball_row("UserBalls", [0, -130]),
        text("UserTip", [900, 120], [0, -280], 38),
        button("OK", [420, 130], [0, -h / 2 + 110], GREEN, font_size=48),
    ])
    fields = {
        "m_DestroyOnClose": True,
        "title": "Panel/TitleBar/Title", "descriptionText": "Panel/Description", "eventTimerText": "Panel/Timer",
        "winningNumText": "Panel/WinningText", "winningNumPanel": "Panel/WinningBalls",
        "userNumText": "Panel/UserText", "userNumPanel": "Panel/UserBalls", "userNumTipText": "Panel/UserTip",
        "okText": "Panel/OK/Label",
    }
    return dialog_root("PowerBallDialog", "PowerBallDialog", fields, [panel])


# ---- the number chooser ----------------------------------------------------------------------

def number_button(n):
    x = (n % 7 - 3) * 125
    y = 330 - (n // 7) * 115
    return node(str(n), [rect([105, 105], [x, y]), {"type": "Image", "fields": {"sprite": NUM_ICONS[0]}},
                         {"type": "Button"}], [
        node("Label", [rect(stretch=True), {"type": "Text", "fields": {"text": str(n), "fontSize": 44, "color": INK,
                                                                      "alignment": "MiddleCenter"}}]),
    ], tag="Button")


def choose_dialog():
    h = 1600
    panel = node("Panel", [rect([1000, h], [0, -40]), {"type": "Image", "fields": {"sprite": PANEL}}], [
        title_bar(h / 2 - 20),
        sprite_button("Exit", "UIRes/Common/Close", [110, 110], [450, h / 2 - 40]),
        text("Description", [900, 70], [0, 600], 40),
        text("UserText", [900, 60], [0, 530], 36),
        ball_row("UserBalls", [0, 440], size=96, gap=120),
        group("Numbers", [0, -60], [number_button(n) for n in range(49)], size=(900, 820)),
        button("OK", [420, 130], [0, -h / 2 + 110], GREEN, font_size=48),
    ])
    fields = {
        "m_DestroyOnClose": True,
        "title": "Panel/TitleBar/Title", "descriptionText": "Panel/Description", "userNumText": "Panel/UserText",
        "pickText": "Panel/OK/Label", "userNumPanel": "Panel/UserBalls", "numParent": "Panel/Numbers",
        "ballIcons": NUM_ICONS, "normalTextColor": INK,
    }
    return dialog_root("PowerBallChooseDialog", "PowerBallChooseDialog", fields, [panel])


# ---- the draw --------------------------------------------------------------------------------

def machine_ball(i):
    ring, slot = (0, i) if i < 8 else (1, i - 8)
    count = 8 if ring == 0 else MACHINE_BALLS - 8
    radius = 60 if ring == 0 else 135
    angle = 2 * math.pi * slot / count + ring * 0.3
    pos = [round(radius * math.cos(angle), 1), round(radius * math.sin(angle) - 20, 1)]
    digit = lambda name, x: node(name, [rect([26, 34], [x, 0]), {"type": "Image", "fields": {
        "sprite": DIGITS[0], "color": INK, "raycastTarget": False}}])
    return node("Ball%d" % i, [rect([62, 62], pos), {"type": "Image", "fields": {
        "sprite": "UIRes/PowerBall/MachineBall", "raycastTarget": False}}, {"type": "PhysicsBall"}], [
        node("One", [rect([62, 62], [0, 0])], [digit("D0", 0)]),
        node("Two", [rect([62, 62], [0, 0])], [digit("D0", -13), digit("D1", 13)]),
    ])


def number_animation():
    """The reveal of the winning numbers, in three variants; each names the last ball at 2 s and
    ends the draw at 4 s."""
    states = [{"name": "Idle", "length": 1.0, "loop": True}]
    turns = [[[0, 0], [4.0, 720]], [[0, 0], [4.0, -720]], [[0, 0], [2.0, 360], [4.0, 0]]]
    for v in range(ANIMATION_VARIANTS):
        states.append({"name": "Nums%d" % (v + 1), "clip": {
            "length": 4.0,
            "curves": [{"path": "Reveal", "property": "scale", "keys": [[0, 0.2, 0.2], [1.0, 1.2, 1.2], [2.0, 0.9, 0.9],
                                                                           [3.0, 1.15, 1.15], [4.0, 1, 1]]},
                       {"path": "Reveal", "property": "rotation", "keys": turns[v]}],
            "events": [{"time": 2.0, "function": "OnAnimationEventTrigger1"},
                       {"time": 4.0, "function": "OnAnimationEventTrigger"}]}})
    return {"default": "Idle", "states": states}


def draw_dialog():
    h = 1700
    machine = node("Machine", [rect([420, 420], [0, 420])], [
        picture("Drum", [420, 420], [0, 0], "UIRes/PowerBall/Drum"),
        node("Balls", [rect([420, 420], [0, 0]), {"type": "BallContainerMove", "fields": {"speed": 18}}],
             [machine_ball(i) for i in range(MACHINE_BALLS)]),
    ])
    animation = node("NumAnimation", [rect([260, 260], [0, 420]), {"type": "Animator", "fields": {
        "controller": number_animation()}}, {"type": "AnimationEvent"}], [
        picture("Reveal", [220, 220], [0, 0], "UIRes/PowerBall/Jackpot"),
    ])
    panel = node("Panel", [rect([1000, h], [0, -40]), {"type": "Image", "fields": {"sprite": PANEL}}], [
        title_bar(h / 2 - 20),
        sprite_button("Exit", "UIRes/Common/Close", [110, 110], [450, h / 2 - 40]),
        machine,
        animation,
        text("JackpotText", [900, 60], [0, 150], 40),
        text("Money", [900, 90], [0, 80], 72, color=ORANGE),
        text("JackpotTip", [900, 60], [0, 10], 36, active=False),
        text("WinningText", [900, 60], [0, -70], 40),
        ball_row("WinningBalls", [0, -170]),
        text("UserText", [900, 60], [0, -300], 40),
        ball_row("UserBalls", [0, -400]),
        button("OK", [420, 130], [0, -h / 2 + 110], GREEN, key="LuckyBall_btn_OK", font_size=48),
    ])
    fields = {
        "m_DestroyOnClose": True,
        "title": "Panel/TitleBar/Title", "winningNumText": "Panel/WinningText", "winningNumPanel": "Panel/WinningBalls",
        "userNumText": "Panel/UserText", "userNumPanel": "Panel/UserBalls", "ballFlagIcon": FLAG,
        "ballsParent": "Panel/Machine/Balls", "numIcons": DIGITS, "numAnimationEvent": "Panel/NumAnimation",
        "numAnimation": "Panel/NumAnimation", "jackPotText": "Panel/JackpotText", "moneyText": "Panel/Money",
        "jackPotTipText": "Panel/JackpotTip", "delayObj": ["Panel/OK"], "lastBallIcon": "UIRes/PowerBall/LastBall",
        "exitBtn": "Panel/Exit", "moveController": "Panel/Machine/Balls",
    }
    return dialog_root("PowerBallDrawDialog", "PowerBallDrawDialog", fields, [panel])


# ---- the prize table and the tip -------------------------------------------------------------

# The prizes of one and two matches, which the table states in words.
FIXED_PRIZES = {0: "LuckyBall_Tips_Bomb", 1: "LuckyBall_Tips_Coins"}


def tip_row(i, mirrored):
    y = 260 - i * 100
    match_x, reward_x = (170, -200) if mirrored else (-170, 200)
    reward = {"type": "Text", "fields": {"text": "", "fontSize": 40, "color": ORANGE, "alignment": "MiddleCenter"}}
    reward_components = [rect([380, 80], [reward_x, 0]), reward]
    if i in FIXED_PRIZES:
        reward_components.append({"type": "LanguageLabel", "fields": {"key": FIXED_PRIZES[i]}})
    return node("Row%d" % i, [rect([860, 90], [0, y]), {"type": "PowerBallTipItem"}], [
        text("Match", [420, 80], [match_x, 0], 40),
        node("Reward", reward_components),
    ])


def tip_dialog():
    h = 1100
    layouts = [group("Layout%d" % m, [0, -60], [tip_row(i, m == 1) for i in range(6)], size=(900, 640),
                     active=(m == 0)) for m in range(2)]
    panel = node("Panel", [rect([1000, h], [0, -40]), {"type": "Image", "fields": {"sprite": PANEL}}], [
        title_bar(h / 2 - 20),
        sprite_button("Exit", "UIRes/Common/Close", [110, 110], [450, h / 2 - 40]),
        text("Description", [900, 120], [0, 360], 38),
    ] + layouts)
    fields = {"m_DestroyOnClose": True, "descriptionText": "Panel/Description",
              "group": ["Panel/Layout0", "Panel/Layout1"]}
    return dialog_root("PowerBallTipDialog", "PowerBallTipDialog", fields, [panel])


def pick_tip_dialog():
    return message_dialog("PickNumTipDialog", "PickNumTipDialog", extra_children=[
        picture("Ball", [150, 150], [0, 250], BALL)])


def templates():
    return {
        "Layers/Prefab/Map/PowerBallPanel.json": map_panel(),
        DIALOGS + "/PowerBallDialog.json": info_dialog(),
        DIALOGS + "/PowerBallChooseDialog.json": choose_dialog(),
        DIALOGS + "/PowerBallDrawDialog.json": draw_dialog(),
        DIALOGS + "/PowerBallTipDialog.json": tip_dialog(),
        DIALOGS + "/PickNumTipDialog.json": pick_tip_dialog(),
    }


def main():
    return template_writer.run(templates(), ASSETS, __doc__,
                               'Templates differ from tools/make_power_ball_templates.py (run it): ')


if __name__ == "__main__":
    sys.exit(main())
