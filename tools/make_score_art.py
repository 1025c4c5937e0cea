#!/usr/bin/env python3
"""Draws the score pictures as SVG files under data/Pictures/score/: the pop-up digits (one set
per candy colour 1 to 6, "score_<colour>_<digit>"), the star bar's frame and fill, the star
in its lit and unlit looks, and the win banner (a ribbon under three stars).

Same style and rules as tools/make_art.py (whose palette it reuses): plain paths, rects,
circles and gradients only. A digit is one stroked path drawn three times: a dark outline, a
white rim, then the colour with a light core, so it reads over any candy and any background.

Run from anywhere: python3 tools/make_score_art.py (the output is committed; edit this script).
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_art import PALETTE, star_points, points_path, svg, write  # noqa: E402

# Digit strokes in a 60 x 100 box, centre lines only (round caps and joins give the body).
DIGITS = {
    0: "M30 14 C12 14 12 86 30 86 C48 86 48 14 30 14 Z",
    1: "M20 26 L34 14 L34 86",
    2: "M14 30 C14 8 48 8 46 32 C44 50 16 66 14 86 L48 86",
    3: "M14 20 C24 8 48 10 46 30 C44 44 32 48 26 48 C36 48 48 54 46 70 C44 92 18 92 12 78",
    4: "M40 86 L40 14 L12 64 L50 64",
    5: "M46 14 L18 14 L15 46 C24 38 48 38 47 62 C46 90 20 92 12 78",
    6: "M44 18 C30 8 14 22 14 56 C14 92 46 90 46 64 C46 40 18 42 15 58",
    7: "M12 14 L48 14 C36 36 28 58 26 86",
    8: "M30 48 C8 46 14 14 30 14 C46 14 52 46 30 48 C6 50 12 86 30 86 C48 86 54 50 30 48 Z",
    9: "M16 82 C30 92 46 78 46 44 C46 8 14 10 14 36 C14 60 42 58 45 42",
}
COLOURS = "ABCDEF"  # colour numbers 1 to 6


def digit(colour, d):
    light, base, dark = PALETTE[colour]
    path = DIGITS[d]
    stroke = 'fill="none" stroke-linecap="round" stroke-linejoin="round"'
    return svg(f'<path d="{path}" {stroke} stroke="{dark}" stroke-width="23"/>'
               f'<path d="{path}" {stroke} stroke="#ffffff" stroke-width="18"/>'
               f'<path d="{path}" {stroke} stroke="{base}" stroke-width="11"/>'
               f'<path d="{path}" {stroke} stroke="{light}" stroke-width="4" '
               'stroke-opacity="0.8"/>', 60, 100)


def star(lit):
    points = star_points(50, 53, 46, 21)
    if lit:
        defs = ('<defs><radialGradient id="gs" gradientUnits="userSpaceOnUse" cx="42" cy="38" '
                'r="60"><stop offset="0" stop-color="#fff7b0"/><stop offset="0.5" '
                'stop-color="#ffd21a"/><stop offset="1" stop-color="#e08a00"/></radialGradient>'
                '</defs>')
        return svg(defs + f'<path d="{points_path(points)}" fill="url(#gs)" stroke="#9a5200" '
                   'stroke-width="5" stroke-linejoin="round"/>'
                   '<ellipse cx="38" cy="38" rx="9" ry="5" fill="#ffffff" fill-opacity="0.85" '
                   'transform="rotate(-35 38 38)"/>')
    return svg(f'<path d="{points_path(points)}" fill="#6b4a8c" fill-opacity="0.75" '
               'stroke="#3b2452" stroke-width="5" stroke-linejoin="round"/>')


def bar_frame():
    # 400 x 40: a dark rounded trough with a white rim; the fill is drawn inside at 8..392.
    return svg('<rect x="2" y="2" width="396" height="36" rx="18" fill="#3b2452" '
               'stroke="#ffffff" stroke-width="4"/>', 400, 40)


def bar_fill():
    # 384 x 24, stretched in width by the fill amount.
    defs = ('<defs><linearGradient id="gf" x1="0" y1="0" x2="0" y2="1"><stop offset="0" '
            'stop-color="#ffb3e0"/><stop offset="0.5" stop-color="#ff4fae"/><stop offset="1" '
            'stop-color="#c2177a"/></linearGradient></defs>')
    return svg(defs + '<rect x="0" y="0" width="384" height="24" rx="12" fill="url(#gf)"/>'
               '<rect x="8" y="4" width="368" height="6" rx="3" fill="#ffffff" '
               'fill-opacity="0.55"/>', 384, 24)


def win_banner():
    # 600 x 260: a pink ribbon with folded tails under three gold stars, the middle one raised.
    light, base, dark = "#ffb3e0", "#ff4fae", "#a3105f"
    ribbon = (f'<path d="M40 150 L110 120 L110 210 L40 240 L70 195 Z" fill="{dark}"/>'
              f'<path d="M560 150 L490 120 L490 210 L560 240 L530 195 Z" fill="{dark}"/>'
              f'<path d="M90 110 Q300 60 510 110 L510 200 Q300 150 90 200 Z" fill="{base}" '
              f'stroke="#ffffff" stroke-width="8" stroke-linejoin="round"/>'
              f'<path d="M110 125 Q300 80 490 125" fill="none" stroke="{light}" '
              'stroke-width="10" stroke-linecap="round" stroke-opacity="0.8"/>')
    defs = ('<defs><radialGradient id="gw" gradientUnits="userSpaceOnUse" cx="0" cy="-12" '
            'r="60"><stop offset="0" stop-color="#fff7b0"/><stop offset="0.5" '
            'stop-color="#ffd21a"/><stop offset="1" stop-color="#e08a00"/></radialGradient>'
            '</defs>')
    stars = ""
    for cx, cy, r in ((190, 120, 46), (300, 78, 62), (410, 120, 46)):
        pts = star_points(0, 0, r, r * 0.46)
        stars += (f'<g transform="translate({cx} {cy})"><path d="{points_path(pts)}" '
                  'fill="url(#gw)" stroke="#9a5200" stroke-width="6" stroke-linejoin="round"/>'
                  f'<ellipse cx="{-r * 0.25:.1f}" cy="{-r * 0.3:.1f}" rx="{r * 0.2:.1f}" '
                  f'ry="{r * 0.11:.1f}" fill="#ffffff" fill-opacity="0.85" '
                  'transform="rotate(-35)"/></g>')
    sparkles = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#ffffff"/>'
                       for x, y, r in ((120, 70, 7), (480, 60, 6), (250, 30, 5), (360, 25, 6),
                                       (540, 100, 5), (70, 110, 5)))
    return svg(defs + ribbon + stars + sparkles, 600, 260)


def main():
    for i, colour in enumerate(COLOURS, start=1):
        for d in range(10):
            write(f"score/score_{i}_{d}", digit(colour, d))
    write("score/star_on", star(True))
    write("score/star_off", star(False))
    write("score/bar", bar_frame())
    write("score/bar_fill", bar_fill())
    write("score/win_banner", win_banner())


if __name__ == "__main__":
    main()
