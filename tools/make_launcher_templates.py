#!/usr/bin/env python3
"""Writes the launcher's object templates and animations.

  - NewEmitter/Fox, NewEmitter/Hedgehog, NewEmitter/Dog: the three launcher looks. Each holds the
    big character with the bow (slot "Big_Ball"), the small character of the classic look
    (slots "Small_Ball", "Small_Ball1") and the mini character with its basket of the new look
    (slots "Mini_Ball", "Lanzi_Ball1", "Lanzi_Ball2"), with their hand-over points.
  - Animations/NewEmitter/Big, Small, Mini, Basket: the parts' animation states. The supply and
    exchange clips carry the bubbles' slots to where the bubbles go next and call the launcher's
    relays ("SmallSupplyEnd", "BasketSupplyEnd", "BigSwapBubbleEnd", "BigCancelAim") when they
    get there; one frame later the slots are back at rest.
  - Prefabs/Game/TipLine: a dotted line of TIP_DOTS dots (the aim line and the guide line).
  - Prefabs/Game/LauncherPanel: the interface around the launcher: the booster buttons with their
    counters and energy bars, the role-skill button, the swap buttons and the ten-moves offer.
  - Bubbles/BeamTipBubble: the marker of the hit preview.
  - Prefabs/Game/LauncherGuides: the launcher's world-space helpers: the boosters' fly-ins from
    their buttons to the bow, the charge's flight from the bow to the role-skill button, the
    first level's moving finger and the targets of the obstacle guide lines (one group per row
    number of "Data_ObstacleGuide").
  - Animations/NewEmitter/FlyIn_<prop>, Charge, BrushSweep: their states.
  - Effects/NewBubble/BrushFullScreen, BrushBubble: the brush's sweep over the board and the
    splash on each bubble it recolours.

Positions in the looks are world units from the launcher; in the panel, reference-canvas units
from the screen's centre (100 to a world unit), the launcher standing at (0, -700).

  tools/make_launcher_templates.py           write the templates
  tools/make_launcher_templates.py --check   exit 1, naming the files, when a committed template
                                              differs from what this script writes
"""

import pathlib
import sys

import template_writer

ROOT = pathlib.Path(__file__).resolve().parent.parent
ASSETS = ROOT / "assets"

# The bubble template's own scale: a slot of this scale holds a bubble at the board's cell size.
CELL_SCALE = 0.694
WAITING_SCALE = round(CELL_SCALE * 0.75, 4)
BASKET_SCALE = round(CELL_SCALE * 0.62, 4)
TIP_DOTS = 48

ROLES = {"Fox": "", "Hedgehog": "UIRes/Game/RoleSkill_Hedgehog", "Dog": "UIRes/Game/RoleSkill_Dog"}

# Where the parts stand (world units from the launcher).
SMALL_AT = [-1.35, -0.3]
BASKET_AT = [-2.35, -0.45]
IN_BASKET = [0, 0.15]
FRESH_AT = [-0.7, -0.1]  # the classic look's fresh bubble, beside the small character

# Drawing orders: behind the waiting bubbles (-5), the bow disc behind everything.
BOW_ORDER = -30
BODY_ORDER = -20
BASKET_FRONT_ORDER = -3

WHITE = [1, 1, 1, 1]
CLEAR_TOUCH = [1, 1, 1, 0]
DARK = [0.08, 0.1, 0.2, 0.85]
BOMB_FILL = [1, 0.55, 0.15, 1]
BEAM_FILL = [0.2, 0.85, 1, 1]
ROLE_FILL = [0.95, 0.35, 0.75, 1]
GOLD = [1, 0.8, 0.2, 0.8]
YELLOW = [1, 0.93, 0.35, 1]
TIP_BACK = [0.1, 0.14, 0.3, 0.92]
GREEN = [0.3, 0.75, 0.35, 1]
MASK_DARK = [0, 0, 0, 0.6]

# The booster buttons and the role-skill button, in world units from the launcher (the panel's
# canvas positions / 100, the launcher standing at canvas (0, -700)); the bow is at (0, 0).
PROP_BUTTONS = {"Bomb": [-4.7, 1.4], "Beam": [-3.15, 1.4], "Pinwheel": [3.15, 1.4],
                "Pierce": [4.7, -0.1], "Kite": [4.7, -0.1]}
# The launcher's template values (seconds): button press to the prop on the bow, then to its
# power (boosters; the role skill's bubbles).
ANIM_TIME = 0.35
ANIM_DELAY_TIME = 0.25
SKILL_ANIM_DELAY_TIME = 0.35
FLY_IN_ORDER = 5  # above the waiting bubbles and the board's effects
# The finger strokes FINGER_STROKE world units in one second, across the board above the bow.
FINGER_START = [-2.1, 6.0]
FINGER_SECONDS = 1.0
FINGER_STROKE = 4.2
# The obstacle guide lines' targets (world units from the launcher), one group per table row.
GUIDE_TARGETS = [[[-2.6, 7.6], [2.6, 7.6]], [[0.0, 9.2]], [[-3.4, 6.4], [3.4, 6.4]]]
BRUSH_ORDER = 20


# ---- building blocks -------------------------------------------------------------------------

def node(name, components=None, children=None, position=None, scale=None, active=None):
    n = {"name": name}
    if active is not None:
        n["active"] = active
    if position is not None:
        n["position"] = position
    if scale is not None:
        n["scale"] = scale
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def sprite(path, order, color=None):
    fields = {"sprite": path, "sortingOrder": order}
    if color is not None:
        fields["color"] = color
    return {"type": "SpriteRenderer", "fields": fields}


def rect(size, pos):
    return {"type": "RectTransform", "fields": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
                                                "sizeDelta": size, "anchoredPosition": pos}}


def image(color=WHITE, path=None, raycast=None):
    fields = {"color": color}
    if path is not None:
        fields["sprite"] = path
    if raycast is not None:
        fields["raycastTarget"] = raycast
    return {"type": "Image", "fields": fields}


def text(name, size, pos, font_size, color=WHITE, value="", key=None, active=None):
    components = [rect(size, pos), {"type": "Text", "fields": {"text": value, "fontSize": font_size,
                                                               "color": color, "alignment": "MiddleCenter"}}]
    if key:
        components.append({"type": "LanguageLabel", "fields": {"key": key}})
    return node(name, components, active=active)


def picture(name, size, pos, path, color=WHITE, active=None, children=None):
    return node(name, [rect(size, pos), image(color, path, raycast=False)], children, active=active)


def group(name, pos, children, active=None, components=None):
    return node(name, [rect([0, 0], pos)] + (components or []), children, active=active)


# ---- animations -------------------------------------------------------------------------------

def key_curve(path, prop, keys):
    return {"path": path, "property": prop, "keys": keys}


def carry(path, rest, to, rest_scale, to_scale, at=0.25):
    """Moves a slot from its rest to where its bubble goes, then back at rest one key later."""
    return [key_curve(path, "position", [[0] + rest, [at] + to, [at + 0.01] + rest]),
            key_curve(path, "scale", [[0, rest_scale, rest_scale], [at, to_scale, to_scale],
                                      [at + 0.01, rest_scale, rest_scale]])]


def rest(path, position, scale):
    """Holds a slot at its rest pose: the idle states put back what a carry moved."""
    return [key_curve(path, "position", [[0] + position]), key_curve(path, "scale", [[0, scale, scale]])]


def bounce(path, length, amount):
    half = length / 2
    return [key_curve(path, "scale", [[0, 1, 1], [half, 1 + amount, 1 - amount], [length, 1, 1]])]


def state(name, length, curves=None, events=None, loop=False):
    clip = {"length": length, "loop": loop}
    if curves:
        clip["curves"] = curves
    if events:
        clip["events"] = [{"time": t, "function": f} for t, f in events]
    return {"name": name, "clip": clip}


def back_to(default, names):
    return [{"from": n, "to": default, "exitTime": 1.0} for n in names]


def offset(a, b):
    return [round(b[0] - a[0], 4), round(b[1] - a[1], 4)]


def big_controller():
    small = SMALL_AT
    basket = [BASKET_AT[0] + IN_BASKET[0], BASKET_AT[1] + IN_BASKET[1]]
    states = [
        state("Big_idle", 1.0, rest("Big_Ball", [0, 0], CELL_SCALE), loop=True),
        state("Big_happy", 0.6, bounce("Body", 0.6, 0.12)),
        state("Big_cheer", 1.0, bounce("Body", 0.5, 0.18), loop=True),
        state("Big_exchange_2", 0.3, carry("Big_Ball", [0, 0], small, CELL_SCALE, WAITING_SCALE),
              [(0.25, "BigSwapBubbleEnd")]),
        state("Big_exchange_3_2", 0.3, carry("Big_Ball", [0, 0], small, CELL_SCALE, WAITING_SCALE),
              [(0.25, "BigSwapBubbleEnd")]),
        state("Big_exchange_3_3", 0.3, carry("Big_Ball", [0, 0], basket, CELL_SCALE, BASKET_SCALE),
              [(0.25, "BigSwapBubbleEnd")]),
        state("Big_aim", 1.0, [key_curve("Body", "rotation", [[0, 0], [0.2, 8], [1.0, 8]])]),
        state("Big_shooting", 0.3, [key_curve("Body", "rotation", [[0, 8], [0.1, -6], [0.3, 0]])]),
        state("Big_cancel", 0.3, [key_curve("Body", "rotation", [[0, 8], [0.3, 0]])], [(0.3, "BigCancelAim")]),
        state("Big_tired", 1.0, [key_curve("Body", "position", [[0, 1.3, -0.35], [0.5, 1.3, -0.45],
                                                                 [1.0, 1.3, -0.35]])]),
        state("Big_doubt", 0.8, [key_curve("Body", "rotation", [[0, 0], [0.2, -10], [0.4, 10], [0.8, 0]])]),
    ]
    once = ["Big_happy", "Big_shooting", "Big_tired", "Big_doubt", "Big_exchange_2", "Big_exchange_3_2",
            "Big_exchange_3_3"]
    return {"default": "Big_idle", "states": states, "transitions": back_to("Big_idle", once)}


def small_controller():
    to_bow = offset(SMALL_AT, [0, 0])
    states = [
        state("Small_idle", 1.0, rest("Hand/Small_Ball", [0, 0], WAITING_SCALE)
              + rest("Hand/Small_Ball1", FRESH_AT, WAITING_SCALE), loop=True),
        state("Small_supply", 0.3, carry("Hand/Small_Ball", [0, 0], to_bow, WAITING_SCALE, CELL_SCALE)
              + carry("Hand/Small_Ball1", FRESH_AT, [0, 0], WAITING_SCALE, WAITING_SCALE),
              [(0.25, "SmallSupplyEnd")]),
        state("Small_exchange", 0.3, carry("Hand/Small_Ball", [0, 0], to_bow, WAITING_SCALE, CELL_SCALE)),
        state("Small_cheer", 1.0, bounce("Body", 0.5, 0.2), loop=True),
    ]
    return {"default": "Small_idle", "states": states,
            "transitions": back_to("Small_idle", ["Small_supply", "Small_exchange"])}


def mini_controller():
    to_bow = offset(SMALL_AT, [0, 0])
    states = [
        state("Mini_idle", 1.0, rest("Hand/Mini_Ball", [0, 0], WAITING_SCALE), loop=True),
        state("Mini_pass", 0.3, carry("Hand/Mini_Ball", [0, 0], to_bow, WAITING_SCALE, CELL_SCALE)),
        state("Mini_cheer", 1.0, bounce("Body", 0.5, 0.2), loop=True),
    ]
    return {"default": "Mini_idle", "states": states, "transitions": back_to("Mini_idle", ["Mini_pass"])}


def basket_controller():
    to_mini = offset(BASKET_AT, SMALL_AT)
    states = [
        state("Basket_idle", 1.0, rest("Inside/Lanzi_Ball1", IN_BASKET, BASKET_SCALE), loop=True),
        state("Basket_supply", 0.3, carry("Inside/Lanzi_Ball1", IN_BASKET, to_mini, BASKET_SCALE, WAITING_SCALE),
              [(0.25, "BasketSupplyEnd")]),
        state("Basket_exchange", 0.3, carry("Inside/Lanzi_Ball1", IN_BASKET, to_mini, BASKET_SCALE, WAITING_SCALE)),
    ]
    return {"default": "Basket_idle", "states": states,
            "transitions": back_to("Basket_idle", ["Basket_supply", "Basket_exchange"])}


# ---- the looks --------------------------------------------------------------------------------

def part(name, controller, children, position):
    return node(name, [{"type": "Animator", "fields": {"controller": "Animations/NewEmitter/" + controller}},
                       {"type": "EmitterAnimationEvent"}], children, position=position)


def look(role, icon):
    body = "UIRes/Game/Role/" + role
    big = part("Big", "Big", [
        node("Bow", [sprite("UIRes/Game/Launcher", BOW_ORDER)], position=[0, -0.15]),
        node("Body", [sprite(body, BODY_ORDER)], position=[1.3, -0.35]),
        node("Big_Ball", scale=[CELL_SCALE, CELL_SCALE]),
        node("Big_SwapParent", scale=[CELL_SCALE, CELL_SCALE]),
    ], [0, 0])
    small = part("Small", "Small", [
        node("Hand", children=[
            node("Small_Ball", scale=[WAITING_SCALE, WAITING_SCALE]),
            node("Small_Ball1", position=FRESH_AT, scale=[WAITING_SCALE, WAITING_SCALE]),
            node("Small_SwapParent", scale=[WAITING_SCALE, WAITING_SCALE]),
        ]),
        node("Body", [sprite(body + "_Small", BODY_ORDER)], position=[-0.75, -0.25]),
    ], SMALL_AT)
    mini = part("Mini", "Mini", [
        node("Body", [sprite(body + "_Small", BODY_ORDER)], position=[-0.45, -0.5]),
        node("Hand", children=[
            node("Mini_Ball", scale=[WAITING_SCALE, WAITING_SCALE]),
            node("Mini_SwapParent", scale=[WAITING_SCALE, WAITING_SCALE]),
        ]),
    ], SMALL_AT)
    basket = part("Basket", "Basket", [
        node("Inside", children=[
            node("Lanzi_Ball1", position=IN_BASKET, scale=[BASKET_SCALE, BASKET_SCALE]),
            node("Lanzi_Ball2", position=IN_BASKET, scale=[BASKET_SCALE, BASKET_SCALE]),
            node("Basket_SwapParent", position=IN_BASKET, scale=[BASKET_SCALE, BASKET_SCALE]),
        ]),
        node("Front", [sprite("UIRes/Game/Role/Basket", BASKET_FRONT_ORDER)], position=[0, -0.2]),
    ], BASKET_AT)
    fields = {"big": "Big", "small": "Small", "mini": "Mini", "basket": "Basket", "icon": icon}
    return node(role, [{"type": "EmitterType", "fields": fields}], [big, small, mini, basket])


# ---- the dotted line and the preview marker ---------------------------------------------------

def tip_line():
    dots = []
    for i in range(TIP_DOTS):
        name = "Dot%d" % i
        dots.append(node(name, [{"type": "TipLinePoint",
                                 "fields": {"circle": name + "/Circle", "point": name + "/Point"}}], [
            node("Circle", [sprite("UIRes/Game/AimRing", 0)], scale=[0.7, 0.7]),
            node("Point", [sprite("UIRes/Game/AimDot", 0)], scale=[0.24, 0.24]),
        ], active=False))
    return node("TipLine", children=dots)


def beam_tip_bubble():
    return node("BeamTipBubble", [sprite("UIRes/Game/AimRing", -85, YELLOW)], scale=[1.9, 1.9])


# ---- the launcher's world-space helpers ---------------------------------------------------------

def fly_in_controller(start):
    """A prop flies from its button to the bow, then swells as it takes its power."""
    fly = ANIM_TIME + max(ANIM_DELAY_TIME, SKILL_ANIM_DELAY_TIME)
    return {"default": "Fly", "states": [state("Fly", round(fly, 3), [
        key_curve("Icon", "position", [[0] + start, [ANIM_TIME, 0, 0], [fly, 0, 0]]),
        key_curve("Icon", "scale", [[0, 0.5, 0.5], [ANIM_TIME, 0.8, 0.8], [fly, 1.15, 1.15]]),
    ])]}


def charge_controller():
    start = PROP_BUTTONS["Pierce"]
    return {"default": "Charge", "states": [state("Charge", 0.5, [
        key_curve("Glow", "position", [[0, 0, 0], [0.5] + start]),
        key_curve("Glow", "scale", [[0, 1.2, 1.2], [0.5, 0.4, 0.4]]),
    ])]}


def launcher_guides():
    fly_ins = []
    for prop, start in PROP_BUTTONS.items():
        fly_ins.append(node(prop + "MoveAnim", [
            {"type": "Animator", "fields": {"controller": "Animations/NewEmitter/FlyIn_" + prop}}], [
            node("Icon", [sprite("Bubbles/Power/" + prop, FLY_IN_ORDER)], position=start, scale=[0.5, 0.5]),
            node("Glow", [sprite("Textures/Effects/Glow", FLY_IN_ORDER - 1, GOLD)], scale=[1.4, 1.4]),
        ], active=False))
    charge = node("ChargeAnim", [{"type": "Animator", "fields": {"controller": "Animations/NewEmitter/Charge"}}], [
        node("Glow", [sprite("Textures/Effects/Glow", FLY_IN_ORDER, ROLE_FILL)], scale=[1.2, 1.2]),
    ], active=False)
    steps = round(FINGER_SECONDS * 60)
    finger = node("GuideFinger", [
        sprite("Homeland/Guide/Finger", FLY_IN_ORDER + 1),
        {"type": "FingerMove", "fields": {"moveTime": FINGER_SECONDS, "speed": [round(FINGER_STROKE / steps, 4), 0]}},
    ], position=FINGER_START, scale=[0.8, 0.8], active=False)
    targets = node("ObstacleGuides", children=[
        node("Guide%d" % (i + 1), children=[node("Target%d" % j, position=at) for j, at in enumerate(group_at)])
        for i, group_at in enumerate(GUIDE_TARGETS)])
    return node("LauncherGuides", children=fly_ins + [charge, finger, targets])


def brush_sweep_controller():
    path = [[0, -4.5, 3.5], [0.8, 4.5, 5.5], [1.6, -4.5, 7.5], [2.5, 4.5, 9.5], [4.5, 4.5, 9.5]]
    return {"default": "Sweep", "states": [state("Sweep", 4.5, [
        key_curve("Brush", "position", path),
        key_curve("Brush", "scale", [[0, 1.6, 1.6], [2.5, 1.6, 1.6], [3.0, 0, 0], [4.5, 0, 0]]),
        key_curve("Veil", "scale", [[0, 0, 0], [0.4, 11, 16], [2.5, 11, 16], [3.2, 0, 0], [4.5, 0, 0]]),
    ])]}


def brush_full_screen():
    return node("BrushFullScreen", [{"type": "Animator", "fields": {"controller": "Animations/NewEmitter/BrushSweep"}}], [
        node("Veil", [sprite("Textures/Effects/Glow", BRUSH_ORDER - 1, [1, 0.6, 0.9, 0.35])], position=[0, 7],
             scale=[0, 0]),
        node("Brush", [sprite("UIRes/Game/Booster_Brush", BRUSH_ORDER)], position=[-4.5, 3.5], scale=[1.6, 1.6]),
    ])


def brush_bubble():
    return node("BrushBubble", [{"type": "Animator", "fields": {"controller": "Animations/NewEmitter/BrushSplash"}}], [
        node("Splash", [sprite("Textures/Effects/Spark", BRUSH_ORDER, [1, 0.7, 0.95, 1])], scale=[0.3, 0.3]),
    ])


def brush_splash_controller():
    return {"default": "Splash", "states": [state("Splash", 1.5, [
        key_curve("Splash", "scale", [[0, 0.3, 0.3], [0.3, 1.4, 1.4], [1.5, 0, 0]]),
    ])]}


# ---- the interface around the launcher --------------------------------------------------------

def booster(name, sprite_path, pos, bar_x=None, fill=None, tip_key=None):
    children = []
    if bar_x is not None:
        children.append(node(name + "Bar", [rect([26, 200], [bar_x, 0]), image(DARK, "UIRes/Common/Mask"),
                                            {"type": "Mask", "fields": {"showMaskGraphic": True}}], [
            node("Fill", [rect([26, 200], [0, -200]), image(fill, "UIRes/Common/Mask", raycast=False)]),
        ]))
        children.append(picture("Full", [170, 170], [0, 0], "Textures/Effects/Glow", GOLD, active=False))
    children.append(node(name + "Btn", [rect([112, 112], [0, 0]), image(WHITE, sprite_path), {"type": "Button"}], [
        picture("Plus", [46, 46], [40, 40], "UIRes/Common/Add"),
        text("Count", [60, 46], [40, 40], 34, YELLOW),
    ]))
    if tip_key:
        children.append(picture("Tip", [460, 120], [180, 150], "UIRes/Common/Mask", TIP_BACK, active=False, children=[
            text("Text", [440, 110], [0, 0], 30)]))
    return group(name, pos, children)


def guide_mask(name, spot, text_at):
    """A dark full-screen mask with a ring around the spot it points at; a tap hides it."""
    return node(name, [rect([1400, 2600], [0, 0]), image(MASK_DARK, "UIRes/Common/Mask"), {"type": "Button"},
                       {"type": "GuideMask"}], [
        picture("Ring", [190, 190], spot, "UIRes/Game/AimRing", YELLOW),
        picture("Finger", [110, 140], [spot[0] + 60, spot[1] + 110], "Homeland/Guide/Finger"),
        picture("Back", [640, 130], text_at, "UIRes/Common/Mask", TIP_BACK, children=[
            text("Desc", [620, 120], [0, 0], 32)]),
    ], active=False)


def launcher_panel():
    bomb = booster("Bomb", "UIRes/Game/Booster_Bomb", [-470, -560], bar_x=76, fill=BOMB_FILL, tip_key=True)
    beam = booster("Beam", "UIRes/Game/Booster_Beam", [-315, -560], bar_x=76, fill=BEAM_FILL, tip_key=True)
    bomb["active"] = False  # shown by the level set-up, except on special Christmas levels
    beam["active"] = False
    pinwheel = booster("Pinwheel", "UIRes/Game/Booster_Pinwheel", [315, -560])
    brush = booster("Brush", "UIRes/Game/Booster_Brush", [470, -560])
    role = group("RoleSkill", [470, -710], [
        node("RoleSkillBtn", [rect([104, 104], [0, 0]), image(WHITE, "UIRes/Common/Icon"), {"type": "Button"},
                              {"type": "Animator", "fields": {"controller": "Animations/NewEmitter/RoleBar"}}]),
        node("Progress", [rect([104, 14], [0, -66]), image(ROLE_FILL, "UIRes/Common/Mask", raycast=False)]),
    ], active=False)
    # The swap zones cover the waiting bubbles beside the bow, not the bow: a tap on the loaded
    # bubble is the role skill's charge.
    swap_icon = picture("Icon", [56, 56], [0, 62], "UIRes/Game/Swap")
    swap = group("Swap", [0, 0], [
        node("SwapClassic", [rect([170, 140], [-135, -735]), image(CLEAR_TOUCH, "UIRes/Common/Mask"),
                             {"type": "Button"}], [swap_icon]),
        node("SwapNew", [rect([270, 140], [-185, -735]), image(CLEAR_TOUCH, "UIRes/Common/Mask"),
                         {"type": "Button"}], [picture("Icon", [56, 56], [50, 62], "UIRes/Game/Swap")]),
    ])
    buy = group("BuyMoves", [440, 700], [
        node("Button", [rect([170, 96], [0, 0]), image(GREEN, "UIRes/Common/Button"), {"type": "Button"}], [
            text("Label", [170, 96], [0, 0], 38, key="Emitter_Buy_Ten_Moves")]),
    ], components=[{"type": "BuyNormalBubbleTip", "fields": {"buyBtn": "BuyMoves/Button"}}])
    switch_hint = picture("SwitchGuide", [440, 110], [-170, -590], "UIRes/Common/Mask", TIP_BACK, active=False,
                          children=[text("Text", [420, 100], [0, 0], 30)])
    charge_mask = guide_mask("ChargeSkillGuideMask", [0, -700], [0, -420])
    unique_mask = guide_mask("UniqueSkillGuideMask", [470, -710], [120, -470])
    root = node("LauncherPanel", [{"type": "RectTransform"}, {"type": "Canvas", "fields": {"sortingOrder": 0}},
                                 {"type": "GraphicRaycaster"}],
                [pinwheel, bomb, beam, brush, role, swap, buy, switch_hint, charge_mask, unique_mask])
    return root


def role_bar_controller():
    return {"default": "special_skill_bar1", "states": [
        state("special_skill_bar1", 1.0, loop=True),
        state("special_skill_bar2", 0.8, bounce("", 0.8, 0.1), loop=True),
    ]}


# ---- writing ----------------------------------------------------------------------------------

def templates():
    out = {}
    for role, icon in ROLES.items():
        out["NewEmitter/%s.json" % role] = look(role, icon)
    out["Animations/NewEmitter/Big.json"] = big_controller()
    out["Animations/NewEmitter/Small.json"] = small_controller()
    out["Animations/NewEmitter/Mini.json"] = mini_controller()
    out["Animations/NewEmitter/Basket.json"] = basket_controller()
    out["Animations/NewEmitter/RoleBar.json"] = role_bar_controller()
    out["Prefabs/Game/TipLine.json"] = tip_line()
    out["Prefabs/Game/LauncherPanel.json"] = launcher_panel()
    out["Bubbles/BeamTipBubble.json"] = beam_tip_bubble()
    for prop, start in PROP_BUTTONS.items():
        out["Animations/NewEmitter/FlyIn_%s.json" % prop] = fly_in_controller(start)
    out["Animations/NewEmitter/Charge.json"] = charge_controller()
    out["Animations/NewEmitter/BrushSweep.json"] = brush_sweep_controller()
    out["Animations/NewEmitter/BrushSplash.json"] = brush_splash_controller()
    out["Prefabs/Game/LauncherGuides.json"] = launcher_guides()
    out["Effects/NewBubble/BrushFullScreen.json"] = brush_full_screen()
    out["Effects/NewBubble/BrushBubble.json"] = brush_bubble()
    return out


def main():
    return template_writer.run(templates(), ASSETS, __doc__, 'launcher templates differ from tools/make_launcher_templates.py: ')


if __name__ == "__main__":
    sys.exit(main())
