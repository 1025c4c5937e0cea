#!/usr/bin/env python3
"""Writes the balancing tables under data/Data/ in the game's table format.

Table format: line 0 is a free description of the columns, line 1 the header, every later line
a row. Fields are split at commas with no quoting, so no value may contain a comma. The reader
drops the last field of every line, so each line here ends in "," (an empty dummy field) and
the file ends with a line feed.

Run from the repository root: python3 tools/make_tables.py
The output is committed; edit this script, not the .txt files.
"""

import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "Data")

COLOURS = "ABCDEF"
COLOUR_NAMES = ["red", "yellow", "orange", "green", "blue", "purple"]
# Chocolate-wrapped candies match as their colour and count as chocolate.
CHO_WRAPPED = ["CHO_HONG", "CHO_HUANG", "CHO_CHENG", "CHO_LV", "CHO_LAN", "CHO_ZI"]


def write_table(name, description, columns, rows):
    """rows: list of (key, {column: value}); every column of the header must be given."""
    keys = set()
    lines = [description + ",", ",".join(["key"] + columns) + ","]
    for key, values in rows:
        if key in keys:
            sys.exit(f"{name}: duplicate key {key}")
        keys.add(key)
        missing = [c for c in columns if c not in values]
        extra = [c for c in values if c not in columns]
        if missing or extra:
            sys.exit(f"{name}: row {key}: missing {missing} extra {extra}")
        fields = [key] + [str(values[c]) for c in columns]
        for f in fields:
            if "," in f or "\n" in f or "\r" in f:
                sys.exit(f"{name}: row {key}: value {f!r} holds a separator")
        lines.append(",".join(fields) + ",")
    with open(os.path.join(ROOT, name + ".txt"), "w", newline="\n") as out:
        out.write("\n".join(lines) + "\n")
    return keys


# --- board-item catalogue -------------------------------------------------------------------

OBJ_COLUMNS = ["name", "type", "shape", "specialtype", "special", "bshadow", "sound", "iseffect",
               "nextlevel", "remove", "downremove", "removebyskill", "removebyeffect", "effectsub",
               "effectround", "hintRemove", "function", "iscanmovedown", "move", "downmove",
               "shuffle"]


def obj(name, type_, shape=1, specialtype="", special="N", bshadow="Y", sound="", iseffect="N",
        nextlevel="", remove="N", downremove="Y", removebyskill="Y", removebyeffect="N",
        effectsub="N", effectround="N", hintRemove="N", function="0", iscanmovedown="Y", move="Y",
        downmove="Y", shuffle="N"):
    return dict(name=name, type=type_, shape=shape, specialtype=specialtype, special=special,
                bshadow=bshadow, sound=sound, iseffect=iseffect, nextlevel=nextlevel,
                remove=remove, downremove=downremove, removebyskill=removebyskill,
                removebyeffect=removebyeffect, effectsub=effectsub, effectround=effectround,
                hintRemove=hintRemove, function=function, iscanmovedown=iscanmovedown, move=move,
                downmove=downmove, shuffle=shuffle)


def candy(name, type_, specialtype=""):
    # A matchable candy: its removal hits the blocker under it and the things next to it.
    return obj(name, type_, specialtype=specialtype, iseffect="Y", remove="Y", effectsub="Y",
               effectround="Y", shuffle="Y")


def contraption(name, type_, specialtype, shape=1, sound="", hint="N", hit="Y"):
    # Machines stand still, are never matched and react to the matches next to them.
    return obj(name, type_, shape=shape, specialtype=specialtype, bshadow="N", sound=sound,
               removebyskill=hit, removebyeffect=hit, hintRemove=hint, iscanmovedown="N",
               move="N", downmove="N")


def game_obj():
    rows = []
    for i, c in enumerate(COLOURS):
        rows.append((c, candy(COLOUR_NAMES[i] + "_candy", i + 1)))
    for i, c in enumerate(COLOURS):
        rows.append((c + "_B", candy(COLOUR_NAMES[i] + "_changing", 47 + i, "300")))
    for i, k in enumerate(CHO_WRAPPED):
        rows.append((k, dict(candy(COLOUR_NAMES[i] + "_wrapped_chocolate", 29 + i),
                             sound="chocolate_remove", hintRemove="Y")))
    rows.append(("G", obj("colour_bomb", 100, specialtype="100", remove="Y",
                          sound="skill_c_match")))
    rows.append(("DG", obj("cake", 8, specialtype="1", special="Y", sound="cake_1",
                           removebyskill="N")))
    rows.append(("CHO", contraption("chocolate", 9, "", sound="chocolate_remove", hint="Y")))
    rows.append(("CHO2", dict(contraption("chocolate_double", 10, "", sound="chocolate_remove",
                                          hint="Y"), nextlevel="CHO")))
    rows.append(("GD", contraption("jelly", 44, "203", sound="jelly_remove", hint="Y")))
    rows.append(("GD2", dict(contraption("jelly_double", 53, "203", sound="jelly_remove",
                                         hint="Y"), nextlevel="GD")))
    rows.append(("GDFSQ", contraption("jelly_machine", 45, "204", hit="N")))
    rows.append(("FM", contraption("colour_collector", 41, "200", shape=4)))
    rows.append(("FSQ", contraption("colour_launcher", 43, "202")))
    for i in range(3):
        rows.append((f"JNFSQ{i + 1}", contraption(f"special_launcher_{i + 1}", 55 + i, "208")))
    rows.append(("QP", contraption("clear_wheel", 46, "205", shape=4)))
    for i, c in enumerate(COLOURS):
        # Colour-locked: only a match of its own colour next to it opens it.
        rows.append((f"CL_{c}", contraption(COLOUR_NAMES[i] + "_colour_lock", 13 + i, "",
                                            sound="lock_break", hint="Y")))
    # Effects remove a stone, and a sweep that does stops after it.
    rows.append(("STONE", dict(contraption("stone", 7, "400"), special="N")))
    for i in range(1, 11):
        rows.append((f"bgs{i}", dict(contraption(f"chain_segment_{i}", 11, "", hit="N"),
                                     bshadow="N")))
    # Objective credits of the colour collector: never on the board, only named by targets.
    for i, c in enumerate(COLOURS):
        rows.append((c + "F", obj(COLOUR_NAMES[i] + "_collected", i + 1, bshadow="N",
                                  removebyskill="N", iscanmovedown="N", move="N", downmove="N")))
    return write_table(
        "GameObj",
        "piece layer catalogue: type colour 1-6 or kind number; shape cells; specialtype "
        "behaviour code; flags Y/N; nextlevel key it turns into; sound clip key",
        OBJ_COLUMNS, rows)


TOP_COLUMNS = ["name", "type", "resType", "iseffect", "isground", "sound", "ismovedown",
               "downmove", "downremove", "shuffle"]


def top(name, type_, iseffect, isground, sound, moves, downremove, shuffle):
    flag = "Y" if moves else "N"
    return dict(name=name, type=type_, resType=type_, iseffect=iseffect, isground=isground,
                sound=sound, ismovedown=flag, downmove=flag, downremove=downremove,
                shuffle=shuffle)


def game_top():
    rows = [
        ("T", top("flea", 1, "Y", "Y", "flea_remove", False, "Y", "Y")),
        ("T2", top("big_flea", 2, "Y", "Y", "flea_remove", False, "Y", "Y")),
        ("X1", top("crate", 3, "Y", "Y", "obstacle_woodbox", False, "N", "Y")),
        ("X2", top("crate_double", 4, "Y", "Y", "obstacle_woodbox", False, "N", "Y")),
        ("I", top("door_entrance", 5, "N", "N", "", True, "Y", "N")),
        ("O", top("door_exit", 6, "N", "N", "", True, "Y", "N")),
        ("S", top("cake_plate", 7, "N", "N", "", True, "Y", "N")),
        ("Z", top("lock", 8, "Y", "N", "lock_break", False, "N", "Y")),
    ]
    for i, k in enumerate(["SZ", "SZ1", "SZ2", "SZ3", "SZ4", "SZB"]):
        rows.append((k, top("wall" if k == "SZ" else "wall_" + k[2:].lower(), 9 + i, "N", "N",
                            "", True, "Y", "N")))
    rows += [
        ("topQ", top("chain_start", 15, "N", "N", "", False, "Y", "Y")),
        ("topZ", top("chain_end", 16, "N", "N", "", False, "Y", "Y")),
    ]
    for i in range(1, 4):
        rows.append((f"bgdj{i}", top(f"chain_lock_{i}", 16 + i, "Y", "Y", "lock_break", False,
                                     "N", "Y")))
    return write_table(
        "GameTop",
        "cover layer catalogue: type picture number; iseffect own-cell hit; isground "
        "neighbour hit; downmove/ismovedown piece under it may move; downremove piece goes with "
        "the hit; shuffle piece keeps its place",
        TOP_COLUMNS, rows)


BARRIER_COLUMNS = ["name", "type", "resType", "iseffect", "nextlevel", "sound", "function",
                   "gather"]


def game_barrier():
    def b(name, type_, iseffect, nextlevel, sound, gather):
        return dict(name=name, type=type_, resType=type_, iseffect=iseffect, nextlevel=nextlevel,
                    sound=sound, function="0", gather=gather)

    rows = [
        ("PDB", b("floor_tile", 1, "N", "", "", "N")),
        ("CO1", b("cookie", 2, "Y", "", "cookie_break", "Y")),
        ("CO2", b("cookie_double", 3, "Y", "CO1", "cookie_break", "Y")),
        ("CO3", b("cookie_triple", 4, "Y", "CO2", "cookie_break", "Y")),
        ("SAND", b("sand", 5, "Y", "", "sand_break", "N")),
    ]
    return write_table(
        "GameBarrier",
        "blocker layer catalogue: type picture number; iseffect reacts to the removal above "
        "it; nextlevel key it becomes when hit (empty: removed); gather counts as its last layer",
        BARRIER_COLUMNS, rows)


def ice():
    def i(name, res, shape, direction):
        return dict(name=name, type=1, resType=res, shape=shape, direction=direction)

    rows = [
        ("IC2V", i("ice_cream_tall", 1, 2, 1)),
        ("IC2H", i("ice_cream_wide", 2, 2, 2)),
        ("IC4", i("ice_cream_square", 3, 4, 1)),
        ("IC6V", i("ice_cream_6_tall", 4, 6, 1)),
        ("IC6H", i("ice_cream_6_wide", 5, 6, 2)),
        ("IC8V", i("ice_cream_8_tall", 6, 8, 1)),
        ("IC8H", i("ice_cream_8_wide", 7, 8, 2)),
        ("IC12", i("ice_cream_12", 12, 12, 2)),
    ]
    return write_table(
        "Ice",
        "multi-cell pieces under blockers: resType picture number; shape cell count (2 4 6 8 "
        "12); direction 1 tall or other wide",
        ["name", "type", "resType", "shape", "direction"], rows)


def game_sub():
    # Column order is fixed (the code indexes these columns by position), and so is the order
    # of the five rows.
    def s(name, res, isnull, ismovedown):
        return dict(name=name, resType=res, iseffect="N", nextlevel="", isnull=isnull,
                    ismovedown=ismovedown, function="0", specialtype="", special="N",
                    specialfly="N")

    rows = [
        ("X", s("cell", 1, "N", "Y")),
        ("W", s("sticky_cell", 2, "N", "N")),
        ("E", s("edge_no_cell", 0, "Y", "N")),
        ("N", s("no_cell", 0, "Y", "N")),
        ("K", s("empty_start_cell", 1, "N", "Y")),
    ]
    return write_table(
        "GameSub",
        "floor kinds: isnull Y means no cell at all; ismovedown pieces may leave downward; "
        "K starts without a piece",
        ["name", "resType", "iseffect", "nextlevel", "isnull", "ismovedown", "function",
         "specialtype", "special", "specialfly"], rows)


def game_transfer():
    def t(name, type_, res, function):
        return dict(name=name, type=type_, resType=res, function=function)

    rows = [(k, t("chute_" + d, 1, 1, "1")) for k, d in
            [("JU", "up"), ("JD", "down"), ("JL", "left"), ("JR", "right")]]
    corners = ["CDL", "CDR", "CUL", "CUR", "CDL2", "CDR2", "CUL2", "CUR2"]
    rows += [(k, t("belt_corner_" + k.lower(), 2, 2 if k.endswith("2") else 1, "2"))
             for k in corners]
    rows += [(k, t("belt_straight_" + k.lower(), 3, 3, "2"))
             for k in ["LHLR", "LHRL", "LVUD", "LVDU"]]
    return write_table(
        "GameTransfer",
        "transfer layer: function 1 chute cell or 2 belt cell; type and resType pick the picture",
        ["name", "type", "resType", "function"], rows)


# --- tutorial refill scripts ----------------------------------------------------------------

# Scripted refill colours per board column (row k feeds column k-1); see tools/make_levels.py
# for the boards they belong to.
TUTORIAL_REFILL = {
    1: ["B|D|A|B", "D|A|B|E", "B|B|D|A", "A|E|B|D", "E|B|A|A", "D|A|E|B", "B|E|D|A",
        "A|D|B|E", "E|A|D|B"],
    2: ["D|B|A|C", "A|C|D|B", "C|A|B|D", "B|D|C|A", "D|C|A|B", "A|B|C|D", "D|A|B|C",
        "B|D|C|A", "C|D|A|B"],
}


def tutorial_tables():
    for level, cols in TUTORIAL_REFILL.items():
        rows = [(str(k + 1), {"col": c}) for k, c in enumerate(cols)]
        for name in (f"Level{level}", f"Level{level}_1"):
            write_table(name, f"tutorial refill of level {level}: row k = colours falling into "
                        "board column k-1 in order (| separated)", ["col"], rows)


# --- map, rewards and the rest ------------------------------------------------------------

MAX_LEVEL = 663


def level_select(level_kinds):
    # Every map button reads its row, so all 663 levels (and the "_1" variants of 1..100) have
    # one. Shipped levels take their objective from tools/make_levels.py.
    rows = []
    pattern = [(1, 40), (1, 60), (3, 4), (1, 80), (4, 12), (2, 20), (5, 15), (6, 0), (7, 10),
               (9, 2)]
    for variant in ("", "_1"):
        for lv in range(1, MAX_LEVEL + 1):
            if variant and lv > 100:
                break
            kind, number = level_kinds.get(lv, pattern[lv % len(pattern)])
            rows.append((f"{lv}{variant}", {"type": kind, "iNumber": number}))
    write_table("levelSelect",
                "objective kind per level (Level_Type_ text and map button) and its number",
                ["type", "iNumber"], rows)


def map_btn_conf():
    # 13 buttons on each of the four tile pictures, winding up the picture from the bottom.
    xs = [360, 520, 600, 470, 300, 150, 220, 400, 570, 540, 360, 180, 260]
    rows = []
    for pic in range(4):
        for i in range(13):
            x = xs[(i + pic * 3) % 13]
            y = 1210 - i * 92
            rows.append((str(pic * 13 + i + 1), {"x": x, "y": y}))
    write_table("MapBtnConf", "level button positions in a 720x1280 tile picture (y from top)",
                ["x", "y"], rows)


def rewards():
    # Reward item ids: 1 spoon 2 shuffle 3 brush 4 dropper 5 cream 6 gold 7 lives
    # 8 infinite lives (half-hours) 9-11 pre-level boosters.
    write_table("zhuanpan", "wheel prizes: icon reward id, inumber amount, imaxN weight at draw N",
                ["icon", "inumber", "imax0", "imax1", "imax2", "imax3", "imax4"], [
                    ("1", dict(icon=6, inumber=20, imax0=30, imax1=25, imax2=20, imax3=20,
                               imax4=20)),
                    ("2", dict(icon=1, inumber=1, imax0=15, imax1=15, imax2=15, imax3=15,
                               imax4=15)),
                    ("3", dict(icon=6, inumber=50, imax0=10, imax1=15, imax2=15, imax3=15,
                               imax4=15)),
                    ("4", dict(icon=2, inumber=1, imax0=15, imax1=15, imax2=15, imax3=15,
                               imax4=15)),
                    ("5", dict(icon=7, inumber=1, imax0=15, imax1=12, imax2=12, imax3=10,
                               imax4=10)),
                    ("6", dict(icon=3, inumber=1, imax0=8, imax1=10, imax2=10, imax3=10,
                               imax4=10)),
                    ("7", dict(icon=8, inumber=1, imax0=5, imax1=5, imax2=8, imax3=10,
                               imax4=10)),
                    ("8", dict(icon=6, inumber=200, imax0=2, imax1=3, imax2=5, imax3=5,
                               imax4=5)),
                ])
    write_table("zhuanpanMoney", "wheel draw cost by the day's draw counter: Type 0 free "
                "1 video 2 gold; money gold price", ["Type", "money"],
                [("0", dict(Type=0, money=0)), ("1", dict(Type=1, money=0)),
                 ("2", dict(Type=2, money=20)), ("3", dict(Type=2, money=40)),
                 ("4", dict(Type=2, money=60))])
    sign = [("6", "20"), ("1", "1"), ("6", "40"), ("2", "1"), ("3", "1"), ("6", "80"),
            ("6|4|8", "150|1|2")]
    write_table("Sign", "seven-day sign-in: icon reward id, inumber1 amount (day 7: three of "
                "each | separated)", ["icon", "inumber1"],
                [(str(i + 1), dict(icon=a, inumber1=b)) for i, (a, b) in enumerate(sign)])
    sign_china = [("6", "30"), ("1", "1"), ("6", "50"), ("2", "1"), ("7", "2"), ("6", "100"),
                  ("6|3|8", "200|1|2")]
    write_table("Signchina", "seven-day sign-in of the China build: icon reward id, inumber1 "
                "amount (day 7: three of each | separated)", ["icon", "inumber1"],
                [(str(i + 1), dict(icon=a, inumber1=b)) for i, (a, b) in enumerate(sign_china)])
    award = [(6, 10, 300), (1, 1, 300), (6, 15, 600), (2, 1, 600), (7, 1, 900), (6, 25, 900),
             (3, 1, 1200), (4, 1, 1800), (6, 50, 3600)]
    write_table("AwardCatalogue", "video gifts in order: icon reward id, inumber1 amount, "
                "spaceTime seconds until the next gift", ["icon", "inumber1", "spaceTime"],
                [(str(i + 1), dict(icon=a, inumber1=b, spaceTime=c))
                 for i, (a, b, c) in enumerate(award)])
    challenges = [
        ("pass", 1, "6", "20"), ("pass", 3, "6|1", "40|1"), ("pass3", 1, "6", "30"),
        ("start", 6, "6|2", "30|1"), ("usegb", 1, "1", "1"), ("killhong", 60, "6", "20"),
        ("killhuang", 60, "6", "20"), ("killlv", 60, "6", "20"), ("killhong", 150, "6|3", "40|1"),
        ("killhuang", 150, "6|4", "40|1"), ("killlv", 150, "6|5", "40|1"),
        ("killqkl", 20, "6", "30"), ("killbg", 15, "6", "30"), ("killxg", 3, "6|2", "30|1"),
        ("killtz", 10, "6", "30"), ("skill", 10, "6", "25"), ("skill", 30, "6|1|2", "50|1|1"),
        ("createcai", 2, "6|3", "40|1"), ("usecai", 3, "6|4", "40|1"),
        ("useskill", 2, "6|7", "30|1"),
    ]
    write_table("Challenge", "daily challenges: titlekey counter, number target, title language "
                "key, reward1 ids and reward2 amounts (| separated), icon picture, lv unused",
                ["titlekey", "number", "title", "reward1", "reward2", "icon", "lv"],
                [(str(i + 1), dict(titlekey=t, number=n, title=f"Challenge_Title_{t}",
                                   reward1=r1, reward2=r2, icon=f"challenge_{t}", lv=1))
                 for i, (t, n, r1, r2) in enumerate(challenges)])
    write_table("WinStartReward", "gold paid for each star earned on a level for the first time",
                ["star", "icon", "inumber"],
                [(str(s), dict(star=s, icon=6, inumber=1)) for s in (1, 2, 3)])
    write_table("TreasureBox", "map treasure box prizes: icon reward id, inumber amount, weight "
                "draw weight, spaceTime seconds until the box opens again",
                ["icon", "inumber", "weight", "spaceTime"],
                [("1", dict(icon=6, inumber=10, weight=40, spaceTime=7200)),
                 ("2", dict(icon=1, inumber=1, weight=20, spaceTime=7200)),
                 ("3", dict(icon=2, inumber=1, weight=20, spaceTime=7200)),
                 ("4", dict(icon=7, inumber=1, weight=15, spaceTime=7200)),
                 ("5", dict(icon=6, inumber=50, weight=5, spaceTime=7200))])
    write_table("BuyDaoJuGoogle", "shop item offers: btype 0 not for gold; iCount amount; iconid "
                "reward id; price and gold (first offer of the day) in gold; bname/intro "
                "language keys", ["btype", "iCount", "iconid", "price", "gold", "bname", "intro"],
                [(str(i + 1), dict(btype=bt, iCount=n, iconid=ic, price=p, gold=g,
                                   bname=f"Shop_Name_{ic}", intro=f"Shop_Intro_{ic}"))
                 for i, (bt, n, ic, p, g) in enumerate(
                     [(1, 3, 1, 60, 45), (1, 3, 2, 30, 20), (1, 3, 3, 90, 70), (1, 3, 4, 150, 120),
                      (1, 3, 5, 130, 100), (1, 2, 9, 50, 35), (1, 2, 10, 50, 35),
                      (0, 1, 8, 0, 0)])])


def skill():
    boosters = [
        # key, Put_SkillType, lock flag, reward id, unlocked after level, price for three
        ("skill_spoon", 1, 1, 1, 3, 60), ("skill_dropper", 2, 2, 4, 11, 150),
        ("skill_brush", 3, 3, 3, 8, 90), ("skill_xipai", 4, 4, 2, 5, 30),
        ("skill_cream", 5, 5, 5, 14, 130), ("skill_play1", 6, 9, 9, 7, 50),
        ("skill_play2", 7, 10, 10, 13, 50), ("skill_play3", 8, 11, 11, 17, 120),
    ]
    write_table("skill", "boosters: skillkey profile key, puttype kind number, lockflag "
                "DB_SkillOpen_ number, icon reward id, openlevel level that unlocks it, price "
                "gold for three, name/intro language keys",
                ["skillkey", "puttype", "lockflag", "icon", "openlevel", "price", "name",
                 "intro"],
                [(str(p), dict(skillkey=k, puttype=p, lockflag=f, icon=i, openlevel=o, price=pr,
                               name=f"SKILLNAME{f}", intro=f"SKILLBUYREMARK{f}"))
                 for k, p, f, i, o, pr in boosters])


def guides_and_services():
    write_table("GameGuide", "hint panel per level: Number layout index, Animation clip names, "
                "Explain language keys, ATime seconds (| separated, one per page)",
                ["Number", "Animation", "Explain", "ATime"],
                [("3", dict(Number=0, Animation="striped_make|striped_fire",
                            Explain="Hint_Explain_3_1|Hint_Explain_3_2", ATime="2.5|2.5")),
                 ("5", dict(Number=1, Animation="wrapped_make|wrapped_fire",
                            Explain="Hint_Explain_5_1|Hint_Explain_5_2", ATime="2.5|2.5")),
                 ("7", dict(Number=2, Animation="colourbomb_make|colourbomb_fire",
                            Explain="Hint_Explain_7_1|Hint_Explain_7_2", ATime="3|3"))])
    write_table("GamePush", "local reminders: hour and minute of the day, title and text "
                "language keys, days after the last visit",
                ["hour", "minute", "title", "text", "days"],
                [("1", dict(hour=12, minute=0, title="Push_Title_1", text="Push_Text_1", days=1)),
                 ("2", dict(hour=19, minute=30, title="Push_Title_2", text="Push_Text_2",
                            days=1)),
                 ("3", dict(hour=19, minute=0, title="Push_Title_3", text="Push_Text_3",
                            days=3)),
                 ("4", dict(hour=18, minute=0, title="Push_Title_4", text="Push_Text_4",
                            days=7))])
    write_table("GameActivity", "timed events: open flag Y/N, start and end day yyyyMMdd, "
                "title language key, icon reward id and amount",
                ["open", "startday", "endday", "title", "icon", "inumber"],
                [("1", dict(open="N", startday=20250101, endday=20250107,
                            title="Activity_Title_1", icon=6, inumber=100)),
                 ("2", dict(open="N", startday=20251220, endday=20251231,
                            title="Activity_Title_2", icon=8, inumber=4))])


if __name__ == "__main__":
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    from make_levels import LEVEL_KINDS  # noqa: E402  (the level objectives live there)

    os.makedirs(ROOT, exist_ok=True)
    shared = {}
    for table, keys in (("GameObj", game_obj()), ("GameBarrier", game_barrier()),
                        ("Ice", ice()), ("GameTop", game_top())):
        for k in keys:
            if k in shared:
                sys.exit(f"key {k} is in both {shared[k]} and {table}")
            shared[k] = table
    game_sub()
    game_transfer()
    tutorial_tables()
    level_select(LEVEL_KINDS)
    map_btn_conf()
    rewards()
    skill()
    guides_and_services()
