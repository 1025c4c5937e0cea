#!/usr/bin/env python3
"""Makes some of the shipped levels creature and boss levels, by rewriting their Objective only
(the board stays as tools/level_generator.py made it).

In every stretch of 25 levels from level 21 on (21-45, 46-70, ...) one level becomes a creature
level (kind 2: its targets stay, a cow looks on) and one a boss level (kind 3: the old targets
become the boss's objectives, at most four; every other boss has none and is worn down by plain
candies instead, five hit points for each move of its budget). Levels 1 to 20 stay as they
are. A floor level (kind 4) or a level laid out by hand picked this way passes its turn to the
next generated common level. The boss strikes back every `wolfbout`-th move with chocolate and,
later on, locks; both grow along the map.

Both files of a level (lvN and the "_1" variant the loader may choose) are rewritten the same
way. Running the script again gives the same files (a boss worn down by candies keeps no
targets, and needs none to be written again). Check the result with
  python3 tools/check_levels.py $(python3 tools/make_boss_levels.py --list)

Run from anywhere, after tools/level_generator.py whenever that writes the set anew:
  python3 tools/make_boss_levels.py [--list]
"""

import argparse
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
LEVELS = os.path.join(HERE, "..", "data", "Data", "level")
FIRST, STRETCH, LAST = 21, 25, 663
CREATURE_AT, BOSS_AT = 4, 14  # places inside a stretch


def files(number):
    names = [f"lv{number}.json", f"lv{number}_1.json"]
    return [os.path.join(LEVELS, n) for n in names if os.path.exists(os.path.join(LEVELS, n))]


def objective(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)["Objective"]


def is_floor(number):
    return any(objective(p)["levelTpye"] == 4 for p in files(number))


def is_hand_made(number):
    """The generated files are one line each; a level laid out by hand is kept as it is."""
    for path in files(number):
        with open(path, encoding="utf-8") as f:
            if sum(1 for _ in f) > 1:
                return True
    return False


def pick(number, taken):
    while number <= LAST and (is_floor(number) or is_hand_made(number) or number in taken):
        number += 1
    return number if number <= LAST else None


def chosen():
    """[(level, kind, stretch index)] in level order."""
    out = []
    for k, start in enumerate(range(FIRST, LAST + 1, STRETCH)):
        taken = {n for n, _, _ in out}
        creature = pick(start + CREATURE_AT, taken)
        if creature is not None:
            out.append((creature, 2, k))
            taken.add(creature)
        boss = pick(start + BOSS_AT, taken)
        if boss is not None:
            out.append((boss, 3, k))
    return out


def targets_of(obj):
    """The level's targets as [(key, count)], whatever kind it is now."""
    if "wolftarget" in obj and obj["wolftarget"]:
        return list(obj["wolftarget"].items())
    if "target" in obj:
        return [item for entry in obj["target"] for item in entry.items()]
    return []


def boss_skills(k):
    if k >= 15:
        return {"CHO": 3, "Z": 2}
    if k >= 6:
        return {"CHO": 2, "Z": 1}
    return {"CHO": 2}


def rewrite(path, kind, k):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    # Only the Objective's text is replaced, so the rest of the file stays byte for byte.
    start = text.index("{", text.index('"Objective"'))
    old, end = json.JSONDecoder().raw_decode(text, start)
    targets = targets_of(old)
    new = {"levelTpye": kind, "imove": old["imove"]}
    if kind == 2:
        new["target"] = [{key: value} for key, value in targets]
    else:
        by_candies = k % 2 == 1
        new["wolfHp"] = 5 * old["imove"] if by_candies else 60 + 10 * k
        new["wolfbout"] = 5 if k < 8 else 4
        new["wolfskill"] = boss_skills(k)
        new["wolftarget"] = {} if by_candies else dict(targets[:4])
    new["RemainMoveChangeSkill"] = old.get("RemainMoveChangeSkill", {})
    with open(path, "w", encoding="utf-8") as f:
        f.write(text[:start] + json.dumps(new, ensure_ascii=False, separators=(",", ":")) +
                text[end:])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--list", action="store_true", help="print the chosen level numbers")
    args = parser.parse_args()
    levels = chosen()
    if args.list:
        print(" ".join(str(n) for n, _, _ in levels))
        return
    for number, kind, k in levels:
        for path in files(number):
            rewrite(path, kind, k)
    print(f"{sum(kind == 2 for _, kind, _ in levels)} creature and "
          f"{sum(kind == 3 for _, kind, _ in levels)} boss levels written")


if __name__ == "__main__":
    main()
