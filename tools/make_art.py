#!/usr/bin/env python3
"""Draws the board pictures as SVG files under data/Pictures/.

Every picture except the background is drawn on a 100x100 view box with a transparent
background. Each candy colour has its own silhouette, so colours stay apart for players who
cannot tell the hues apart: A red drop, B yellow star, C orange rounded square, D green hexagon,
E blue diamond, F purple swirl ball.

Run from anywhere: python3 tools/make_art.py (the output is committed; edit this script).
"""

import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
PICTURES = os.path.join(HERE, "..", "data", "Pictures")

# colour letter: (light, base, dark) shades
PALETTE = {
    "A": ("#ff8a8a", "#e8232f", "#8c0f19"),
    "B": ("#fff59a", "#ffcc1a", "#b07800"),
    "C": ("#ffc27a", "#ff7a12", "#a84200"),
    "D": ("#a8f08a", "#3dbb2a", "#1d6b12"),
    "E": ("#8fd0ff", "#1f7fe8", "#0d3f8c"),
    "F": ("#e3a8ff", "#9b35d9", "#55117f"),
}


def star_points(cx, cy, outer, inner, n=5, start=-90):
    return [(cx + (outer if i % 2 == 0 else inner) * math.cos(math.radians(start + i * 180 / n)),
             cy + (outer if i % 2 == 0 else inner) * math.sin(math.radians(start + i * 180 / n)))
            for i in range(2 * n)]


def ring_points(cx, cy, r, n, start=0.0):
    return [(cx + r * math.cos(math.radians(start + i * 360 / n)),
             cy + r * math.sin(math.radians(start + i * 360 / n))) for i in range(n)]


def drop_points():
    # A drop: a circle of radius 34 about (50, 60) and the two tangents to the tip at (50, 8).
    tangent = math.degrees(math.acos(34 / 52))
    a0, a1 = -90 + tangent, 270 - tangent
    arc = [(50 + 34 * math.cos(math.radians(a0 + i * (a1 - a0) / 40)),
            60 + 34 * math.sin(math.radians(a0 + i * (a1 - a0) / 40))) for i in range(41)]
    return [(50, 8)] + arc


def rounded_square_points(x0, x1, r):
    pts = []
    for cx, cy, a0 in ((x1 - r, x0 + r, -90), (x1 - r, x1 - r, 0), (x0 + r, x1 - r, 90),
                       (x0 + r, x0 + r, 180)):
        for i in range(7):
            a = math.radians(a0 + i * 15)
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


# Silhouette of each colour as a closed outline; the stripes are cut to fit inside it, since
# the picture loader draws no clip paths.
OUTLINES = {
    "A": drop_points(),
    "B": star_points(50, 54, 45, 22),
    "C": rounded_square_points(13, 87, 18),
    "D": ring_points(50, 50, 41, 6),
    "E": [(50, 7), (88, 50), (50, 93), (12, 50)],
    "F": ring_points(50, 50, 38, 48),
}

# Where the gloss sits (inside the silhouette, upper left).
GLOSS = {"A": (40, 46, 9, 5), "B": (40, 42, 7, 4), "C": (33, 30, 11, 6), "D": (35, 31, 10, 5),
         "E": (38, 36, 8, 4), "F": (35, 31, 11, 6)}


def path_of(points, scale=1.0):
    t = 50 * (1 - scale)
    return "M" + " L".join(f"{t + x * scale:.1f} {t + y * scale:.1f}" for x, y in points) + " Z"


def span(points, value, axis):
    """Extent of the outline along the line where coordinate `axis` equals value."""
    hits = []
    n = len(points)
    for i in range(n):
        p, q = points[i], points[(i + 1) % n]
        a, b = p[axis], q[axis]
        if (a - value) * (b - value) <= 0 and a != b:
            t = (value - a) / (b - a)
            hits.append(p[1 - axis] + t * (q[1 - axis] - p[1 - axis]))
    return (min(hits), max(hits)) if len(hits) >= 2 else None


# Extra marks drawn on top of the body (an inner rim, the swirl of F).
MARKS = {
    "A": "",
    "B": "",
    "C": '<rect x="28" y="28" width="44" height="44" rx="10" fill="none" '
         'stroke="#ffffff" stroke-opacity="0.35" stroke-width="4"/>',
    "D": f'<path d="{path_of(ring_points(50, 50, 24, 6))}" fill="none" '
         'stroke="#ffffff" stroke-opacity="0.35" stroke-width="4" stroke-linejoin="round"/>',
    "E": '<path d="M50 24 L70 50 L50 76 L30 50 Z" fill="none" stroke="#ffffff" '
         'stroke-opacity="0.35" stroke-width="4" stroke-linejoin="round"/>',
    "F": '<path d="M50 50 m0 -4 a4 4 0 1 1 -4 4 a10 10 0 0 1 10 -10 a16 16 0 0 1 16 16 '
         'a22 22 0 0 1 -22 22 a28 28 0 0 1 -28 -28" fill="none" stroke="#ffffff" '
         'stroke-opacity="0.55" stroke-width="5" stroke-linecap="round"/>',
}


def svg(body, w=100, h=100):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w} {h}" '
            f'width="{w}" height="{h}">\n{body}\n</svg>\n')


def gradients(c):
    light, base, dark = PALETTE[c]
    return (f'<defs><radialGradient id="g{c}" gradientUnits="userSpaceOnUse" cx="40" cy="36" r="62">'
            f'<stop offset="0" stop-color="{light}"/><stop offset="0.55" stop-color="{base}"/>'
            f'<stop offset="1" stop-color="{dark}"/></radialGradient></defs>')


def body(c, scale=1.0):
    """The glossy candy of colour c, shrunk by scale around the centre."""
    dark = PALETTE[c][2]
    gx, gy, rx, ry = GLOSS[c]
    inner = (f'<path d="{path_of(OUTLINES[c])}" fill="url(#g{c})" stroke="{dark}" '
             'stroke-width="3.5" stroke-linejoin="round"/>' + MARKS[c] +
             f'<ellipse cx="{gx}" cy="{gy}" rx="{rx}" ry="{ry}" fill="#ffffff" '
             f'fill-opacity="0.8" transform="rotate(-30 {gx} {gy})"/>')
    if scale == 1.0:
        return inner
    t = 50 * (1 - scale)
    return f'<g transform="translate({t:.1f} {t:.1f}) scale({scale})">{inner}</g>'


def turn_points(points, degrees):
    a = math.radians(degrees)
    return [(50 + (x - 50) * math.cos(a) - (y - 50) * math.sin(a),
             50 + (x - 50) * math.sin(a) + (y - 50) * math.cos(a)) for x, y in points]


def bars(c, axis, offsets, width, margin=7, turn=0):
    """White bars across the candy along one axis (0: horizontal bars), cut to the outline,
    outlined in the candy's dark shade so they read on every colour; `turn` degrees turns them
    (the outline is turned back to cut them)."""
    outline = turn_points(OUTLINES[c], -turn)
    out = []
    for o in offsets:
        ext = span(outline, 50 + o, 1 - axis)
        if not ext or ext[1] - ext[0] < 2 * margin + 4:
            continue
        a, b = ext[0] + margin, ext[1] - margin
        if axis == 0:
            out.append(f'<rect x="{a:.1f}" y="{50 + o - width / 2:.1f}" width="{b - a:.1f}" '
                       f'height="{width}" rx="{width / 2}"/>')
        else:
            out.append(f'<rect x="{50 + o - width / 2:.1f}" y="{a:.1f}" width="{width}" '
                       f'height="{b - a:.1f}" rx="{width / 2}"/>')
    rotate = f' transform="rotate({turn} 50 50)"' if turn else ""
    return (f'<g fill="#ffffff" fill-opacity="0.92" stroke="{PALETTE[c][2]}" '
            f'stroke-width="1.5"{rotate}>' + "".join(out) + "</g>")


def stripes(c, axis):
    return bars(c, axis, (-18, -6, 6, 18), 6)


def diagonals(c):
    """The T special clears both diagonals: a bold X across the whole candy (not cut to its
    silhouette, so it is as large on a diamond as on a square) with a bright hub."""
    dark = PALETTE[c][2]
    hub = points_path(star_points(50, 50, 17, 7, 4, -45))
    arms = "".join(f'<rect x="16" y="42" width="68" height="16" rx="8" '
                   f'transform="rotate({a} 50 50)"/>' for a in (45, -45))
    return (f'<g fill="#ffffff" stroke="{dark}" stroke-width="2.5">{arms}</g>'
            f'<g fill="#ffffff">{arms}</g>'
            f'<path d="{hub}" fill="#fff6c2" stroke="{dark}" stroke-width="2" '
            'stroke-linejoin="round"/>')


def points_path(points):
    return "M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in points) + " Z"


# Every special candy sits in a golden halo with a glint at its upper right, so it reads as
# special at a glance whatever its kind; the figure is shrunk to make room for the halo.
HALO = ('<radialGradient id="halo" gradientUnits="userSpaceOnUse" cx="50" cy="50" r="50">'
        '<stop offset="0.55" stop-color="#fff6c2" stop-opacity="0.95"/>'
        '<stop offset="0.8" stop-color="#ffd84a" stop-opacity="0.6"/>'
        '<stop offset="1" stop-color="#ffb347" stop-opacity="0"/></radialGradient>')


def special(defs, figure, scale=0.86):
    t = 50 * (1 - scale)
    glint = points_path(star_points(84, 16, 13, 3.5, 4, -90))
    return (f'<defs>{HALO}</defs>{defs}<circle cx="50" cy="50" r="50" fill="url(#halo)"/>'
            f'<g transform="translate({t:.1f} {t:.1f}) scale({scale})">{figure}</g>'
            f'<path d="{glint}" fill="#ffffff" stroke="#ffd84a" stroke-width="1.2" '
            'stroke-linejoin="round"/>')


def wrapped(c):
    light, base, dark = PALETTE[c]
    tails = (f'<path d="M22 50 L4 30 Q0 50 4 70 Z" fill="{base}" stroke="{dark}" '
             'stroke-width="3" stroke-linejoin="round"/>'
             f'<path d="M78 50 L96 30 Q100 50 96 70 Z" fill="{base}" stroke="{dark}" '
             'stroke-width="3" stroke-linejoin="round"/>')
    ring = (f'<circle cx="50" cy="50" r="34" fill="{light}" fill-opacity="0.55" '
            f'stroke="{dark}" stroke-width="3"/>')
    return tails + ring + body(c, 0.62)


def write(rel, text):
    path = os.path.join(PICTURES, rel + ".svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", newline="\n") as out:
        out.write(text)


def candies():
    for c in PALETTE:
        defs = gradients(c)
        write(f"candy/{c}", svg(defs + body(c)))
        write(f"candy/{c}_H", svg(special(defs, body(c) + stripes(c, 0))))
        write(f"candy/{c}_V", svg(special(defs, body(c) + stripes(c, 1))))
        write(f"candy/{c}_T", svg(special(defs, body(c) + diagonals(c))))
        write(f"candy/{c}_L", svg(special(defs, wrapped(c), 0.8)))


def colour_bomb():
    sprinkles = []
    colours = [PALETTE[c][1] for c in "ABCDEF"] + ["#ffffff"]
    for i in range(18):
        a = i * 2.4
        r = 12 + (i * 7) % 24
        x, y = 50 + r * math.cos(a), 52 + r * math.sin(a)
        sprinkles.append(f'<rect x="{x - 4:.1f}" y="{y - 1.6:.1f}" width="8" height="3.2" '
                         f'rx="1.6" fill="{colours[i % 7]}" '
                         f'transform="rotate({(i * 47) % 180} {x:.1f} {y:.1f})"/>')
    write("candy/G", svg(special(
        '<defs><radialGradient id="choc" gradientUnits="userSpaceOnUse" cx="38" cy="36" r="56">'
        '<stop offset="0" stop-color="#8a5a3c"/><stop offset="0.6" stop-color="#4a2a18"/>'
        '<stop offset="1" stop-color="#24130a"/></radialGradient></defs>',
        '<circle cx="50" cy="52" r="40" fill="url(#choc)" stroke="#1a0d06" stroke-width="3"/>'
        + "".join(sprinkles) +
        '<ellipse cx="36" cy="30" rx="13" ry="6" fill="#ffffff" fill-opacity="0.45" '
        'transform="rotate(-30 36 30)"/>', 0.9)))


def cake():
    write("candy/DG", svg(
        '<ellipse cx="50" cy="84" rx="40" ry="9" fill="#e6e6f0" stroke="#9a9ab0" '
        'stroke-width="2"/>'
        '<path d="M18 48 V76 Q50 88 82 76 V48 Z" fill="#f7c08a" stroke="#9c5a2a" '
        'stroke-width="3"/>'
        '<path d="M18 62 Q50 74 82 62" fill="none" stroke="#e8506e" stroke-width="5"/>'
        '<ellipse cx="50" cy="48" rx="32" ry="11" fill="#ffe9f2" stroke="#c77b95" '
        'stroke-width="3"/>'
        '<path d="M20 50 q4 10 8 0 q4 10 8 0 q4 10 8 0 q4 10 8 0 q4 10 8 0 q4 10 8 0 q4 10 8 0" '
        'fill="#ffe9f2" stroke="#c77b95" stroke-width="2"/>'
        '<rect x="46" y="18" width="8" height="26" rx="3" fill="#6fb7ff" stroke="#2a5f9e" '
        'stroke-width="2"/>'
        '<path d="M50 4 Q58 12 50 18 Q42 12 50 4 Z" fill="#ffb020" stroke="#c06000" '
        'stroke-width="1.5"/>'
        '<circle cx="34" cy="44" r="4" fill="#e8232f"/><circle cx="66" cy="46" r="4" '
        'fill="#e8232f"/>'))


def chocolate():
    squares = "".join(f'<rect x="{18 + 22 * i}" y="{18 + 22 * j}" width="18" height="18" rx="3" '
                      'fill="#7a4526" stroke="#3d200f" stroke-width="1.5"/>'
                      for i in range(3) for j in range(3))
    write("candy/CHO", svg(
        '<rect x="10" y="10" width="80" height="80" rx="10" fill="#5a3119" stroke="#2a1508" '
        'stroke-width="3"/>' + squares +
        '<path d="M18 20 h60" stroke="#b07a56" stroke-width="2" stroke-linecap="round"/>'))


def jelly(rel, fill, dark, layers):
    extra = ('<path d="M20 58 Q22 30 50 26 Q78 30 80 58" fill="none" stroke="#ffffff" '
             'stroke-opacity="0.6" stroke-width="4"/>' if layers == 2 else "")
    write(rel, svg(
        f'<path d="M10 78 Q8 40 30 28 Q50 14 70 28 Q92 40 90 78 Q70 92 50 84 Q30 92 10 78 Z" '
        f'fill="{fill}" fill-opacity="0.82" stroke="{dark}" stroke-width="3"/>' + extra +
        '<ellipse cx="34" cy="40" rx="10" ry="6" fill="#ffffff" fill-opacity="0.7" '
        'transform="rotate(-25 34 40)"/>'
        '<circle cx="66" cy="44" r="3.5" fill="#ffffff" fill-opacity="0.6"/>'))


def cells():
    write("cell/cell0", svg('<rect x="1.5" y="1.5" width="97" height="97" rx="8" '
                            'fill="#2c3f86" fill-opacity="0.55"/>'))
    write("cell/cell1", svg('<rect x="1.5" y="1.5" width="97" height="97" rx="8" '
                            'fill="#3a51a3" fill-opacity="0.55"/>'))


# The frame band: a light core on a violet rim, FRAME_BAND % of a cell wide outside the cell
# edge and FRAME_OVERLAP % over it (so no floor shows between the cells and the band). The
# board's clip line for entering pieces sits on the band's outer edge, so GribSpawner's
# kFrameBand must stay equal to FRAME_BAND.
FRAME_BAND = 14
FRAME_OVERLAP = 2.5
FRAME_RIM = "#a070c8"
FRAME_CORE = "#fdf3ff"
CORE_FROM, CORE_TO = 3.5, 10.5  # depths of the light core outside the cell edge
CORNER_REACH = 6  # % of a cell a corner's picture reaches past the cell square; see GribSpawner


def frame():
    """Frame pieces: each picture is a cell square (S x S, units 0..100) centred on its anchor
    (50, 50) and grown by CORNER_REACH on every side, so a corner reaches past the middle of
    both cell edges it meets and the pieces overlap where they join; the band is opaque, so an
    overlap shows no seam. Drawn for the top side (or the top-left corner) and turned for the
    others."""
    edge, out, inner = 50, FRAME_BAND, FRAME_OVERLAP
    turns = {0: -90, 1: 0, 2: 90, 3: 180}  # Line sides Left, Top, Right, Bot from Top

    def rect(x0, y0, x1, y1, fill):
        return (f'<rect x="{x0:g}" y="{y0:g}" width="{x1 - x0:g}" height="{y1 - y0:g}" '
                f'fill="{fill}"/>')

    def turned(body, degrees):
        return body if degrees == 0 else f'<g transform="rotate({degrees} 50 50)">{body}</g>'

    # Where two pieces overlap, the one drawn later must not show its rim's soft end over the
    # other's core: every piece ends its core END units beyond its rim.
    end = 2
    # A straight half edge, 50 units long plus REACH on both ends.
    reach = 4
    line = (rect(25 - reach, edge - out, 75 + reach, edge + inner, FRAME_RIM) +
            rect(25 - reach - end, edge - CORE_TO, 75 + reach + end, edge - CORE_FROM,
                 FRAME_CORE))
    # An outer corner with the cell down-right of the anchor: the band's cell side follows the
    # cell's rounded corner (radius 8), each tail runs to the middle of its edge.
    ri = 8
    centre = edge + inner + ri

    def arc_band(depth_from, depth_to, fill, tail):
        mid = (depth_from + depth_to) / 2
        radius = centre - (edge - mid)
        at = edge - mid
        return (f'<path d="M{tail:g} {at:g} H{centre:g} A{radius:g} {radius:g} 0 0 0 {at:g} '
                f'{centre:g} V{tail:g}" fill="none" stroke="{fill}" '
                f'stroke-width="{depth_to - depth_from:g}"/>')

    outside = (arc_band(-inner, out, FRAME_RIM, 100 + CORNER_REACH - end) +
               arc_band(CORE_FROM, CORE_TO, FRAME_CORE, 100 + CORNER_REACH))
    # An inner corner with the empty quadrant up-left of the anchor: the band hugs the left
    # edge of the cell up-right and the top edge of the cell down-left, square where they meet.
    tip = -CORNER_REACH
    interior = (rect(edge - out, tip + end, edge + inner, edge + inner, FRAME_RIM) +
                rect(tip + end, edge - out, edge + inner, edge + inner, FRAME_RIM) +
                rect(edge - CORE_TO, tip, edge - CORE_FROM, edge - CORE_FROM, FRAME_CORE) +
                rect(tip, edge - CORE_TO, edge - CORE_FROM, edge - CORE_FROM, FRAME_CORE))
    def framed(body):
        # A corner's tails run CORNER_REACH past the middle of the cell edge, where the next
        # piece may be another corner's tail: its picture is that much larger on every side.
        # Straight pieces take the same box, so every piece is scaled alike on screen and the
        # band's edges line up to the pixel.
        r = CORNER_REACH
        return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{-r} {-r} {100 + 2 * r} '
                f'{100 + 2 * r}" width="{100 + 2 * r}" height="{100 + 2 * r}">\n{body}\n</svg>\n')

    for side in range(4):
        # Corners are drawn for side 0 and turn clockwise with the side number.
        write(f"frame/Line{side}", framed(turned(line, turns[side])))
        write(f"frame/LineB{side}", framed(turned(line, turns[side])))
        write(f"frame/OutSide{side}", framed(turned(outside, 90 * side)))
        write(f"frame/Interior{side}", framed(turned(interior, 90 * side)))


def background():
    dots = []
    for j in range(14):
        for i in range(8):
            x = 45 + i * 90 + (45 if j % 2 else 0)
            y = 45 + j * 92
            dots.append(f'<circle cx="{x}" cy="{y}" r="{10 + (i + j) % 3 * 4}"/>')
    write("bg/game", svg(
        '<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#ffd6ec"/><stop offset="0.5" stop-color="#e6c8ff"/>'
        '<stop offset="1" stop-color="#b8d8ff"/></linearGradient></defs>'
        '<rect width="720" height="1280" fill="url(#sky)"/>'
        '<g fill="#ffffff" fill-opacity="0.22">' + "".join(dots) + '</g>'
        '<g fill="none" stroke="#ffffff" stroke-opacity="0.18" stroke-width="26">'
        '<path d="M-40 300 Q180 200 360 300 T760 300"/>'
        '<path d="M-40 1000 Q180 900 360 1000 T760 1000"/></g>', 720, 1280))


if __name__ == "__main__":
    candies()
    colour_bomb()
    cake()
    chocolate()
    jelly("candy/GD", "#ff9ad1", "#c2408a", 1)
    jelly("candy/GD2", "#e0529f", "#8a1d5c", 2)
    cells()
    frame()
    background()
