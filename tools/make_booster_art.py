#!/usr/bin/env python3
"""Draws the booster pictures as SVG files under data/Pictures/booster/: the four booster figures
(spoon, dropper, brush, cream) and the shuffle's, the five round bar buttons with the same
figures and the locked one, the bar's tray, the count badges (none owned, with its "add" sign, and some owned), the explanation ribbon, the aiming highlight of a cell, the splash,
the dropper's drops and jam splashes in the six candy colours, and the brush's trails.

Same style and rules as tools/make_art.py (whose palette it reuses): a 100x100 view box with a
transparent background unless said, plain paths, rects, circles and gradients only. Figures
are bold and outlined so each booster reads at a glance at phone size. The bar's pictures keep
off pure white: the board's pixel tests read near-white as beam light.

Run from anywhere: python3 tools/make_booster_art.py (the output is committed; edit this script).
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_art import PALETTE, svg, write  # noqa: E402

OUTLINE = "#4a2341"


def lin(gid, top, bottom, x2=0, y2=1):
    return (f'<linearGradient id="{gid}" x1="0" y1="0" x2="{x2}" y2="{y2}">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/>'
            f'</linearGradient>')


def spoon():
    """A silver spoon, bowl down-left, handle up-right."""
    return (f'<defs>{lin("sp", "#e4ebf6", "#9aa6b8", 1, 1)}</defs>'
            f'<path d="M58 42 L88 10 Q93 6 95 11 Q96 15 92 19 L64 50 Z" fill="url(#sp)" '
            f'stroke="{OUTLINE}" stroke-width="4" stroke-linejoin="round"/>'
            f'<ellipse cx="38" cy="64" rx="27" ry="20" transform="rotate(-45 38 64)" '
            f'fill="url(#sp)" stroke="{OUTLINE}" stroke-width="4"/>'
            f'<ellipse cx="33" cy="62" rx="12" ry="7" transform="rotate(-45 33 62)" '
            f'fill="#e2ecfa" fill-opacity="0.8"/>')


def dropper():
    """A glass dropper with a red rubber bulb, tip down, one drop forming."""
    return (f'<defs>{lin("bulb", "#ff8fa0", "#c8173a", 1, 0)}{lin("glass", "#e9fbff", "#8fd0ee", 1, 0)}</defs>'
            f'<path d="M38 6 Q50 -2 62 6 L62 34 L38 34 Z" fill="url(#bulb)" stroke="{OUTLINE}" '
            f'stroke-width="4" stroke-linejoin="round"/>'
            f'<rect x="33" y="32" width="34" height="9" rx="4" fill="#ffd36a" stroke="{OUTLINE}" '
            f'stroke-width="4"/>'
            f'<path d="M40 41 L60 41 L54 80 L50 90 L46 80 Z" fill="url(#glass)" stroke="{OUTLINE}" '
            f'stroke-width="4" stroke-linejoin="round"/>'
            f'<path d="M44 46 L48 46 L47 72 Z" fill="#d8f2ff" fill-opacity="0.9"/>'
            f'<path d="M50 90 Q44 98 50 100 Q56 98 50 90 Z" fill="#e8232f" stroke="{OUTLINE}" '
            f'stroke-width="2"/>')


def brush():
    """A broad paint brush lying flat: wooden handle left, pink bristles right."""
    return (f'<defs>{lin("wood", "#ffc98a", "#b86a2a")}{lin("hair", "#ff9ad0", "#d3347f")}</defs>'
            f'<rect x="4" y="42" width="44" height="16" rx="8" fill="url(#wood)" stroke="{OUTLINE}" '
            f'stroke-width="4"/>'
            f'<rect x="44" y="32" width="16" height="36" rx="3" fill="#d6dbe6" stroke="{OUTLINE}" '
            f'stroke-width="4"/>'
            f'<path d="M60 30 L88 24 Q98 50 88 76 L60 70 Z" fill="url(#hair)" stroke="{OUTLINE}" '
            f'stroke-width="4" stroke-linejoin="round"/>'
            f'<path d="M66 36 L84 32 M66 50 L92 50 M66 64 L84 68" stroke="#ffd6ec" '
            f'stroke-opacity="0.9" stroke-width="3" stroke-linecap="round"/>')


def cream():
    """A spray can of whipped cream with a swirl on its nozzle."""
    return (f'<defs>{lin("can", "#8fe4ff", "#1f7fe8", 1, 0)}</defs>'
            f'<rect x="30" y="36" width="40" height="58" rx="8" fill="url(#can)" stroke="{OUTLINE}" '
            f'stroke-width="4"/>'
            f'<rect x="30" y="54" width="40" height="14" fill="#e4f1ff" fill-opacity="0.85"/>'
            f'<circle cx="50" cy="61" r="5" fill="#ff5fa2"/>'
            f'<rect x="42" y="26" width="16" height="12" rx="3" fill="#d6dbe6" stroke="{OUTLINE}" '
            f'stroke-width="4"/>'
            f'<path d="M36 24 Q36 8 50 10 Q64 8 64 24 Q58 16 50 20 Q42 16 36 24 Z" fill="#f3e6d2" '
            f'stroke="{OUTLINE}" stroke-width="3" stroke-linejoin="round"/>'
            f'<path d="M44 10 Q50 0 56 10" fill="#f3e6d2" stroke="{OUTLINE}" stroke-width="3"/>')


def shuffle():
    """Two curved arrows chasing each other round a circle."""
    arrow = (f'<path d="M20 50 A30 30 0 0 1 74 32" fill="none" stroke="{{c}}" stroke-width="13" '
             f'stroke-linecap="round"/>'
             f'<path d="M62 22 L88 28 L74 48 Z" fill="{{c}}" stroke="{OUTLINE}" stroke-width="3" '
             f'stroke-linejoin="round"/>')
    return (f'<g>{arrow.format(c="#ffcc1a")}</g>'
            f'<g transform="rotate(180 50 50)">{arrow.format(c="#3dbb2a")}</g>')


FIGURES = {"spoon": spoon, "dropper": dropper, "brush": brush, "cream": cream,
           "shuffle": shuffle}


def icon(figure):
    """A round bar button: a cream disc in a pink ring with the figure inside."""
    return (f'<defs><radialGradient id="disc" cx="0.4" cy="0.35" r="0.7">'
            f'<stop offset="0" stop-color="#ffe8c8"/><stop offset="1" stop-color="#ffcfe3"/>'
            f'</radialGradient></defs>'
            f'<circle cx="50" cy="50" r="46" fill="#e83e8c" stroke="{OUTLINE}" stroke-width="3"/>'
            f'<circle cx="50" cy="50" r="38" fill="url(#disc)"/>'
            f'<g transform="translate(17 17) scale(0.66)">{FIGURES[figure]()}</g>')


def badge():
    return (f'<circle cx="50" cy="50" r="46" fill="#2fa84f" stroke="#ffe39a" stroke-width="8"/>')


def badge_count():
    """The badge of a booster the player owns: red, so the number stands out on the pink ring."""
    return (f'<circle cx="50" cy="50" r="46" fill="#d8283f" stroke="#ffe39a" stroke-width="8"/>')


def add():
    """The "add" sign on the green badge of a booster none is left of: a cream plus."""
    return ('<path d="M50 24 V76 M24 50 H76" stroke="#fff0b8" stroke-width="16" '
            'stroke-linecap="round"/>')


def icon_locked():
    """A booster bar button still locked: the disc in grey with a padlock in its upper half,
    leaving the lower half for the level that unlocks it."""
    return (f'<circle cx="50" cy="50" r="46" fill="#8e7688" stroke="{OUTLINE}" stroke-width="3"/>'
            f'<circle cx="50" cy="50" r="38" fill="#b9a6b3"/>'
            f'<g transform="translate(50 34)">'
            f'<path d="M-10 -1 V-8 A10 10 0 0 1 10 -8 V-1" stroke="#6b5364" stroke-width="5" '
            f'fill="none"/>'
            f'<rect x="-15" y="-3" width="30" height="23" rx="5" fill="#f2c14e" stroke="#b7861d" '
            f'stroke-width="2"/><circle cx="0" cy="7" r="3.5" fill="#7a5a12"/></g>')


def bar():
    """The booster bar's tray behind the five buttons."""
    return svg(f'<rect x="2" y="6" width="676" height="104" rx="46" fill="#4a2341" '
               f'fill-opacity="0.35"/>'
               f'<rect x="2" y="2" width="676" height="104" rx="46" fill="#ffe0ef" '
               f'fill-opacity="0.82" stroke="#e83e8c" stroke-width="4"/>', 680, 112)


def remark():
    return svg(f'<rect x="2" y="2" width="636" height="80" rx="40" fill="#3b1d4a" '
               f'fill-opacity="0.88" stroke="#ffd36a" stroke-width="4"/>', 640, 84)


def aim():
    """The aiming highlight: a bright glow filling the cell inside a gold frame."""
    return (f'<defs><radialGradient id="glow" cx="0.5" cy="0.5" r="0.6">'
            f'<stop offset="0" stop-color="#fff6c8" stop-opacity="0.55"/>'
            f'<stop offset="1" stop-color="#ffd36a" stop-opacity="0.25"/></radialGradient></defs>'
            f'<rect x="4" y="4" width="92" height="92" rx="16" fill="url(#glow)" '
            f'stroke="#ffe066" stroke-width="7"/>'
            f'<rect x="9" y="9" width="82" height="82" rx="12" fill="none" stroke="#ffffff" '
            f'stroke-width="2" stroke-opacity="0.9"/>')


def splash():
    blobs = "".join(f'<circle cx="{50 + 34 * dx}" cy="{50 + 34 * dy}" r="9" fill="#ffffff"/>'
                    for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1), (0.7, 0.7), (-0.7, -0.7),
                                   (0.7, -0.7), (-0.7, 0.7)))
    return (f'<circle cx="50" cy="50" r="26" fill="#fff8ef" fill-opacity="0.9"/>{blobs}')


def drop(c):
    light, base, dark = PALETTE[c]
    return (f'<path d="M50 6 Q78 50 74 66 Q70 94 50 94 Q30 94 26 66 Q22 50 50 6 Z" fill="{base}" '
            f'stroke="{dark}" stroke-width="5"/>'
            f'<ellipse cx="40" cy="62" rx="7" ry="12" fill="{light}"/>')


def jam(c):
    light, base, dark = PALETTE[c]
    arms = "".join(f'<circle cx="{50 + 36 * dx}" cy="{50 + 36 * dy}" r="10" fill="{base}"/>'
                   for dx, dy in ((1, 0.2), (-0.9, 0.4), (0.2, 1), (-0.3, -0.95), (0.75, -0.7),
                                  (-0.7, -0.5)))
    return (f'{arms}<circle cx="50" cy="50" r="28" fill="{base}" stroke="{dark}" stroke-width="3"/>'
            f'<circle cx="42" cy="42" r="9" fill="{light}"/>')


def trail(horizontal):
    gid = "th" if horizontal else "tv"
    grad = lin(gid, "#ff5fa2", "#ffb3d6", 1 if horizontal else 0, 0 if horizontal else 1)
    return (f'<defs>{grad}</defs><rect x="0" y="0" width="100" height="100" rx="30" '
            f'fill="url(#{gid})" fill-opacity="0.75"/>')


def main():
    for name, draw in FIGURES.items():
        write(f"booster/{name}", svg(draw()))
        write(f"booster/icon_{name}", svg(icon(name)))
    write("booster/badge", svg(badge()))
    write("booster/badge_count", svg(badge_count()))
    write("booster/add", svg(add()))
    write("booster/icon_locked", svg(icon_locked()))
    write("booster/bar", bar())
    write("booster/remark", remark())
    write("booster/aim", svg(aim()))
    write("booster/splash", svg(splash()))
    for i, c in enumerate("ABCDEF", start=1):
        write(f"booster/drop_{i}", svg(drop(c)))
        write(f"booster/jam_{i}", svg(jam(c)))
    write("booster/trail_h", svg(trail(True)))
    write("booster/trail_v", svg(trail(False)))


if __name__ == "__main__":
    main()
