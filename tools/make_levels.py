#!/usr/bin/env python3
"""Writes the level files, the two tutorial scripts, and checks that the levels deal.

Outputs (run from anywhere; the output is committed, edit this script instead):
  data/Data/level/lv1_1.json .. lv20_1.json   level documents
  data/Data/guide/lv1.json, lv2.json          tutorial scripts of levels 1 and 2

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

Floor levels (kind=4) are won by covering every cell with tiles; their one objective "PDB"
counts the cells still open (no tile, no launcher).

Every level is checked the way the game deals it: cells are planned bottom row first, each
random cell avoiding a line of three with what was planned before it; a deal must never fail
and must leave at least one swap that makes a line.
"""

import json
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "..", "data", "Data")

SKILL_IDS = {"h": "1", "v": "2", "w": "3", "t": "4", "c": "7"}

LEVELS = {
    1: dict(moves=20, colours="ABDE", targets=[{"B": 10}], stars=(800, 2000, 3500), guide=True,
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
            guide=True, board=[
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
}

FLOOR_LEVEL = 4
LAUNCHERS = "LQ"


def floor_open(layout):
    """The cells a floor level must still cover at the start: no tile and no launcher."""
    return sum(ch not in "#PLQ" for line in layout["board"] for ch in line)


def targets(layout):
    if layout.get("kind") == FLOOR_LEVEL:
        return [{"PDB": floor_open(layout)}]
    return layout["targets"]


# Objective kind and number of the level-select table ("Level_Type_1": collect %s candies,
# "Level_Type_6": cover the whole floor).
LEVEL_KINDS = {lv: (6, 0) if s.get("kind") == FLOOR_LEVEL else
               (1, sum(v for t in s["targets"] for v in t.values()))
               for lv, s in LEVELS.items()}

# Tutorial: the guided swap of each tutorial level (the two cells marked 2; the other cells of
# the line it makes are marked 1). Rows and columns count from the top-left of the picture.
GUIDES = {1: ((3, 2), (2, 2)), 2: ((4, 4), (4, 5))}


def cell_strings(layout):
    """The six layers of a level, top row first, as the editor writes them."""
    layers = {k: [] for k in ("ice", "transfer", "sub", "barrier", "obj", "top")}
    for line in layout["board"]:
        rows = {k: [] for k in layers}
        for ch in line:
            floor = {"#": "N", "k": "K"}.get(ch, "X")
            if ch in "ABCDEF":
                piece = f"{ch}#@#0#@#"
            elif ch in LAUNCHERS:
                piece = "FSQ#@#0#@#"
            elif ch in SKILL_IDS:
                piece = f"{layout['special']}#{SKILL_IDS[ch]}#0#@#"
            elif ch == "g":
                piece = "@#@#0#G#"
            else:
                piece = "@#@#0#@#"
            rows["ice"].append("X#0#N#")
            rows["transfer"].append("N#0#")
            rows["sub"].append(f"{floor}#@#0#@#")
            rows["barrier"].append("PDB#0#" if ch in "PQ" else "N#0#")
            rows["obj"].append(piece)
            rows["top"].append("@#0#0#")
        for k in layers:
            layers[k].append(rows[k])
    return layers


def document(number, layout):
    height = len(layout["board"])
    width = len(layout["board"][0])
    if any(len(r) != width for r in layout["board"]):
        sys.exit(f"level {number}: ragged board")
    layers = cell_strings(layout)
    return {
        "name": number,
        "isOpenGuide": "1" if layout.get("guide") else "0",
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
    fixed = [[pic[r][c] if pic[r][c] in "ABCDEF" else
              (layout["special"] if pic[r][c] in SKILL_IDS else
               ("FSQ" if pic[r][c] in LAUNCHERS else None)) for c in range(w)]
             for r in range(h)]

    def key(r, c):
        if r < 0 or c < 0 or r >= h or c >= w:
            return "ERROR"
        return plan[r][c] if plan[r][c] is not None else (fixed[r][c] or "@")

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
    return plan


def lines(plan):
    h, w = len(plan), len(plan[0])
    found = []
    for r in range(h):
        for c in range(w):
            k = plan[r][c]
            if k is None or k in ("G", "FSQ"):
                continue
            if c + 2 < w and plan[r][c + 1] == k and plan[r][c + 2] == k:
                found.append((r, c, "row"))
            if r + 2 < h and plan[r + 1][c] == k and plan[r + 2][c] == k:
                found.append((r, c, "col"))
    return found


def moves(plan):
    h, w = len(plan), len(plan[0])
    result = []
    for r in range(h):
        for c in range(w):
            for dr, dc in ((0, 1), (1, 0)):
                r2, c2 = r + dr, c + dc
                if r2 >= h or c2 >= w or plan[r][c] is None or plan[r2][c2] is None:
                    continue
                if "FSQ" in (plan[r][c], plan[r2][c2]):
                    continue
                if "G" in (plan[r][c], plan[r2][c2]):
                    result.append(((r, c), (r2, c2)))
                    continue
                plan[r][c], plan[r2][c2] = plan[r2][c2], plan[r][c]
                if lines(plan):
                    result.append(((r, c), (r2, c2)))
                plan[r][c], plan[r2][c2] = plan[r2][c2], plan[r][c]
    return result


def check_level(number, layout, tries=300):
    rng = random.Random(number)
    failed = 0
    for _ in range(tries):
        plan = plan_deal(layout, rng)
        if plan is None or not moves(plan):
            failed += 1
            continue
        found = lines(plan)
        if found:
            sys.exit(f"level {number}: the deal makes a ready line at {found[0]}")
    if failed * 10 > tries:
        sys.exit(f"level {number}: {failed} of {tries} deals fail")
    return failed


def guide_marks(number, layout, swap):
    """Cell marks of the guided swap, top row first; exits when the swap makes no line."""
    plan = plan_deal(layout, random.Random(0))
    h, w = len(plan), len(plan[0])
    (a, b) = [(h - 1 - r, c) for r, c in swap]
    if (a, b) not in moves(plan) and (b, a) not in moves(plan):
        sys.exit(f"level {number}: the guided swap makes no line")
    plan[a[0]][a[1]], plan[b[0]][b[1]] = plan[b[0]][b[1]], plan[a[0]][a[1]]
    marks = [["0"] * w for _ in range(h)]
    for r, c, way in lines(plan):
        k = plan[r][c]
        dr, dc = (0, 1) if way == "row" else (1, 0)
        while 0 <= r < h and 0 <= c < w and plan[r][c] == k:
            marks[h - 1 - r][c] = "1"
            r, c = r + dr, c + dc
    for r, c in swap:
        marks[r][c] = "2"
    return marks


def guide_script(number, marks):
    n = number
    steps = {
        "Setp1": dict(BtnText="", sText=f"Guide_{n}_1", sTextPosX=0, sTextPosY=-380,
                      SpecialUI="", isguideCandyContr=1, guideCandy=marks),
        "Setp2": dict(BtnText="Guide_Next", sText=f"Guide_{n}_2", sTextPosX=0, sTextPosY=-200,
                      SpecialUI="TASK", isguideCandyContr=0),
        "Setp3": dict(BtnText="Guide_Next", sText=f"Guide_{n}_3", sTextPosX=0, sTextPosY=-200,
                      SpecialUI="TASKCOUNT", isguideCandyContr=0),
        "Setp4": dict(BtnText="Guide_Next", sText=f"Guide_{n}_4", sTextPosX=0, sTextPosY=0,
                      SpecialUI="END", isguideCandyContr=0),
    }
    return {"guideListCount": len(steps), "guideList": steps}


def main():
    os.makedirs(os.path.join(DATA, "level"), exist_ok=True)
    os.makedirs(os.path.join(DATA, "guide"), exist_ok=True)
    for number, layout in LEVELS.items():
        failed = check_level(number, layout)
        with open(os.path.join(DATA, "level", f"lv{number}_1.json"), "w", newline="\n") as out:
            out.write(dump(document(number, layout)) + "\n")
        print(f"lv{number}_1: {len(layout['board'][0])}x{len(layout['board'])}, "
              f"{failed} of 300 deals retried")
    for number, swap in GUIDES.items():
        marks = guide_marks(number, LEVELS[number], swap)
        with open(os.path.join(DATA, "guide", f"lv{number}.json"), "w", newline="\n") as out:
            out.write(dump(guide_script(number, marks)) + "\n")


if __name__ == "__main__":
    main()
