#!/usr/bin/env python3
"""Draws the level-play pictures as SVG files under data/Pictures/: the special-candy pictures
that have a single figure (X5, C5, QP, the F_SKILL bombs A_F..F_F), the effect pictures of
data/Pictures/effects/ and the in-game HUD of data/Pictures/hud/.

Same style and rules as tools/make_art.py (whose palette and candy bodies it reuses): a
100x100 view box with a transparent background unless said, plain paths, rects, circles and
gradients only (the picture loader draws no clip paths, masks, filters or text).

Run from anywhere: python3 tools/make_play_art.py (the output is committed; edit this script).
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_art import (PALETTE, body, gradients, points_path, ring_points, special,  # noqa: E402
                      star_points, svg, write)

RAINBOW = [PALETTE[c][1] for c in "ABCDEF"]


def glow(gid, colour, opacity=1.0, r=50):
    """A radial glow about the centre of the 100x100 box: white core fading out to `r`."""
    return (f'<radialGradient id="{gid}" gradientUnits="userSpaceOnUse" cx="50" cy="50" '
            f'r="{r}"><stop offset="0" stop-color="#ffffff" stop-opacity="{opacity}"/>'
            f'<stop offset="0.45" stop-color="{colour}" stop-opacity="{opacity * 0.8:.2f}"/>'
            f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient>')


# --- special candies with one figure ---------------------------------------------------------

def rainbow_ring(cx, cy, r, width):
    """A ring of six coloured arcs."""
    out = []
    for i, colour in enumerate(RAINBOW):
        a0, a1 = math.radians(-90 + i * 60), math.radians(-90 + (i + 1) * 60)
        x0, y0 = cx + r * math.cos(a0), cy + r * math.sin(a0)
        x1, y1 = cx + r * math.cos(a1), cy + r * math.sin(a1)
        out.append(f'<path d="M{x0:.1f} {y0:.1f} A{r} {r} 0 0 1 {x1:.1f} {y1:.1f}" fill="none" '
                   f'stroke="{colour}" stroke-width="{width}"/>')
    return "".join(out)


def choc_ball(cx=50, cy=52, r=34):
    return ('<defs><radialGradient id="choc" gradientUnits="userSpaceOnUse" cx="38" cy="36" '
            'r="56"><stop offset="0" stop-color="#8a5a3c"/><stop offset="0.6" '
            'stop-color="#4a2a18"/><stop offset="1" stop-color="#24130a"/></radialGradient>'
            '</defs>'
            f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="url(#choc)" stroke="#1a0d06" '
            'stroke-width="3"/>')


def x5():
    """The small-cross bomb: a chocolate ball with a bright diagonal cross and a rainbow rim."""
    cross = ('<g stroke-linecap="round"><path d="M30 32 L70 72 M70 32 L30 72" stroke="#ffffff" '
             'stroke-width="13"/><path d="M30 32 L70 72 M70 32 L30 72" stroke="#ffd84a" '
             'stroke-width="6"/></g>')
    write("candy/X5", svg(special("", choc_ball() + rainbow_ring(50, 52, 40, 7) + cross +
                                  '<ellipse cx="36" cy="32" rx="10" ry="5" fill="#ffffff" '
                                  'fill-opacity="0.45" transform="rotate(-30 36 32)"/>', 0.9)))


def c5():
    """The leftover-moves colour bomb: a rainbow swirl ball with a white star at its heart."""
    slices = []
    for i, colour in enumerate(RAINBOW):
        a0, a1 = math.radians(-90 + i * 60), math.radians(-90 + (i + 1) * 60)
        x0, y0 = 50 + 40 * math.cos(a0), 52 + 40 * math.sin(a0)
        x1, y1 = 50 + 40 * math.cos(a1), 52 + 40 * math.sin(a1)
        slices.append(f'<path d="M50 52 L{x0:.1f} {y0:.1f} A40 40 0 0 1 {x1:.1f} {y1:.1f} Z" '
                      f'fill="{colour}"/>')
    star = points_path(star_points(50, 53, 17, 7))
    write("candy/C5", svg(special(
        "", "".join(slices) +
        '<circle cx="50" cy="52" r="40" fill="none" stroke="#3a1d5c" stroke-width="3.5"/>'
        '<circle cx="50" cy="52" r="22" fill="#ffffff" fill-opacity="0.35"/>'
        f'<path d="{star}" fill="#ffffff" stroke="#6a3aa0" stroke-width="2" '
        'stroke-linejoin="round"/>'
        '<ellipse cx="34" cy="30" rx="11" ry="5" fill="#ffffff" fill-opacity="0.55" '
        'transform="rotate(-30 34 30)"/>', 0.9)))


def qp():
    """The clear-screen wheel: four coloured quarters round a hub, drawn over its 2 x 2 cells."""
    quarters = []
    for i, colour in enumerate(("#e8232f", "#ffcc1a", "#3dbb2a", "#1f7fe8")):
        a0, a1 = math.radians(-90 + i * 90), math.radians(i * 90)
        x0, y0 = 50 + 44 * math.cos(a0), 50 + 44 * math.sin(a0)
        x1, y1 = 50 + 44 * math.cos(a1), 50 + 44 * math.sin(a1)
        quarters.append(f'<path d="M50 50 L{x0:.1f} {y0:.1f} A44 44 0 0 1 {x1:.1f} {y1:.1f} Z" '
                        f'fill="{colour}" stroke="#ffffff" stroke-width="3" '
                        'stroke-linejoin="round"/>')
    bolts = "".join(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="3.5" fill="#ffffff"/>'
                    for x, y in ring_points(50, 50, 36, 8, 22.5))
    write("candy/QP", svg(
        '<circle cx="50" cy="50" r="47" fill="#5b2a86" stroke="#2e1245" stroke-width="3"/>' +
        "".join(quarters) + bolts +
        '<circle cx="50" cy="50" r="13" fill="#fff2a8" stroke="#b07800" stroke-width="3"/>'
        '<path d="M50 41 L53 48 L60 50 L53 52 L50 59 L47 52 L40 50 L47 48 Z" fill="#ff7a12"/>'))


def f_bombs():
    """The F_SKILL bomb of each colour: a round bomb of the candy's colour with a lit fuse."""
    for c, (light, base, dark) in PALETTE.items():
        write(f"candy/{c}_F", svg(special(
            gradients(c),
            f'<circle cx="48" cy="58" r="34" fill="url(#g{c})" stroke="{dark}" '
            'stroke-width="3.5"/>'
            f'<rect x="56" y="18" width="16" height="14" rx="3" fill="{dark}" '
            'transform="rotate(35 64 25)"/>'
            '<path d="M68 20 Q74 8 86 10" fill="none" stroke="#6b4a2a" stroke-width="4" '
            'stroke-linecap="round"/>'
            f'<path d="{points_path(star_points(87, 10, 10, 4, 4, -45))}" fill="#ffd84a" '
            'stroke="#ff7a12" stroke-width="1.5" stroke-linejoin="round"/>'
            f'<circle cx="48" cy="58" r="14" fill="none" stroke="{light}" stroke-width="4" '
            'stroke-dasharray="6 5"/>'
            '<ellipse cx="34" cy="44" rx="10" ry="5" fill="#ffffff" fill-opacity="0.75" '
            'transform="rotate(-30 34 44)"/>')))


# --- effects ---------------------------------------------------------------------------------

def beam(rel, vertical):
    """A row or column sweep: a white-hot core in a golden glow, the same across its whole
    length, since the sweep stretches it from the special to the board's edge."""
    turn = ' transform="rotate(90 50 50)"' if vertical else ""
    stops = ((0, "#ff8fd0", 0), (0.2, "#ffb347", 0.55), (0.34, "#ffe27a", 0.95),
             (0.38, "#ffffff", 1), (0.62, "#ffffff", 1), (0.66, "#ffe27a", 0.95),
             (0.8, "#ffb347", 0.55), (1, "#ff8fd0", 0))
    write(rel, svg(
        '<defs><linearGradient id="band" gradientUnits="userSpaceOnUse" x1="0" y1="0" '
        'x2="0" y2="100">' +
        "".join(f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in stops) +
        '</linearGradient></defs>'
        f'<g{turn}><rect x="0" y="0" width="100" height="100" fill="url(#band)"/></g>'))


def blast():
    """The area blast: a bright shock ring with a soft fill."""
    write("effects/blast", svg(
        '<defs>' + glow("soft", "#ffb347", 0.7, 48) + '</defs>'
        '<circle cx="50" cy="50" r="48" fill="url(#soft)"/>'
        '<circle cx="50" cy="50" r="38" fill="none" stroke="#ffe27a" stroke-width="8" '
        'stroke-opacity="0.9"/>'
        '<circle cx="50" cy="50" r="38" fill="none" stroke="#ffffff" stroke-width="3"/>' +
        "".join(f'<path d="M{50 + 42 * math.cos(a):.1f} {50 + 42 * math.sin(a):.1f} '
                f'L{50 + 49 * math.cos(a):.1f} {50 + 49 * math.sin(a):.1f}" stroke="#ffffff" '
                'stroke-width="3" stroke-linecap="round"/>'
                for a in (math.radians(i * 30 + 15) for i in range(12)))))


def ray():
    """The colour-bomb ray: a thin bolt from the left edge (the bomb) to the right (its target)."""
    bolt = "M0 50 L30 44 L46 54 L66 42 L84 52 L100 48"
    write("effects/beam", svg(
        f'<path d="{bolt}" fill="none" stroke="#e3a8ff" stroke-width="12" stroke-opacity="0.55" '
        'stroke-linecap="round" stroke-linejoin="round"/>'
        f'<path d="{bolt}" fill="none" stroke="#ffffff" stroke-width="4.5" '
        'stroke-linecap="round" stroke-linejoin="round"/>'))


def spark():
    """A four-pointed glint for particles."""
    glint = points_path(star_points(50, 50, 46, 9, 4, -90))
    write("effects/spark", svg(
        '<defs>' + glow("halo", "#fff2a8", 0.8, 30) + '</defs>'
        '<circle cx="50" cy="50" r="30" fill="url(#halo)"/>'
        f'<path d="{glint}" fill="#ffffff" stroke="#ffe27a" stroke-width="2" '
        'stroke-linejoin="round"/>'))


def star():
    """A golden five-pointed star for particles."""
    write("effects/star", svg(
        f'<path d="{points_path(star_points(50, 53, 44, 19))}" fill="#ffd84a" stroke="#e08a00" '
        'stroke-width="4" stroke-linejoin="round"/>'
        f'<path d="{points_path(star_points(46, 48, 18, 8))}" fill="#fff6c2"/>'))


def flash():
    """The cell flash: a soft white glow filling one cell."""
    write("effects/flash", svg('<defs>' + glow("flash", "#ffffff", 1.0) + '</defs>'
                               '<circle cx="50" cy="50" r="50" fill="url(#flash)"/>'))


# --- HUD -------------------------------------------------------------------------------------

def hud_panel():
    """The top strip behind the moves counter and the boxes (700 x 196): nothing in it but
    what the HUD writes there (the score bar is a part of its own)."""
    write("hud/panel", svg(
        '<defs><linearGradient id="strip" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#9b5fe0"/><stop offset="1" stop-color="#5b2a9e"/>'
        '</linearGradient></defs>'
        '<rect x="4" y="4" width="692" height="188" rx="36" fill="url(#strip)" '
        'stroke="#fdf3ff" stroke-width="6"/>', 700, 196))


def hud_moves():
    """The moves counter: a round candy-pink badge the number is written on, with a dark
    ribbon across its top for the caption."""
    write("hud/moves", svg(
        '<defs><radialGradient id="badge" gradientUnits="userSpaceOnUse" cx="40" cy="34" r="66">'
        '<stop offset="0" stop-color="#ffc1e3"/><stop offset="0.6" stop-color="#ff5fa8"/>'
        '<stop offset="1" stop-color="#b0206a"/></radialGradient></defs>'
        '<circle cx="50" cy="50" r="46" fill="url(#badge)" stroke="#fdf3ff" stroke-width="5"/>'
        '<circle cx="50" cy="50" r="36" fill="#7a1a4f" fill-opacity="0.35"/>'
        # The gloss stays on the left rim, clear of the caption written across the top.
        '<ellipse cx="20" cy="52" rx="5" ry="12" fill="#ffffff" fill-opacity="0.5" '
        'transform="rotate(12 20 52)"/>'
        # The caption's ribbon (its middle 26 units above the badge's centre, where GameHud
        # writes the caption in white): dark, so the caption reads on the pink.
        '<rect x="7" y="13" width="86" height="24" rx="12" fill="#5b1242" stroke="#fdf3ff" '
        'stroke-width="3"/>'))


def hud_boxes():
    """Objective box backgrounds (100 x 124): box0..box5 for the colours A..F, box6 for every
    other item; the item sits in the upper part, its count below."""
    rims = [PALETTE[c][1] for c in "ABCDEF"] + ["#fdf3ff"]
    for i, rim in enumerate(rims):
        write(f"hud/box{i}", svg(
            '<rect x="5" y="5" width="90" height="114" rx="20" fill="#2e1560" '
            'fill-opacity="0.55"/>'
            f'<rect x="5" y="5" width="90" height="114" rx="20" fill="none" stroke="{rim}" '
            'stroke-width="6"/>'
            '<rect x="14" y="11" width="72" height="16" rx="8" fill="#ffffff" '
            'fill-opacity="0.15"/>'
            '<rect x="16" y="84" width="68" height="28" rx="14" fill="#000000" '
            'fill-opacity="0.25"/>', 100, 124))


def hud_check():
    """The met mark shown in place of a box's count."""
    write("hud/check", svg(
        '<circle cx="50" cy="50" r="44" fill="#3dbb2a" stroke="#ffffff" stroke-width="6"/>'
        '<path d="M28 52 L44 68 L74 34" fill="none" stroke="#ffffff" stroke-width="12" '
        'stroke-linecap="round" stroke-linejoin="round"/>'))


def hud_floor():
    """The floor tile objective ("PDB") as its box shows it: a golden tile with a sparkle."""
    write("hud/PDB", svg(
        '<rect x="10" y="10" width="80" height="80" rx="14" fill="#ffd36b" stroke="#b07800" '
        'stroke-width="5"/>'
        '<rect x="22" y="22" width="56" height="56" rx="8" fill="none" stroke="#ffffff" '
        'stroke-opacity="0.6" stroke-width="4"/>'
        f'<path d="{points_path(star_points(50, 50, 20, 6, 4, -90))}" fill="#ffffff"/>'))


if __name__ == "__main__":
    x5()
    c5()
    qp()
    f_bombs()
    beam("effects/line_h", False)
    beam("effects/line_v", True)
    blast()
    ray()
    spark()
    star()
    flash()
    hud_panel()
    hud_moves()
    hud_boxes()
    hud_check()
    hud_floor()
