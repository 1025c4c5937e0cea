#!/usr/bin/env python3
"""Draws the stage around an attempt as SVG files under data/Pictures/stage/, and writes the
clips that move them, data/Data/StageClips.json:

- the opening curtain: two halves of a candy-red theatre curtain with soft folds, a gold rod
  along the top and a gold fringe on the scalloped hem ("curtain_L", "curtain_R"), each 380 x
  700 units; the clips "fx_lianzi_close_static_L/R" (closed, still) and "fx_lianzi_open_L/R"
  (gathered to its own side, then gone);
- the girl who dances on the win screen, in four parts drawn for a clip animation: "girl_body"
  (dress, legs and shoes), "girl_head" (face, hair, pigtails and a wrapped-candy bow) and the
  two arms "girl_arm_L", "girl_arm_R"; the clips "role_girl_generate" (she pops up cheering) and
  "role_girl_dance" (a looping hop with waving arms), with one track set per part;
- "sparkle", the little star her dance throws into the air (tinted when thrown).

The parts turn about their joints: the game rotates a picture about its centre, so the head's
picture is centred on the neck and each arm's on its shoulder (the other half of the box is
empty). Figure units: the girl's feet stand at (0, 0), y grows downwards, 1 unit = 1 logical
pixel at scale 1; PARTS gives where each part's centre sits and how big it is drawn, and the
game reads the same numbers from the clip file ("parts"), so art and placement cannot drift.

Same style as the board (tools/make_art.py): thick dark outlines, bright candy colours, plain
paths, rects, circles and gradients only (no clip paths, masks, filters or text).

Run from anywhere: python3 tools/make_stage_art.py (the output is committed; edit this script).
"""

import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
PICTURES = os.path.join(HERE, "..", "data", "Pictures", "stage")
CLIPS = os.path.join(HERE, "..", "data", "Data", "StageClips.json")
INK = "#2b1b3d"


def svg(body, w, h):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w} {h}" '
            f'width="{w}" height="{h}">\n{body}\n</svg>\n')


def write(name, text):
    os.makedirs(PICTURES, exist_ok=True)
    with open(os.path.join(PICTURES, name + ".svg"), "w", newline="\n") as out:
        out.write(text)


def ink(width=5):
    return (f'stroke="{INK}" stroke-width="{width}" stroke-linejoin="round" '
            f'stroke-linecap="round"')


# --- the curtain ------------------------------------------------------------------------------

CURTAIN_W, CURTAIN_H = 380, 700
FOLDS = 6


def curtain(mirror):
    """One half; the left half's inner edge is its right side (x = 380)."""
    w, h = CURTAIN_W, CURTAIN_H
    pitch = w / FOLDS
    hem = h - 46
    defs, folds, fringe = [], [], []
    for i in range(FOLDS):
        x0, x1 = i * pitch, (i + 1) * pitch
        defs.append(f'<linearGradient id="f{i}" gradientUnits="userSpaceOnUse" x1="{x0:.1f}" '
                    f'y1="0" x2="{x1:.1f}" y2="0"><stop offset="0" stop-color="#7d0d2a"/>'
                    f'<stop offset="0.5" stop-color="#f0466a"/>'
                    f'<stop offset="1" stop-color="#7d0d2a"/></linearGradient>')
        # Each fold ends in a round lobe: together they make the scalloped hem.
        folds.append(f'<path d="M{x0:.1f} 20 L{x1:.1f} 20 L{x1:.1f} {hem} '
                     f'Q{(x0 + x1) / 2:.1f} {hem + 34} {x0:.1f} {hem} Z" fill="url(#f{i})"/>')
        folds.append(f'<path d="M{(x0 + x1) / 2:.1f} 30 L{(x0 + x1) / 2:.1f} {hem + 4}" '
                     f'stroke="#ff9bb0" stroke-width="4" stroke-opacity="0.55"/>')
        fringe.append(f'<path d="M{x0:.1f} {hem} Q{(x0 + x1) / 2:.1f} {hem + 34} {x1:.1f} {hem} '
                      f'L{x1:.1f} {hem + 16} Q{(x0 + x1) / 2:.1f} {hem + 52} {x0:.1f} {hem + 16} Z"'
                      f' fill="#ffc83a" {ink(4)}/>')
        for k in range(1, 4):
            tx = x0 + k * pitch / 4
            fringe.append(f'<circle cx="{tx:.1f}" cy="{hem + 36 - abs(k - 2) * 8:.1f}" r="6" '
                          f'fill="#ffe48a" {ink(3)}/>')
    outline = (f'<path d="M0 20 L{w} 20 L{w} {hem} L0 {hem} Z" fill="none" {ink(6)}/>')
    rod = (f'<rect x="0" y="2" width="{w}" height="26" rx="13" fill="#ffc83a" {ink(5)}/>'
           f'<rect x="8" y="7" width="{w - 16}" height="6" rx="3" fill="#fff3b8"/>')
    rings = "".join(f'<circle cx="{(i + 0.5) * pitch:.1f}" cy="15" r="7" fill="#ffe48a" '
                    f'{ink(3)}/>' for i in range(FOLDS))
    body = (f'<defs>{"".join(defs)}</defs>{"".join(folds)}{outline}{"".join(fringe)}'
            f'{rod}{rings}')
    if mirror:
        body = f'<g transform="translate({w} 0) scale(-1 1)">{body}</g>'
    return svg(body, w, h)


# --- the girl ---------------------------------------------------------------------------------

SKIN, CHEEK = "#ffe0c8", "#ff9bb0"
HAIR, HAIR_DARK = "#7a4325", "#4e2714"
DRESS, DRESS_DARK, DRESS_LIGHT = "#ff5c93", "#c7336a", "#ffa8c6"

# part: (centre x, centre y, width, height) in figure units (feet at 0, 0; y down). The
# drawing order is this order: the arms stand in front of the dress, the head in front of all.
PARTS = {
    "body": (0, -100, 240, 200),
    "arm_L": (-26, -172, 120, 120),
    "arm_R": (26, -172, 120, 120),
    "head": (0, -190, 240, 224),
}


def body():
    """Dress, legs and shoes; the view box is PARTS["body"]: figure y -200..0, x -120..120."""
    def fx(x):
        return x + 120

    def fy(y):
        return y + 200
    legs = ""
    for side in (-1, 1):
        x = fx(side * 22)
        legs += (f'<rect x="{x - 9}" y="{fy(-58)}" width="18" height="42" rx="8" fill="{SKIN}"'
                 f' {ink(4)}/>'
                 f'<rect x="{x - 10}" y="{fy(-34)}" width="20" height="16" rx="6" fill="#ffffff"'
                 f' {ink(4)}/>'
                 f'<path d="M{x - 13 + side * 4} {fy(-2)} Q{x - 14 + side * 4} {fy(-22)} '
                 f'{x + side * 4} {fy(-20)} Q{x + 15 + side * 4} {fy(-18)} {x + 15 + side * 4} '
                 f'{fy(-2)} Z" fill="#e8232f" {ink(4)}/>')
    skirt = (f'<path d="M{fx(-30)} {fy(-128)} L{fx(30)} {fy(-128)} L{fx(74)} {fy(-54)} '
             f'Q{fx(0)} {fy(-34)} {fx(-74)} {fy(-54)} Z" fill="{DRESS}" {ink(5)}/>'
             f'<path d="M{fx(-66)} {fy(-62)} Q{fx(0)} {fy(-44)} {fx(66)} {fy(-62)}" fill="none"'
             f' stroke="#ffffff" stroke-width="7" stroke-linecap="round"/>')
    dots = "".join(f'<circle cx="{fx(x)}" cy="{fy(y)}" r="{r}" fill="{c}" {ink(2)}/>'
                   for x, y, r, c in [(-34, -80, 7, "#ffcc1a"), (0, -96, 7, "#3dbb2a"),
                                      (34, -80, 7, "#1f7fe8"), (-14, -70, 6, "#9b35d9"),
                                      (18, -66, 6, "#ff7a12")])
    bodice = (f'<path d="M{fx(-26)} {fy(-180)} Q{fx(0)} {fy(-190)} {fx(26)} {fy(-180)} '
              f'L{fx(30)} {fy(-126)} L{fx(-30)} {fy(-126)} Z" fill="{DRESS_DARK}" {ink(5)}/>'
              f'<rect x="{fx(-34)}" y="{fy(-136)}" width="68" height="14" rx="7" '
              f'fill="#ffcc1a" {ink(4)}/>'
              f'<path d="M{fx(-20)} {fy(-183)} Q{fx(0)} {fy(-160)} {fx(20)} {fy(-183)}" '
              f'fill="#ffffff" {ink(4)}/>')
    return svg(legs + skirt + dots + bodice, 240, 200)


def head():
    """Face and hair; the view box is centred on the neck (figure 0, -190), head above it."""
    cx, cy = 120, 62  # the face's centre in the box (the neck is the box centre, 120, 112)
    pigtails = ""
    for side in (-1, 1):
        px = cx + side * 62
        pigtails += (f'<path d="M{cx + side * 34} {cy - 6} Q{px + side * 26} {cy - 8} '
                     f'{px + side * 14} {cy + 38} Q{px - side * 2} {cy + 48} '
                     f'{px - side * 12} {cy + 30} Q{px - side * 4} {cy + 8} {cx + side * 30} '
                     f'{cy + 8} Z" fill="{HAIR}" {ink(5)}/>'
                     f'<circle cx="{cx + side * 44}" cy="{cy - 2}" r="9" fill="{DRESS}" '
                     f'{ink(4)}/>')
    neck = f'<rect x="{cx - 9}" y="{cy + 36}" width="18" height="18" fill="{SKIN}" {ink(4)}/>'
    face = f'<circle cx="{cx}" cy="{cy}" r="44" fill="{SKIN}" {ink(5)}/>'
    hair = (f'<path d="M{cx - 46} {cy + 4} Q{cx - 50} {cy - 50} {cx} {cy - 48} '
            f'Q{cx + 50} {cy - 50} {cx + 46} {cy + 4} Q{cx + 34} {cy - 22} {cx + 8} {cy - 24} '
            f'Q{cx - 6} {cy - 10} {cx - 22} {cy - 22} Q{cx - 38} {cy - 18} {cx - 46} {cy + 4} Z"'
            f' fill="{HAIR}" {ink(5)}/>'
            f'<path d="M{cx - 26} {cy - 38} Q{cx - 8} {cy - 46} {cx + 10} {cy - 40}" '
            f'fill="none" stroke="#b0704a" stroke-width="5" stroke-linecap="round"/>')
    eyes = ""
    for side in (-1, 1):
        ex = cx + side * 17
        eyes += (f'<ellipse cx="{ex}" cy="{cy + 4}" rx="8" ry="11" fill="{INK}"/>'
                 f'<circle cx="{ex + 3}" cy="{cy}" r="3.5" fill="#ffffff"/>'
                 f'<circle cx="{ex - 3}" cy="{cy + 8}" r="1.8" fill="#ffffff"/>'
                 f'<ellipse cx="{cx + side * 30}" cy="{cy + 20}" rx="8" ry="5" fill="{CHEEK}"/>')
    mouth = (f'<path d="M{cx - 12} {cy + 22} Q{cx} {cy + 38} {cx + 12} {cy + 22} Z" '
             f'fill="#e8232f" {ink(4)}/>')
    # The bow: a wrapped candy on one side of the head, its twists reaching out either side.
    bx, by = cx + 22, cy - 42
    bow = (f'<path d="M{bx - 12} {by} L{bx - 34} {by - 13} L{bx - 34} {by + 13} Z" '
           f'fill="#ffffff" {ink(4)}/>'
           f'<path d="M{bx + 12} {by} L{bx + 34} {by - 13} L{bx + 34} {by + 13} Z" '
           f'fill="#ffffff" {ink(4)}/>'
           f'<path d="M{bx - 26} {by - 8} L{bx - 26} {by + 8} M{bx + 26} {by - 8} '
           f'L{bx + 26} {by + 8}" stroke="{DRESS}" stroke-width="5"/>'
           f'<ellipse cx="{bx}" cy="{by}" rx="16" ry="13" fill="{DRESS}" {ink(4)}/>'
           f'<path d="M{bx - 7} {by - 8} Q{bx + 2} {by} {bx - 5} {by + 8}" fill="none" '
           f'stroke="#ffffff" stroke-width="4" stroke-linecap="round"/>')
    return svg(pigtails + neck + face + hair + eyes + mouth + bow, 240, 224)


def arm(side):
    """An arm hanging from its shoulder at the box centre (60, 60), outwards and down."""
    hand_x = 60 + side * 22
    return svg(f'<path d="M60 60 Q{60 + side * 18} 84 {hand_x} 104" fill="none" stroke="{INK}" '
               f'stroke-width="19" stroke-linecap="round"/>'
               f'<path d="M60 60 Q{60 + side * 18} 84 {hand_x} 104" fill="none" stroke="{SKIN}" '
               f'stroke-width="11" stroke-linecap="round"/>'
               f'<circle cx="{hand_x}" cy="106" r="10" fill="{SKIN}" {ink(4)}/>'
               f'<circle cx="60" cy="62" r="15" fill="{DRESS_LIGHT}" {ink(4)}/>', 120, 120)


def sparkle():
    pts = []
    import math
    for i in range(8):
        r = 46 if i % 2 == 0 else 14
        a = math.radians(-90 + i * 45)
        pts.append(f"{50 + r * math.cos(a):.1f},{50 + r * math.sin(a):.1f}")
    return svg(f'<polygon points="{" ".join(pts)}" fill="#ffffff" stroke="#ffffff" '
               f'stroke-width="3" stroke-linejoin="round"/>'
               f'<circle cx="50" cy="50" r="10" fill="#ffffff"/>', 100, 100)


# --- the clips --------------------------------------------------------------------------------

def track(channel, keys):
    return {"channel": channel, "keys": [[t, v] for t, v in keys]}


def clips():
    out = []
    for side in ("L", "R"):
        out.append({"name": f"fx_lianzi_close_static_{side}", "duration": 0.0,
                    "tracks": [track("scaleX", [(0, 1)]), track("alpha", [(0, 1)])]})
        # Each half's node stands at its outer edge: narrowing it gathers the cloth there.
        out.append({"name": f"fx_lianzi_open_{side}", "duration": 0.9,
                    "tracks": [track("scaleX", [(0, 1), (0.12, 1.03), (0.45, 0.55), (0.75, 0.2),
                                                (0.9, 0.16)]),
                               track("alpha", [(0, 1), (0.6, 1), (0.9, 0)])]})
    generate = {
        "": [track("scale", [(0, 0.05), (0.3, 1.15), (0.45, 0.94), (0.6, 1)]),
             track("alpha", [(0, 0), (0.15, 1)]),
             track("rotation", [(0, -12), (0.3, 5), (0.6, 0)])],
        "arm_L": [track("rotation", [(0, 0), (0.3, -150), (0.6, -150), (0.8, -20)])],
        "arm_R": [track("rotation", [(0, 0), (0.3, 150), (0.6, 150), (0.8, 20)])],
        "head": [track("rotation", [(0, 0), (0.4, -8), (0.8, 0)])],
    }
    dance = {
        "": [track("rotation", [(0, 0), (0.3, -6), (0.6, 0), (0.9, 6), (1.2, 0)]),
             track("scaleY", [(0, 1), (0.15, 0.93), (0.3, 1.04), (0.45, 1), (0.6, 1),
                              (0.75, 0.93), (0.9, 1.04), (1.05, 1), (1.2, 1)]),
             track("scaleX", [(0, 1), (0.15, 1.05), (0.3, 0.98), (0.45, 1), (0.6, 1),
                              (0.75, 1.05), (0.9, 0.98), (1.05, 1), (1.2, 1)])],
        "arm_L": [track("rotation", [(0, -20), (0.3, -140), (0.6, -20), (0.9, -70),
                                     (1.2, -20)])],
        "arm_R": [track("rotation", [(0, 20), (0.3, 70), (0.6, 20), (0.9, 140), (1.2, 20)])],
        "head": [track("rotation", [(0, 0), (0.3, 9), (0.6, 0), (0.9, -9), (1.2, 0)])],
    }
    for name, duration, loop, parts in (("role_girl_generate", 0.8, False, generate),
                                        ("role_girl_dance", 1.2, True, dance)):
        for part, tracks in parts.items():
            out.append({"name": name + ("/" + part if part else ""), "duration": duration,
                        "loop": loop, "tracks": tracks})
    return out


def main():
    write("curtain_L", curtain(False))
    write("curtain_R", curtain(True))
    write("girl_body", body())
    write("girl_head", head())
    write("girl_arm_L", arm(-1))
    write("girl_arm_R", arm(1))
    write("sparkle", sparkle())
    parts = [{"name": name, "at": [x, y], "size": [w, h]}
             for name, (x, y, w, h) in PARTS.items()]
    with open(CLIPS, "w", newline="\n") as out:
        out.write('{"parts":[\n ' + ",\n ".join(json.dumps(p) for p in parts) + "\n],\n")
        out.write('"clips":[\n ' + ",\n ".join(json.dumps(c) for c in clips()) + "\n]}\n")


if __name__ == "__main__":
    main()
