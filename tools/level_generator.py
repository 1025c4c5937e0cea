"""Generated levels 39 to 663, in the picture format of make_levels.py.

Every level is drawn from one random source seeded by its number (and by its retry number when the
deal check refused an earlier draw), so a rerun writes the same files. The shapes and the layer
pictures are symmetric, mirrored left to right (and often top to bottom), never noise.

Difficulty rises along the map and saws within each map tile of thirteen buttons: the last
buttons of a tile ask more, the first of the next one breathe. Mechanisms join the pool in the
order the hand-made levels introduced them.
"""

import random

FIRST = 39
LAST = 663
BUTTONS_PER_TILE = 13

# Mechanism themes, with the first level each may appear on.
THEMES = [
    ("colours", FIRST),
    ("cookies", FIRST),
    ("crates", FIRST),
    ("locks", 40),
    ("floor", 42),
    ("fleas", 45),
    ("jelly", 48),
    ("launcher", 52),
    ("colour_locks", 56),
    ("changers", 60),
    ("walls", 64),
    ("belts", 66),
    ("big_fleas", 70),
    ("jelly_machine", 80),
    ("special_launcher", 90),
    ("sand", 100),
    ("cookies_and_crates", 120),
    ("jelly_and_locks", 150),
]


def difficulty(number):
    """0 (gentle) .. 1 (hard): a slow rise along the map with a saw per map tile."""
    along = (number - FIRST) / (LAST - FIRST)
    saw = ((number - 1) % BUTTONS_PER_TILE) / (BUTTONS_PER_TILE - 1)
    return min(1.0, 0.15 + 0.55 * along + 0.3 * saw)


# --- shapes -----------------------------------------------------------------------------------


def mirror(holes, w, h, vertical):
    """The holes of one quadrant (or half) mirrored left to right, and top to bottom if asked."""
    out = set()
    for r, c in holes:
        for rr in ({r, h - 1 - r} if vertical else {r}):
            out.add((rr, c))
            out.add((rr, w - 1 - c))
    return out


def triangle(k):
    """A corner cut of k cells along each edge, at the top-left corner."""
    return {(r, c) for r in range(k) for c in range(k - r)}


def shape_corners(rng, w, h):
    return mirror(triangle(rng.randint(1, 2)), w, h, True)


def shape_diamond(rng, w, h):
    return mirror(triangle(min(w, h) // 2 - 1), w, h, True)


def shape_cross(rng, w, h):
    k = (w - 3) // 2
    rows = rng.randint(2, max(2, h // 3))
    holes = {(r, c) for r in range(rows) for c in range(k)}
    return mirror(holes, w, h, True)


def shape_pillars(rng, w, h):
    c = rng.randint(1, w // 2 - 1)
    r = rng.randint(2, h // 2 - 1)
    return mirror({(r, c)}, w, h, True)


def shape_notches(rng, w, h):
    r = h // 2
    depth = rng.randint(1, 2)
    return mirror({(rr, c) for rr in (r - 1, r) for c in range(depth)}, w, h, True)


def shape_centre(rng, w, h):
    cw = 2 if w % 2 == 0 else 1
    top = h // 2 - 1
    holes = {(r, c) for r in (top, top + 1) for c in range((w - cw) // 2, (w + cw) // 2)}
    return holes


def shape_arch(rng, w, h):
    """Shoulders cut off the top corners only, like a doorway."""
    return mirror(triangle(rng.randint(2, 3)), w, h, False)


def shape_waist(rng, w, h):
    """An hourglass: the middle rows narrow by one cell on each side."""
    holes = {(r, 0) for r in range(h // 2 - 1, h // 2 + 1 + h % 2)}
    return mirror(holes, w, h, False)


SHAPES = [shape_corners, shape_diamond, shape_cross, shape_pillars, shape_notches, shape_centre,
          shape_arch, shape_waist]


def draw_shape(rng, hardness):
    w = rng.choice([7, 8, 9, 9])
    h = rng.choice([7, 8, 9, 9])
    holes = set()
    if rng.random() < 0.85:
        holes |= rng.choice(SHAPES)(rng, w, h)
    if rng.random() < 0.3 + 0.3 * hardness:
        holes |= rng.choice([shape_pillars, shape_centre, shape_corners])(rng, w, h)
    if w * h - len(holes) < 40:  # too little room to play: keep the first motif only
        holes = shape_corners(rng, w, h)
    return [[(r, c) in holes for c in range(w)] for r in range(h)]


# --- layer pictures -------------------------------------------------------------------------


def spots(rng, hole, count):
    """`count` or so cells in a symmetric pattern, picked among the board cells."""
    h, w = len(hole), len(hole[0])
    patterns = [
        lambda r, c: r in (h // 2 - 1, h // 2) and 1 <= c < w - 1,               # a band
        lambda r, c: abs(r - (h - 1) / 2) + abs(c - (w - 1) / 2) <= 1.6,         # a centre blob
        lambda r, c: r in (1, h - 2) and c in (1, w - 2),                         # four corners
        lambda r, c: abs(r - (h - 1) / 2) == abs(c - (w - 1) / 2),                # two diagonals
        lambda r, c: (r in (2, h - 3) and 2 <= c <= w - 3) or
                     (c in (2, w - 3) and 2 <= r <= h - 3),                      # a ring
        lambda r, c: r % 3 == 1 and (c % 3 == 1 or (w - 1 - c) % 3 == 1),        # sprinkles
        lambda r, c: c in (w // 2 - 1 + w % 2, w // 2) and 1 <= r < h - 1,       # a column pair
        lambda r, c: r >= h - 2 and 1 <= c < w - 1,                               # the floor rows
    ]
    order = list(range(len(patterns)))
    rng.shuffle(order)
    for i in order:
        cells = {(r, c) for r in range(h) for c in range(w) if not hole[r][c] and patterns[i](r, c)}
        if count // 2 <= len(cells) <= count * 2:
            return cells
    return {(r, c) for r, c in [(1, 1), (1, w - 2), (h - 2, 1), (h - 2, w - 2)] if not hole[r][c]}


def board_picture(hole, pieces=None):
    pieces = pieces or {}
    rows = []
    for r, line in enumerate(hole):
        cells = []
        for c, is_hole in enumerate(line):
            if is_hole:
                cells.append("#")
            elif (r, c) in pieces:
                cells.append(pieces[(r, c)])
            else:
                cells.append(".")
        rows.append("".join(cells))
    return rows


def overlay(hole, marks, char_of):
    return ["".join(char_of(r, c) if (r, c) in marks else "." for c in range(len(hole[0])))
            for r in range(len(hole))]


def cells(hole):
    return sum(not x for line in hole for x in line)


def rounded(x, step=5):
    return max(step, int(round(x / step)) * step)


def stars_for(moves, total):
    one = rounded(80 * moves + 30 * total, 500)
    return one, rounded(one * 2.4, 500), rounded(one * 3.8, 500)


def draw_level(number, retry=0):
    rng = random.Random(number * 1000 + retry)
    d = difficulty(number)
    open_themes = [name for name, first in THEMES if first <= number]
    # The newest theme leads on the level it opens; later, every theme is drawn evenly.
    just_opened = [name for name, first in THEMES if first == number]
    theme = just_opened[0] if just_opened else rng.choice(open_themes)
    hole = draw_shape(rng, d)
    n = cells(hole)
    # A sixth colour makes lines rarer: only on levels that ask for no more than two colours.
    six = rng.random() < 0.1 + 0.25 * d and theme in ("colours", "crates", "launcher")
    colours = "ABCDEF" if six else "ABCDE"
    moves = int(round(22 + 10 * d)) + rng.randint(-2, 2) - (3 if retry == 0 and d > 0.8 else 0)
    moves += RELIEF.get(number, 0)
    colour_count = lambda: rounded((14 + 20 * d) * (1.15 if six else 1.0) * n / 70, 5)
    level = dict(moves=moves, colours=colours)
    marks = spots(rng, hole, rng.randint(6, 10 + int(10 * d)))

    def some_colours(k):
        return [{c: colour_count()} for c in rng.sample(colours, k)]

    if theme == "colours":
        count = 2 if six else rng.randint(2, 3 + (d > 0.5))
        level.update(board=board_picture(hole), targets=some_colours(count))
    elif theme in ("cookies", "sand"):
        char = "s" if theme == "sand" else None
        layered = lambda r, c: char or ("c" if d < 0.35 else rng.choice("c23" if d > 0.7 else "c2"))
        layer = {}
        for r, c in sorted(marks):
            if (r, c) not in layer:
                layer[(r, c)] = layer[(r, len(hole[0]) - 1 - c)] = layered(r, c)
        level.update(board=board_picture(hole), barrier=overlay(hole, marks, lambda r, c: layer[(r, c)]),
                     targets=[{"SAND" if char else "CO1": len(marks)}])
    elif theme in ("crates", "cookies_and_crates"):
        crate = "X" if d > 0.5 else "x"
        top = overlay(hole, marks, lambda r, c: crate)
        level.update(board=board_picture(hole), top=top, targets=[{"X1": len(marks)}])
        if theme == "cookies_and_crates":
            cookie = spots(rng, hole, 6) - marks
            level["barrier"] = overlay(hole, cookie, lambda r, c: "c")
            if cookie:
                level["targets"].append({"CO1": len(cookie)})
            level["moves"] += 4
    elif theme == "locks":
        level.update(board=board_picture(hole), top=overlay(hole, marks, lambda r, c: "z"),
                     targets=[{"Z": len(marks)}] + some_colours(1))
        level["moves"] += 5  # the last locks sit where a line seldom reaches
    elif theme == "floor":
        start = spots(rng, hole, 4)
        launcher = d > 0.4 and rng.random() < 0.5
        pieces = {p: "P" for p in start}
        if launcher:
            w = len(hole[0])
            r = len(hole) // 2
            if not hole[r][w // 2]:
                pieces[(r, w // 2)] = "L"
        level.update(kind=4, board=board_picture(hole, pieces))
        level["moves"] += 8 + int(round(n / 8))  # the tiles spread one match at a time
    elif theme in ("fleas", "big_fleas"):
        few = set(sorted(marks)[: max(2, min(8, len(marks) // 2 * 2))])
        few |= {(r, len(hole[0]) - 1 - c) for r, c in few}
        if theme == "fleas":
            level.update(board=board_picture(hole), top=overlay(hole, few, lambda r, c: "t"),
                         targets=[{"T": len(few)}])
        else:
            level.update(board=board_picture(hole), top=overlay(hole, few, lambda r, c: "T"),
                         targets=some_colours(2))
    elif theme in ("jelly", "jelly_machine", "jelly_and_locks"):
        # Jelly spreads on every move that clears none: a few blobs apart from each other are
        # plenty, on roomy boards.
        w = len(hole[0])
        few, rows = set(), []
        for r, c in sorted(marks):
            if len(rows) < 3 and all(abs(r - q) >= 2 for q in rows) and \
                    (c < w // 2 - 1 or c == w - 1 - c):
                few |= {(r, c), (r, w - 1 - c)}
                rows.append(r)
        level["roomy"] = True
        char = "J" if theme == "jelly_machine" else "j"
        pieces = {p: char for p in few}
        keys = {"j": "GD"} if char == "j" else {"J": "GD2", "M": "GDFSQ"}
        if theme == "jelly_machine":
            w = len(hole[0])
            mid = (len(hole) // 2, w // 2)
            if not hole[mid[0]][mid[1]] and mid not in few:
                pieces[mid] = "M"
        level.update(board=board_picture(hole, pieces), keys=keys, targets=[{"GD": len(few)}])
        # A short budget: unchecked jelly overruns the board in about twenty moves.
        level["moves"] = JELLY_MOVES + RELIEF.get(number, 0)
        if theme == "jelly_and_locks":
            locks = spots(rng, hole, 6) - few
            level["top"] = overlay(hole, locks, lambda r, c: "z")
            if locks:
                level["targets"].append({"Z": len(locks)})
    elif theme in ("launcher", "special_launcher"):
        w, h = len(hole[0]), len(hole)
        spots_ = [(r, c) for r, c in [(2, 2), (2, w - 3), (h - 3, 2), (h - 3, w - 3)]
                  if not hole[r][c] and not hole[r][w - 1 - c]]
        pieces = {}
        if theme == "launcher":
            for r, c in spots_[:2]:
                pieces[(r, c)] = pieces[(r, w - 1 - c)] = "L"
            keys = {}
        else:
            keys = {"1": "JNFSQ1", "2": "JNFSQ2", "3": "JNFSQ3"}
            for i, (r, c) in enumerate(spots_[:2]):
                pieces[(r, c)] = pieces[(r, w - 1 - c)] = rng.choice("123")
        level.update(board=board_picture(hole, pieces), keys=keys, targets=some_colours(2))
    elif theme == "colour_locks":
        a, b = rng.sample(colours[:5], 2)
        few = set(sorted(marks)[:4])
        few |= {(r, len(hole[0]) - 1 - c) for r, c in few}
        pieces = {p: ("a" if (p[0] + p[1]) % 2 else "b") for p in few}
        count = {"a": 0, "b": 0}
        for ch in pieces.values():
            count[ch] += 1
        level.update(board=board_picture(hole, pieces), keys={"a": f"CL_{a}", "b": f"CL_{b}"},
                     targets=[{f"CL_{k}": count[ch]} for k, ch in ((a, "a"), (b, "b")) if count[ch]])
    elif theme == "changers":
        a, b = rng.sample(colours[:5], 2)
        few = set(sorted(marks)[:6])
        few |= {(r, len(hole[0]) - 1 - c) for r, c in few}
        pieces = {p: ("a" if i % 2 else "b") for i, p in enumerate(sorted(few))}
        level.update(board=board_picture(hole, pieces), keys={"a": f"{a}_B", "b": f"{b}_B"},
                     targets=[{a: colour_count()}, {b: colour_count()}])
    elif theme == "walls":
        w, h = len(hole[0]), len(hole)
        row = rng.randint(2, h - 3)
        wall = {(row, c) for c in range(w) if not hole[row][c] and (c < w // 2 - 1 or c > (w - 1) // 2 + 1)}
        level.update(board=board_picture(hole), walls={"u": ("SZ2", "1000")},
                     top=overlay(hole, wall, lambda r, c: "u"), targets=some_colours(2))
    elif theme == "belts":
        # Two belts running opposite ways along two whole rows.
        w, h = len(hole[0]), len(hole)
        whole = [r for r in range(1, h - 2) if not any(hole[r]) and not any(hole[r + 1])]
        belts = ["." * w] * h
        if whole:
            r = whole[len(whole) // 2]
            belts[r] = "S" + ">" * (w - 2) + "E"
            belts[r + 1] = "e" + "<" * (w - 2) + "s"
        level.update(board=board_picture(hole), belts=belts, targets=some_colours(2))
    level["stars"] = stars_for(level["moves"], sum(v for t in level.get("targets", []) for v in t.values()))
    level["theme"] = theme
    return level


# What the greedy check (tools/check_levels.py) could not win at first: extra moves for some
# levels, and for others the draw to start from (their first draws stay out of reach).
RELIEF = {42: 5, 179: 5, 278: 5, 414: 5, 482: 5, 493: 5, 518: 5, 523: 5, 603: 5, 617: 5, 641: 5,
          656: 5}
REDRAW = {468: 1, 523: 3}


# Pieces that never fall and covers that hold the piece under them stop the refill of the cells
# below; a cell fills from straight above or from an upper neighbour diagonally.
FIXED_PIECES = {"L", "Q", "1", "2", "3", "M"}
HOLDING_PIECES = {"j", "J", "a", "b"}
HOLDING_COVERS = {"t", "T", "x", "X", "z"}
MIN_FREE_CELLS = 42
JELLY_MOVES = 18
MIN_JELLY = 4
MIN_ROOMY_CELLS = 56
CHANGER_KEYS = {"A_B", "B_B", "C_B", "D_B", "E_B", "F_B"}


def fed_share(layout, temporary):
    """The share of the cells that new pieces can reach, the board rows top first. With
    `temporary`, jelly, colour locks and holding covers block too (as at the start)."""
    board = layout["board"]
    top = layout.get("top") or ["." * len(board[0])] * len(board)
    keys = layout.get("keys", {})
    h, w = len(board), len(board[0])

    def passable(r, c):
        ch = board[r][c]
        if ch == "#" or ch in FIXED_PIECES:
            return False
        if temporary and (top[r][c] in HOLDING_COVERS or
                          (ch in HOLDING_PIECES and keys.get(ch) not in CHANGER_KEYS)):
            return False
        return True

    fed = [[False] * w for _ in range(h)]
    for r in range(h):
        for c in range(w):
            if board[r][c] == "#":
                continue
            fed[r][c] = r == 0 or any(0 <= cc < w and fed[r - 1][cc] and passable(r - 1, cc)
                                      for cc in (c - 1, c, c + 1))
    real = [(r, c) for r in range(h) for c in range(w) if board[r][c] != "#"]
    return sum(fed[r][c] for r, c in real) / len(real)


def free_cells(layout):
    """Cells whose piece may line up and move at the start."""
    board = layout["board"]
    top = layout.get("top") or ["." * len(board[0])] * len(board)
    return sum(ch == "." and cover not in HOLDING_COVERS
               for line, cover_line in zip(board, top) for ch, cover in zip(line, cover_line))


def plays_well(layout):
    """Every cell refills once the level's own obstacles are gone, most of them from the start,
    and enough cells are free that a shuffle can always find an arrangement with a move."""
    if any(v <= 0 for t in layout.get("targets", []) for v in t.values()):
        return False
    if any(t.get("GD", MIN_JELLY) < MIN_JELLY for t in layout.get("targets", [])):
        return False  # a blob or two is gone in a move or two
    return (fed_share(layout, False) == 1.0 and fed_share(layout, True) >= 0.85 and
            free_cells(layout) >= (MIN_ROOMY_CELLS if layout.get("roomy") else MIN_FREE_CELLS))
