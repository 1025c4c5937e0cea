#!/usr/bin/env python3
"""Draws the praise banner's pictures as SVG files under data/Pictures/praise/: the six words
("good", "great", "nice", "perfect", "amazing", "wonderful"), each on a sweet ribbon, and the
sprites of its three particle effects (a sugar star, a heart, a sprinkle).

Same style and rules as tools/make_art.py: plain paths, rects, circles and gradients only (the
picture loader draws no text). A letter is one stroked centre-line path, drawn like the score
digits of tools/make_score_art.py: a dark outline, a white rim, then the colour with a light
core, so a word reads over any board at phone size. The calmer words are drawn in the candy
colours of a short cascade, the big ones in gold and pink.

Run from anywhere: python3 tools/make_praise_art.py (the output is committed; edit this script).
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_art import PALETTE, star_points, points_path, svg, write  # noqa: E402

# Centre lines of the capital letters in a box 100 high; the number is the letter's width.
LETTERS = {
    "A": (56, "M6 90 L28 10 L50 90 M14 62 L42 62"),
    "C": (52, "M48 22 C38 6 6 8 6 50 C6 92 38 94 48 78"),
    "D": (52, "M8 10 L8 90 L22 90 C54 90 54 10 22 10 Z"),
    "E": (44, "M40 10 L8 10 L8 90 L40 90 M8 50 L34 50"),
    "F": (42, "M40 10 L8 10 L8 90 M8 50 L32 50"),
    "G": (56, "M50 22 C40 6 6 8 6 50 C6 92 44 96 50 70 L50 54 L30 54"),
    "I": (16, "M8 10 L8 90"),
    "M": (66, "M6 90 L6 10 L33 62 L60 10 L60 90"),
    "N": (54, "M8 90 L8 10 L46 90 L46 10"),
    "O": (58, "M29 10 C2 10 2 90 29 90 C56 90 56 10 29 10 Z"),
    "P": (48, "M8 90 L8 10 L24 10 C50 10 50 52 24 52 L8 52"),
    "R": (50, "M8 90 L8 10 L24 10 C50 10 50 52 24 52 L8 52 M24 52 L44 90"),
    "T": (48, "M4 10 L44 10 M24 10 L24 90"),
    "U": (52, "M8 10 L8 62 C8 96 44 96 44 62 L44 10"),
    "L": (40, "M8 10 L8 90 L36 90"),
    "W": (76, "M4 10 L18 90 L38 30 L58 90 L72 10"),
    "Z": (48, "M6 10 L42 10 L6 90 L42 90"),
}
GAP = 10        # between letters
MARGIN = 34     # around the word, room for the strokes and the ribbon
STROKES = (23, 18, 11, 4)  # outline, rim, colour, core widths


def candy(letter):
    """A candy colour of the board as a word's (colour, light core, outline)."""
    light, base, dark = PALETTE[letter]
    return base, light, dark


# word: (colour, light core, outline)
WORDS = {
    "good": candy("D"),
    "great": candy("E"),
    "nice": candy("F"),
    "perfect": candy("C"),
    "amazing": ("#ff4fae", "#ffb3e0", "#a3105f"),
    "wonderful": candy("B"),
}


def word_svg(word, colour, light, dark):
    letters = word.upper()
    width = sum(LETTERS[c][0] for c in letters) + GAP * (len(letters) - 1) + 2 * MARGIN
    height = 100 + 2 * MARGIN
    # A soft ribbon behind the word: it lifts the letters off a busy board.
    ribbon = (f'<rect x="8" y="{MARGIN + 14}" width="{width - 16}" height="72" rx="36" '
              f'fill="{dark}" fill-opacity="0.55"/>')
    paths = []
    x = MARGIN
    for c in letters:
        w, d = LETTERS[c]
        paths.append(f'<path transform="translate({x} {MARGIN})" d="{d}"/>')
        x += w + GAP
    body = "".join(paths)
    layers = []
    for stroke, width_ in zip((dark, "#ffffff", colour, light), STROKES):
        opacity = ' stroke-opacity="0.85"' if stroke == light else ""
        layers.append(f'<g fill="none" stroke="{stroke}" stroke-width="{width_}" '
                      f'stroke-linecap="round" stroke-linejoin="round"{opacity}>{body}</g>')
    return svg(ribbon + "".join(layers), width, height)


def sugar_star():
    pts = star_points(50, 52, 46, 20)
    return svg(f'<path d="{points_path(pts)}" fill="#fff3a0" stroke="#ffb000" stroke-width="5" '
               'stroke-linejoin="round"/><circle cx="42" cy="40" r="7" fill="#ffffff"/>')


def heart():
    return svg('<path d="M50 88 C14 62 4 42 16 24 C28 8 46 16 50 30 C54 16 72 8 84 24 '
               'C96 42 86 62 50 88 Z" fill="#ff4fae" stroke="#a3105f" stroke-width="5" '
               'stroke-linejoin="round"/><ellipse cx="32" cy="32" rx="8" ry="5" fill="#ffffff" '
               'fill-opacity="0.8" transform="rotate(-35 32 32)"/>')


def sprinkle():
    return svg('<rect x="14" y="38" width="72" height="24" rx="12" fill="#8fd0ff" '
               'stroke="#0d3f8c" stroke-width="4"/><rect x="24" y="42" width="40" height="6" '
               'rx="3" fill="#ffffff" fill-opacity="0.7"/>')


def main():
    for word, (colour, light, dark) in WORDS.items():
        write(f"praise/{word}", word_svg(word, colour, light, dark))
    write("praise/star", sugar_star())
    write("praise/heart", heart())
    write("praise/sprinkle", sprinkle())
    return 0


if __name__ == "__main__":
    sys.exit(main())
