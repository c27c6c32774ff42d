#!/usr/bin/env python3
"""Writes the first campaign: level assets, the level manifest and the two level tables.

Every level is laid out from a shape and a colour count that grow with its position, then played
by a simple bot many times under the game's rules (hexagonal grid of 11 columns hanging from row 0,
groups of three or more pop, unattached bubbles drop, the launcher deals the colours left on the
board, the current and the next bubble can be swapped). The bot's results set the level's moves,
its three star scores and its pass rate, so every level is winnable with the moves it gives and the
thresholds are reachable. Scores follow the game's formulas: a shot that pops n bubbles scores
n * (5n - 15) + 30, every dropped bubble 100 and every unused move 300.

Output, under the assets folder:
  Configs/Levels/<id>.json   one level asset per level id (ids are the 0-based map orders 0..count-1),
                             and the boss event's stages (ids 7001..7030, named by "Data_BossLevelOrder")
  Configs/Levels/manifest.json
  Excel2Json/Data_Level.json rows keyed by level id
  Excel2Json/Data_Order.json rows keyed by 1-based map order; variant B swaps neighbouring levels
  Configs/Levels/<id>.json, Excel2Json/Data_Challenge.json
                             the challenge-levels event's levels (ids 3001..3030) and their rows
  Configs/Levels/<id>.json   the Christmas event's levels (ids 20001..20030, rows of "Data_XmasLevel")

After the 60 plain levels come the obstacle levels (OBSTACLE_LEVELS), each bringing in one
obstacle kind on a plain lay-out and showing that kind's obstacle page first; the last two are
animal levels, won once every caged animal is free.

The output depends only on --seed and --count, and each level draws from its own generator, so
editing one level's recipe in LEVEL_OVERRIDES changes no other level.

  tools/make_campaign.py                 regenerate into assets/
  tools/make_campaign.py --check         exit 1 when the files on disk differ from what it would write
  tools/make_campaign.py --check --autoplay BIN --autoplay-assets DIR
                                         also play every level, the challenge and Christmas levels too, with the
                                         game's own autoplay bot (a build's tools/autoplay over that
                                         build's assets folder) for --seeds seeds, and exit 1 when it
                                         never wins a level; also play a boss run per seed, and exit 1
                                         when one hangs or none wins
  tools/make_campaign.py --report        also print one line of figures per level
"""

import argparse
import json
import math
import os
import random
import re
import subprocess
import sys

COLS = 11
DEFAULT_SEED = 2024
PLAIN_COUNT = 60         # the plain levels come first; the obstacle levels follow them

# The challenge-levels event plays its own levels, 15 an edition, from "Data_Challenge": level ids
# from CHALLENGE_FIRST_ID, laid out like the campaign's levels from CHALLENGE_POSITION on.
CHALLENGE_FIRST_ID = 3001
CHALLENGE_COUNT = 30
CHALLENGE_POSITION = 20

# The Christmas event's levels, one per event position (orders 20000..20029, rows of
# "Data_XmasLevel" that name ids from CHRISTMAS_FIRST_ID): laid out like the campaign's levels from
# CHRISTMAS_POSITION on. The table marks some as reindeer levels; they share the lay-out rules.
CHRISTMAS_FIRST_ID = 20001
CHRISTMAS_COUNT = 30
CHRISTMAS_POSITION = 10
# The reindeer levels among them ("special" in "Data_XmasLevel") hang a full wall that the reindeer
# digs its way up through as the player opens holes.
REINDEER_SHAPE = {"shape": "full", "cluster": 0.8}


def reindeer_levels():
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "Excel2Json", "Data_XmasLevel.json")
    with open(path, encoding="utf-8") as f:
        return [row["level"] for row in json.load(f)["excel"] if row.get("special")]

# Scoring of the game.
DROP_SCORE = 100
REMAIN_SCORE = 300


def hit_score(n):
    return n * (5 * n - 15) + 30


# Bot play.
BOT_RUNS = 16            # plays per level
BOT_SHOT_CAP = 400       # a play that has not cleared the board by then counts as lost
BOT_SLIP = 0.2           # chance that the bot takes its second-best shot instead of the best
MIN_SHOT_MARGIN = 2      # moves never fall below the bot's median shots to win + this margin
PLAYER_FACTOR = 1.3      # the pass rate assumes a player needs this many times the bot's shots

SHAPES = ["full", "pyramid", "pillars", "vee", "diamond", "zigzag", "holes", "stripes"]

# Designer overrides by level id: any of "rows", "colors", "shape", "cluster", "patch", "quantile",
# "slack", "hard".
LEVEL_OVERRIDES = {
    0: {"rows": 4, "colors": 3, "shape": "full", "cluster": 0.85},
    1: {"rows": 5, "colors": 3, "shape": "pyramid", "cluster": 0.8},
    2: {"rows": 5, "colors": 3, "shape": "pillars", "cluster": 0.8},
    # Zigzag gaps that the game's autoplay bot clears far slower than this script's bot.
    37: {"slack": 1.7},
    53: {"slack": 1.6},
}


EYE, WINGS, CLOUD, COLOR_CHANGE, COUNTER, SENTRY, ANIMAL = 7, 9, 10, 11, 13, 14, 16
# Obstacle kinds (the level cells' "specialEffectTypes" codes).
CHAIN, SLIME, STONE, WATER, ICE_RING, BOMB_SLIME, FIRE, DYEING = 1, 2, 3, 5, 6, 8, 12, 17
# Kinds whose bubbles carry no colour of their own: they stand in place of a coloured bubble.
COLOURLESS = {STONE, BOMB_SLIME, FIRE, DYEING, CLOUD}
# Kinds that take their colour from the level's colours ("changeColors"), one after another at
# every round end: in a fixed order ("colorOrder") on some cells, at random on the others.
CYCLING = {COLOR_CHANGE, SENTRY}

# The levels after the plain ones, each bringing in one obstacle kind (the last mixes them). A
# level takes the plain recipe of `like`, then puts its kinds on `share` of the cells, chosen from
# `rows` of the board (counted from the top; None: any row). `teach` is the obstacle page the
# level shows first ("Data_ObstacleTip" row id). The bot's moves are worked out on the plain
# board and then stretched by `slack`, since obstacles cost shots the plain board does not.
OBSTACLE_LEVELS = [
    {"kinds": [CHAIN], "teach": 1, "like": 20, "share": 0.15, "rows": None, "slack": 1.5},
    {"kinds": [WATER], "teach": 5, "like": 22, "share": 0.08, "rows": (2, 99), "slack": 1.6},
    {"kinds": [ICE_RING], "teach": 6, "like": 24, "share": 0.07, "rows": None, "slack": 2.2},
    {"kinds": [STONE], "teach": 3, "like": 26, "share": 0.06, "rows": (3, 99), "slack": 1.4},
    {"kinds": [BOMB_SLIME], "teach": 8, "like": 28, "share": 0.04, "rows": (3, 99), "slack": 1.7},
    {"kinds": [FIRE], "teach": 12, "like": 30, "share": 0.05, "rows": (2, 99), "slack": 1.8},
    {"kinds": [DYEING], "teach": 17, "like": 32, "share": 0.04, "rows": (3, 99), "slack": 1.5},
    {"kinds": [CHAIN, WATER, ICE_RING, FIRE, BOMB_SLIME], "teach": 0, "like": 34, "share": 0.12, "rows": (1, 99),
     "slack": 2.6},
    {"kinds": [WINGS], "teach": 9, "like": 21, "share": 0.08, "rows": (2, 99), "slack": 1.5},
    {"kinds": [CLOUD], "teach": 10, "like": 23, "share": 0.05, "rows": (3, 99), "slack": 1.5},
    {"kinds": [EYE], "teach": 7, "like": 25, "share": 0.08, "rows": None, "slack": 1.8},
    {"kinds": [COLOR_CHANGE], "teach": 11, "like": 27, "share": 0.06, "rows": (1, 99), "slack": 1.6},
    {"kinds": [COUNTER], "teach": 13, "like": 29, "share": 0.04, "rows": (2, 99), "slack": 1.6},
    {"kinds": [SENTRY], "teach": 14, "like": 31, "share": 0.03, "rows": (2, 99), "slack": 1.8},
    # Animal levels: `cells` caged animals (at most the animal panel's five slots), freed by a hit
    # or a drop; the level is won once every one is free.
    {"kinds": [ANIMAL], "teach": 16, "like": 24, "cells": 3, "rows": (2, 99), "slack": 1.3},
    {"kinds": [ANIMAL], "teach": 0, "like": 33, "cells": 5, "rows": (3, 99), "slack": 1.4},
]
DEFAULT_COUNT = PLAIN_COUNT + len(OBSTACLE_LEVELS)
OBSTACLE_MARGIN = 4      # moves added to an obstacle level on top of its stretched plain moves


def obstacle_cells(grid, mix, rng):
    """The level cells of an obstacle level: the plain colours with the level's kinds laid on."""
    low, high = mix["rows"] or (0, 99)
    candidates = sorted(cell for cell in grid if low <= cell[0] <= high)
    picks = rng.sample(candidates, mix.get("cells") or max(1, round(mix["share"] * len(grid))))
    cells = {cell: {"colors": [colour]} for cell, colour in grid.items()}
    colours = sorted(set(grid.values()))
    for i, cell in enumerate(sorted(picks)):
        kind = mix["kinds"][i % len(mix["kinds"])]
        # A colourless cell records the colour 0, "no colour" (a cell without colours is empty).
        if kind in COLOURLESS or kind in CYCLING:
            entry = {"colors": [0], "specialEffectTypes": [kind]}
        else:
            entry = dict(cells[cell], specialEffectTypes=[kind])
        if kind == CHAIN and rng.random() < 0.3:
            entry["chainCount"] = 2  # a lock: two hits
        if kind == EYE:
            entry["eyeState"] = rng.randrange(2)  # open or closed at the start
        if kind == COUNTER:
            entry["counterNum"] = rng.randrange(3, 7)
        if kind in CYCLING:
            entry["changeColors"] = colours
            if rng.random() < 0.5:
                # Entry k: the position of colour k + 1 in the cycle (0: not in it).
                order = rng.sample(colours, len(colours))
                entry["colorOrder"] = [order.index(c) + 1 if c in order else 0 for c in range(1, max(colours) + 1)]
        cells[cell] = entry
    return cells


def recipe(level, count, position=None):
    """The shape, size, colours and slack of a level by its position in the campaign (its id unless
    given), with the designer's overrides of its id."""
    overrides = LEVEL_OVERRIDES.get(level, {})
    level = level if position is None else position
    t = level / max(1, count - 1)
    hard = level % 10 == 9
    if level < 8:
        colors = 3
    elif level < 25:
        colors = 4
    else:
        colors = 6 if hard and level >= 40 else 5
    r = {
        "rows": 5 + int(t * 8) + (1 if hard else 0),
        "colors": colors,
        "shape": SHAPES[level % len(SHAPES)],
        "cluster": 0.75 - 0.3 * t,
        "patch": 4 if t < 0.4 else 3,
        # Moves cover this share of the bot's plays, times a slack for players who aim worse than
        # the bot: generous at first, tight at the end, tighter on hard levels.
        "quantile": 0.9 - 0.25 * t - (0.1 if hard else 0.0),
        "slack": 1.6 - 0.5 * t - (0.05 if hard else 0.0),
        "hard": hard,
    }
    r.update(overrides)
    return r


# --- Hexagonal grid: odd rows are shifted right by half a cell. ---

def neighbours(r, c):
    side = (c - 1, c) if r % 2 == 0 else (c, c + 1)
    cells = [(r, c - 1), (r, c + 1)]
    for rr in (r - 1, r + 1):
        for cc in side:
            cells.append((rr, cc))
    return [(rr, cc) for rr, cc in cells if rr >= 0 and 0 <= cc < COLS]


def attached(cells):
    """The cells that hang from row 0 through other cells."""
    seen = {cell for cell in cells if cell[0] == 0}
    todo = list(seen)
    while todo:
        cell = todo.pop()
        for n in neighbours(*cell):
            if n in cells and n not in seen:
                seen.add(n)
                todo.append(n)
    return seen


def shape_cells(shape, rows, rng):
    cells = set()
    mid = (COLS - 1) / 2
    for r in range(rows):
        for c in range(COLS):
            keep = True
            if shape == "pyramid":      # wide at the top, narrowing downwards
                keep = abs(c - mid) <= mid - r * (mid / max(1, rows))
            elif shape == "vee":        # a notch cut up from the bottom middle
                keep = abs(c - mid) >= (r - rows / 3) * 0.9
            elif shape == "pillars":    # columns hanging from a full top band
                keep = r < 2 or c % 3 != 1
            elif shape == "diamond":
                keep = r < 2 or abs(c - mid) + abs(r - rows / 2) <= rows / 2 + 2
            elif shape == "zigzag":
                keep = r < 2 or (c + r) % 6 not in (0, 1)
            elif shape == "holes":
                keep = r < 1 or rng.random() > 0.18
            elif shape == "stripes":    # every third row thinned out
                keep = r % 3 != 2 or c % 2 == 0
            if keep:
                cells.add((r, c))
    return attached(cells)


def colour_cells(cells, colors, cluster, max_patch, rng):
    """Colours in small patches: a cell joins a neighbour's patch while it stays at most max_patch."""
    grid = {}
    for cell in sorted(cells):
        placed = [n for n in neighbours(*cell) if n in grid]
        joinable = []
        for n in placed:
            grid[cell] = grid[n]
            if len(group(grid, cell, grid[n])) <= max_patch:
                joinable.append(grid[n])
            del grid[cell]
        if joinable and rng.random() < cluster:
            grid[cell] = rng.choice(joinable)
            continue
        near = {grid[n] for n in placed}
        pool = [c for c in range(1, colors + 1) if c not in near]
        if not pool:
            # Every colour touches the cell: take one that keeps its patch smallest.
            sizes = {}
            for c in range(1, colors + 1):
                grid[cell] = c
                sizes[c] = len(group(grid, cell, c))
            least = min(sizes.values())
            pool = [c for c in range(1, colors + 1) if sizes[c] == least]
        grid[cell] = rng.choice(pool)
    return grid


# --- Bot play ---

def group(grid, start, colour):
    seen = {start}
    todo = [start]
    while todo:
        cell = todo.pop()
        for n in neighbours(*cell):
            if n not in seen and grid.get(n) == colour:
                seen.add(n)
                todo.append(n)
    return seen


def open_cells(grid):
    """Empty cells a shot can reach: touching the ceiling or a bubble, and open from below."""
    cells = set()
    candidates = {(0, c) for c in range(COLS)}
    for cell in grid:
        candidates.update(neighbours(*cell))
    for cell in candidates:
        if cell in grid:
            continue
        r, c = cell
        below = [n for n in neighbours(r, c) if n[0] == r + 1]
        if all(n not in grid for n in below):
            cells.add(cell)
    return cells


def shoot(grid, cell, colour):
    """Places a shot; returns (popped, dropped) and updates the grid."""
    grid[cell] = colour
    popped = group(grid, cell, colour)
    if len(popped) < 3:
        return 0, 0
    for p in popped:
        del grid[p]
    held = attached(set(grid))
    dropped = [p for p in grid if p not in held]
    for p in dropped:
        del grid[p]
    return len(popped), len(dropped)


def best_shots(grid, colour):
    """Candidate shots of one colour, best first, as (value, cell)."""
    shots = []
    for cell in open_cells(grid):
        same = group(grid, cell, colour) if any(grid.get(n) == colour for n in neighbours(*cell)) else {cell}
        if len(same) >= 3:
            trial = dict(grid)
            popped, dropped = shoot(trial, cell, colour)
            value = 1000 + popped * 10 + dropped * 25
        else:
            # Build towards a group, and keep the board from growing downwards.
            value = len(same) * 10 - cell[0]
        shots.append((value, cell))
    shots.sort(key=lambda s: (-s[0], s[1]))
    return shots


def play(start, colors_first, rng):
    """One bot play; returns (shots, score) of a win, or None when the cap is hit."""
    grid = dict(start)
    left = lambda: sorted(set(grid.values()))
    queue = list(colors_first) + [rng.choice(left()) for _ in range(2 - len(colors_first))]
    score = 0
    shots = 0
    while grid:
        if shots >= BOT_SHOT_CAP:
            return None
        options = []
        for slot in (0, 1):
            for value, cell in best_shots(grid, queue[slot])[:2]:
                options.append((value, slot, cell))
        options.sort(key=lambda o: (-o[0], o[1], o[2]))
        pick = options[1] if len(options) > 1 and rng.random() < BOT_SLIP else options[0]
        _, slot, cell = pick
        colour = queue.pop(slot)
        popped, dropped = shoot(grid, cell, colour)
        shots += 1
        if popped:
            score += hit_score(popped) + DROP_SCORE * dropped
        if not grid:
            break
        # The launcher recolours queued bubbles whose colour has left the board.
        colours = left()
        queue = [c if c in colours else rng.choice(colours) for c in queue]
        queue.append(rng.choice(colours))
    return shots, score


def quantile(values, q):
    values = sorted(values)
    return values[min(len(values) - 1, int(q * (len(values) - 1) + 0.5))]


def round_down(value, step=50):
    return max(step, int(value) // step * step)


# --- One level ---

def make_level(level, count, seed, position=None):
    """A level asset, its table row and its figures; `position` (default: the id) picks the recipe."""
    rng = random.Random(f"{seed}:{level}")
    # The challenge levels (a position given) and the plain ones take a plain recipe; the obstacle
    # levels that of the plain level they are like.
    mix = OBSTACLE_LEVELS[level - PLAIN_COUNT] if position is None and level >= PLAIN_COUNT else None
    # The plain levels keep their recipes however many obstacle levels follow.
    plain_count = min(count, PLAIN_COUNT)
    if mix:
        r = recipe(mix["like"], PLAIN_COUNT)
    elif position is not None:
        r = recipe(level, PLAIN_COUNT, position)
    else:
        r = recipe(level, plain_count)
    cells = shape_cells(r["shape"], r["rows"], rng)
    grid = colour_cells(cells, r["colors"], r["cluster"], r["patch"], rng)

    first = []
    if level < 3:
        # The first launcher colours open the biggest group at the bottom of a tutorial level.
        groups = sorted(((len(group(grid, cell, grid[cell])), grid[cell]) for cell in grid
                         if any(n not in grid for n in neighbours(*cell) if n[0] > cell[0])), reverse=True)
        for _, colour in groups:
            if colour not in first:
                first.append(colour)
            if len(first) == 2:
                break

    bot = random.Random(f"{seed}:{level}:bot")
    runs = [play(grid, first, bot) for _ in range(BOT_RUNS)]
    wins = [run for run in runs if run]
    if not wins:
        raise SystemExit(f"level {level}: the bot never cleared it; change its recipe")
    need = [shots for shots, _ in wins]
    moves = max(math.ceil(quantile(need, r["quantile"]) * r["slack"]), quantile(need, 0.5) + MIN_SHOT_MARGIN)
    if mix:
        moves = math.ceil(moves * mix["slack"]) + OBSTACLE_MARGIN
    passed = [(shots, score) for shots, score in wins if shots <= moves]
    bot_pass = round(100 * len(passed) / BOT_RUNS)
    pass_rate = round(100 * sum(1 for shots in need if shots * PLAYER_FACTOR <= moves) / BOT_RUNS)
    scores = [score + REMAIN_SCORE * (moves - shots) for shots, score in passed]

    bubbles = len(grid)
    rows = max(cell[0] for cell in grid) + 1
    staged = [None] * (rows * COLS)
    cells = obstacle_cells(grid, mix, rng) if mix else {cell: {"colors": [colour]} for cell, colour in grid.items()}
    for (row, col), entry in cells.items():
        staged[col + COLS * row] = entry
    # Every popped bubble earns at least 10 and every dropped one 100, so any win reaches star 1
    # (colourless obstacles need not leave the board for a win).
    coloured = sum(1 for entry in cells.values() if any(entry["colors"]))
    star1 = round_down(10 * coloured)
    star2 = max(star1 + 50, round_down(quantile(scores, 0.4)))
    star3 = max(star2 + 50, round_down(quantile(scores, 0.9)))

    asset = {
        "_note": f"generated by tools/make_campaign.py (seed {seed}): {r['shape']}, {r['colors']} colours"
                 + (f", obstacles {mix['kinds']}" if mix else ""),
        "moves": moves,
        "stars": [star1, star2, star3],
        "animals": sum(1 for entry in cells.values() if ANIMAL in entry.get("specialEffectTypes", [])),
        "slimeRandomMin": 0,
        "slimeRandomMax": 0,
        "colCount": COLS,
        "stagedBubbles": staged,
    }
    row = {
        "id": level,
        "Pass": max(5, min(99, pass_rate)),
        "Hard": 1 if r["hard"] else 0,
        "Bubble1": first[0] if first else 0,
        "Bubble2": first[1] if len(first) > 1 else 0,
        "Victory": -1 if level >= 10 else 0,
        "Failure": 5 if r["hard"] else 3,
        "Pay_Type1": 0,
        "Pay_Type2": 2,
        "Teach": mix["teach"] if mix else 0,
    }
    figures = (f"{level:3} {r['shape']:8} rows {rows:2} colours {r['colors']} bubbles {bubbles:3} "
               f"moves {moves:3} bot pass {bot_pass:3}% player pass {pass_rate:3}% need {min(need)}..{max(need)} stars {star1} {star2} {star3}")
    return asset, row, figures


def order_rows(count):
    rows = []
    for order1 in range(1, count + 1):
        a = order1 - 1
        # Variant B swaps neighbouring levels after the first ten.
        b = a
        if a >= 10:
            b = a + 1 if a % 2 == 0 else a - 1
            if b >= count:
                b = a
        # Treasures stay off the cash-reward levels (every 5th), which pay in cash instead.
        reward = 50 if order1 % 10 == 8 else (20 if order1 % 5 == 3 else 0)
        rows.append({"id": order1, "Reward": reward, "OrderA": a, "OrderB": b,
                     "Hammer": 1 if order1 >= 8 and order1 % 4 == 0 else 0})
    return rows


# --- Writing ---

def dump_level(asset):
    lines = ["{"]
    for key, value in asset.items():
        if key == "stagedBubbles":
            continue
        lines.append(f"  {json.dumps(key)}: {json.dumps(value)},")
    lines.append('  "stagedBubbles": [')
    cells = asset["stagedBubbles"]
    rows = [cells[i:i + COLS] for i in range(0, len(cells), COLS)]
    for i, row in enumerate(rows):
        text = ", ".join(json.dumps(cell, separators=(",", ":")) for cell in row)
        lines.append(f"    {text}{',' if i + 1 < len(rows) else ''}")
    lines.append("  ]")
    lines.append("}")
    return "\n".join(lines) + "\n"


def dump_table(rows):
    body = ",\n".join("    " + json.dumps(row, separators=(", ", ": ")) for row in rows)
    return '{\n  "excel": [\n' + body + "\n  ]\n}\n"


# --- Boss runs ---

# The boss event's stages: "Data_BossLevelOrder" names, for each stage 1..BOSS_STAGES, six variant
# level ids BOSS_FIRST_ID + 6 * (stage - 1) + variant - 1. A stage is a few rows of colour at the
# top and, clear below them, the boss's row: its start cell (bossOrder 1; on the first stage the
# boss itself, kind 15) and its further move points 2, 3, ... along the row. The whole run shares
# the boss event's five moves, so every stage leaves the boss open to a direct shot.
BOSS_STAGES = 5
BOSS_VARIANTS = 6
BOSS_FIRST_ID = 7001
BOSS = 15
BOSS_GAP_ROWS = 3        # empty rows between the bubbles and the boss's row


def boss_stage(stage, variant, seed):
    rng = random.Random(seed * 1000 + stage * 10 + variant)
    colors = 3 if stage <= 2 else 4
    rows = 2 + (stage - 1) // 2
    grid = {}
    for r in range(rows):
        for c in range(COLS):
            grid[(r, c)] = rng.randint(1, colors)
    boss_row = rows + BOSS_GAP_ROWS
    points = 2 + min(stage, 3)
    cols = sorted(rng.sample(range(COLS), points))
    if rng.random() < 0.5:
        cols.reverse()
    # The start cell is one end of the patrol; the other points follow in order along the row.
    cells = [None] * (COLS * (boss_row + 1))
    for (r, c), colour in grid.items():
        cells[r * COLS + c] = {"colors": [colour]}
    for order, c in enumerate(cols, start=1):
        cell = {"colors": [1], "bossOrder": order}
        if order == 1 and stage == 1:
            cell["specialEffectTypes"] = [BOSS]
        cells[boss_row * COLS + c] = cell
    level_id = BOSS_FIRST_ID + BOSS_VARIANTS * (stage - 1) + variant - 1
    asset = {
        "_note": f"generated by tools/make_campaign.py (seed {seed}): boss stage {stage}, variant {variant}",
        "moves": 0,
        "stars": [],
        "animals": 0,
        "slimeRandomMin": 0,
        "slimeRandomMax": 0,
        "colCount": COLS,
        "stagedBubbles": cells,
    }
    return level_id, asset


def boss_files(seed):
    files = {}
    for stage in range(1, BOSS_STAGES + 1):
        for variant in range(1, BOSS_VARIANTS + 1):
            level_id, asset = boss_stage(stage, variant, seed)
            files[os.path.join("Configs", "Levels", f"{level_id}.json")] = dump_level(asset)
    return files


def build(seed, count, report):
    files = {}
    level_rows = []
    for level in range(count):
        asset, row, figures = make_level(level, count, seed)
        files[os.path.join("Configs", "Levels", f"{level}.json")] = dump_level(asset)
        level_rows.append(row)
        if report:
            print(figures)
    files[os.path.join("Configs", "Levels", "manifest.json")] = json.dumps({"totalLevelsCount": count}, indent=2) + "\n"
    files[os.path.join("Excel2Json", "Data_Level.json")] = dump_table(level_rows)
    files[os.path.join("Excel2Json", "Data_Order.json")] = dump_table(order_rows(count))
    challenge_rows = []
    for i in range(CHALLENGE_COUNT):
        level = CHALLENGE_FIRST_ID + i
        asset, row, figures = make_level(level, count, seed, position=min(PLAIN_COUNT - 1, CHALLENGE_POSITION + i))
        files[os.path.join("Configs", "Levels", f"{level}.json")] = dump_level(asset)
        challenge_rows.append({key: row[key] for key in ("id", "Pass", "Hard", "Bubble1", "Bubble2")})
        if report:
            print(figures)
    files[os.path.join("Excel2Json", "Data_Challenge.json")] = dump_table(challenge_rows)
    for level in reindeer_levels():
        LEVEL_OVERRIDES.setdefault(level, {}).update(REINDEER_SHAPE)
    for i in range(CHRISTMAS_COUNT):
        level = CHRISTMAS_FIRST_ID + i
        asset, _, figures = make_level(level, count, seed, position=min(PLAIN_COUNT - 1, CHRISTMAS_POSITION + i))
        files[os.path.join("Configs", "Levels", f"{level}.json")] = dump_level(asset)
        if report:
            print(figures)
    files.update(boss_files(seed))
    return files


AUTOPLAY_LINE = re.compile(r"^level\s+(\d+) \(id\s+(-?\d+)\): (won|lost|HANG)\b")


BOSS_LINE = re.compile(r"^boss run: (won|lost|HANG)\b")


def start_autoplay(binary, assets, count, seeds):
    """Starts, side by side, one autoplay run of every campaign level, one of every challenge level
    and one of every Christmas level per seed."""
    runs = []
    for seed in range(1, seeds + 1):
        for kind, extra in (("campaign", ["--levels", str(count)]), ("challenge", ["--challenge"]),
                            ("christmas", ["--christmas"])):
            command = [binary] + extra + ["--seed", str(seed), "--assets", assets]
            process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
            runs.append((seed, kind, process))
    return runs


def start_boss_runs(binary, assets, seeds):
    """Starts one boss run per seed: the boss event's stages played to the run's end."""
    command = [binary, "--boss-run", "--assets", assets, "--seed"]
    return [(seed, subprocess.Popen(command + [str(seed)], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True))
            for seed in range(1, seeds + 1)]


def boss_problems(runs):
    """Waits for the boss runs; the problems as texts (a hang, or no seed winning the run)."""
    problems = []
    won = 0
    for seed, process in runs:
        out, _ = process.communicate()
        outcomes = [m.group(1) for m in map(BOSS_LINE.match, out.splitlines()) if m]
        if process.returncode != 0 or outcomes != ["won"] and outcomes != ["lost"]:
            problems.append(f"boss run seed {seed} exited with {process.returncode}: {' '.join(outcomes) or 'no result'}")
        won += outcomes == ["won"]
    if runs and won == 0:
        problems.append("the autoplay bot won no boss run")
    return problems


def never_won(runs):
    """Waits for the runs; returns (problems, levels no seed won) as texts."""
    problems = []
    wins = {}
    names = {}
    for seed, kind, process in runs:
        out, _ = process.communicate()
        for line in out.splitlines():
            match = AUTOPLAY_LINE.match(line)
            if not match:
                continue
            level = (kind, int(match.group(1)))
            names[level] = f"{kind} level {match.group(1)} (id {match.group(2)})"
            wins[level] = wins.get(level, 0) + (match.group(3) == "won")
        if process.returncode != 0:
            problems.append(f"autoplay seed {seed} ({kind}) exited with {process.returncode}")
    if not wins:
        problems.append("autoplay reported no level")
    lost = [names[level] for level in sorted(wins) if wins[level] == 0]
    return problems, lost


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--seed", type=int, default=DEFAULT_SEED)
    parser.add_argument("--count", type=int, default=DEFAULT_COUNT)
    parser.add_argument("--out", default=os.path.join(here, "..", "assets"), help="assets folder to write into")
    parser.add_argument("--check", action="store_true", help="compare with the files on disk, write nothing")
    parser.add_argument("--report", action="store_true", help="print the figures of every level")
    parser.add_argument("--autoplay", metavar="BIN", help="with --check: the game's autoplay tool, to play every level")
    parser.add_argument("--autoplay-assets", metavar="DIR", help="the content folder the autoplay tool reads")
    parser.add_argument("--seeds", type=int, default=3, help="autoplay runs per level, seeded 1..N (3)")
    args = parser.parse_args()
    if args.count < 1 or args.count > DEFAULT_COUNT:
        parser.error(f"--count must be 1..{DEFAULT_COUNT}")
    if args.autoplay and not (args.check and args.autoplay_assets and args.seeds >= 1):
        parser.error("--autoplay needs --check, --autoplay-assets and at least one seed")

    # The bot plays the files already on disk (copied into the build), beside the comparison.
    runs = start_autoplay(args.autoplay, args.autoplay_assets, args.count, args.seeds) if args.autoplay else []
    boss_runs = start_boss_runs(args.autoplay, args.autoplay_assets, args.seeds) if args.autoplay else []
    files = build(args.seed, args.count, args.report)
    stale = []
    for relative, text in sorted(files.items()):
        path = os.path.join(args.out, relative)
        if args.check:
            try:
                with open(path, encoding="utf-8") as f:
                    if f.read() != text:
                        stale.append(relative)
            except FileNotFoundError:
                stale.append(relative)
            continue
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
    if args.check:
        for relative in stale:
            print(f"differs: {relative}", file=sys.stderr)
        problems, lost = never_won(runs) if runs else ([], [])
        problems += boss_problems(boss_runs)
        for problem in problems:
            print(problem, file=sys.stderr)
        for name in lost:
            print(f"never won by the autoplay bot in {args.seeds} seeds: {name}", file=sys.stderr)
        if runs and not problems and not lost:
            print(f"the autoplay bot won every level and the boss run in at least one of {args.seeds} seeds")
        return 1 if stale or problems or lost else 0
    print(f"wrote {len(files)} files under {os.path.normpath(args.out)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
