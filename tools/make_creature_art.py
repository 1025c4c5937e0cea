#!/usr/bin/env python3
"""Draws the creatures of the creature and boss levels as SVG files under
data/Pictures/creature/: the boss (a friendly wolf), the creature (a cow) and the animals to
rescue, one picture per pose of the clips they play ("static", "angry", "ready", "sad",
"happy"; the animals only need "static", "sad" and "happy"), and the boss display's frame and
hit-point bar, and the creature level's meadow.

Every figure is a head-and-shoulders bust on a 200x200 view box with a transparent background,
drawn with thick outlines and large features so it reads at phone size (about 84 to 150 px).
A pose changes the eyes, brows, mouth and ears; the clips move the whole picture.

Run from anywhere: python3 tools/make_creature_art.py (the output is committed; edit this script).
"""

import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "data", "Pictures", "creature")
INK = "#2b1b3d"


def stroke(width=5):
    return f'stroke="{INK}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"'


STROKE = stroke()

# kind: fur, muzzle/belly, ear style, extra decoration, nose colour
KINDS = {
    "wolf": ("#8796bd", "#eef2fa", "pointy", "wolf", INK),
    "cow": ("#fbfbfb", "#f7b9c8", "side", "cow", "#c8607a"),
    "dog": ("#d9a066", "#f6e2c6", "floppy", "", INK),
    "elephant": ("#a9b4c6", "#c9d2df", "elephant", "trunk", "#a9b4c6"),
    "leopard": ("#f4c04e", "#fff0c8", "round", "spots", INK),
    "penguin": ("#34405a", "#ffffff", "none", "penguin", "#ff9d1c"),
    "hippo": ("#b49ad1", "#dccbee", "small", "hippo", "#8a6aaf"),
    "eagle": ("#8a5a34", "#ffffff", "none", "beak", "#ffc21c"),
    "crocodile": ("#5fb85a", "#c9eeb0", "none", "croc", "#2f7a2c"),
    "owl": ("#b07a4a", "#f3dcb8", "tufts", "owl", "#ffb11c"),
    "sloth": ("#b59a7a", "#efe1cc", "none", "mask", INK),
}
BOSS_POSES = ["static", "angry", "ready", "sad", "happy"]
ANIMAL_POSES = ["static", "sad", "happy"]


def ears(style, fur, inner, pose):
    droop = pose == "sad"
    if style == "pointy":
        if droop:
            return (f'<path d="M52 70 L18 62 L44 38 Z" fill="{fur}" {STROKE}/>'
                    f'<path d="M148 70 L182 62 L156 38 Z" fill="{fur}" {STROKE}/>'
                    f'<path d="M46 62 L30 60 L42 48 Z" fill="#f4a9c0"/>'
                    f'<path d="M154 62 L170 60 L158 48 Z" fill="#f4a9c0"/>')
        return (f'<path d="M50 66 L40 10 L86 42 Z" fill="{fur}" {STROKE}/>'
                f'<path d="M150 66 L160 10 L114 42 Z" fill="{fur}" {STROKE}/>'
                f'<path d="M54 54 L48 26 L72 42 Z" fill="#f4a9c0"/>'
                f'<path d="M146 54 L152 26 L128 42 Z" fill="#f4a9c0"/>')
    if style == "side":
        tilt = 18 if droop else 0
        return (f'<ellipse cx="36" cy="{74 + tilt}" rx="24" ry="12" fill="{fur}" {STROKE}/>'
                f'<ellipse cx="164" cy="{74 + tilt}" rx="24" ry="12" fill="{fur}" {STROKE}/>'
                f'<path d="M70 42 Q62 18 74 12" fill="none" stroke="#f2d68a" stroke-width="9"'
                f' stroke-linecap="round"/>'
                f'<path d="M130 42 Q138 18 126 12" fill="none" stroke="#f2d68a" stroke-width="9"'
                f' stroke-linecap="round"/>')
    if style == "floppy":
        return (f'<path d="M54 50 Q22 56 30 118 Q46 112 60 80 Z" fill="#9c6a3c" {STROKE}/>'
                f'<path d="M146 50 Q178 56 170 118 Q154 112 140 80 Z" fill="#9c6a3c" {STROKE}/>')
    if style == "elephant":
        return (f'<ellipse cx="36" cy="92" rx="32" ry="42" fill="{fur}" {STROKE}/>'
                f'<ellipse cx="164" cy="92" rx="32" ry="42" fill="{fur}" {STROKE}/>'
                f'<ellipse cx="38" cy="92" rx="18" ry="28" fill="#f4b8c8"/>'
                f'<ellipse cx="162" cy="92" rx="18" ry="28" fill="#f4b8c8"/>')
    if style == "round":
        return (f'<circle cx="52" cy="44" r="16" fill="{fur}" {STROKE}/>'
                f'<circle cx="148" cy="44" r="16" fill="{fur}" {STROKE}/>')
    if style == "small":
        return (f'<ellipse cx="58" cy="42" rx="11" ry="9" fill="{fur}" {STROKE}/>'
                f'<ellipse cx="142" cy="42" rx="11" ry="9" fill="{fur}" {STROKE}/>')
    if style == "tufts":
        return (f'<path d="M50 56 L42 18 L78 40 Z" fill="{fur}" {STROKE}/>'
                f'<path d="M150 56 L158 18 L122 40 Z" fill="{fur}" {STROKE}/>')
    return ""


def eyes(pose, big=False):
    lx, rx, y = 76, 124, 84
    r = 15 if big else 11
    if pose == "happy":
        return (f'<path d="M{lx - 12} {y + 4} Q{lx} {y - 10} {lx + 12} {y + 4}" fill="none" {STROKE}/>'
                f'<path d="M{rx - 12} {y + 4} Q{rx} {y - 10} {rx + 12} {y + 4}" fill="none" {STROKE}/>'
                f'<ellipse cx="{lx - 10}" cy="{y + 22}" rx="9" ry="6" fill="#ff7fa5" opacity="0.7"/>'
                f'<ellipse cx="{rx + 10}" cy="{y + 22}" rx="9" ry="6" fill="#ff7fa5" opacity="0.7"/>')
    white = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#ffffff" {STROKE}/>' for x in (lx, rx))
    if pose == "angry":
        pupils = "".join(f'<circle cx="{x + d}" cy="{y + 3}" r="{r * 0.5}" fill="{INK}"/>'
                         for x, d in ((lx, 3), (rx, -3)))
        brows = (f'<path d="M{lx - 16} {y - 20} L{lx + 12} {y - 10}" {stroke(8)}/>'
                 f'<path d="M{rx + 16} {y - 20} L{rx - 12} {y - 10}" {stroke(8)}/>')
        # half-closed lids
        lids = "".join(f'<path d="M{x - r} {y - 2} A{r} {r} 0 0 1 {x + r} {y - 2} Z" fill="#8796bd"'
                       f' opacity="0.0"/>' for x in (lx, rx))
        return white + pupils + brows + lids
    if pose == "ready":
        pupils = "".join(f'<circle cx="{x}" cy="{y}" r="{r * 0.55}" fill="{INK}"/>'
                         f'<circle cx="{x - 3}" cy="{y - 4}" r="2.5" fill="#ffffff"/>' for x in (lx, rx))
        brows = (f'<path d="M{lx - 15} {y - 18} L{lx + 12} {y - 16}" {stroke(7)}/>'
                 f'<path d="M{rx + 15} {y - 18} L{rx - 12} {y - 16}" {stroke(7)}/>')
        return white + pupils + brows
    if pose == "sad":
        pupils = "".join(f'<circle cx="{x}" cy="{y + 4}" r="{r * 0.5}" fill="{INK}"/>' for x in (lx, rx))
        brows = (f'<path d="M{lx - 14} {y - 12} L{lx + 10} {y - 22}" {stroke(6)}/>'
                 f'<path d="M{rx + 14} {y - 12} L{rx - 10} {y - 22}" {stroke(6)}/>')
        tear = (f'<path d="M{lx - 6} {y + 14} Q{lx - 14} {y + 30} {lx - 6} {y + 34}'
                f' Q{lx + 2} {y + 30} {lx - 6} {y + 14} Z" fill="#6cc6ff" stroke="#2a7fc0"'
                f' stroke-width="2"/>')
        return white + pupils + brows + tear
    pupils = "".join(f'<circle cx="{x + 1}" cy="{y + 1}" r="{r * 0.55}" fill="{INK}"/>'
                     f'<circle cx="{x - 2}" cy="{y - 3}" r="2.5" fill="#ffffff"/>' for x in (lx, rx))
    return white + pupils


def mouth(pose, fangs):
    y = 128
    if pose == "happy":
        tongue = '<ellipse cx="100" cy="{0}" rx="9" ry="7" fill="#ff6f8e"/>'.format(y + 12)
        return (f'<path d="M78 {y} Q100 {y + 30} 122 {y} Z" fill="#7a1f3d" {STROKE}/>' + tongue)
    if pose == "sad":
        return f'<path d="M84 {y + 10} Q100 {y - 4} 116 {y + 10}" fill="none" {STROKE}/>'
    if pose == "angry":
        teeth = ('<path d="M88 {0} L92 {1} L96 {0} Z M104 {0} L108 {1} L112 {0} Z" fill="#ffffff"'
                 ' stroke="{2}" stroke-width="2"/>').format(y + 2, y + 10, INK) if fangs else ""
        return f'<path d="M82 {y + 6} Q100 {y - 6} 118 {y + 6} Z" fill="#7a1f3d" {STROKE}/>' + teeth
    if pose == "ready":
        teeth = ('<path d="M86 {0} L90 {1} L94 {0} Z M106 {0} L110 {1} L114 {0} Z" fill="#ffffff"'
                 ' stroke="{2}" stroke-width="2"/>').format(y, y + 9, INK) if fangs else ""
        return f'<path d="M78 {y} Q100 {y + 20} 122 {y} Z" fill="#7a1f3d" {STROKE}/>' + teeth
    return f'<path d="M84 {y} Q100 {y + 14} 116 {y}" fill="none" {STROKE}/>'


def decoration(extra, fur, muzzle, nose):
    if extra == "wolf":
        cheeks = (f'<path d="M42 110 L28 118 L44 122 L32 134 L52 132" fill="{fur}" {STROKE}/>'
                  f'<path d="M158 110 L172 118 L156 122 L168 134 L148 132" fill="{fur}" {STROKE}/>')
        return (cheeks + f'<ellipse cx="100" cy="118" rx="34" ry="26" fill="{muzzle}" {STROKE}/>'
                f'<ellipse cx="100" cy="104" rx="12" ry="8" fill="{nose}"/>'
                f'<path d="M100 24 L92 44 L100 40 L108 44 Z" fill="{muzzle}" opacity="0.8"/>')
    if extra == "cow":
        return (f'<path d="M62 44 Q80 40 84 60 Q70 72 56 62 Z" fill="{INK}" opacity="0.85"/>'
                f'<path d="M132 74 Q150 66 156 86 Q142 96 130 88 Z" fill="{INK}" opacity="0.85"/>'
                f'<ellipse cx="100" cy="124" rx="40" ry="26" fill="{muzzle}" {STROKE}/>'
                f'<ellipse cx="86" cy="122" rx="5" ry="7" fill="{nose}"/>'
                f'<ellipse cx="114" cy="122" rx="5" ry="7" fill="{nose}"/>')
    if extra == "trunk":
        return (f'<path d="M88 104 Q86 150 70 164 Q84 172 100 150 Q112 124 112 104 Z"'
                f' fill="{fur}" {STROKE}/>')
    if extra == "spots":
        spots = "".join(f'<circle cx="{x}" cy="{y}" r="5" fill="#a0651c"/>'
                        for x, y in ((60, 60), (140, 60), (52, 100), (148, 100), (100, 44),
                                     (84, 52), (116, 52)))
        return (spots + f'<ellipse cx="100" cy="118" rx="28" ry="20" fill="{muzzle}" {STROKE}/>'
                f'<path d="M92 106 L108 106 L100 114 Z" fill="{nose}"/>')
    if extra == "penguin":
        return (f'<path d="M100 60 Q70 34 52 70 Q44 118 100 146 Q156 118 148 70 Q130 34 100 60 Z"'
                f' fill="{muzzle}"/>'
                f'<path d="M84 104 L116 104 L100 126 Z" fill="{nose}" {STROKE}/>')
    if extra == "beak":
        return (f'<path d="M84 104 L116 104 L100 126 Z" fill="{nose}" {STROKE}/>')
    if extra == "hippo":
        return (f'<ellipse cx="100" cy="124" rx="46" ry="30" fill="{muzzle}" {STROKE}/>'
                f'<ellipse cx="84" cy="112" rx="5" ry="4" fill="{nose}"/>'
                f'<ellipse cx="116" cy="112" rx="5" ry="4" fill="{nose}"/>')
    if extra == "croc":
        return (f'<rect x="62" y="102" width="76" height="36" rx="16" fill="{fur}" {STROKE}/>'
                f'<circle cx="86" cy="110" r="3.5" fill="{nose}"/>'
                f'<circle cx="114" cy="110" r="3.5" fill="{nose}"/>'
                f'<path d="M70 138 L76 130 L82 138 L88 130 L94 138 L100 130 L106 138 L112 130'
                f' L118 138 L124 130 L130 138" fill="#ffffff" stroke="{INK}" stroke-width="2"/>')
    if extra == "owl":
        return (f'<circle cx="76" cy="84" r="24" fill="{muzzle}"/>'
                f'<circle cx="124" cy="84" r="24" fill="{muzzle}"/>'
                f'<path d="M92 104 L108 104 L100 118 Z" fill="{nose}" {STROKE}/>')
    if extra == "mask":
        return ('<path d="M52 80 Q60 68 84 78 Q98 92 90 104 Q70 108 52 80 Z" fill="#6b5137"/>'
                '<path d="M148 80 Q140 68 116 78 Q102 92 110 104 Q130 108 148 80 Z" fill="#6b5137"/>'
                f'<ellipse cx="100" cy="110" rx="9" ry="6" fill="{nose}"/>')
    return (f'<ellipse cx="100" cy="118" rx="28" ry="20" fill="{muzzle}" {STROKE}/>'
            f'<ellipse cx="100" cy="106" rx="9" ry="6" fill="{nose}"/>')


def paws(pose, fur):
    if pose != "ready":
        return ""
    return (f'<circle cx="34" cy="150" r="18" fill="{fur}" {STROKE}/>'
            f'<circle cx="166" cy="150" r="18" fill="{fur}" {STROKE}/>'
            f'<path d="M26 140 L24 132 M34 136 L34 128 M42 140 L44 132 M158 140 L156 132'
            f' M166 136 L166 128 M174 140 L176 132" {stroke(4)}/>')


def figure(kind, pose):
    fur, muzzle, ear_style, extra, nose = KINDS[kind]
    fangs = kind == "wolf"
    body = (f'<path d="M40 200 Q44 150 100 148 Q156 150 160 200 Z" fill="{fur}" {STROKE}/>'
            f'<path d="M70 200 Q72 164 100 162 Q128 164 130 200 Z" fill="{muzzle}"/>')
    head = f'<ellipse cx="100" cy="92" rx="64" ry="60" fill="{fur}" {STROKE}/>'
    parts = [body, ears(ear_style, fur, muzzle, pose), head,
             decoration(extra, fur, muzzle, nose),
             eyes(pose, big=kind in ("owl",)), mouth(pose, fangs), paws(pose, fur)]
    if kind == "wolf" and pose in ("angry", "ready"):
        parts.append('<path d="M172 30 l8 -14 l4 16 l12 -6 l-6 14 z" fill="#ffdc3c"'
                     f' stroke="{INK}" stroke-width="3"/>')
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 200" width="200"'
            ' height="200">\n' + "".join(parts) + "\n</svg>\n")


def frame():
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 540 130" width="540"'
            ' height="130">\n<rect x="4" y="4" width="532" height="122" rx="36" fill="#2e1560"'
            ' fill-opacity="0.6" stroke="#fdf3ff" stroke-width="6"/>'
            '<rect x="24" y="14" width="492" height="18" rx="9" fill="#ffffff"'
            ' fill-opacity="0.15"/>\n</svg>\n')


def meadow():
    """The creature level's band: a meadow with a fence and flowers, the cow standing at its left."""
    flowers = "".join(
        f'<circle cx="{x}" cy="{y}" r="7" fill="{c}" stroke="{INK}" stroke-width="2"/>'
        f'<circle cx="{x}" cy="{y}" r="2.5" fill="#ffe14a"/>'
        for x, y, c in ((190, 96, "#ff7fa5"), (260, 104, "#ffffff"), (330, 92, "#b58cff"),
                        (410, 102, "#ff7fa5"), (480, 94, "#ffffff")))
    posts = "".join(f'<rect x="{x}" y="40" width="12" height="52" rx="4" fill="#e8b877"'
                    f' stroke="{INK}" stroke-width="3"/>' for x in range(150, 520, 60))
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 540 130" width="540"'
            ' height="130">\n<rect x="4" y="4" width="532" height="122" rx="36" fill="#bfe8ff"'
            ' stroke="#fdf3ff" stroke-width="6"/>'
            '<circle cx="470" cy="36" r="18" fill="#fff3a0"/>'
            '<path d="M8 84 Q140 60 270 80 Q400 100 532 76 L532 90 Q532 122 500 122 L40 122'
            ' Q8 122 8 90 Z" fill="#8fd46a" stroke="#5aa83c" stroke-width="3"/>'
            + posts +
            '<rect x="140" y="52" width="390" height="9" rx="4" fill="#e8b877"'
            f' stroke="{INK}" stroke-width="2"/>'
            + flowers + "\n</svg>\n")


def hp_bar():
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 470 44" width="470"'
            ' height="44">\n<rect x="2" y="2" width="466" height="40" rx="20" fill="#3b2452"'
            ' stroke="#ffffff" stroke-width="4"/>\n</svg>\n')


def hp_fill():
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 456 30" width="456"'
            ' height="30">\n<defs><linearGradient id="hp" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#ffb0a0"/><stop offset="0.5" stop-color="#f0452e"/>'
            '<stop offset="1" stop-color="#a8200f"/></linearGradient></defs>'
            '<rect x="0" y="0" width="456" height="30" rx="15" fill="url(#hp)"/>'
            '<rect x="10" y="5" width="436" height="7" rx="3.5" fill="#ffffff"'
            ' fill-opacity="0.5"/>\n</svg>\n')


def write(name, text):
    with open(os.path.join(OUT, name + ".svg"), "w", encoding="utf-8") as out:
        out.write(text)


def main():
    os.makedirs(OUT, exist_ok=True)
    for kind in KINDS:
        poses = BOSS_POSES if kind in ("wolf", "cow") else ANIMAL_POSES
        for pose in poses:
            write(f"{kind}_{pose}", figure(kind, pose))
    write("wolf_frame", frame())
    write("meadow", meadow())
    write("hp_bar", hp_bar())
    write("hp_fill", hp_fill())


if __name__ == "__main__":
    main()
