#!/usr/bin/env python3
"""Writes the level files and checks that the levels deal (the tutorial scripts are
tools/make_guides.py's; a level has its tutorial switched on when that script has one for it).

Outputs (run from anywhere; the output is committed, edit this script instead):
  data/Data/level/lv1_1.json .. lv38_1.json   hand-made level documents (and lv26.json .. lv38.json)
  data/Data/level/lv39.json .. lv663.json      generated levels (tools/level_generator.py), and
                                               their "_1" twins up to lv100_1.json

Board pictures are drawn top row first, one character per cell:
  .  a cell, random colour at start
  #  no cell (floor "N")
  k  a cell that starts empty (floor "K"); gravity fills it
  g  a cell that starts empty (obj field 3 "G") and refills with random colours
  A-F  a cell whose start piece is that colour (obj field 0); refills are random
  h v w t c  a cell whose start piece is a special of the colour given in SPECIAL_COLOUR:
             h horizontal stripes, v vertical stripes, w wrapped, t cross, c colour bomb
  P  a cell, random colour at start, on a floor tile "PDB" (floor levels)
  L  a launcher "FSQ" (it never leaves its cell); Q the same standing on a floor tile
  other letters: a fixed start piece named in the level's `keys` (a contraption, a colour lock,
             a chain segment, a colour-changing candy)

Levels 21 on introduce the board layers one at a time. Optional pictures of the same shape:
  top      covers: . none, t flea T, T big flea T2, x crate X1, X crate X2, z lock Z,
           1 2 3 chain locks bgdj1..bgdj3, q chain start topQ, e chain end topZ, or a letter
           named in `walls` (a wall cover "SZ.." and its four sides, up down left right)
  barrier  blockers: . none, c cookie CO1, 2 CO2, 3 CO3, s sand SAND, P floor tile PDB
  belts    conveyor belts: . none, > < ^ v a belt cell running that way, S E s e l r d L the
           first, last and corner cells named in BELTS
  ice      multi-cell pieces at their anchor: 2 IC2H, 4 IC4, 6 IC6H (see ICE)

Floor levels (kind=4) are won by covering every cell with tiles; their one objective "PDB"
counts the cells still open (no tile, no launcher).

Every level is checked the way the game deals it: cells are planned bottom row first, each
random cell avoiding a line of three with what was planned before it; a deal must never fail
and must leave at least one swap that makes a line.
"""

import json
import multiprocessing
import os
import random
import sys

import level_generator
import make_guides

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "..", "data", "Data")

SKILL_IDS = {"h": "1", "v": "2", "w": "3", "t": "4", "c": "7"}

LEVELS = {
    1: dict(moves=20, colours="ABDE", targets=[{"B": 10}], stars=(800, 2000, 3500),
            board=[
                "BADBEAB",
                "DEBAEDE",
                "AEDEBAB",
                "BAEBDDA",
                "EDBAEBE",
                "AEDEABD",
                "DBAADEA",
            ]),
    2: dict(moves=20, colours="ABCD", targets=[{"A": 12}, {"D": 12}], stars=(1000, 2500, 4000),
            board=[
                "#BCADC#",
                "ADBCABD",
                "CABDCDA",
                "BCDADBC",
                "DBAACAD",
                "ACBDBCA",
                "#DACAD#",
            ]),
    3: dict(moves=25, colours="ABCDE", targets=[{"A": 20}, {"C": 20}], stars=(1500, 4000, 7000),
            special="C", board=[
                "........",
                "........",
                "........",
                "...h....",
                "....v...",
                "........",
                "........",
                "........",
            ]),
    4: dict(moves=25, colours="ABCDE", targets=[{"B": 25}, {"E": 25}], stars=(2000, 5000, 8000),
            special="A", board=[
                "##....##",
                "#......#",
                "........",
                "........",
                "........",
                "...w....",
                "#......#",
                "##....##",
            ]),
    5: dict(moves=30, colours="ABCDE", targets=[{"D": 30}, {"B": 30}], stars=(2500, 6000, 10000),
            special="D", board=[
                "###...###",
                "###...###",
                "###...###",
                ".........",
                "....w....",
                ".........",
                "###...###",
                "###...###",
                "###...###",
            ]),
    6: dict(moves=30, colours="ABCDE", targets=[{"A": 25}, {"B": 25}, {"C": 25}],
            stars=(3000, 7000, 11000), special="B", board=[
                "###...###",
                "##.....##",
                "#.......#",
                ".........",
                "....t....",
                ".........",
                "#.......#",
                "##.....##",
                "###...###",
            ]),
    7: dict(moves=30, colours="ABCDEF", targets=[{"E": 30}, {"F": 30}], stars=(3000, 7500, 12000),
            special="E", board=[
                "ggggggggg",
                ".........",
                "..#...#..",
                ".........",
                "....c....",
                ".........",
                "..#...#..",
                ".........",
                "kkk...kkk",
            ]),
    8: dict(moves=30, colours="ABCDE", targets=[{"A": 30}, {"D": 30}], stars=(3000, 8000, 13000),
            special="A", board=[
                ".........",
                ".........",
                "#.......#",
                "##.....##",
                "##..h..##",
                "##.....##",
                "#.......#",
                ".........",
                ".........",
            ]),
    9: dict(moves=32, colours="ABCDE", targets=[{"B": 35}, {"C": 35}], stars=(3500, 8500, 14000),
            special="C", board=[
                "........",
                "........",
                "...##...",
                "........",
                "........",
                "..v..v..",
                "........",
                "...##...",
                "........",
            ]),
    10: dict(moves=35, colours="ABCDEF", targets=[{"A": 30}, {"E": 30}, {"F": 30}],
             stars=(4000, 10000, 16000), special="F", board=[
                 ".##...##.",
                 ".........",
                 ".........",
                 ".........",
                 "...c.c...",
                 "#.......#",
                 "##.....##",
                 "###...###",
                 "####.####",
             ]),
    11: dict(moves=25, colours="ABCDE", targets=[{"A": 40}, {"C": 40}], stars=(3000, 7000, 11000),
             special="B", board=[
                 "##.....##",
                 "#.......#",
                 ".........",
                 "...h.....",
                 ".........",
                 ".....v...",
                 ".........",
                 "#.......#",
                 "##.....##",
             ]),
    12: dict(moves=25, colours="ABCDE", targets=[{"B": 45}, {"E": 45}], stars=(3000, 7500, 12000),
             special="D", board=[
                 "ggggggggg",
                 ".........",
                 ".........",
                 "...#.#...",
                 "....c....",
                 "...#.#...",
                 ".........",
                 ".........",
                 ".........",
             ]),
    13: dict(moves=25, colours="ABCDE", kind=4, stars=(3000, 8000, 13000), board=[
                 "........",
                 "........",
                 "........",
                 "...PP...",
                 "...PP...",
                 "........",
                 "........",
                 "........",
             ]),
    14: dict(moves=28, colours="ABCDE", targets=[{"D": 25}, {"A": 25}, {"E": 25}],
             stars=(3500, 8500, 14000), special="C", board=[
                 "###...###",
                 "###...###",
                 "###.t.###",
                 ".........",
                 ".w.....w.",
                 ".........",
                 "###...###",
                 "###...###",
                 "###...###",
             ]),
    15: dict(moves=36, colours="ABCDE", kind=4, special="A", stars=(3500, 8500, 14000), board=[
                 "P.......P",
                 ".........",
                 "..#...#..",
                 "....P....",
                 "...PcP...",
                 "....P....",
                 "..#...#..",
                 ".........",
                 "P.......P",
             ]),
    16: dict(moves=26, colours="ABCDE", targets=[{"D": 45}, {"E": 45}], stars=(3500, 9000, 14000),
             special="E", board=[
                 "...ggg...",
                 "...ggg...",
                 ".........",
                 "..h...v..",
                 ".........",
                 ".........",
                 "kk.....kk",
                 "kk.....kk",
             ]),
    17: dict(moves=30, colours="ABCDEF", targets=[{"F": 32}, {"A": 32}],
             stars=(4000, 10000, 15000), special="F", board=[
                 ".........",
                 ".##...##.",
                 ".........",
                 "..c...c..",
                 ".........",
                 "....h....",
                 ".........",
                 ".##...##.",
                 ".........",
             ]),
    18: dict(moves=30, colours="ABCDE", kind=4, special="D", stars=(4000, 10000, 15000), board=[
                 "#.......#",
                 ".........",
                 "...PPP...",
                 "..P...P..",
                 "..P.Q.P..",
                 "..P...P..",
                 "...PPP...",
                 ".........",
                 "#...w...#",
             ]),
    19: dict(moves=30, colours="ABCDE", targets=[{"A": 35}, {"B": 35}, {"C": 35}, {"D": 35}],
             stars=(4500, 11000, 16000), special="A", board=[
                 ".........",
                 "#.......#",
                 "##.....##",
                 "###.t.###",
                 "###...###",
                 "###...###",
                 "##..v..##",
                 "#.......#",
                 ".........",
             ]),
    20: dict(moves=26, colours="ABCDE", kind=4, special="B", stars=(5000, 12000, 18000), board=[
                 "P...L...P",
                 ".........",
                 "....h....",
                 ".........",
                 "..c...c..",
                 ".........",
                 "....v....",
                 ".........",
                 "P.......P",
             ]),
    # --- the board layers, one at a time --------------------------------------------------------
    21: dict(moves=25, colours="ABCDE", targets=[{"CO1": 12}], stars=(2000, 5000, 8000),
             board=["........"] * 8,
             barrier=["........",
                      "........",
                      "..cccc..",
                      "..c..c..",
                      "..c..c..",
                      "..cccc..",
                      "........",
                      "........"]),
    22: dict(moves=25, colours="ABCDE", targets=[{"X1": 12}], stars=(2000, 5000, 8000),
             board=["........"] * 8,
             top=["........",
                  "........",
                  "........",
                  "xx....xx",
                  "xx....xx",
                  "........",
                  "..xxxx..",
                  "........"]),
    23: dict(moves=28, colours="ABCDE", targets=[{"X1": 12}, {"CO1": 6}],
             stars=(2500, 6000, 9000), board=["........"] * 8,
             top=["........",
                  "........",
                  "X......X",
                  "xX....Xx",
                  "xX....Xx",
                  "X......X",
                  "........",
                  "........"],
             barrier=["........",
                      "........",
                      "........",
                      "...cc...",
                      "...cc...",
                      "...cc...",
                      "........",
                      "........"]),
    24: dict(moves=25, colours="ABCDE", targets=[{"Z": 10}], stars=(2000, 5000, 8000),
             board=["........"] * 8,
             top=["........",
                  "........",
                  ".z....z.",
                  "..z..z..",
                  "...zz...",
                  "..z..z..",
                  ".z....z.",
                  "........"]),
    25: dict(moves=25, colours="ABCDE", targets=[{"T": 6}], stars=(2000, 5000, 8000),
             board=["........"] * 8,
             top=["........",
                  ".t....t.",
                  "........",
                  "...tt...",
                  "........",
                  "........",
                  ".t....t.",
                  "........"]),
    26: dict(moves=28, colours="ABCDE", targets=[{"A": 25}, {"D": 25}],
             stars=(2500, 6000, 9000), board=["........"] * 8,
             top=["........",
                  "........",
                  "..T..T..",
                  "........",
                  "........",
                  "..T..T..",
                  "........",
                  "........"]),
    27: dict(moves=26, colours="ABCDE", targets=[{"B": 25}, {"E": 25}],
             stars=(2500, 6000, 9000), board=["........"] * 8,
             walls={"u": ("SZ2", "1000"), "d": ("SZ1", "0100"), "b": ("SZB", "0010"),
                    "r": ("SZ3", "0001")},
             top=["........",
                  "........",
                  "uuu..uuu",
                  "........",
                  "...rb...",
                  "...rb...",
                  "dddddddd",
                  "........"]),
    28: dict(moves=28, colours="ABCDE", targets=[{"GD": 10}], stars=(2500, 6000, 9000),
             keys={"j": "GD"},
             board=["........",
                    ".j....j.",
                    "........",
                    "...jj...",
                    "...jj...",
                    "........",
                    ".j....j.",
                    "........"]),
    29: dict(moves=30, colours="ABCDE", targets=[{"GD": 8}], stars=(3000, 7000, 10000),
             keys={"J": "GD2", "M": "GDFSQ"},
             board=["........",
                    "........",
                    "..J..J..",
                    "........",
                    "...MM...",
                    "........",
                    "..J..J..",
                    "........"]),
    30: dict(moves=26, colours="ABCDE", targets=[{"CL_A": 3}, {"CL_C": 3}],
             stars=(2500, 6000, 9000), keys={"a": "CL_A", "b": "CL_C"},
             board=["........",
                    "........",
                    "..a..b..",
                    "........",
                    "........",
                    ".a.ab.b.",
                    "........",
                    "........"]),
    31: dict(moves=26, colours="ABCDE", targets=[{"AF": 10}, {"CF": 10}],
             stars=(2500, 6000, 9000), keys={"m": "FM"},
             board=["........",
                    "........",
                    "..m..m..",
                    "........",
                    "........",
                    "..m..m..",
                    "........",
                    "........"]),
    32: dict(moves=26, colours="ABCDE", targets=[{"B": 40}, {"E": 25}],
             stars=(3000, 7000, 10000), keys={"1": "JNFSQ1", "2": "JNFSQ2", "3": "JNFSQ3"},
             board=["........",
                    "........",
                    "..L..1..",
                    "........",
                    "........",
                    "..2..3..",
                    "........",
                    "........"]),
    33: dict(moves=25, colours="ABCDE", targets=[{"topQ": 1}], stars=(1500, 4000, 7000),
             keys={"s": "bgs5", "h": "bgs9"},
             board=["........",
                    "........",
                    "........",
                    "..shhh..",
                    "........",
                    "........",
                    "........",
                    "........"],
             top=["........",
                  "........",
                  "........",
                  "..q1.e..",
                  "........",
                  "........",
                  "........",
                  "........"]),
    34: dict(moves=26, colours="ABCDE", targets=[{"A": 30}, {"C": 30}],
             stars=(3000, 7000, 10000), keys={"a": "A_B", "b": "C_B"},
             board=["........",
                    "...a....",
                    "........",
                    ".b....a.",
                    "........",
                    "....b...",
                    "..a.....",
                    "........"]),
    35: dict(moves=26, colours="ABCDE", targets=[{"B": 30}, {"E": 30}],
             stars=(2500, 6000, 9000), board=["........"] * 8,
             belts=["........",
                    "........",
                    "........",
                    "S>>>>>>E",
                    "e<<<<<<s",
                    "........",
                    "........",
                    "........"]),
    36: dict(moves=22, colours="ABCDE", targets=[{"IC4": 3}], stars=(2500, 6000, 9000),
             board=["........"] * 8,
             ice=["........",
                  "........",
                  ".4...4..",
                  "........",
                  "........",
                  "...2....",
                  "........",
                  "........"],
             barrier=["........",
                      "........",
                      ".s2..2s.",
                      ".2s..s2.",
                      "........",
                      "...ss...",
                      "........",
                      "........"]),
    37: dict(moves=24, colours="ABCDE", targets=[{"IC4": 3}], stars=(3000, 7000, 10000),
             board=["........"] * 8,
             belts=["........",
                    "........",
                    ".lS>>r..",
                    ".^...v..",
                    ".^...v..",
                    ".L<<<d..",
                    "........",
                    "........"],
             ice=["........",
                  "........",
                  "...2....",
                  "..4.....",
                  "........",
                  "...2....",
                  "........",
                  "........"],
             barrier=["........",
                      "........",
                      "...s....",
                      "..33....",
                      "..33....",
                      "....s...",
                      "........",
                      "........"]),
    38: dict(moves=30, colours="ABCDE", targets=[{"GD": 6}, {"X1": 6}],
             stars=(3000, 7000, 10000), keys={"j": "GD", "s": "bgs5", "h": "bgs9"},
             board=[".........",
                    ".j.....j.",
                    ".........",
                    "..shhh...",
                    ".........",
                    ".........",
                    ".........",
                    ".j.....j.",
                    "........."],
             top=[".........",
                  ".........",
                  "..x...x..",
                  "..q1.e...",
                  ".........",
                  ".........",
                  "..x...x..",
                  ".........",
                  "...x.x..."],
             belts=[".........",
                    ".........",
                    ".........",
                    ".........",
                    "S>>>>>>>E",
                    ".........",
                    ".........",
                    ".........",
                    "........."]),
}

FLOOR_LEVEL = 4
FIRST_PLAIN_FILE = 26
LAST_TWIN_FILE = 100
LAUNCHERS = "LQ"
COVERS = {"t": "T", "T": "T2", "x": "X1", "X": "X2", "z": "Z", "1": "bgdj1", "2": "bgdj2",
          "3": "bgdj3", "q": "topQ", "e": "topZ"}
BLOCKERS = {"c": "CO1", "2": "CO2", "3": "CO3", "s": "SAND", "P": "PDB"}
# Belt cells: key and role ("1" the first cell of a line, "2" its last, "0" between). The line
# of a level runs from its S (or s, l) to its E (or e, d), every cell pointing at the next.
BELTS = {">": ("LHLR", "0"), "<": ("LHRL", "0"), "^": ("LVDU", "0"), "v": ("LVUD", "0"),
         "S": ("LHLR", "1"), "E": ("LHLR", "2"), "s": ("LHRL", "1"), "e": ("LHRL", "2"),
         "l": ("CUL", "2"), "r": ("CUR", "0"), "d": ("CDR", "0"), "L": ("CDL", "0")}
# Multi-cell pieces, written at their anchor (the top-left cell of their footprint).
ICE = {"2": "IC2H", "4": "IC4", "6": "IC6H"}
# Covers that keep their piece out of every line; and covers that hold it in its cell.
MATCH_BLOCKING = {"T", "T2", "X1", "X2"}
HOLDING = MATCH_BLOCKING | {"Z", "bgdj1", "bgdj2", "bgdj3", "topQ", "topZ"}
COLOURS = "ABCDEF"


def floor_open(layout):
    """The cells a floor level must still cover at the start: no tile and no launcher."""
    return sum(ch not in "#PLQ" for line in layout["board"] for ch in line)


def targets(layout):
    if layout.get("kind") == FLOOR_LEVEL:
        return [{"PDB": floor_open(layout)}]
    return layout["targets"]


# Objective kind and number of the level-select table of a hand-made level ("Level_Type_1":
# collect %s candies, "Level_Type_6": cover the whole floor, "Level_Type_7": collect %s big
# treats, for levels whose every target is a multi-cell piece).
def level_kind(layout):
    if layout.get("kind") == FLOOR_LEVEL:
        return 6, 0
    keys = [k for t in layout["targets"] for k in t]
    kind = 7 if all(k in ICE.values() for k in keys) else 1
    return kind, sum(v for t in layout["targets"] for v in t.values())


# A generated level names its objective more closely: 2 clear %s jellies, 4 break %s cookies,
# and 10 "complete every goal" for the other covers and pieces and for mixed objectives.
KIND_OF_TARGET = {**{c: 1 for c in COLOURS}, "GD": 2, "CO1": 4}
EVERY_GOAL = 10


def generated_kind(layout):
    """(type, iNumber) of the level-select row of a generated level."""
    if layout.get("kind") == FLOOR_LEVEL:
        return 6, 0
    kinds = {KIND_OF_TARGET.get(key, EVERY_GOAL) for t in layout["targets"] for key in t}
    total = sum(v for t in layout["targets"] for v in t.values())
    return (kinds.pop(), total) if kinds != {EVERY_GOAL} and len(kinds) == 1 else (EVERY_GOAL, 0)


def level_kinds():
    """(type, iNumber) of every level's level-select row."""
    kinds = {lv: level_kind(s) for lv, s in LEVELS.items()}
    kinds.update({lv: generated_kind(s) for lv, s in generated_levels().items()})
    return kinds

def overlay(layout, name, r, c):
    """The character of the optional `top`, `barrier`, `belts` or `ice` picture at (r, c), top
    row first."""
    pic = layout.get(name)
    return pic[r][c] if pic else "."


def fixed_key(layout, ch):
    """The start piece a board character fixes: a colour, a launcher, a named key, or None."""
    if ch in COLOURS:
        return ch
    if ch in LAUNCHERS:
        return "FSQ"
    return layout.get("keys", {}).get(ch)


def top_cell(layout, r, c):
    ch = overlay(layout, "top", r, c)
    if ch in layout.get("walls", {}):
        key, sides = layout["walls"][ch]
        return f"{key}#0#{sides}#"
    return f"{COVERS[ch]}#0#0#" if ch in COVERS else "@#0#0#"


def barrier_cell(layout, r, c):
    ch = layout["board"][r][c]
    if ch in "PQ":
        return "PDB#0#"
    blocker = BLOCKERS.get(overlay(layout, "barrier", r, c))
    return f"{blocker}#0#" if blocker else "N#0#"


def cell_strings(layout):
    """The six layers of a level, top row first, as the editor writes them."""
    layers = {k: [] for k in ("ice", "transfer", "sub", "barrier", "obj", "top")}
    for r, line in enumerate(layout["board"]):
        rows = {k: [] for k in layers}
        for c, ch in enumerate(line):
            floor = {"#": "N", "k": "K"}.get(ch, "X")
            key = fixed_key(layout, ch)
            if key:
                piece = f"{key}#@#0#@#"
            elif ch in SKILL_IDS:
                piece = f"{layout['special']}#{SKILL_IDS[ch]}#0#@#"
            elif ch == "g":
                piece = "@#@#0#G#"
            else:
                piece = "@#@#0#@#"
            ice = ICE.get(overlay(layout, "ice", r, c))
            rows["ice"].append(f"{ice}#0#N#" if ice else "X#0#N#")
            belt = BELTS.get(overlay(layout, "belts", r, c))
            rows["transfer"].append(f"{belt[0]}#{belt[1]}#" if belt else "N#0#")
            rows["sub"].append(f"{floor}#@#0#@#")
            rows["barrier"].append(barrier_cell(layout, r, c))
            rows["obj"].append(piece)
            rows["top"].append(top_cell(layout, r, c))
        for k in layers:
            layers[k].append(rows[k])
    return layers


def cover_of(layout, r, c):
    """The cover key on the picture cell (r, c), top row first, or None."""
    ch = overlay(layout, "top", r, c)
    if ch in layout.get("walls", {}):
        return layout["walls"][ch][0]
    return COVERS.get(ch)


def document(number, layout):
    height = len(layout["board"])
    width = len(layout["board"][0])
    if any(len(r) != width for r in layout["board"]):
        sys.exit(f"level {number}: ragged board")
    layers = cell_strings(layout)
    return {
        "name": number,
        "isOpenGuide": "1" if number in make_guides.TUTORIALS else "0",
        "Objective": {
            "levelTpye": layout.get("kind", 1),
            "imove": layout["moves"],
            "target": targets(layout),
            "targetPeople": {"1": "owl"},
            "RemainMoveChangeSkill": {"C_5_SKILL": 80, "V_SKILL": 120, "H_SKILL": 150},
        },
        "levelMasteryScore1": layout["stars"][0],
        "levelMasteryScore2": layout["stars"][1],
        "levelMasteryScore3": layout["stars"][2],
        "iPandaScore": layout["stars"][1] // 2,
        "gemSpawnChance": {c: 1 for c in layout["colours"]},
        "board": {
            "visibleSize": {"width": width, "height": height},
            **layers,
        },
    }


def dump(value, indent=0):
    """JSON with one board row (or one short object) per line, so files diff well."""
    pad = "  " * indent
    if isinstance(value, dict):
        if not value:
            return "{}"
        inner = [f'{pad}  {json.dumps(k)}: {dump(v, indent + 1)}' for k, v in value.items()]
        return "{\n" + ",\n".join(inner) + "\n" + pad + "}"
    if isinstance(value, list):
        if all(not isinstance(v, (list, dict)) for v in value) or \
                all(isinstance(v, dict) and len(v) <= 2 for v in value):
            return json.dumps(value, separators=(", ", ": "))
        inner = [pad + "  " + dump(v, indent + 1) for v in value]
        return "[\n" + ",\n".join(inner) + "\n" + pad + "]"
    return json.dumps(value)


# --- the deal check -------------------------------------------------------------------------


def plan_deal(layout, rng):
    """Plans the first deal as the game does; returns the grid [row][col] (row 0 = bottom) of
    planned keys (None: no cell or empty), or None when a cell could not avoid a line."""
    pic = layout["board"][::-1]
    h, w = len(pic), len(pic[0])
    plan = [[None] * w for _ in range(h)]
    fixed = [[fixed_key(layout, pic[r][c]) or
              (layout["special"] if pic[r][c] in SKILL_IDS else None) for c in range(w)]
             for r in range(h)]
    blocked = [[cover_of(layout, h - 1 - r, c) in MATCH_BLOCKING for c in range(w)]
               for r in range(h)]

    def key(r, c):
        if r < 0 or c < 0 or r >= h or c >= w:
            return "ERROR"
        if blocked[r][c]:
            return "COVERED"
        k = plan[r][c] if plan[r][c] is not None else (fixed[r][c] or "@")
        return k[0] if len(k) == 3 and k.endswith("_B") else k  # lines up as its colour

    for r in range(h):
        for c in range(w):
            ch = pic[r][c]
            if ch in "#k":
                continue
            if fixed[r][c]:
                plan[r][c] = fixed[r][c]
                continue
            for _ in range(1002):
                k = rng.choice(layout["colours"])
                bad = ((key(r + 1, c) == key(r + 2, c) == k) or
                       (key(r - 1, c) == key(r - 2, c) == k) or
                       (key(r, c + 1) == key(r, c + 2) == k) or
                       (key(r, c - 1) == key(r, c - 2) == k) or
                       (key(r - 1, c) == key(r + 1, c) == k) or
                       (key(r, c - 1) == key(r, c + 1) == k))
                if not bad:
                    break
            else:
                return None
            if ch != "g":
                plan[r][c] = k
    # A colour bomb is planned under its colour but lives as "G", which never lines up.
    for r in range(h):
        for c in range(w):
            if pic[r][c] == "c":
                plan[r][c] = "G"
            # A piece under a crate or flea takes no part in lines; one held by a cover, and
            # every contraption, cannot be swapped.
            cover = cover_of(layout, h - 1 - r, c)
            if plan[r][c] is not None and cover in MATCH_BLOCKING:
                plan[r][c] = "~" + plan[r][c]
            elif plan[r][c] is not None and (cover in HOLDING or plan[r][c] not in COLOURS + "G"):
                plan[r][c] = plan[r][c] + "!"
    return plan


def colour_of(k):
    """The colour a planned key matches as: a held piece still lines up; others do not."""
    if k is None or k.startswith("~"):
        return None
    k = k.rstrip("!")
    if k in COLOURS:
        return k
    if len(k) == 3 and k.endswith("_B"):
        return k[0]
    return None


def lines(plan):
    h, w = len(plan), len(plan[0])
    found = []
    for r in range(h):
        for c in range(w):
            k = colour_of(plan[r][c])
            if k is None:
                continue
            if c + 2 < w and colour_of(plan[r][c + 1]) == k and colour_of(plan[r][c + 2]) == k:
                found.append((r, c, "row"))
            if r + 2 < h and colour_of(plan[r + 1][c]) == k and colour_of(plan[r + 2][c]) == k:
                found.append((r, c, "col"))
    return found


def swappable(k):
    return k is not None and not k.startswith("~") and not k.endswith("!")


def moves(plan):
    h, w = len(plan), len(plan[0])
    result = []
    for r in range(h):
        for c in range(w):
            for dr, dc in ((0, 1), (1, 0)):
                r2, c2 = r + dr, c + dc
                if r2 >= h or c2 >= w or not swappable(plan[r][c]) or \
                        not swappable(plan[r2][c2]):
                    continue
                if "G" in (plan[r][c], plan[r2][c2]):
                    result.append(((r, c), (r2, c2)))
                    continue
                plan[r][c], plan[r2][c2] = plan[r2][c2], plan[r][c]
                if lines(plan):
                    result.append(((r, c), (r2, c2)))
                plan[r][c], plan[r2][c2] = plan[r2][c2], plan[r][c]
    return result


def deal_problem(number, layout, tries=300):
    """Why the level does not deal well (a ready line, too many deals without a move), or None."""
    rng = random.Random(number)
    failed = 0
    for _ in range(tries):
        plan = plan_deal(layout, rng)
        if plan is None or not moves(plan):
            failed += 1
            continue
        found = lines(plan)
        if found:
            return f"level {number}: the deal makes a ready line at {found[0]}"
    if failed * 10 > tries:
        return f"level {number}: {failed} of {tries} deals fail"
    return None


def first_sound_draw(number):
    """The first draw of a generated level that plays and deals well (fewer deal tries than
    the hand-made levels get: there are many, and a bad draw only costs a redraw)."""
    retry = level_generator.REDRAW.get(number, 0)
    while True:
        layout = level_generator.draw_level(number, retry)
        if level_generator.plays_well(layout) and deal_problem(number, layout, tries=40) is None:
            return layout
        retry += 1


def generated_levels():
    """Levels 35 to 663, drawn in parallel; each draw depends on its number only."""
    numbers = range(level_generator.FIRST, level_generator.LAST + 1)
    with multiprocessing.Pool(8) as pool:
        return dict(zip(numbers, pool.map(first_sound_draw, numbers)))


def files_of(number):
    """The file names the loader may choose for a level: levels below 26 always read their "_1"
    file, levels 26 to 100 either file by the install's draw, later levels the plain one. Where
    both may be read they are the same."""
    if number < FIRST_PLAIN_FILE:
        return [f"lv{number}_1.json"]
    if number <= LAST_TWIN_FILE:
        return [f"lv{number}_1.json", f"lv{number}.json"]
    return [f"lv{number}.json"]


def write_level(number, text):
    for name in files_of(number):
        with open(os.path.join(DATA, "level", name), "w", newline="\n") as out:
            out.write(text + "\n")


def main():
    os.makedirs(os.path.join(DATA, "level"), exist_ok=True)
    for number, layout in LEVELS.items():
        problem = deal_problem(number, layout)
        if problem:
            sys.exit(problem)
        write_level(number, dump(document(number, layout)))
    # Generated levels are written compact: 629 of them, nobody edits them by hand.
    for number, layout in generated_levels().items():
        write_level(number, json.dumps(document(number, layout), separators=(",", ":")))


if __name__ == "__main__":
    main()
