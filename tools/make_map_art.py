#!/usr/bin/env python3
"""Draws the level map's pictures as SVG files under data/Pictures/map/.

The 52 tiles are one journey from the bottom up: four tiles per region, thirteen regions
(meadow, orchard, river, forest, beach, coral sea, desert, canyon, mountains, snow, aurora night,
candy castle, sky). Each tile's candy path runs through the thirteen button places of its row
group in Data/MapBtnConf.txt and leaves the tile where the next tile's path starts, so the path
never breaks between tiles. Decorations are drawn by a seeded random source, away from the path.
Also: the level buttons of each kind (reached and not reached), the empty and full star, the
current-level marker, the avatar and the map screen's icons.

Run from anywhere: python3 tools/make_map_art.py (the output is committed; edit this script).
"""

import math
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "..", "data")
OUT = os.path.join(DATA, "Pictures", "map")
TILES = 52
PER_TILE = 13

# region: (sky/ground top, ground bottom, path colour, path edge, decoration kind)
REGIONS = [
    ("#b8ec8c", "#6cc24a", "#ffe8b0", "#d9a860", "flowers"),
    ("#c9f0a0", "#7fc65a", "#fff0c8", "#c99a58", "orchard"),
    ("#a6e6d8", "#5fb59a", "#fff4d6", "#b7905c", "river"),
    ("#7fc77a", "#2f8a4a", "#f2dcb0", "#9c7446", "forest"),
    ("#ffe9a8", "#f3c46c", "#fffaf0", "#d6a96a", "beach"),
    ("#8fe0f0", "#2d9fc9", "#fff6e0", "#c8a070", "coral"),
    ("#ffd98c", "#e8a64a", "#fff2d0", "#b8783a", "desert"),
    ("#f7b27a", "#c8663a", "#ffe8c8", "#8e4a2a", "canyon"),
    ("#b9d2e6", "#7d98b5", "#f4f0ea", "#8c8aa0", "mountain"),
    ("#eef8ff", "#bcd8f0", "#ffffff", "#9ab6d4", "snow"),
    ("#4a3d8c", "#1e2a5a", "#ffe0f4", "#c890c0", "night"),
    ("#ffc8e8", "#f08cc0", "#fff6fb", "#d070a0", "castle"),
    ("#cfe8ff", "#9fcaf5", "#ffffff", "#a8c4e8", "sky"),
]


def read_button_rows():
    rows = {}
    with open(os.path.join(DATA, "Data", "MapBtnConf.txt"), encoding="utf-8") as table:
        for line in table.read().splitlines()[2:]:
            cells = line.split(",")
            if len(cells) >= 3 and cells[0].isdigit():
                rows[int(cells[0])] = (int(cells[1]), int(cells[2]))
    return rows


def tile_places(rows, tile):
    group = (tile % 4) * PER_TILE
    return [rows[group + 1 + k] for k in range(PER_TILE)]


def smooth_path(points):
    """A Catmull-Rom curve through `points` as SVG cubic segments."""
    d = "M%.0f,%.0f" % points[0]
    for i in range(len(points) - 1):
        p0 = points[max(i - 1, 0)]
        p1, p2 = points[i], points[i + 1]
        p3 = points[min(i + 2, len(points) - 1)]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += " C%.0f,%.0f %.0f,%.0f %.0f,%.0f" % (c1 + c2 + p2)
    return d


def near_path(x, y, points, gap):
    return any((x - px) ** 2 + (y - py) ** 2 < gap * gap for px, py in points)


def decoration(kind, x, y, s, rnd):
    """One small scenery item of the region `kind`, centred at (x, y), size s."""
    if kind in ("flowers", "orchard"):
        if kind == "orchard" or rnd.random() < 0.4:
            fruit = "#ff5a5a" if kind == "orchard" else "#ffd84a"
            return ('<rect x="%.0f" y="%.0f" width="%.0f" height="%.0f" fill="#8a5a34"/>'
                    '<circle cx="%.0f" cy="%.0f" r="%.0f" fill="#3f9a3a"/>'
                    '<circle cx="%.0f" cy="%.0f" r="%.0f" fill="%s"/>'
                    '<circle cx="%.0f" cy="%.0f" r="%.0f" fill="%s"/>') % (
                x - s * 0.1, y, s * 0.2, s * 0.6, x, y - s * 0.2, s * 0.5,
                x - s * 0.2, y - s * 0.3, s * 0.1, fruit, x + s * 0.2, y - s * 0.1, s * 0.1, fruit)
        petal = rnd.choice(["#ff7ab8", "#ffffff", "#ffd84a", "#b98aff"])
        return "".join('<circle cx="%.0f" cy="%.0f" r="%.0f" fill="%s"/>' % (
            x + s * 0.25 * math.cos(a), y + s * 0.25 * math.sin(a), s * 0.18, petal)
            for a in [i * math.pi * 2 / 5 for i in range(5)]) + \
            '<circle cx="%.0f" cy="%.0f" r="%.0f" fill="#ffb02e"/>' % (x, y, s * 0.14)
    if kind == "river":
        return '<ellipse cx="%.0f" cy="%.0f" rx="%.0f" ry="%.0f" fill="#4fb8e8" opacity="0.8"/>' \
               '<ellipse cx="%.0f" cy="%.0f" rx="%.0f" ry="%.0f" fill="#3fa04a"/>' % (
                   x, y, s * 0.8, s * 0.35, x + s * 0.3, y - s * 0.05, s * 0.2, s * 0.1)
    if kind == "forest":
        return ('<rect x="%.0f" y="%.0f" width="%.0f" height="%.0f" fill="#6a4428"/>'
                '<polygon points="%.0f,%.0f %.0f,%.0f %.0f,%.0f" fill="#1f6a3a"/>'
                '<polygon points="%.0f,%.0f %.0f,%.0f %.0f,%.0f" fill="#2e8a4a"/>') % (
            x - s * 0.08, y + s * 0.2, s * 0.16, s * 0.35,
            x, y - s * 0.8, x - s * 0.45, y + s * 0.25, x + s * 0.45, y + s * 0.25,
            x, y - s * 1.05, x - s * 0.32, y - s * 0.2, x + s * 0.32, y - s * 0.2)
    if kind == "beach":
        return ('<path d="M%.0f,%.0f q%.0f,%.0f %.0f,%.0f" stroke="#9a6a3a" stroke-width="%.0f" '
                'fill="none"/><ellipse cx="%.0f" cy="%.0f" rx="%.0f" ry="%.0f" fill="#3fae5a"/>'
                '<ellipse cx="%.0f" cy="%.0f" rx="%.0f" ry="%.0f" fill="#2f9a4a"/>') % (
            x, y + s * 0.5, s * 0.2, -s * 0.5, s * 0.05, -s * 0.9, s * 0.1,
            x - s * 0.2, y - s * 0.45, s * 0.4, s * 0.12, x + s * 0.3, y - s * 0.4, s * 0.4,
            s * 0.12)
    if kind == "coral":
        colour = rnd.choice(["#ff7a8a", "#ffb04a", "#c070ff"])
        return "".join('<rect x="%.0f" y="%.0f" width="%.0f" height="%.0f" rx="%.0f" fill="%s"/>' % (
            x + dx * s, y - h * s, s * 0.14, h * s, s * 0.07, colour)
            for dx, h in ((-0.3, 0.6), (-0.1, 0.9), (0.1, 0.7), (0.3, 0.5)))
    if kind == "desert":
        return ('<rect x="%.0f" y="%.0f" width="%.0f" height="%.0f" rx="%.0f" fill="#3f9a4a"/>'
                '<rect x="%.0f" y="%.0f" width="%.0f" height="%.0f" rx="%.0f" fill="#3f9a4a"/>'
                '<rect x="%.0f" y="%.0f" width="%.0f" height="%.0f" rx="%.0f" fill="#3f9a4a"/>') % (
            x - s * 0.1, y - s * 0.8, s * 0.2, s * 1.0, s * 0.1,
            x - s * 0.4, y - s * 0.5, s * 0.16, s * 0.4, s * 0.08,
            x + s * 0.24, y - s * 0.6, s * 0.16, s * 0.35, s * 0.08)
    if kind == "canyon":
        return '<polygon points="%.0f,%.0f %.0f,%.0f %.0f,%.0f %.0f,%.0f" fill="#a8502a"/>' \
               '<polygon points="%.0f,%.0f %.0f,%.0f %.0f,%.0f" fill="#d8845a"/>' % (
                   x - s * 0.6, y + s * 0.3, x - s * 0.4, y - s * 0.6, x + s * 0.4, y - s * 0.7,
                   x + s * 0.6, y + s * 0.3, x - s * 0.4, y - s * 0.6, x + s * 0.4, y - s * 0.7,
                   x, y - s * 0.3)
    if kind in ("mountain", "snow"):
        body = "#8a9cb8" if kind == "mountain" else "#d8e8f8"
        return '<polygon points="%.0f,%.0f %.0f,%.0f %.0f,%.0f" fill="%s"/>' \
               '<polygon points="%.0f,%.0f %.0f,%.0f %.0f,%.0f" fill="#ffffff"/>' % (
                   x - s * 0.7, y + s * 0.4, x, y - s * 0.8, x + s * 0.7, y + s * 0.4, body,
                   x - s * 0.22, y - s * 0.42, x, y - s * 0.8, x + s * 0.22, y - s * 0.42)
    if kind == "night":
        return '<polygon points="%s" fill="#fff6a0"/>' % " ".join(
            "%.0f,%.0f" % (x + (s * 0.3 if i % 2 == 0 else s * 0.12) * math.cos(math.radians(-90 + i * 36)),
                           y + (s * 0.3 if i % 2 == 0 else s * 0.12) * math.sin(math.radians(-90 + i * 36)))
            for i in range(10))
    if kind == "castle":
        return ('<rect x="%.0f" y="%.0f" width="%.0f" height="%.0f" fill="#fff0f8"/>'
                '<polygon points="%.0f,%.0f %.0f,%.0f %.0f,%.0f" fill="#e0509a"/>'
                '<rect x="%.0f" y="%.0f" width="%.0f" height="%.0f" rx="%.0f" fill="#b04080"/>') % (
            x - s * 0.25, y - s * 0.5, s * 0.5, s * 0.9, x, y - s * 1.0, x - s * 0.32,
            y - s * 0.5, x + s * 0.32, y - s * 0.5, x - s * 0.1, y, s * 0.2, s * 0.4, s * 0.1)
    # sky: a cloud
    return "".join('<circle cx="%.0f" cy="%.0f" r="%.0f" fill="#ffffff" opacity="0.9"/>' % (
        x + dx * s, y + dy * s, r * s) for dx, dy, r in ((-0.3, 0, 0.3), (0, -0.15, 0.4), (0.35, 0, 0.3)))


def mix(a, b, t):
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#%02x%02x%02x" % tuple(round(x + (y - x) * t) for x, y in zip(ca, cb))


def ground(edge):
    """Ground colour at tile edge `edge` (0 = bottom of tile 0): each region's colour at its
    middle, blended between neighbours, so a tile's top matches the next tile's bottom."""
    centres = [(4 * r + 2, mix(REGIONS[r][0], REGIONS[r][1], 0.5)) for r in range(len(REGIONS))]
    if edge <= centres[0][0]:
        return centres[0][1]
    for (p0, c0), (p1, c1) in zip(centres, centres[1:]):
        if edge <= p1:
            return mix(c0, c1, (edge - p0) / (p1 - p0))
    return centres[-1][1]


def tile_svg(rows, tile):
    region = REGIONS[min(tile // 4, len(REGIONS) - 1)]
    top, _, road, edge, kind = region
    rnd = random.Random(1000 + tile)
    last = tile == TILES - 1
    if last:
        places = [(360, 1280), (360, 700)]
    else:
        places = [(tile_places(rows, tile)[0][0], 1280)] + tile_places(rows, tile)
        places.append((tile_places(rows, tile + 1)[0][0], 0))
    parts = ['<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 720 1280" width="720" '
             'height="1280">',
             '<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1">'
             '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/>'
             '</linearGradient></defs>' % (ground(tile + 1), ground(tile)),
             '<rect width="720" height="1280" fill="url(#g)"/>']
    if kind == "river":
        parts.append('<path d="M-20,300 C200,380 520,200 740,320 L740,420 C520,300 200,480 -20,400 Z" '
                     'fill="#5cc4ee"/>')
    if kind == "coral" or kind == "beach":
        parts.append('<path d="M-20,%d C180,%d 520,%d 740,%d L740,1300 L-20,1300 Z" fill="%s" '
                     'opacity="0.55"/>' % (900, 860, 960, 900, "#ffffff" if kind == "beach" else "#1f7fb0"))
    if kind == "night":
        parts.append('<circle cx="560" cy="200" r="70" fill="#fff8d0"/>'
                     '<circle cx="590" cy="180" r="62" fill="%s"/>' % top)
    gap = 70
    for _ in range(26 if not last else 40):
        s = rnd.uniform(40, 80)
        for _ in range(30):
            x, y = rnd.uniform(30, 690), rnd.uniform(40, 1250)
            if not near_path(x, y, places, gap + s * 0.5):
                parts.append(decoration(kind, x, y, s, rnd))
                break
    d = smooth_path(places)
    parts.append('<path d="%s" stroke="%s" stroke-width="64" fill="none" stroke-linecap="round"/>'
                 % (d, edge))
    parts.append('<path d="%s" stroke="%s" stroke-width="48" fill="none" stroke-linecap="round"/>'
                 % (d, road))
    parts.append('<path d="%s" stroke="%s" stroke-width="6" fill="none" stroke-dasharray="18 22" '
                 'opacity="0.6"/>' % (d, edge))
    if last:
        # The end of the journey: a candy palace in the clouds.
        parts.append('<rect x="250" y="420" width="220" height="260" fill="#fff0f8"/>'
                     '<rect x="200" y="360" width="70" height="320" fill="#ffd8ee"/>'
                     '<rect x="450" y="360" width="70" height="320" fill="#ffd8ee"/>'
                     '<polygon points="235,250 185,365 285,365" fill="#f070b0"/>'
                     '<polygon points="485,250 435,365 535,365" fill="#f070b0"/>'
                     '<polygon points="360,240 240,425 480,425" fill="#e0509a"/>'
                     '<rect x="320" y="560" width="80" height="120" rx="40" fill="#b04080"/>')
    parts.append("</svg>")
    return "\n".join(parts)


def button_svg(kind, reached):
    # One hue per objective kind; the not-reached style is the same shape in grey.
    hues = ["#ff5a7a", "#ffa62e", "#3fbf5a", "#2f8fe8", "#a05ae8", "#ff7ad0", "#2ec4c4",
            "#c8a02e", "#e84a3a"]
    base = hues[(kind - 1) % len(hues)] if reached else "#a8a8b4"
    dark = "#00000040"
    emblem = ""
    if reached:
        # A small mark per kind, so kinds stay apart without relying on the hue.
        angle = [0, 45, 90, 135, 20, 65, 110, 155, 180][(kind - 1) % 9]
        emblem = '<rect x="44" y="8" width="12" height="12" rx="3" fill="#ffffff" ' \
                 'opacity="0.8" transform="rotate(%d 50 50)"/>' % angle
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">'
            '<ellipse cx="50" cy="86" rx="36" ry="10" fill="%s"/>'
            '<circle cx="50" cy="48" r="40" fill="#ffffff"/>'
            '<circle cx="50" cy="48" r="34" fill="%s"/>'
            '<ellipse cx="40" cy="32" rx="16" ry="9" fill="#ffffff" opacity="0.45"/>%s</svg>'
            % (dark, base, emblem))


def star_svg(full):
    pts = " ".join("%.1f,%.1f" % (50 + (46 if i % 2 == 0 else 20) * math.cos(math.radians(-90 + i * 36)),
                                  52 + (46 if i % 2 == 0 else 20) * math.sin(math.radians(-90 + i * 36)))
                   for i in range(10))
    fill, line = ("#ffd21e", "#b07800") if full else ("#6a5a7a", "#3a2e48")
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">'
            '<polygon points="%s" fill="%s" stroke="%s" stroke-width="6" stroke-linejoin="round"/>'
            '</svg>' % (pts, fill, line))


AVATAR = ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 120">'
          '<path d="M50,118 C20,80 8,62 8,44 A42,42 0 0 1 92,44 C92,62 80,80 50,118 Z" '
          'fill="#ff4f7a" stroke="#ffffff" stroke-width="6"/>'
          '<circle cx="50" cy="44" r="30" fill="#ffe0c8"/>'
          '<path d="M20,38 C24,14 76,14 80,38 C66,28 34,28 20,38 Z" fill="#7a3a1a"/>'
          '<circle cx="40" cy="46" r="4" fill="#2a1a10"/><circle cx="60" cy="46" r="4" fill="#2a1a10"/>'
          '<path d="M40,58 Q50,66 60,58" stroke="#c0405a" stroke-width="4" fill="none" '
          'stroke-linecap="round"/></svg>')

MARKER = ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">'
          '<circle cx="50" cy="50" r="44" fill="none" stroke="#fff27a" stroke-width="8"/>'
          '<circle cx="50" cy="50" r="36" fill="none" stroke="#ffffff" stroke-width="3" '
          'opacity="0.8"/></svg>')


def icon(body, bg="#ffffff"):
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">'
            '<circle cx="50" cy="50" r="46" fill="%s" stroke="#7a3aa0" stroke-width="5"/>%s</svg>'
            % (bg, body))


ICONS = {
    "icon_heart": icon('<path d="M50,80 C20,60 16,40 28,30 C38,22 48,28 50,36 C52,28 62,22 72,30 '
                       'C84,40 80,60 50,80 Z" fill="#ff3f6a"/>'),
    "icon_star": icon('<polygon points="%s" fill="#ffd21e" stroke="#b07800" stroke-width="4"/>' % " ".join(
        "%.1f,%.1f" % (50 + (34 if i % 2 == 0 else 15) * math.cos(math.radians(-90 + i * 36)),
                       52 + (34 if i % 2 == 0 else 15) * math.sin(math.radians(-90 + i * 36)))
        for i in range(10))),
    "icon_sign": icon('<rect x="24" y="28" width="52" height="48" rx="6" fill="#ffffff" '
                      'stroke="#e84a6a" stroke-width="5"/><rect x="24" y="28" width="52" height="14" '
                      'fill="#e84a6a"/><path d="M36,58 l8,8 l18,-18" stroke="#3fbf5a" stroke-width="7" '
                      'fill="none" stroke-linecap="round"/>', "#ffe8f0"),
    "icon_wheel": icon("".join('<path d="M50,50 L%.1f,%.1f A32,32 0 0 1 %.1f,%.1f Z" fill="%s"/>' % (
        50 + 32 * math.cos(math.radians(i * 45)), 50 + 32 * math.sin(math.radians(i * 45)),
        50 + 32 * math.cos(math.radians(i * 45 + 45)), 50 + 32 * math.sin(math.radians(i * 45 + 45)),
        ["#ff5a7a", "#ffd21e", "#3fbf5a", "#2f8fe8"][i % 4]) for i in range(8)) +
        '<circle cx="50" cy="50" r="8" fill="#ffffff"/>', "#fff4d0"),
    "icon_challenge": icon('<path d="M30,24 h40 v14 a20,20 0 0 1 -40,0 Z" fill="#ffc21e"/>'
                           '<rect x="44" y="56" width="12" height="12" fill="#d89a10"/>'
                           '<rect x="34" y="68" width="32" height="8" rx="3" fill="#b07800"/>', "#e8f4ff"),
    "icon_gift": icon('<rect x="24" y="42" width="52" height="34" fill="#3fbf5a"/>'
                      '<rect x="20" y="32" width="60" height="14" fill="#4fd86a"/>'
                      '<rect x="45" y="32" width="10" height="44" fill="#ff3f6a"/>'
                      '<circle cx="42" cy="28" r="7" fill="none" stroke="#ff3f6a" stroke-width="4"/>'
                      '<circle cx="58" cy="28" r="7" fill="none" stroke="#ff3f6a" stroke-width="4"/>',
                      "#f0ffe8"),
    "icon_video": icon('<rect x="20" y="30" width="60" height="40" rx="8" fill="#2f8fe8"/>'
                       '<polygon points="44,40 44,60 60,50" fill="#ffffff"/>', "#e8f4ff"),
    "icon_shop": icon('<path d="M26,40 h48 l-6,36 h-36 Z" fill="#ff8a2e"/>'
                      '<path d="M38,40 a12,14 0 0 1 24,0" stroke="#b05a10" stroke-width="5" fill="none"/>',
                      "#fff0e0"),
    "icon_menu": icon('<rect x="28" y="32" width="44" height="7" rx="3" fill="#7a3aa0"/>'
                      '<rect x="28" y="47" width="44" height="7" rx="3" fill="#7a3aa0"/>'
                      '<rect x="28" y="62" width="44" height="7" rx="3" fill="#7a3aa0"/>'),
    "icon_mail": icon('<rect x="24" y="32" width="52" height="36" rx="4" fill="#ffffff" stroke="#2f8fe8" '
                      'stroke-width="5"/><path d="M26,34 L50,54 L74,34" stroke="#2f8fe8" stroke-width="5" '
                      'fill="none"/>'),
    "icon_friends": icon('<circle cx="38" cy="40" r="10" fill="#ff8a5a"/><circle cx="62" cy="40" r="10" '
                         'fill="#5a9aff"/><path d="M22,72 a16,14 0 0 1 32,0 Z" fill="#ff8a5a"/>'
                         '<path d="M46,72 a16,14 0 0 1 32,0 Z" fill="#5a9aff"/>'),
    "icon_backpack": icon('<rect x="30" y="32" width="40" height="44" rx="10" fill="#c87a3a"/>'
                          '<rect x="38" y="52" width="24" height="14" rx="4" fill="#a05a20"/>'
                          '<path d="M40,32 a10,10 0 0 1 20,0" stroke="#a05a20" stroke-width="5" fill="none"/>'),
    "icon_service": icon('<polygon points="50,22 58,42 80,42 62,55 69,76 50,63 31,76 38,55 20,42 42,42" '
                         'fill="#3fbf5a"/>'),
    "icon_mylevel": icon('<path d="M50,24 L74,52 H60 V76 H40 V52 H26 Z" fill="#ff4f7a"/>'),
    "icon_plus": ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">'
                  '<circle cx="50" cy="50" r="46" fill="#3fbf5a" stroke="#ffffff" stroke-width="6"/>'
                  '<rect x="26" y="43" width="48" height="14" rx="5" fill="#ffffff"/>'
                  '<rect x="43" y="26" width="14" height="48" rx="5" fill="#ffffff"/></svg>'),
    "sky_cloud": ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 720 640">' + "".join(
        '<circle cx="%d" cy="%d" r="%d" fill="#ffffff" opacity="0.85"/>' % c for c in (
            (60, 560, 140), (220, 600, 160), (400, 580, 170), (580, 600, 150), (700, 540, 120),
            (140, 420, 110), (520, 430, 120), (330, 470, 100))) + '</svg>'),
    # The cover drawn over the map while its tiles are rebuilt after a long fling: a bank of
    # cloud that fills the screen and thins out at its edges.
    "cloud_cover": ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 720 1280">'
                    '<rect x="0" y="120" width="720" height="1040" fill="#eef7ff"/>' + "".join(
        '<circle cx="%d" cy="%d" r="%d" fill="%s"/>' % c for c in (
            (40, 140, 150, "#eef7ff"), (220, 90, 130, "#eef7ff"), (420, 120, 150, "#eef7ff"),
            (620, 80, 140, "#eef7ff"), (720, 170, 110, "#eef7ff"),
            (60, 1150, 150, "#eef7ff"), (260, 1200, 140, "#eef7ff"), (470, 1170, 150, "#eef7ff"),
            (680, 1210, 140, "#eef7ff"),
            (140, 360, 120, "#ffffff"), (470, 300, 140, "#ffffff"), (300, 560, 150, "#ffffff"),
            (600, 620, 120, "#ffffff"), (110, 800, 140, "#ffffff"), (430, 860, 160, "#ffffff"),
            (650, 960, 110, "#ffffff"), (230, 1020, 110, "#ffffff"))) + '</svg>'),
    "red_dot": ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">'
                '<circle cx="50" cy="50" r="44" fill="#ff2a2a" stroke="#ffffff" stroke-width="10"/></svg>'),
    "lock": ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">'
             '<path d="M32,46 V34 a18,18 0 0 1 36,0 V46" stroke="#5a5a6a" stroke-width="9" fill="none"/>'
             '<rect x="22" y="44" width="56" height="44" rx="8" fill="#8a8a9a"/>'
             '<circle cx="50" cy="64" r="7" fill="#3a3a4a"/></svg>'),
    "menu_body": ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100" preserveAspectRatio="none">'
                  '<rect x="2" y="2" width="96" height="96" rx="10" fill="#fff6fb" stroke="#7a3aa0" '
                  'stroke-width="3"/></svg>'),
}


def write(name, text):
    with open(os.path.join(OUT, name + ".svg"), "w", encoding="utf-8") as out:
        out.write(text + "\n")


def main():
    os.makedirs(OUT, exist_ok=True)
    rows = read_button_rows()
    for tile in range(TILES):
        write("map%d" % (tile + 1), tile_svg(rows, tile))
    for kind in range(1, 10):
        write("btn%d_reached" % kind, button_svg(kind, True))
        write("btn%d_locked" % kind, button_svg(kind, False))
    write("star_full", star_svg(True))
    write("star_empty", star_svg(False))
    write("avatar", AVATAR)
    write("marker", MARKER)
    for name, text in ICONS.items():
        write(name, text)


if __name__ == "__main__":
    main()
