#!/usr/bin/env python3
"""Draws the pictures of the transfer and ice layers as SVG files under data/Pictures/:

  belt/<key>   a belt cell (GameTransfer function 2) or a chute cell (function 1) on a
               100 x 100 view box: a dark band with steel rails along its sides, and bright
               chevrons on the rails pointing the way the belt carries; the rails stay visible
               round the piece on top, so the direction reads on a full board
  ice/<key>    a multi-cell piece (the "Ice" table), one picture spanning its footprint
               (100 units a cell): a tray of ice cream scoops, drawn under the blockers (and
               in the objective box)
  ice/rim_<columns>x<rows>  the outline of a footprint, drawn over the blockers so a piece
               still buried reads on the board: a dashed wafer rim and a scoop badge on its
               top-right corner

Same rules as tools/make_art.py: plain paths, rects, circles and gradients (no clip paths,
masks, filters or text).

Run from anywhere: python3 tools/make_belt_art.py (the output is committed; edit this script).
"""

import csv
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_art import PICTURES, svg, write  # noqa: E402

# Sides of a cell on the screen (y grows downwards): the vector pointing out of that side.
SIDE = {"up": (0, -1), "down": (0, 1), "left": (-1, 0), "right": (1, 0)}
OPPOSITE = {"up": "down", "down": "up", "left": "right", "right": "left"}

# Belt keys: the side a thing comes in from and the side it leaves by. The plain corners turn a
# loop running clockwise on the screen, the "2" corners one running the other way.
BELTS = {
    "LHLR": ("left", "right"), "LHRL": ("right", "left"),
    "LVUD": ("up", "down"), "LVDU": ("down", "up"),
    "CDL": ("right", "up"), "CDR": ("up", "left"), "CUL": ("down", "right"),
    "CUR": ("left", "down"),
    "CDL2": ("up", "right"), "CDR2": ("left", "up"), "CUL2": ("right", "down"),
    "CUR2": ("down", "left"),
}
CHUTES = {"JU": ("down", "up"), "JD": ("up", "down"), "JL": ("right", "left"),
          "JR": ("left", "right")}

RAIL = 15  # rail width, in view-box units of a cell


def chevron(cx, cy, d, size, colour, width=4.5):
    dx, dy = d
    px, py = -dy, dx
    h = size / 2
    tip = (cx + dx * h, cy + dy * h)
    a = (cx - dx * h + px * h, cy - dy * h + py * h)
    b = (cx - dx * h - px * h, cy - dy * h - py * h)
    return (f'<path d="M{a[0]:.1f} {a[1]:.1f} L{tip[0]:.1f} {tip[1]:.1f} L{b[0]:.1f} {b[1]:.1f}" '
            f'fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="round" '
            f'stroke-linejoin="round"/>')


def rail(side, band):
    """The rail strip along one side of the cell."""
    x, y, w, h = {"up": (0, 0, 100, RAIL), "down": (0, 100 - RAIL, 100, RAIL),
                  "left": (0, 0, RAIL, 100), "right": (100 - RAIL, 0, RAIL, 100)}[side]
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{band["rail"]}"/>'
            f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="none" '
            f'stroke="{band["edge"]}" stroke-width="2"/>')


def rail_chevrons(side, motion, band, count=3):
    """Chevrons along the rail of `side`, pointing the way of `motion`."""
    mid = RAIL / 2
    out = []
    for k in range(count):
        t = 100 * (k + 0.5) / count
        x, y = {"up": (t, mid), "down": (t, 100 - mid), "left": (mid, t),
                "right": (100 - mid, t)}[side]
        out.append(chevron(x, y, motion, 10, band["arrow"], 4))
    return "".join(out)


def belt(came_from, leaves_by, band):
    motion_in = SIDE[OPPOSITE[came_from]]
    motion_out = SIDE[leaves_by]
    parts = [f'<rect x="0" y="0" width="100" height="100" fill="{band["belt"]}"/>']
    # Ridges across the band, as on a rubber belt.
    for k in range(1, 5):
        t = 20 * k
        parts.append(f'<path d="M{t} 0 V100 M0 {t} H100" stroke="{band["ridge"]}" '
                     f'stroke-width="1.5" stroke-opacity="0.35"/>')
    if OPPOSITE[came_from] == leaves_by:
        # Straight: rails along both sides parallel to the way it runs.
        for side in SIDE:
            if side in (came_from, leaves_by):
                continue
            parts.append(rail(side, band))
            parts.append(rail_chevrons(side, motion_in, band))
    else:
        # Corner: the outer rails on the two sides it neither enters nor leaves by, and a small
        # inner rail round the corner it turns about.
        parts.append(rail(OPPOSITE[leaves_by], band))
        parts.append(rail_chevrons(OPPOSITE[leaves_by], motion_in, band, 2))
        parts.append(rail(OPPOSITE[came_from], band))
        parts.append(rail_chevrons(OPPOSITE[came_from], motion_out, band, 2))
        cx = 0 if "left" in (came_from, leaves_by) else 100
        cy = 0 if "up" in (came_from, leaves_by) else 100
        parts.append(f'<circle cx="{cx}" cy="{cy}" r="{RAIL + 3}" fill="{band["rail"]}" '
                     f'stroke="{band["edge"]}" stroke-width="2"/>')
    # One big chevron in the middle, seen on an empty cell.
    mx = (motion_in[0] + motion_out[0]) / 2
    my = (motion_in[1] + motion_out[1]) / 2
    norm = (mx * mx + my * my) ** 0.5
    parts.append(chevron(50, 50, (mx / norm, my / norm), 34, band["arrow"], 7))
    return svg("".join(parts))


BELT_BAND = {"belt": "#3b4350", "ridge": "#9aa5b4", "rail": "#9aa5b4", "edge": "#262c35",
             "arrow": "#ffd23a"}
CHUTE_BAND = {"belt": "#2f5d86", "ridge": "#bfe3ff", "rail": "#8fc6ef", "edge": "#173552",
              "arrow": "#ffffff"}


# --- multi-cell pieces -------------------------------------------------------------------------

SCOOPS = ["#ffb3c7", "#fff1c9", "#9be0c0", "#c8a2ff", "#ffcf8a", "#8fd0ff"]


def ice_cream(key, cols, rows, index):
    w, h = cols * 100, rows * 100
    parts = [f'<rect x="6" y="6" width="{w - 12}" height="{h - 12}" rx="22" fill="#fff8ee" '
             f'stroke="#b07a56" stroke-width="6"/>',
             f'<rect x="16" y="16" width="{w - 32}" height="{h - 32}" rx="16" fill="#f3dcc0" '
             f'stroke="#e0bf98" stroke-width="3"/>']
    # One scoop per cell, with a wafer and a cherry, so the footprint reads as one tray.
    for r in range(rows):
        for c in range(cols):
            cx, cy = 100 * c + 50, 100 * r + 54
            colour = SCOOPS[(index + r * cols + c) % len(SCOOPS)]
            parts.append(f'<path d="M{cx - 20} {cy + 6} L{cx} {cy + 38} L{cx + 20} {cy + 6} Z" '
                         f'fill="#e0a050" stroke="#8a5a1c" stroke-width="3" '
                         f'stroke-linejoin="round"/>')
            parts.append(f'<path d="M{cx - 12} {cy + 14} L{cx + 8} {cy + 30} M{cx + 12} {cy + 14} '
                         f'L{cx - 8} {cy + 30}" stroke="#8a5a1c" stroke-width="2"/>')
            parts.append(f'<circle cx="{cx}" cy="{cy - 6}" r="25" fill="{colour}" '
                         f'stroke="#7a4a5a" stroke-width="3"/>')
            parts.append(f'<path d="M{cx - 22} {cy + 2} Q{cx - 11} {cy + 12} {cx} {cy + 2} '
                         f'Q{cx + 11} {cy + 12} {cx + 22} {cy + 2}" fill="{colour}" '
                         f'stroke="#7a4a5a" stroke-width="3"/>')
            parts.append(f'<circle cx="{cx - 9}" cy="{cy - 15}" r="6" fill="#ffffff" '
                         f'fill-opacity="0.7"/>')
            parts.append(f'<circle cx="{cx + 6}" cy="{cy - 33}" r="7" fill="#e8232f" '
                         f'stroke="#8c0f19" stroke-width="2"/>')
    return svg("".join(parts), w, h)


def rim(cols, rows):
    w, h = cols * 100, rows * 100
    return svg(f'<rect x="6" y="6" width="{w - 12}" height="{h - 12}" rx="18" fill="none" '
               f'stroke="#fff8ee" stroke-width="10"/>'
               f'<rect x="6" y="6" width="{w - 12}" height="{h - 12}" rx="18" fill="none" '
               f'stroke="#ff6fa5" stroke-width="3" stroke-dasharray="12 12"/>'
               f'<rect x="1.5" y="1.5" width="{w - 3}" height="{h - 3}" rx="22" fill="none" '
               f'stroke="#b0406e" stroke-width="3"/>' +
               f'<circle cx="{w - 16}" cy="16" r="13" fill="#ffb3c7" stroke="#7a4a5a" '
               f'stroke-width="3"/><circle cx="{w - 12}" cy="5" r="5" fill="#e8232f"/>', w, h)


def footprint(shape, direction):
    """(columns, rows) of a shape, as the board lays it out from its anchor."""
    one = direction == 1
    return {2: (1, 2) if one else (2, 1), 4: (2, 2), 6: (2, 3) if one else (3, 2),
            8: (2, 4) if one else (4, 2), 12: (3, 4) if one else (4, 3)}.get(shape, (1, 1))


def ice_rows():
    path = os.path.join(PICTURES, "..", "Data", "Ice.txt")
    with open(path, newline="") as table:
        lines = table.read().splitlines()[1:]  # the first line describes the table
    for row in csv.DictReader(lines):
        if row["key"]:
            yield row["key"], int(row["shape"]), int(row["direction"]), int(row["resType"])


def main():
    for key, (came_from, leaves_by) in BELTS.items():
        write(f"belt/{key}", belt(came_from, leaves_by, BELT_BAND))
    for key, (came_from, leaves_by) in CHUTES.items():
        write(f"belt/{key}", belt(came_from, leaves_by, CHUTE_BAND))
    for key, shape, direction, index in ice_rows():
        cols, rows = footprint(shape, direction)
        write(f"ice/{key}", ice_cream(key, cols, rows, index))
        write(f"ice/rim_{cols}x{rows}", rim(cols, rows))


if __name__ == "__main__":
    main()
