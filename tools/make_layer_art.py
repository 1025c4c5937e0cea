#!/usr/bin/env python3
"""Draws the pictures of the board's layers and contraptions as SVG files under data/Pictures/:

  top/<key>          covers, drawn over the piece of their cell (fleas, crates, doors, cake
                     plate, lock, chain ends, chain locks); top/wall_<strength> a wall bar
                     (100 x 22, laid along a cell edge) of each strength SZ, SZ1..SZ4, SZB
  barrier/<key>      blockers, drawn under the piece (floor tile, cookies, sand)
  candy/<key>        contraptions of the piece layer: jelly machine, colour collector, the
                     launchers with their charge (FSQ_0..FSQ_3, JNFSQ<k>_0..3), colour locks,
                     stone, double chocolate and the chain segments bgs1..bgs10

Same rules as tools/make_art.py: plain paths, rects, circles and gradients (no clip paths,
masks, filters or text). Covers leave the middle of the cell readable where the piece under
them still plays (fleas, locks, chain marks); crates hide it, as the piece is out of play.

Run from anywhere: python3 tools/make_layer_art.py (the output is committed; edit this script).
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_art import PALETTE, star_points, svg, write  # noqa: E402


def pts(points):
    return "M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in points) + " Z"


# --- covers ------------------------------------------------------------------------------------

def flea(cx, cy, s, body="#4a2a12", shell="#8a4a1c"):
    """A jumping flea: an oval body with legs and big white eyes, centred at (cx, cy)."""
    legs = "".join(
        f'<path d="M{cx + dx * s:.1f} {cy + 4 * s:.1f} l{dx * 9 * s:.1f} {7 * s:.1f} '
        f'l{dx * 4 * s:.1f} {-4 * s:.1f}" fill="none" stroke="{body}" stroke-width="{2.6 * s:.1f}" '
        f'stroke-linecap="round"/>' for dx in (-1, -0.4, 0.4, 1))
    return (legs +
            f'<ellipse cx="{cx}" cy="{cy}" rx="{13 * s:.1f}" ry="{10 * s:.1f}" fill="{shell}" '
            f'stroke="{body}" stroke-width="{2.5 * s:.1f}"/>'
            f'<path d="M{cx - 9 * s:.1f} {cy - 3 * s:.1f} Q{cx} {cy - 12 * s:.1f} {cx + 9 * s:.1f} '
            f'{cy - 3 * s:.1f}" fill="none" stroke="#c98a4a" stroke-width="{2 * s:.1f}"/>'
            f'<circle cx="{cx - 5 * s:.1f}" cy="{cy - 8 * s:.1f}" r="{4.5 * s:.1f}" fill="#ffffff" '
            f'stroke="{body}" stroke-width="{1.2 * s:.1f}"/>'
            f'<circle cx="{cx + 5 * s:.1f}" cy="{cy - 8 * s:.1f}" r="{4.5 * s:.1f}" fill="#ffffff" '
            f'stroke="{body}" stroke-width="{1.2 * s:.1f}"/>'
            f'<circle cx="{cx - 4 * s:.1f}" cy="{cy - 8 * s:.1f}" r="{2 * s:.1f}" fill="#111111"/>'
            f'<circle cx="{cx + 6 * s:.1f}" cy="{cy - 8 * s:.1f}" r="{2 * s:.1f}" fill="#111111"/>')


def crate(layers):
    """A wooden crate; the double crate has a second, darker frame and iron corners."""
    wood, dark = ("#c98a4a", "#6b3e16") if layers == 1 else ("#a8692e", "#4a2a0c")
    out = (f'<rect x="5" y="5" width="90" height="90" rx="6" fill="{wood}" stroke="{dark}" '
           f'stroke-width="5"/>'
           f'<path d="M16 16 L84 84 M84 16 L16 84" stroke="{dark}" stroke-width="7" '
           f'stroke-linecap="round"/>'
           f'<rect x="14" y="14" width="72" height="72" fill="none" stroke="{dark}" '
           f'stroke-width="3"/>'
           '<path d="M10 33 H90 M10 66 H90" stroke="#e3b27a" stroke-width="2" stroke-opacity="0.6"/>')
    if layers == 2:
        out += "".join(f'<rect x="{x}" y="{y}" width="16" height="16" rx="3" fill="#8d98a6" '
                       f'stroke="#3a4250" stroke-width="2.5"/>'
                       for x, y in ((4, 4), (80, 4), (4, 80), (80, 80)))
    return out


def padlock(cx, cy, s, body="#f2c23a", edge="#8a6400"):
    return (f'<path d="M{cx - 9 * s:.1f} {cy - 2 * s:.1f} V{cy - 10 * s:.1f} A{9 * s:.1f} {9 * s:.1f} 0 0 1 '
            f'{cx + 9 * s:.1f} {cy - 10 * s:.1f} V{cy - 2 * s:.1f}" fill="none" stroke="#8d98a6" '
            f'stroke-width="{4 * s:.1f}"/>'
            f'<rect x="{cx - 14 * s:.1f}" y="{cy - 3 * s:.1f}" width="{28 * s:.1f}" '
            f'height="{22 * s:.1f}" rx="{4 * s:.1f}" fill="{body}" stroke="{edge}" '
            f'stroke-width="{2.5 * s:.1f}"/>'
            f'<circle cx="{cx}" cy="{cy + 6 * s:.1f}" r="{3.5 * s:.1f}" fill="{edge}"/>'
            f'<rect x="{cx - 1.5 * s:.1f}" y="{cy + 6 * s:.1f}" width="{3 * s:.1f}" '
            f'height="{8 * s:.1f}" fill="{edge}"/>')


def chains_across(opacity=0.85):
    """Two chains crossing the cell corner to corner, links as rounded rects."""
    out = []
    for angle in (45, -45):
        for i in range(-3, 4):
            d = i * 14
            x = 50 + d * math.cos(math.radians(angle))
            y = 50 + d * math.sin(math.radians(angle))
            rot = angle + (90 if i % 2 else 0)
            out.append(f'<rect x="{x - 8:.1f}" y="{y - 4.5:.1f}" width="16" height="9" rx="4.5" '
                       f'fill="none" stroke="#9aa4b2" stroke-width="3.2" stroke-opacity="{opacity}" '
                       f'transform="rotate({rot} {x:.1f} {y:.1f})"/>')
    return "".join(out)


def chain_lock(level):
    """Chains over the cell with a padlock and `level` pips (three-level chain lock)."""
    pips = "".join(f'<circle cx="{50 + (i - (level - 1) / 2) * 10:.1f}" cy="88" r="4" '
                   f'fill="#ff5a5a" stroke="#7a0f0f" stroke-width="1.5"/>' for i in range(level))
    return chains_across() + padlock(50, 50, 1.2) + pips


def door(exit_):
    """A door mark with an arrow: pieces leave through the entrance on the cell's lower edge
    and come out of the exit on the upper edge."""
    y, tip, colour = (88, 68, "#3dbb2a") if not exit_ else (12, 32, "#1f7fe8")
    base = y - 10 if not exit_ else y + 10
    return (f'<rect x="14" y="{y - 5}" width="72" height="10" rx="5" fill="{colour}" '
            f'stroke="#ffffff" stroke-width="2"/>'
            f'<path d="M38 {base} L50 {tip} L62 {base}" fill="none" stroke="{colour}" '
            f'stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>')


def plate():
    return ('<ellipse cx="50" cy="80" rx="40" ry="12" fill="#ffffff" fill-opacity="0.85" '
            'stroke="#9aa4b2" stroke-width="3"/><ellipse cx="50" cy="78" rx="26" ry="6" '
            'fill="none" stroke="#c9d1dc" stroke-width="2"/>')


def chain_end(start):
    """The ring a chain starts (green) or ends (red) at, in the top-left corner."""
    colour = "#3dbb2a" if start else "#e8232f"
    inner = ('<path d="M16 22 L22 16 L28 22 L22 28 Z" fill="#ffffff"/>' if start else
             '<rect x="16" y="16" width="12" height="12" fill="#ffffff"/>')
    return (f'<circle cx="22" cy="22" r="15" fill="{colour}" stroke="#ffffff" stroke-width="3"/>'
            + inner)


def wall(strength):
    """A wall bar of 100 x 22: stone, bricks with 1..4 courses left, or riveted steel."""
    if strength == "SZB":
        rivets = "".join(f'<circle cx="{x}" cy="11" r="2.6" fill="#c9d1dc"/>' for x in (12, 37, 63, 88))
        return ('<rect x="1" y="2" width="98" height="18" rx="4" fill="#3a4250" stroke="#11151c" '
                'stroke-width="2"/>' + rivets)
    if strength == "SZ":
        return ('<rect x="1" y="2" width="98" height="18" rx="5" fill="#8d98a6" stroke="#3a4250" '
                'stroke-width="2"/><path d="M20 2 V20 M50 2 V20 M80 2 V20" stroke="#5d6775" '
                'stroke-width="2"/>')
    level = int(strength[2:])
    out = ('<rect x="1" y="2" width="98" height="18" rx="3" fill="#c0502a" stroke="#5a1e0a" '
           'stroke-width="2"/>')
    # One light notch per level still left, so the wall's strength reads at a glance.
    out += "".join(f'<rect x="{12 + i * 22}" y="7" width="12" height="8" rx="2" fill="#ffd9a8"/>'
                   for i in range(level))
    return out


def covers():
    write("top/T", svg(flea(74, 26, 1.0)))
    write("top/T2", svg(flea(50, 30, 1.6, body="#2a1508", shell="#6b2a0c")))
    write("top/X1", svg(crate(1)))
    write("top/X2", svg(crate(2)))
    write("top/I", svg(door(False)))
    write("top/O", svg(door(True)))
    write("top/S", svg(plate()))
    write("top/Z", svg(chains_across(0.7) + padlock(76, 74, 0.9)))
    write("top/topQ", svg(chain_end(True)))
    write("top/topZ", svg(chain_end(False)))
    for level in (1, 2, 3):
        write(f"top/bgdj{level}", svg(chain_lock(level)))
    for strength in ("SZ", "SZ1", "SZ2", "SZ3", "SZ4", "SZB"):
        write(f"top/wall_{strength}", svg(wall(strength), 100, 22))


# --- blockers ----------------------------------------------------------------------------------

def cookie(layers):
    """A cookie under the piece: its rim and chips show round the candy; one rim per layer."""
    out = ('<rect x="3" y="3" width="94" height="94" rx="16" fill="#d9a35f" stroke="#7a4a1c" '
           'stroke-width="4"/>')
    for i in range(1, layers):
        out += (f'<rect x="{3 + 7 * i}" y="{3 + 7 * i}" width="{94 - 14 * i}" '
                f'height="{94 - 14 * i}" rx="{16 - 3 * i}" fill="none" stroke="#7a4a1c" '
                f'stroke-width="3.5"/>')
    out += "".join(f'<circle cx="{x}" cy="{y}" r="4.5" fill="#4a2a12"/>'
                   for x, y in ((12, 14), (88, 12), (10, 86), (86, 88), (50, 8), (8, 50),
                                (92, 50), (50, 92)))
    return out


def barriers():
    write("barrier/PDB", svg(
        '<rect x="3" y="3" width="94" height="94" rx="12" fill="#ffd36b" fill-opacity="0.9" '
        'stroke="#b07800" stroke-width="4"/><path d="M50 6 L94 50 L50 94 L6 50 Z" fill="none" '
        'stroke="#ffffff" stroke-opacity="0.55" stroke-width="4"/>'))
    write("barrier/CO1", svg(cookie(1)))
    write("barrier/CO2", svg(cookie(2)))
    write("barrier/CO3", svg(cookie(3)))
    write("barrier/SAND", svg(
        '<rect x="3" y="3" width="94" height="94" rx="10" fill="#e8d08a" stroke="#a88a3a" '
        'stroke-width="3"/>' + "".join(f'<circle cx="{x}" cy="{y}" r="2.2" fill="#a88a3a"/>'
                                       for x, y in ((15, 20), (30, 80), (80, 15), (85, 70),
                                                    (12, 55), (60, 90), (90, 40), (45, 10)))))


# --- contraptions --------------------------------------------------------------------------------

def launcher(charge, marks=0):
    """A candy cannon; `charge` of three lamps lit, and `marks` stripes on a special launcher."""
    barrel = "#9b35d9" if marks else "#ff7a12"
    out = ('<rect x="14" y="52" width="72" height="38" rx="10" fill="#5d6775" stroke="#2a3038" '
           'stroke-width="3"/>'
           f'<path d="M34 56 L40 14 H60 L66 56 Z" fill="{barrel}" stroke="#2a3038" stroke-width="3"/>'
           '<rect x="36" y="8" width="28" height="10" rx="4" fill="#2a3038"/>')
    if marks:
        out += pts(star_points(50, 36, 10, 4.5)).join(['<path d="', '" fill="#ffffff"/>'])
        out += "".join(f'<path d="M{40 + i * 10} 44 v8" stroke="#ffffff" stroke-width="3" '
                       f'stroke-linecap="round"/>' for i in range(marks))
    for i in range(3):
        lit = i < charge
        out += (f'<circle cx="{30 + i * 20}" cy="74" r="7" fill="{"#ffe14a" if lit else "#2a3038"}" '
                f'stroke="{"#ffffff" if lit else "#8d98a6"}" stroke-width="2"/>')
    return out


def colour_lock(c):
    light, base, dark = PALETTE[c]
    return (f'<rect x="8" y="8" width="84" height="84" rx="14" fill="{light}" fill-opacity="0.5" '
            f'stroke="{dark}" stroke-width="4"/>' + padlock(50, 50, 1.6, body=base, edge=dark))


def segment(key):
    """A chain segment: links from the centre to the edges it joins; one-way ones end in a hook."""
    ends = {"bgs1": "DR", "bgs2": "DL", "bgs3": "UR", "bgs4": "UL", "bgs9": "LR", "bgs10": "UD",
            "bgs5": "R", "bgs6": "L", "bgs7": "U", "bgs8": "D"}[key]
    vec = {"U": (0, -1), "D": (0, 1), "L": (-1, 0), "R": (1, 0)}
    out = ['<circle cx="50" cy="50" r="13" fill="#5d6775" stroke="#2a3038" stroke-width="3"/>']
    for e in ends:
        dx, dy = vec[e]
        for k, d in enumerate((20, 36)):
            x, y = 50 + dx * d, 50 + dy * d
            horizontal = (dx != 0) == (k == 0)
            w, h = (18, 10) if horizontal else (10, 18)
            out.append(f'<rect x="{x - w / 2}" y="{y - h / 2}" width="{w}" height="{h}" rx="5" '
                       f'fill="none" stroke="#c9d1dc" stroke-width="3.5"/>')
    if len(ends) == 1:
        dx, dy = vec[ends]
        out.append(f'<circle cx="{50 + dx * 46}" cy="{50 + dy * 46}" r="4" fill="#ffe14a"/>')
    return "".join(out)


def contraptions():
    write("candy/GDFSQ", svg(
        '<rect x="12" y="30" width="76" height="60" rx="10" fill="#c2408a" stroke="#6b1a48" '
        'stroke-width="3"/><path d="M38 30 V14 H62 V30" fill="#ff9ad1" stroke="#6b1a48" '
        'stroke-width="3"/><circle cx="50" cy="60" r="16" fill="#ff9ad1" fill-opacity="0.9" '
        'stroke="#ffffff" stroke-width="3"/><circle cx="44" cy="55" r="4" fill="#ffffff"/>'))
    rainbow = "".join(
        f'<rect x="{24 + i * 9}" y="48" width="9" height="36" fill="{PALETTE[c][1]}"/>'
        for i, c in enumerate("ABCDEF"))
    write("candy/FM", svg(
        '<path d="M22 30 H78 V84 Q78 92 70 92 H30 Q22 92 22 84 Z" fill="#dff3ff" fill-opacity="0.7" '
        'stroke="#1f7fe8" stroke-width="4"/>' + rainbow +
        '<rect x="18" y="18" width="64" height="14" rx="5" fill="#1f7fe8" stroke="#0d3f8c" '
        'stroke-width="3"/>'))
    for charge in range(4):
        write(f"candy/FSQ_{charge}", svg(launcher(charge)))
        for k in (1, 2, 3):
            write(f"candy/JNFSQ{k}_{charge}", svg(launcher(charge, k)))
    for c in "ABCDEF":
        write(f"candy/CL_{c}", svg(colour_lock(c)))
    write("candy/STONE", svg(
        pts([(50, 8), (84, 24), (92, 60), (70, 90), (30, 92), (8, 62), (16, 24)]).join(
            ['<path d="', '" fill="#8d98a6" stroke="#3a4250" stroke-width="4"/>']) +
        '<path d="M30 36 L46 46 L40 64 M60 30 L66 52 L80 58" fill="none" stroke="#5d6775" '
        'stroke-width="3"/>'))
    write("candy/CHO2", svg(
        '<rect x="6" y="6" width="88" height="88" rx="10" fill="#3d200f" stroke="#1a0b03" '
        'stroke-width="3"/>' + "".join(
            f'<rect x="{14 + 26 * i}" y="{14 + 26 * j}" width="20" height="20" rx="3" '
            f'fill="#5a3119" stroke="#2a1508" stroke-width="1.5"/>'
            for i in range(3) for j in range(3)) +
        '<rect x="11" y="11" width="78" height="78" rx="8" fill="none" stroke="#b07a56" '
        'stroke-width="2.5"/>'))
    for n in range(1, 11):
        write(f"candy/bgs{n}", svg(segment(f"bgs{n}")))


def main():
    covers()
    barriers()
    contraptions()


if __name__ == "__main__":
    main()
