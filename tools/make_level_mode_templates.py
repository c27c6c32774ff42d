#!/usr/bin/env python3
"""Writes the templates, skeletons and animations of the special level modes and the event pieces.

  - Skeletons/Christmas/Reindeer, Santa; Skeletons/Animals/Dog: skeletons drawn from a few
    generic part sprites ("Skeletons/Parts/..."), each part a slot on a bone, posed by key frames.
    The dog plays in its cage ("Up_Dog", "Up_Dog_Cry"), in flight ("Fly", with the event "Land"
    that lets the round go on) and seated ("Sit", "Sit_Extra", "Win").
  - Prefabs/Game/Reindeer: the reindeer of a special Christmas level (ReindeerMovement).
  - Prefabs/Game/ChristmasView: Santa in his sled ("Christmas_Santa", SantaMovement), the gift
    sack and the run reindeer hidden until the win; Animations/Christmas/*: their run states, all
    flying up out of the screen; Santa's run calls the relay at its end.
  - Bubbles/AnimalObstacle: the cage over its bubble with the caged dog.
  - Layers/Prefab/Template/Animal: the released animal (AnimalController) with its flying and its
    seated skeleton.
  - Bubbles/CoinRender, Bubbles/HammerRender, Bubbles/ScorpionRender, Prefabs/Game/HammerMove:
    the event pieces a bubble carries and the flying hammer, with their animation states; "Coin2"
    and "Hammer2" call the relay at their end, "ladybug_move" calls it when the crawl starts and
    "ladybug_die" calls the second relay when the ladybug vanishes.

Skeleton lengths are world units; a bubble is 0.94 across.

  tools/make_level_mode_templates.py           write the files
  tools/make_level_mode_templates.py --check   exit 1, naming the files, when a committed file
                                                differs from what this script writes
"""

import pathlib
import sys

import template_writer

ROOT = pathlib.Path(__file__).resolve().parent.parent
ASSETS = ROOT / "assets"

BALL = "Skeletons/Parts/Ball"
DOT = "Skeletons/Parts/Dot"
TRIANGLE = "Skeletons/Parts/Triangle"
BOX = "Skeletons/Parts/Box"

BROWN = [0.62, 0.42, 0.25, 1]
LIGHT_BROWN = [0.8, 0.62, 0.42, 1]
DARK_BROWN = [0.38, 0.24, 0.14, 1]
BLACK = [0.08, 0.07, 0.07, 1]
WHITE = [1, 1, 1, 1]
RED = [0.86, 0.14, 0.14, 1]
SKIN = [1, 0.82, 0.7, 1]
TAN = [0.9, 0.78, 0.55, 1]
GOLD = [1, 0.8, 0.2, 1]

# Drawing orders: bubbles -90, effects -80; the board's reindeer beside the bubbles, Santa above.
REINDEER_ORDER = -88
SANTA_ORDER = -84
CAGE_ORDER = 0  # inside the bubble's drawing group: over its colour, under the cage (tree order)
ANIMAL_ORDER = -60
PIECE_ORDER = 2  # inside the bubble's drawing group, over its colour and its obstacle
EFFECT_ORDER = 1

# The Christmas view stands between the lowest bubbles and the launcher (GameView root space).
CHRISTMAS_VIEW_AT = [0, -4.6]
RUN_REINDEER_AT = [2.5, 0.35]
RUN_HEIGHT = 15
RUN_SECONDS = 2.0


# ---- skeletons ---------------------------------------------------------------------------------

def bone(name, parent=None, x=0, y=0, rotation=0, scale=(1, 1)):
    b = {"name": name, "x": x, "y": y}
    if parent:
        b["parent"] = parent
    if rotation:
        b["rotation"] = rotation
    if scale != (1, 1):
        b["scaleX"], b["scaleY"] = scale
    return b


def slot(name, bone_name, sprite, width, height, colour, x=0, y=0, rotation=0):
    s = {"name": name, "bone": bone_name, "sprite": sprite, "width": width, "height": height, "color": colour}
    if x or y:
        s["x"], s["y"] = x, y
    if rotation:
        s["rotation"] = rotation
    return s


def keys(kind, frames):
    """Key frames of one channel: (time, value) for "rotate", (time, x, y) otherwise."""
    if kind == "rotate":
        return [{"time": t, "angle": a} for t, a in frames]
    return [{"time": t, "x": x, "y": y} for t, x, y in frames]


def animation(duration, bones, events=None):
    a = {"duration": duration, "bones": {name: {kind: keys(kind, frames) for kind, frames in channels.items()}
                                         for name, channels in bones.items()}}
    if events:
        a["events"] = [{"time": t, "name": n} for t, n in events]
    return a


def swing(duration, amount, start=0):
    """A rotation from `start` to `start + amount` and back."""
    return [(0, start), (duration / 2, start + amount), (duration, start)]


def dog():
    bones = [bone("root"), bone("body", "root", y=-0.08), bone("head", "body", y=0.24), bone("earL", "head", -0.15, 0.1),
             bone("earR", "head", 0.15, 0.1), bone("tail", "body", 0.22, 0.02), bone("legL", "body", -0.12, -0.17),
             bone("legR", "body", 0.12, -0.17)]
    slots = [
        slot("tail", "tail", BALL, 0.16, 0.08, BROWN, 0.07, 0),
        slot("legL", "legL", BALL, 0.12, 0.14, DARK_BROWN),
        slot("legR", "legR", BALL, 0.12, 0.14, DARK_BROWN),
        slot("body", "body", BALL, 0.46, 0.36, BROWN),
        slot("earL", "earL", BALL, 0.12, 0.22, DARK_BROWN, 0, -0.05),
        slot("earR", "earR", BALL, 0.12, 0.22, DARK_BROWN, 0, -0.05),
        slot("head", "head", BALL, 0.36, 0.32, LIGHT_BROWN),
        slot("eyeL", "head", DOT, 0.06, 0.06, BLACK, -0.07, 0.03),
        slot("eyeR", "head", DOT, 0.06, 0.06, BLACK, 0.07, 0.03),
        slot("nose", "head", DOT, 0.08, 0.06, BLACK, 0, -0.06),
    ]
    animations = {
        "Up_Dog": animation(1.0, {"head": {"translate": [(0, 0, 0), (0.5, 0, 0.03), (1.0, 0, 0)]},
                                  "tail": {"rotate": swing(1.0, 35, -15)}}),
        "Up_Dog_Cry": animation(1.2, {"head": {"rotate": [(0, 0), (0.2, 12), (0.4, -12), (0.6, 12), (0.8, -12), (1.2, 0)]},
                                      "earL": {"rotate": swing(1.2, 30)}, "earR": {"rotate": swing(1.2, -30)}}),
        "Fly": animation(1.2, {"earL": {"rotate": [(0, 0), (0.15, 50), (0.3, 0), (0.45, 50), (0.6, 0), (0.75, 50),
                                                   (0.9, 0), (1.05, 50), (1.2, 0)]},
                               "earR": {"rotate": [(0, 0), (0.15, -50), (0.3, 0), (0.45, -50), (0.6, 0), (0.75, -50),
                                                   (0.9, 0), (1.05, -50), (1.2, 0)]},
                               "root": {"rotate": swing(1.2, 20, -10)}},
                         events=[(0.6, "Land")]),
        "Sit": animation(1.6, {"body": {"scale": [(0, 1, 1), (0.8, 1.05, 0.97), (1.6, 1, 1)]},
                               "tail": {"rotate": swing(1.6, 20, -10)}}),
        "Sit_Extra": animation(1.0, {"head": {"rotate": [(0, 0), (0.25, 18), (0.75, 18), (1.0, 0)]},
                                     "tail": {"rotate": [(0, -20), (0.125, 25), (0.25, -20), (0.375, 25), (0.5, -20),
                                                         (0.625, 25), (0.75, -20), (0.875, 25), (1.0, -20)]}}),
        "Win": animation(0.6, {"root": {"translate": [(0, 0, 0), (0.3, 0, 0.18), (0.6, 0, 0)]},
                               "earL": {"rotate": swing(0.6, 40)}, "earR": {"rotate": swing(0.6, -40)}}),
    }
    return {"bones": bones, "slots": slots, "animations": animations}


def reindeer_skeleton():
    bones = [bone("root"), bone("body", "root", y=-0.1), bone("head", "body", 0.2, 0.22), bone("antlerL", "head", -0.08, 0.16),
             bone("antlerR", "head", 0.1, 0.16), bone("legF", "body", 0.14, -0.16), bone("legB", "body", -0.14, -0.16)]
    slots = [
        slot("legB", "legB", BOX, 0.07, 0.2, DARK_BROWN, 0, -0.06),
        slot("legF", "legF", BOX, 0.07, 0.2, DARK_BROWN, 0, -0.06),
        slot("body", "body", BALL, 0.52, 0.34, BROWN),
        slot("antlerL", "antlerL", TRIANGLE, 0.14, 0.2, TAN, 0, 0.06, 15),
        slot("antlerR", "antlerR", TRIANGLE, 0.14, 0.2, TAN, 0, 0.06, -15),
        slot("head", "head", BALL, 0.28, 0.26, LIGHT_BROWN),
        slot("eye", "head", DOT, 0.05, 0.05, BLACK, 0.04, 0.03),
        slot("nose", "head", DOT, 0.08, 0.08, RED, 0.12, -0.04),
    ]
    animations = {
        "Reindeer_idle": animation(1.2, {"head": {"rotate": swing(1.2, 8)},
                                         "body": {"translate": [(0, 0, 0), (0.6, 0, 0.02), (1.2, 0, 0)]}}),
        "Reindeer_run": animation(0.4, {"legF": {"rotate": swing(0.4, 40, -20)}, "legB": {"rotate": swing(0.4, -40, 20)},
                                        "head": {"rotate": swing(0.4, 6)}}),
    }
    return {"bones": bones, "slots": slots, "animations": animations}


def santa_skeleton():
    bones = [bone("root"), bone("sled", "root", y=-0.3), bone("body", "sled", -0.1, 0.32), bone("head", "body", 0, 0.3),
             bone("hat", "head", 0.02, 0.13), bone("arm", "body", 0.18, 0.04)]
    slots = [
        slot("runner", "sled", BOX, 1.1, 0.06, GOLD, 0, -0.14),
        slot("body", "body", BALL, 0.46, 0.44, RED),
        slot("belt", "body", BOX, 0.42, 0.07, BLACK, 0, -0.04),
        slot("arm", "arm", BALL, 0.26, 0.12, RED, 0.08, 0),
        slot("head", "head", BALL, 0.26, 0.26, SKIN),
        slot("beard", "head", BALL, 0.26, 0.2, WHITE, 0, -0.09),
        slot("eye", "head", DOT, 0.045, 0.045, BLACK, 0.05, 0.03),
        slot("hat", "hat", TRIANGLE, 0.3, 0.24, RED, 0, 0.05, -20),
        slot("bobble", "hat", DOT, 0.1, 0.1, WHITE, -0.08, 0.15),
        slot("sled", "sled", BOX, 1.0, 0.28, RED),
        slot("trim", "sled", BOX, 1.0, 0.05, GOLD, 0, 0.14),
    ]
    animations = {
        "Santa_idle": animation(1.0, {"body": {"translate": [(0, 0, 0), (0.5, 0, 0.03), (1.0, 0, 0)]},
                                      "arm": {"rotate": swing(1.0, 25)}}),
    }
    return {"bones": bones, "slots": slots, "animations": animations}


# ---- objects -----------------------------------------------------------------------------------

def node(name, components=None, children=None, position=None, active=True, scale=None):
    n = {"name": name}
    if position is not None:
        n["position"] = position
    if scale is not None:
        n["scale"] = scale
    if not active:
        n["active"] = False
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def comp(kind, **fields):
    c = {"type": kind}
    if fields:
        c["fields"] = fields
    return c


def skeleton(path, animation_name=None, order=0, visible=True):
    fields = {"skeleton": path, "sortingOrder": order, "visible": visible}
    if animation_name:
        fields["animation"] = animation_name
        fields["loop"] = True
    return comp("SkeletonAnimation", **fields)


def reindeer_prefab():
    return node("reindeer", [comp("ReindeerMovement", alpha=0.4, transTime=0.2),
                             skeleton("Skeletons/Christmas/Reindeer", "Reindeer_idle", REINDEER_ORDER)], scale=[1.6, 1.6])


state = template_writer.animator_state


def fly_up(x, y, dx):
    return [{"property": "position", "keys": [[0, x, y], [RUN_SECONDS, x + dx, y + RUN_HEIGHT]]}]


def santa_controller():
    return {"default": "Idle", "states": [
        state("Idle", 1.0, loop=True),
        state("Christmas_Santa_run_Left", RUN_SECONDS, fly_up(0, 0, -3), [(RUN_SECONDS, "OnAnimationEventTrigger")]),
        state("Christmas_Santa_run_Right", RUN_SECONDS, fly_up(0, 0, 3), [(RUN_SECONDS, "OnAnimationEventTrigger")]),
    ]}


def sled_controller():
    return {"default": "Idle", "states": [state("Idle", 1.0, loop=True),
                                          state("Christmas_Sled_run", RUN_SECONDS, fly_up(-0.9, 0.1, 0))]}


def run_reindeer_controller():
    x, y = RUN_REINDEER_AT
    return {"default": "Idle", "states": [state("Idle", 1.0, loop=True),
                                          state("Christmas_Reindeer_run", RUN_SECONDS, fly_up(x, y, 0))]}


def christmas_view():
    santa = node("Christmas_Santa", [
        comp("SantaMovement", moveRange=2, rotateObj="Christmas_Santa/Rotate"),
        comp("Animator", controller="Animations/Christmas/Santa"),
        comp("AnimationEvent"),
    ], [node("Rotate", [skeleton("Skeletons/Christmas/Santa", "Santa_idle", SANTA_ORDER)], scale=[1.7, 1.7])])
    sack = node("Sled", [comp("SpriteRenderer", sprite="Christmas/GiftSack", sortingOrder=SANTA_ORDER + 1),
                         comp("Animator", controller="Animations/Christmas/Sled")],
                position=[-0.9, 0.1], active=False, scale=[0.8, 0.8])
    run_reindeer = node("RunReindeer", [skeleton("Skeletons/Christmas/Reindeer", "Reindeer_run", SANTA_ORDER),
                                        comp("Animator", controller="Animations/Christmas/RunReindeer")],
                        position=RUN_REINDEER_AT, active=False, scale=[2.0, 2.0])
    return node("ChristmasView", [comp("ChristmasView", santa="Christmas_Santa", sled="Sled", reindeer="RunReindeer")],
                [santa, sack, run_reindeer], position=CHRISTMAS_VIEW_AT)


def animal_obstacle():
    return node("AnimalObstacle", [comp("AnimalObstacle", priority=7, renderMode=1, skeletonAnimation="Animal")], [
        node("Animal", [skeleton("Skeletons/Animals/Dog", None, CAGE_ORDER, visible=False)], scale=[1.1, 1.1]),
        node("Cage", [comp("SpriteRenderer", sprite="Bubbles/Obstacle/Animal")], scale=[1.056, 1.056]),
    ])


def released_animal():
    return node("Animal", [comp("AnimalController", animalDropTime=2.5, skeletonAnimationFly="Fly",
                                skeletonAnimationIdle="Idle",
                                flyNames={"animationNames": ["Fly"], "eventNames": ["Land"]},
                                underNames={"animationNames": ["Sit", "Sit_Extra", "Win"]})], [
        node("Fly", [skeleton("Skeletons/Animals/Dog", None, ANIMAL_ORDER, visible=False)]),
        node("Idle", [skeleton("Skeletons/Animals/Dog", None, ANIMAL_ORDER, visible=False)]),
    ], scale=[0.9, 0.9])


# ---- event pieces ------------------------------------------------------------------------------

COIN_SPRITE = "UIRes/Common/Coin"
HAMMER_SPRITE = "UIRes/GoldenEgg/Hammer"
LADYBUG_SPRITE = "Bubbles/Ladybug"
GLOW = "Textures/Effects/Glow"
SPARK = "Textures/Effects/Spark"
PALE_GOLD = [1, 0.9, 0.45, 0.8]
PALE_RED = [1, 0.45, 0.4, 0.8]
GREY = [0.75, 0.75, 0.75, 0.8]
RELEASE_SECONDS = 0.6
# Piece scales: sprites are 150 pixels a unit, a bubble 0.94 units across.
COIN_SIZE = 0.95
HAMMER_SIZE = 0.7
LADYBUG_SIZE = 1.05
LADYBUG_MOVE_SECONDS = 0.5
LADYBUG_CRAWL_AT = 0.1
LADYBUG_DIE_SECONDS = 0.6


def sprite(name, path, order, size, colour=None, active=True, position=None):
    fields = {"sprite": path, "sortingOrder": order}
    if colour:
        fields["color"] = colour
    return node(name, [comp("SpriteRenderer", **fields)], position=position, active=active, scale=[size, size])


def relay_part(name, path, size, controller, position=None):
    """The piece's picture with its animator and the relay its clips call."""
    return node(name, [comp("SpriteRenderer", sprite=path, sortingOrder=PIECE_ORDER),
                       comp("Animator", controller=controller), comp("AnimationEvent")],
                position=position, scale=[size, size])


def bob(length, low, high):
    return [{"property": "scale", "keys": [[0, low, low], [length / 2, high, high], [length, low, low]]}]


def pop_out(length, size):
    """Swells out of the bubble and fades away."""
    return [{"property": "scale", "keys": [[0, size, size], [length * 0.4, size * 1.5, size * 1.5], [length, size * 1.2, size * 1.2]]},
            {"property": "alpha", "keys": [[0, 1], [length * 0.6, 1], [length, 0]]}]


def coin_controller():
    return {"default": "Idle", "states": [
        state("Idle", 1.0, loop=True),
        state("Coin1", 1.2, bob(1.2, COIN_SIZE, COIN_SIZE * 1.1), loop=True),
        state("Coin2", RELEASE_SECONDS, pop_out(RELEASE_SECONDS, COIN_SIZE), [(RELEASE_SECONDS, "OnAnimationEventTrigger")]),
    ]}


def hammer_controller():
    wobble = [{"property": "rotation", "keys": [[0, -12], [0.6, 12], [1.2, -12]]}]
    return {"default": "Idle", "states": [
        state("Idle", 1.0, loop=True),
        state("Hammer1", 1.2, wobble, loop=True),
        state("Hammer2", RELEASE_SECONDS, pop_out(RELEASE_SECONDS, HAMMER_SIZE) + [
            {"property": "rotation", "keys": [[0, 0], [RELEASE_SECONDS, 360]]}], [(RELEASE_SECONDS, "OnAnimationEventTrigger")]),
    ]}


def ladybug_controller():
    size = LADYBUG_SIZE
    return {"default": "Idle", "states": [
        state("Idle", 1.0, loop=True),
        state("ladybug_chuxian", 0.4, [{"property": "scale", "keys": [[0, 0, 0], [0.3, size * 1.2, size * 1.2], [0.4, size, size]]}]),
        state("ladybug_move", LADYBUG_MOVE_SECONDS, [{"property": "rotation", "keys": [[0, 0], [0.15, -15], [0.3, 15], [0.5, 0]]}],
              [(LADYBUG_CRAWL_AT, "OnAnimationEventTrigger")]),
        state("ladybug_die", LADYBUG_DIE_SECONDS, [
            {"property": "rotation", "keys": [[0, 0], [LADYBUG_DIE_SECONDS, 540]]},
            {"property": "scale", "keys": [[0, size, size], [LADYBUG_DIE_SECONDS, 0.05, 0.05]]}],
              [(LADYBUG_DIE_SECONDS, "OnAnimationEventTrigger1")]),
    ]}


def coin_render():
    return node("CoinRender", [comp("CoinRender", animEvent="Coin", animator="Coin", effects=["Shine", "Burst"])], [
        sprite("Shine", GLOW, EFFECT_ORDER, 2.1, PALE_GOLD),
        relay_part("Coin", COIN_SPRITE, COIN_SIZE, "Animations/EventPieces/Coin"),
        sprite("Burst", SPARK, PIECE_ORDER + 1, 5.6, PALE_GOLD, active=False),
    ])


def hammer_render():
    return node("HammerRender", [comp("HammerRender", animEvent="Hammer", animator="Hammer")], [
        sprite("Shine", GLOW, EFFECT_ORDER, 2.1, PALE_GOLD),
        relay_part("Hammer", HAMMER_SPRITE, HAMMER_SIZE, "Animations/EventPieces/Hammer"),
    ])


def hammer_move():
    return node("HammerMove", [comp("HammerRenderMove", moveEffect="Trail", getEffect="Get")], [
        sprite("Trail", GLOW, 0, 2.1, PALE_GOLD, active=False),
        sprite("Picture", HAMMER_SPRITE, 1, HAMMER_SIZE),
        sprite("Get", SPARK, 2, 6.6, PALE_GOLD, active=False),
    ])


def ladybug():
    return node("ScorpionRender", [comp("ScorpionRender", animEvent="Ladybug", animator="Ladybug", destroyEffect="Puff",
                                        collectEffect="Catch", moveEffect="Trail", getEffect="Get")], [
        sprite("Trail", GLOW, EFFECT_ORDER, 1.6, PALE_RED, active=False),
        relay_part("Ladybug", LADYBUG_SPRITE, LADYBUG_SIZE, "Animations/EventPieces/Ladybug", position=[0.16, 0.16]),
        sprite("Puff", GLOW, PIECE_ORDER + 1, 2.3, GREY, active=False),
        sprite("Catch", SPARK, PIECE_ORDER + 1, 5.6, PALE_RED, active=False),
        sprite("Get", SPARK, PIECE_ORDER + 1, 6.6, PALE_RED, active=False),
    ])


# ---- writing ------------------------------------------------------------------------------------

def templates():
    return {
        "Skeletons/Animals/Dog.json": dog(),
        "Skeletons/Christmas/Reindeer.json": reindeer_skeleton(),
        "Skeletons/Christmas/Santa.json": santa_skeleton(),
        "Prefabs/Game/Reindeer.json": reindeer_prefab(),
        "Prefabs/Game/ChristmasView.json": christmas_view(),
        "Animations/Christmas/Santa.json": santa_controller(),
        "Animations/Christmas/Sled.json": sled_controller(),
        "Animations/Christmas/RunReindeer.json": run_reindeer_controller(),
        "Bubbles/AnimalObstacle.json": animal_obstacle(),
        "Layers/Prefab/Template/Animal.json": released_animal(),
        "Bubbles/CoinRender.json": coin_render(),
        "Bubbles/HammerRender.json": hammer_render(),
        "Bubbles/ScorpionRender.json": ladybug(),
        "Prefabs/Game/HammerMove.json": hammer_move(),
        "Animations/EventPieces/Coin.json": coin_controller(),
        "Animations/EventPieces/Hammer.json": hammer_controller(),
        "Animations/EventPieces/Ladybug.json": ladybug_controller(),
    }


def main():
    return template_writer.run(templates(), ASSETS, __doc__,
                               'level mode templates differ from tools/make_level_mode_templates.py: ')


if __name__ == "__main__":
    sys.exit(main())
