#!/usr/bin/env python3
"""Writes data/Data/HintPages.json: the animated how-to pages of the hint panel, one per layout
number of the "GameGuide" table (0 striped candy, 1 wrapped candy, 2 colour bomb).

A page is a small figure (our stand-in for a skeletal animation): its parts are a little board
of the game's own cell and candy pictures, a pointing hand and an effect or two, each with its
set-up pose, and the names of its animations (each name belongs to one page). An animation named
in the table's "Animation" column is one clip per part it moves, named "<animation>/<part>", in the clip format of the engine (x and y move a part like a bone;
an event "picture <resource>" changes its picture). Every clip of an animation lasts the
animation's whole length, so they end together. Each animation plays what its "Explain" text
says: "_make" shows the swap that makes the special candy, "_fire" the special candy going off.

Run from anywhere: python3 tools/make_hint_pages.py (the output is committed; edit this script).
"""

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "data", "Data", "HintPages.json")

CELL = 84           # logical pixels between cell centres on a page
CANDY = 76          # drawn size of a candy
HAND = 96
HAND_TIP = (14, 38)  # from the fingertip to the hand picture's centre
CANDY_PICTURE = "Pictures/candy/"


class Page:
    def __init__(self, name, rows):
        """`rows`: the board, top row first, one colour letter per cell."""
        self.name = name
        self.parts = []
        self.height = len(rows)
        self.width = len(rows[0])
        for r, line in enumerate(rows):
            for c, _ in enumerate(line):
                self.part(f"cell{r}{c}", f"Pictures/cell/cell{(r + c) % 2}", self.at(r, c), CELL,
                          order=0)
        for r, line in enumerate(rows):
            for c, colour in enumerate(line):
                self.part(self.candy(r, c), CANDY_PICTURE + colour, self.at(r, c), CANDY, order=1)
        self.part("flash", "Pictures/effects/flash", (0, 0), CELL * 1.4, alpha=0, order=3)
        self.part("hand", "Pictures/guide/hand", (0, 0), HAND, alpha=0, order=4)
        self.animations = []

    @staticmethod
    def candy(r, c):
        return f"candy{r}{c}"

    def at(self, r, c):
        return ((c - (self.width - 1) / 2) * CELL, (r - (self.height - 1) / 2) * CELL)

    def part(self, name, picture, at, size, alpha=1, order=1):
        w, h = (size, size) if not isinstance(size, tuple) else size
        self.parts.append({"name": name, "picture": picture, "x": at[0], "y": at[1],
                           "width": w, "height": h, "alpha": alpha, "order": order})

    def animation(self, name, duration):
        anim = Animation(self, name, duration)
        self.animations.append(anim)
        return anim


class Animation:
    def __init__(self, page, name, duration):
        self.page = page
        self.name = name
        self.duration = duration
        self.tracks = {}  # part -> channel -> keys
        self.events = {}  # part -> [(time, name)]

    def keys(self, part, channel, *keys):
        self.tracks.setdefault(part, {}).setdefault(channel, []).extend(
            [[round(t, 3), round(v, 3)] for t, v in keys])

    def move(self, part, t0, t1, frm, to):
        self.keys(part, "x", (t0, frm[0]), (t1, to[0]))
        self.keys(part, "y", (t0, frm[1]), (t1, to[1]))

    def picture(self, part, t, colour):
        self.events.setdefault(part, []).append([t, "picture " + CANDY_PICTURE + colour])

    def pop_away(self, part, t):
        """The candy swells a little and shrinks to nothing, as a removed piece does."""
        self.keys(part, "scale", (t, 1), (t + 0.1, 1.2), (t + 0.3, 0))

    def grow(self, part, t):
        """A special candy appears where the line was made."""
        self.keys(part, "scale", (t, 1), (t + 0.15, 1.35), (t + 0.35, 1))

    def flash(self, t, at, scale=1.6):
        self.keys("flash", "x", (t, at[0]))
        self.keys("flash", "y", (t, at[1]))
        self.keys("flash", "alpha", (t, 0), (t + 0.05, 1), (t + 0.35, 0))
        self.keys("flash", "scale", (t, 0.5), (t + 0.35, scale))

    def swipe(self, frm, to, t0=0.3, t1=0.9):
        """The hand drags from the piece at `frm` to the cell `to`."""
        tip = lambda p: (p[0] + HAND_TIP[0], p[1] + HAND_TIP[1])  # noqa: E731
        self.keys("hand", "alpha", (0, 0), (0.25, 1), (1.0, 1), (1.2, 0))
        self.move("hand", t0, t1, tip(frm), tip(to))

    def swap(self, a, b, t0=0.4, t1=0.9):
        """Swaps the candies at cells a and b (row, column): the first one is the dragged one."""
        pa, pb = self.page.at(*a), self.page.at(*b)
        self.swipe(pa, pb)
        self.move(self.page.candy(*a), t0, t1, pa, pb)
        self.move(self.page.candy(*b), t0, t1, pb, pa)

    def clips(self):
        out = []
        for part in sorted(set(self.tracks) | set(self.events)):
            clip = {"name": f"{self.name}/{part}", "duration": self.duration,
                    "tracks": [{"channel": ch, "keys": keys}
                               for ch, keys in self.tracks.get(part, {}).items()]}
            if part in self.events:
                clip["events"] = [{"time": t, "name": n} for t, n in self.events[part]]
            out.append(clip)
        return out


def make_special(page, name, duration, swap, line, special, flash_scale=1.6):
    """The swap of cells swap[0] into swap[1] lines up the candies of `line` with the dragged
    one, which gather into it and leave the special candy picture `special` where it landed."""
    anim = page.animation(name, duration)
    anim.swap(*swap)
    centre = page.at(*swap[1])
    for cell in line:
        anim.move(page.candy(*cell), 1.0, 1.25, page.at(*cell), centre)
        anim.pop_away(page.candy(*cell), 1.0)
    anim.picture(page.candy(*swap[0]), 1.15, special)
    anim.grow(page.candy(*swap[0]), 1.1)
    anim.flash(1.1, centre, flash_scale)


def striped():
    page = Page("striped", ["BCADE", "AABAC", "CDEBD"])
    make_special(page, "striped_make", 2.5, ((0, 2), (1, 2)), [(1, 0), (1, 1), (1, 3)], "A_H")

    fire = page.animation("striped_fire", 2.5)
    # Set-up: the striped candy made before, and one more red candy to drag beside it.
    fire.picture(page.candy(1, 2), 0, "A_H")
    fire.picture(page.candy(0, 1), 0, "A")
    fire.picture(page.candy(1, 1), 0, "E")
    fire.swap((0, 1), (1, 1))
    # The line goes and the stripe sweeps the whole row.
    beam = "beam"
    fire.keys(beam, "alpha", (0, 0), (1.0, 0), (1.05, 1), (1.45, 1), (1.7, 0))
    fire.keys(beam, "scaleX", (0, 0), (1.0, 0.1), (1.3, 1))
    for part in (page.candy(1, 0), page.candy(0, 1), page.candy(1, 2), page.candy(1, 3),
                 page.candy(1, 4)):
        fire.pop_away(part, 1.1)
    # The top row falls into the cleared one (the candy swapped up stands at the top of its
    # column now).
    for c in range(5):
        part = page.candy(1, 1) if c == 1 else page.candy(0, c)
        fire.move(part, 1.6, 1.9, page.at(0, c), page.at(1, c))
    page.part(beam, "Pictures/effects/line_h", page.at(1, 2), (CELL * 5.2, CELL), alpha=0,
              order=3)
    return page


def wrapped():
    page = Page("wrapped", ["CBEDB", "DEACE", "BCAED", "EADAA"])
    make_special(page, "wrapped_make", 2.5, ((3, 1), (3, 2)), [(1, 2), (2, 2), (3, 3), (3, 4)],
                 "A_L")

    fire = page.animation("wrapped_fire", 2.5)
    # Set-up: the wrapped candy in the middle of a row, red candies to line up with it.
    fire.picture(page.candy(2, 2), 0, "A_L")
    fire.picture(page.candy(2, 1), 0, "A")
    fire.picture(page.candy(1, 3), 0, "A")
    fire.swap((1, 3), (2, 3))
    centre = page.at(2, 2)
    # It goes off twice, clearing the cells around it.
    for t in (1.05, 1.6):
        fire.keys("blast", "alpha", (t, 0), (t + 0.05, 1), (t + 0.35, 0))
        fire.keys("blast", "scale", (t, 0.4), (t + 0.35, 1))
    fire.keys("blast", "alpha", (0, 0))
    # The two swapped candies traded cells inside the area: its nine cells hold the same parts.
    for part in [page.candy(r, c) for r in (1, 2, 3) for c in (1, 2, 3)]:
        fire.pop_away(part, 1.1)
    page.part("blast", "Pictures/effects/blast", centre, CELL * 3.2, alpha=0, order=3)
    return page


def colour_bomb():
    page = Page("colourbomb", ["BCAEC", "AADAA", "CEBCE"])
    make_special(page, "colourbomb_make", 3, ((0, 2), (1, 2)), [(1, 0), (1, 1), (1, 3), (1, 4)],
                 "G", 2.0)

    fire = page.animation("colourbomb_fire", 3)
    # Set-up: the colour bomb in the middle, yellow candies here and there.
    fire.picture(page.candy(1, 2), 0, "G")
    for r, c in ((0, 3), (2, 1), (2, 4), (1, 0)):
        fire.picture(page.candy(r, c), 0, "B")
    fire.swap((1, 2), (2, 2))
    # Every yellow candy goes, one after the other, then the bomb itself.
    yellows = [page.candy(0, 0), page.candy(0, 3), page.candy(1, 0), page.candy(2, 1),
               page.candy(2, 4), page.candy(2, 2)]
    for i, part in enumerate(yellows):
        fire.pop_away(part, 1.15 + 0.15 * i)
    bomb = page.candy(1, 2)
    fire.keys(bomb, "rotation", (1.0, 0), (2.0, 360))
    fire.pop_away(bomb, 2.05)
    fire.flash(2.05, page.at(2, 2), 2.0)
    return page


def main():
    pages = [striped(), wrapped(), colour_bomb()]
    doc = {"pages": [], "clips": []}
    for page in pages:
        doc["pages"].append({"name": page.name,
                             "animations": [anim.name for anim in page.animations],
                             "parts": page.parts})
        for anim in page.animations:
            doc["clips"].extend(anim.clips())
    with open(OUT, "w", newline="\n") as out:
        json.dump(doc, out, indent=1)
        out.write("\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
