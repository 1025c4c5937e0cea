#!/usr/bin/env python3
"""Shakes `bonbon sim` with shipped, generated and malformed levels and prints what falls out.

usage: tools/fuzz_sim.py BONBON [--ref OTHER_BONBON] [--jobs N] [--seeds N] [--gen N]
                         [--only shipped,gen,bad] [--limit N] [--levels GLOB]

Run from the repository root, best with a sanitizer build (BONBON_SANITIZE=ON) as BONBON and a
release build as --ref. Each shipped level (or --limit of them) is played with each of --seeds
seeds: first-found moves read off the printed board, random drags (refused ones included),
boosters at random cells and the shuffle, --pre lists, --profile to a fresh file with --continue.
Generated small levels use every layer kind and odd shapes (holes, one-cell columns, 1 x N, N x 1,
sides up to 20); malformed files are cut, retyped and garbled copies of shipped ones.

A finding is one line, with the arguments that reproduce it: a sanitizer report, a crash or a
timeout, status 3 (no rest), two runs (or the two binaries) printing different output, an error
that is not one line, a malformed file accepted, counters inconsistent with each other (result,
moves, objectives, stars, a falling score) and, on boards of plain candies, a swap accepted that
makes no line or refused that does. The search is seeded: a rerun plays the same games.
"""
import argparse
import concurrent.futures as cf
import glob
import json
import os
import random
import shlex
import subprocess
import tempfile

DIRS = {"Up": (1, 0), "Down": (-1, 0), "Left": (0, -1), "Right": (0, 1)}
COLOURS = "ABCDEF"
BOOSTERS = ["skill_spoon", "skill_dropper", "skill_brush", "skill_cream"]
TMP = tempfile.mkdtemp(prefix="fuzzsim-")


def run(binary, args, timeout):
    try:
        p = subprocess.run([binary, "sim"] + args, capture_output=True, timeout=timeout,
                           env=dict(os.environ, ASAN_OPTIONS="detect_leaks=1:abort_on_error=0",
                                    UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"))
        return p.returncode, p.stdout.decode("utf-8", "replace"), p.stderr.decode("utf-8", "replace")
    except subprocess.TimeoutExpired:
        return "timeout", "", ""


def grid(board):
    """Rows bottom first: grid[r][c] = token."""
    return [row.split(" ") for row in reversed(board)]


def colour(tok):
    key = tok.split("/")[0]
    return key if key in COLOURS else None


def line_at(g, r, c):
    col = colour(g[r][c])
    if col is None:
        return False
    h, w = len(g), len(g[0])
    def run_len(dr, dc):
        n, rr, cc = 0, r + dr, c + dc
        while 0 <= rr < h and 0 <= cc < w and colour(g[rr][cc]) == col:
            n, rr, cc = n + 1, rr + dr, cc + dc
        return n
    return run_len(0, 1) + run_len(0, -1) >= 2 or run_len(1, 0) + run_len(-1, 0) >= 2


def legal_swaps(board):
    g = grid(board)
    h, w = len(g), len(g[0])
    out = []
    for r in range(h):
        for c in range(w):
            for d, (dr, dc) in (("Up", DIRS["Up"]), ("Right", DIRS["Right"])):
                r2, c2 = r + dr, c + dc
                if r2 >= h or c2 >= w:
                    continue
                a, b = g[r][c], g[r2][c2]
                if colour(a) is None or colour(b) is None:
                    continue
                g[r][c], g[r2][c2] = b, a
                ok = line_at(g, r, c) or line_at(g, r2, c2)
                g[r][c], g[r2][c2] = a, b
                if ok:
                    out.append(f"{r},{c},{d}")
    return out


def plain_verdict(board, move):
    """True/False when the swap is surely legal/illegal on a board of plain pieces, else None."""
    g = grid(board)
    h, w = len(g), len(g[0])
    r, c, d = move.split(",")
    r, c = int(r), int(c)
    dr, dc = DIRS[d]
    r2, c2 = r + dr, c + dc
    if not (0 <= r2 < h and 0 <= c2 < w):
        return False
    if any(t not in ("#", ".") and colour(t) is None for row in g for t in row):
        return None  # other kinds of piece: no verdict
    if "/" in g[r][c] or "/" in g[r2][c2]:
        return None  # special + special combinations
    if colour(g[r][c]) is None or colour(g[r2][c2]) is None:
        return False
    a, b = g[r][c], g[r2][c2]
    g[r][c], g[r2][c2] = b, a
    return line_at(g, r, c) or line_at(g, r2, c2)


class Finding(Exception):
    pass


def check_output(args, code, out, err, doc=None):
    if code == "timeout":
        raise Finding("timeout")
    if "Sanitizer" in err or "runtime error:" in err or "LeakSanitizer" in err:
        raise Finding("sanitizer: " + next(l for l in err.splitlines()
                                           if "Sanitizer" in l or "runtime error" in l))
    if code not in (0, 2, 4):
        raise Finding(f"status {code}: {err.strip()[:300]}")
    if code != 0:
        lines = err.strip("\n").split("\n")
        if out or len([l for l in lines if l.startswith("bonbon sim:")]) != 1:
            raise Finding(f"status {code} error not one line: {err[:300]!r}")
        return None
    res = json.loads(out)
    if doc is not None:
        consistency(doc, res, args)
    return res


def consistency(doc, res, args):
    obj = doc["Objective"]
    if obj.get("levelTpye") == 3:
        return
    # moves: budget + extra moves - accepted swaps; a won level may spend the rest
    if res["moves_left"] < 0 or res["refused"] < 0:
        raise Finding(f"negative counters {res['moves_left']} {res['refused']}")
    opens = [o for o in res["objectives"] if o["remaining"] > 0]
    for o in res["objectives"]:
        if obj.get("levelTpye") == 1 and o["key"] not in ("GD", "GD2") and not (
                0 <= o["remaining"] <= o["target"]):
            raise Finding(f"objective out of range {o}")
    if res["result"] == "won" and opens:
        raise Finding(f"won with open objectives {opens}")
    if res["result"] == "lost" and not opens:
        raise Finding("lost with every objective met")
    # A board with no move that no shuffle can help loses with moves left; one with a move may not.
    if res["result"] == "lost" and res["moves_left"] > 0 and legal_swaps(res["board"]) and all(
            set(row.split(" ")) <= {".", "#"} for row in res["top"]):
        raise Finding(f"lost with {res['moves_left']} moves left and a move on the board")
    if res["result"] == "playing" and (not opens and res["objectives"]):
        raise Finding("playing with every objective met")
    if res["result"] == "playing" and res["moves_left"] == 0:
        raise Finding("playing with no moves left")
    if "--pre" not in args and res["continues"] == 0 and res["result"] != "won":
        if res["moves_left"] != obj["imove"] - res["moves_made"]:
            raise Finding(f"moves_left {res['moves_left']} != {obj['imove']} - {res['moves_made']}")
    thr = [doc["levelMasteryScore1"], doc["levelMasteryScore2"], doc["levelMasteryScore3"]]
    if res["result"] == "won":
        want = sum(1 for t in thr if res["score"] >= t)
        if res["stars"] != max(1, want) and res["stars"] != want:
            raise Finding(f"stars {res['stars']} for score {res['score']} thresholds {thr}")
    tr = res.get("trace")
    if tr:
        last = -1
        for t in tr:
            if t["score"] < last:
                raise Finding(f"score fell {last} -> {t['score']}")
            last = t["score"]


def levels_of(path):
    return json.load(open(path, encoding="utf-8", errors="replace"))


def play_level(binary, ref, path, seed, rng, timeout, number=200):
    """Plays first-found moves, random drags and boosters; returns findings as text lines."""
    findings = []
    doc = levels_of(path)
    base = ["--level", path, "--seed", str(seed), "--number", str(number)]

    def go(extra, label):
        args = base + extra
        code, out, err = run(binary, args, timeout)
        try:
            res = check_output(args, code, out, err, doc)
        except Finding as f:
            findings.append(f"[{label}] {f} :: {shlex.join(args)}")
            return None
        if ref:
            args2 = list(args)
            if "--profile" in args2:  # the first run wrote its profile: the second needs its own
                args2[args2.index("--profile") + 1] += ".ref"
            code2, out2, err2 = run(ref, args2, timeout)
            if (code2, out2) != (code, out):
                findings.append(f"{path} seed {seed} [{label}]: differs between binaries "
                                f"({code} vs {code2})")
        return res

    res = go([], "deal")
    if res is None:
        return findings
    h = len(res["board"])
    w = len(res["board"][0].split(" "))
    # 1. first-found moves, played one after another with a trace, judged against the board
    board = res["board"]
    moves = []
    # Covers-free at the deal and for good: a boss may lay covers later.
    plain_top = doc["Objective"].get("levelTpye") != 3 and all(
        set(row.split(" ")) <= {".", "#"} for row in res["top"])
    for step in range(12):
        cand = legal_swaps(board)
        if not cand:
            break
        moves.append(cand[0] if step % 2 == 0 else rng.choice(cand))
        r = go(["--moves", ";".join(moves), "--trace"], "first-found")
        if r is None:
            break
        last = r["trace"][-1] if len(r["trace"]) == len(moves) else None
        if last is not None and plain_top and plain_verdict(board, moves[-1]) != last["accepted"] \
                and plain_verdict(board, moves[-1]) is not None:
            findings.append(f"{path} seed {seed}: {moves[-1]} accepted={last['accepted']} on a "
                            f"board of plain candies; board before {board}")
            break
        if r["result"] != "playing":
            break
        board = r["board"]
    # 2. random drags, including refused ones, with a trace; judge plain boards
    drags = []
    for _ in range(rng.randint(5, 40)):
        drags.append(f"{rng.randrange(h)},{rng.randrange(w)},{rng.choice(list(DIRS))}")
    r = go(["--moves", ";".join(drags), "--trace"], "random")
    if r is not None and plain_top and "trace" in r:
        before = res["board"]
        for t in r["trace"]:
            v = plain_verdict(before, t["action"])
            if v is not None and v != t["accepted"]:
                findings.append(f"{path} seed {seed}: {t['action']} accepted={t['accepted']} "
                                f"but plain verdict {v}; board before {before}")
                break
            before = t["board"]
    # 3. boosters at random cells mixed with swaps and a shuffle
    mix = []
    for _ in range(rng.randint(3, 12)):
        k = rng.random()
        if k < 0.5:
            mix.append(f"{rng.choice(BOOSTERS)}@{rng.randrange(h)},{rng.randrange(w)}")
        elif k < 0.65:
            mix.append("skill_xipai")
        else:
            mix.append(f"{rng.randrange(h)},{rng.randrange(w)},{rng.choice(list(DIRS))}")
    go(["--moves", ";".join(mix), "--trace"], "boosters")
    # 4. pre-level boosters, continues, a profile file
    pre = ",".join(rng.sample(["play1", "play2", "play3"], rng.randint(1, 3)))
    go(["--pre", pre, "--moves", ";".join(moves[:4] + drags[:6])], "pre")
    prof = os.path.join(TMP, f"p{os.getpid()}-{rng.random()}.db")
    go(["--profile", prof, "--clock", "1700000000", "--continue", str(rng.randint(0, 3)),
        "--moves", ";".join(drags * 3)], "profile")
    for ext in ("", "-wal", "-shm", ".ref", ".ref-wal", ".ref-shm"):
        if os.path.exists(prof + ext):
            os.remove(prof + ext)
    # 5. determinism of one run
    args = base + ["--moves", ";".join(moves + mix)]
    a = run(binary, args, timeout)
    b = run(binary, args, timeout)
    if a != b:
        findings.append(f"{path} seed {seed}: two runs differ: {' '.join(args)[:300]}")
    return findings


# --- generated levels ----------------------------------------------------------------------------

def cell_grid(w, h, fill):
    return [[fill for _ in range(w)] for _ in range(h)]


def gen_level(rng, idx):
    shape = rng.choice(["rect", "holes", "narrow", "1xN", "Nx1", "big", "column"])
    if shape == "1xN":
        w, h = rng.randint(3, 12), 1
    elif shape == "Nx1":
        w, h = 1, rng.randint(3, 12)
    elif shape == "big":
        w, h = rng.randint(10, 20), rng.randint(10, 20)
    elif shape == "narrow":
        w, h = rng.randint(1, 3), rng.randint(3, 14)
    else:
        w, h = rng.randint(3, 10), rng.randint(3, 10)
    sub = cell_grid(w, h, "X#@#0#@#")
    obj = cell_grid(w, h, "@#@#0#@#")
    top = cell_grid(w, h, "@#0#0#")
    ice = cell_grid(w, h, "X#0#N#")
    tra = cell_grid(w, h, "N#0#")
    bar = cell_grid(w, h, "N#0#")
    if shape in ("holes", "big"):
        for _ in range(rng.randint(1, max(1, w * h // 6))):
            sub[rng.randrange(h)][rng.randrange(w)] = rng.choice(["N#@#0#@#", "E#@#0#@#"])
    if shape == "column":
        keep = rng.randrange(w)
        for r in range(h // 2):
            for c in range(w):
                if c != keep:
                    sub[r][c] = "N#@#0#@#"
    pieces = ["A_B", "C_B", "CHO", "CHO2", "GD", "GD2", "GDFSQ", "FSQ", "JNFSQ1", "JNFSQ2",
              "JNFSQ3", "CL_A", "CL_B", "STONE", "G", "DG", "CHO_HONG", "bgs1", "bgs2", "AF",
              "FM", "QP"]
    covers = ["T", "T2", "X1", "X2", "Z", "S", "SZ", "SZ1", "SZ2", "SZ3", "SZ4", "SZB",
              "bgdj1", "topQ", "topZ"]
    blockers = ["PDB", "CO1", "CO2", "CO3", "SAND"]
    n = w * h
    for _ in range(rng.randint(0, n // 3)):
        r, c = rng.randrange(h), rng.randrange(w)
        k = rng.random()
        if k < 0.3:
            obj[r][c] = f"{rng.choice(pieces)}#@#0#@#"
        elif k < 0.4:
            obj[r][c] = f"{rng.choice(COLOURS[:5])}#{rng.choice(['1','2','3','4','7','5'])}#0#@#"
        elif k < 0.45:
            obj[r][c] = f"@#@#0#{rng.choice(['G', 'A', 'DG', 'B'])}#"
        elif k < 0.65:
            wall = rng.choice(["0001", "0010", "0100", "1000", "1100", "0011", "1111"])
            key = rng.choice(covers)
            top[r][c] = f"{key}#{rng.randint(0, 2)}#{wall if key.startswith('SZ') else '0'}#"
        elif k < 0.8:
            bar[r][c] = f"{rng.choice(blockers)}#0#"
        elif k < 0.85:
            sub[r][c] = f"{rng.choice(['W', 'K'])}#@#0#@#"
        elif k < 0.9:
            ice[r][c] = f"{rng.choice(['IC2V', 'IC2H', 'IC4', 'IC6V', 'IC6H', 'IC8V', 'IC12'])}#0#N#"
        else:
            # doors: an entrance and an exit with the same index
            r2, c2 = rng.randrange(h), rng.randrange(w)
            ix = rng.randint(1, 3)
            top[r][c] = f"I#{ix}#0#"
            top[r2][c2] = f"O#{ix}#0#"
    # belts and chutes along a row or column
    if rng.random() < 0.5 and w >= 3:
        r = rng.randrange(h)
        key = rng.choice(["LHLR", "LHRL"])
        for c in range(w):
            tra[r][c] = f"{key}#{1 if c == 0 else 2 if c == w - 1 else 0}#"
    if rng.random() < 0.4 and h >= 3:
        c = rng.randrange(w)
        key = rng.choice(["JU", "JD"])
        a, b = sorted(rng.sample(range(h), 2))
        for r in range(a, b + 1):
            tra[r][c] = f"{key}#{1 if r == (a if key == 'JD' else b) else 0}#"
    if rng.random() < 0.3 and w >= 3:
        r = rng.randrange(h)
        key = rng.choice(["JL", "JR"])
        for c in range(w):
            tra[r][c] = f"{key}#{1 if c == (0 if key == 'JR' else w - 1) else 0}#"
    if rng.random() < 0.2:
        tra[rng.randrange(h)][rng.randrange(w)] = rng.choice(
            ["CDL#0#", "CDR#1#", "CUL#2#", "CUR#0#", "LVUD#0#", "LVDU#1#", "JU#1#"])
    kind = rng.choice([1, 1, 1, 2, 4, 3])
    targets = []
    for _ in range(rng.randint(1, 3)):
        targets.append({rng.choice(["A", "B", "C", "D", "E", "GD", "X1", "T", "CO1", "PDB",
                                    "SAND", "Z", "DG", "CL_A", "IC4", "topQ", "AF"]):
                        rng.randint(1, 40)})
    o = {"levelTpye": kind, "imove": rng.randint(1, 30),
         "RemainMoveChangeSkill": {"C_5_SKILL": 80, "V_SKILL": 120, "H_SKILL": 150}}
    if kind == 3:
        o.update({"wolfHp": rng.randint(1, 50), "wolfbout": rng.randint(1, 5),
                  "wolfskill": {rng.choice(["T", "X1", "Z", "GD", "CHO"]): rng.randint(1, 5)},
                  "wolftarget": {rng.choice(["A", "B", "X1"]): rng.randint(1, 20)}})
    else:
        o["target"] = targets
        if rng.random() < 0.3:
            o["targetPeople"] = {"1": rng.choice(["owl", "cow", "penguin"])}
    ncol = rng.randint(1, 6)
    doc = {"name": 9000 + idx, "isOpenGuide": "0", "Objective": o,
           "levelMasteryScore1": 100, "levelMasteryScore2": 2000, "levelMasteryScore3": 5000,
           "iPandaScore": 3000,
           "gemSpawnChance": {k: 1 for k in COLOURS[:ncol]},
           "board": {"visibleSize": {"width": w, "height": h},
                     "ice": ice,
                     "transfer": tra, "sub": sub, "barrier": bar, "obj": obj, "top": top}}
    return doc


# --- malformed files -----------------------------------------------------------------------------

def malformed(rng, base_text):
    base = json.loads(base_text)
    out = []
    out.append(("truncated", base_text[: rng.randrange(1, len(base_text))].encode()))
    out.append(("empty", b""))
    out.append(("nonutf8", base_text.replace('"A"', '"\xff\xfe"', 1).encode("latin-1", "replace")
                if '"A"' in base_text else b'{"name": "\xff"}'))
    raw = base_text.encode()
    pos = rng.randrange(len(raw))
    out.append(("bytes", raw[:pos] + bytes([rng.randrange(256)]) + raw[pos + 1:]))

    def mut(label, fn):
        d = json.loads(base_text)
        try:
            fn(d)
        except (KeyError, IndexError, TypeError):
            return
        out.append((label, json.dumps(d).encode()))

    paths = [("name",), ("isOpenGuide",), ("Objective",), ("Objective", "levelTpye"),
             ("Objective", "imove"), ("Objective", "target"), ("levelMasteryScore1",),
             ("iPandaScore",), ("gemSpawnChance",), ("board",), ("board", "visibleSize"),
             ("board", "visibleSize", "width"), ("board", "visibleSize", "height"),
             ("board", "obj"), ("board", "top"), ("board", "sub"), ("board", "ice"),
             ("board", "transfer"), ("board", "barrier"), ("Objective", "RemainMoveChangeSkill")]
    values = [None, True, -1, 0, 2**31, -2**31 - 1, 2**63, 1.5, "x", "", [], {}, [[]], "9" * 400,
              1e308, [["#"]], ["@#@#0#@#"]]
    for p in rng.sample(paths, 8):
        v = rng.choice(values)
        def setv(d, p=p, v=v):
            for k in p[:-1]:
                d = d[k]
            d[p[-1]] = v
        mut("type " + ".".join(p) + "=" + json.dumps(v)[:20], setv)
        def delv(d, p=p):
            for k in p[:-1]:
                d = d[k]
            del d[p[-1]]
        mut("missing " + ".".join(p), delv)
    def cellv(d):
        layer = rng.choice(["obj", "top", "sub", "ice", "transfer", "barrier"])
        rows = d["board"][layer]
        r = rng.randrange(len(rows))
        c = rng.randrange(len(rows[r]))
        rows[r][c] = rng.choice(["", "#", "##", "QQ#0#", "@", "A#99#0#@#", "A#-1#0#@#",
                                 "@#@#0##", "@#@#0#G#", "A#+-5#0#@#", "X1#" + "9" * 30 + "#0#",
                                 "#".join(["A"] * 200), "A\n#@#0#@#", "SZ#0#11111111#",
                                 "I#-3#0#", "IC12#0#N#", "JU#7#", "LHLR#9#", "A#@#-1#@#"])
        out.append((f"cell {layer} {rows[r][c][:20]!r}", json.dumps(d).encode()))
    for _ in range(3):
        d = json.loads(base_text)
        try:
            cellv(d)
        except (KeyError, IndexError, TypeError, ValueError):
            pass
    if base["Objective"].get("levelTpye") != 3:  # a boss level reads no target list
        for label, target in (("target QQQ", [{"QQQ": 10}]), ("target 0", [{"A": 0}]),
                              ("target empty", []), ("target empty obj", [{}]),
                              ("target neg", [{"A": -5}])):
            mut(label, lambda d, t=target: d["Objective"].__setitem__("target", t))
    mut("levelTpye 9", lambda d: d["Objective"].__setitem__("levelTpye", 9))
    mut("imove 0", lambda d: d["Objective"].__setitem__("imove", 0))
    mut("imove neg", lambda d: d["Objective"].__setitem__("imove", -3))
    mut("imove huge", lambda d: d["Objective"].__setitem__("imove", 2**31 - 1))
    mut("gem empty", lambda d: d.__setitem__("gemSpawnChance", {}))
    mut("gem G", lambda d: d.__setitem__("gemSpawnChance", {"G": 1}))
    mut("gem empty key", lambda d: d.__setitem__("gemSpawnChance", {"": 1, "A": 1}))
    mut("unknown key", lambda d: d.__setitem__("zzz", [1, 2, 3]))
    mut("width 0", lambda d: d["board"]["visibleSize"].__setitem__("width", 0))
    mut("height 0", lambda d: d["board"]["visibleSize"].__setitem__("height", 0))
    mut("height neg", lambda d: d["board"]["visibleSize"].__setitem__("height", -4))
    mut("width 65", lambda d: d["board"]["visibleSize"].__setitem__("width", 65))
    mut("width big", lambda d: d["board"]["visibleSize"].__setitem__("width", 2**31 - 1))
    mut("height smaller", lambda d: d["board"]["visibleSize"].__setitem__(
        "height", d["board"]["visibleSize"]["height"] - 1))
    mut("extra row", lambda d: [d["board"][k].append(d["board"][k][0]) for k in d["board"]
                                if k != "visibleSize"])
    mut("short row", lambda d: d["board"]["obj"][0].pop())
    mut("row not list", lambda d: d["board"]["obj"].__setitem__(0, "A#@#0#@#"))
    mut("cell int", lambda d: d["board"]["top"][0].__setitem__(0, 5))
    mut("huge array", lambda d: d.__setitem__("junk", list(range(200000))))
    mut("wolf no members", lambda d: d["Objective"].__setitem__("levelTpye", 3))
    mut("people bad", lambda d: d["Objective"].__setitem__("targetPeople", {"1": 5}))
    mut("people list", lambda d: d["Objective"].__setitem__("targetPeople", [1]))
    mut("remain bad", lambda d: d["Objective"].__setitem__("RemainMoveChangeSkill", {"V_SKILL": "x"}))
    mut("all cells G", lambda d: d["board"].__setitem__("obj", [["G#@#0#@#"] * len(r) for r in d["board"]["obj"]]))
    mut("all cells stone", lambda d: d["board"].__setitem__("obj", [["STONE#@#0#@#"] * len(r) for r in d["board"]["obj"]]))
    mut("all no cell", lambda d: d["board"].__setitem__("sub", [["N#@#0#@#"] * len(r) for r in d["board"]["sub"]]))
    mut("all K", lambda d: d["board"].__setitem__("sub", [["K#@#0#@#"] * len(r) for r in d["board"]["sub"]]))
    mut("name obj", lambda d: d.__setitem__("name", {"a": 1}))
    out.append(("deep", raw.rstrip()[:-1] + b', "deep": ' + b"[" * 100000 + b"]" * 100000 + b"}"))
    # duplicate members (json.dumps cannot write them)
    out.append(("duplicate", base_text.replace('"name"', '"name": 1, "name"', 1).encode()))
    out.append(("dup imove", base_text.replace('"imove"', '"imove": "x", "imove"', 1).encode()))
    out.append(("nul", base_text.replace('"A"', '"A\\u0000"', 1).encode()))
    out.append(("bom", b"\xef\xbb\xbf" + raw))
    out.append(("trailing", raw + b" {}"))
    out.append(("plus-minus", base_text.replace('"imove": ', '"imove": -', 1).encode()))
    return out


def bad_case(binary, label, data, timeout):
    path = os.path.join(TMP, f"bad-{os.getpid()}-{abs(hash(label)) % 10**8}-{random.random()}.json")
    with open(path, "wb") as f:
        f.write(data)
    args = ["--level", path, "--moves", "0,0,Up;skill_xipai"]
    code, out, err = run(binary, args, timeout)
    os.remove(path)
    try:
        check_output(args, code, out, err)
    except Finding as f:
        return [f"malformed [{label}]: {f}"]
    if code == 0:
        return [f"malformed [{label}]: accepted (status 0)"] if label.startswith(
            ("truncated", "missing", "target QQQ", "target 0", "target empty", "gem G",
             "gem empty key", "width 65", "short row", "row not list", "cell int",
             "levelTpye 9", "nonutf8", "empty")) else []
    if code == 2 and ("\x1b" in err or len(err) > 400):
        return [f"malformed [{label}]: error line not cut or escaped: {err[:120]!r}"]
    return []


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("binary")
    ap.add_argument("--ref")
    ap.add_argument("--jobs", type=int, default=6)
    ap.add_argument("--seeds", type=int, default=2)
    ap.add_argument("--only", default="shipped,gen,bad")
    ap.add_argument("--limit", type=int, default=0)
    ap.add_argument("--gen", type=int, default=200)
    ap.add_argument("--timeout", type=int, default=300)
    ap.add_argument("--levels", default="data/Data/level/*.json")
    a = ap.parse_args()
    rng = random.Random(20261225)
    jobs = []
    with cf.ProcessPoolExecutor(a.jobs) as ex:
        if "shipped" in a.only:
            files = sorted(glob.glob(a.levels))
            if a.limit:
                files = rng.sample(files, min(a.limit, len(files)))
            for f in files:
                for s in range(a.seeds):
                    seed = rng.randrange(1, 2**32)
                    jobs.append(ex.submit(play_level, a.binary, a.ref, f, seed,
                                          random.Random(seed), a.timeout))
        if "gen" in a.only:
            for i in range(a.gen):
                doc = gen_level(rng, i)
                path = os.path.join(TMP, f"gen{i}.json")
                json.dump(doc, open(path, "w"))
                seed = rng.randrange(1, 2**32)
                jobs.append(ex.submit(play_level, a.binary, a.ref, path, seed,
                                      random.Random(seed), a.timeout))
        if "bad" in a.only:
            files = sorted(glob.glob(a.levels))
            for f in rng.sample(files, min(len(files), 30)):
                text = open(f, encoding="utf-8").read()
                for label, data in malformed(rng, text):
                    jobs.append(ex.submit(bad_case, a.binary, label + " from " + os.path.basename(f),
                                          data, a.timeout))
        n = 0
        for j in cf.as_completed(jobs):
            n += 1
            try:
                for line in j.result():
                    print(line, flush=True)
            except Exception as e:  # the driver's own fault: say so, keep going
                print(f"driver error: {e!r}", flush=True)
        print(f"done: {n} jobs, tmp {TMP}", flush=True)


if __name__ == "__main__":
    main()
