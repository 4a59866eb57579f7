"""Card faces (both sides), the round cell badges and the deck backgrounds."""

import math
import random

from .colors import CREAM, STYLE, WHITE, dark, light, mix
from .emblems import STYLE_EMBLEM, emblem, ghost
from .svg import Svg, circle, ellipse, g, path, rect, rounded_star_path

CW, CH, CR = 600, 840, 40


def card_back(style):
    base, deep = STYLE[style]
    s = Svg(CW, CH)
    s.add(rect(0, 0, CW, CH, CR, fill=s.lin([light(base, 0.12), base, deep])))
    # Faint oversized copies of the emblem give the face texture without noise.
    name = STYLE_EMBLEM[style]
    s.add(ghost(name, 70, 120, 200, WHITE, 0.08, rotate=-18))
    s.add(ghost(name, 548, 470, 200, WHITE, 0.07, rotate=16))
    s.add(rect(22, 22, CW - 44, CH - 44, 28, fill="none", stroke=WHITE, stroke_width=4,
               stroke_opacity=0.45))
    s.add(circle(300, 300, 190, fill=s.rad([(0, light(base, 0.5), 0.9), (1, light(base, 0.2), 0.9)],
                                           cy=0.35, r=0.7)))
    s.add(circle(300, 300, 190, fill="none", stroke=WHITE, stroke_width=8, stroke_opacity=0.7))
    for a, d in ((-60, 236), (200, 228), (20, 222), (130, 240)):
        s.add(sparkle(300, 300, a, d, 16))
    ink = dark(deep, 0.35)
    s.add(emblem(name, 300, 300, 270, s.lin([WHITE, light(base, 0.78)]), ink, deep, t=4.5))
    # Darker band keeps the white title readable.
    s.add(rect(44, 590, CW - 88, 170, 34, fill=dark(deep, 0.35), opacity=0.35))
    return s.text()


def sparkle(cx, cy, angle_deg, dist, r):
    x = cx + dist * math.cos(math.radians(angle_deg))
    y = cy + dist * math.sin(math.radians(angle_deg))
    return path(rounded_star_path(x, y, r, r * 0.3, 4, -90, 0.1), fill=WHITE, opacity=0.85)


def card_front(style):
    base, deep = STYLE[style]
    s = Svg(CW, CH)
    s.add(rect(0, 0, CW, CH, CR, fill=deep))
    s.add(rect(14, 14, CW - 28, CH - 28, 30, fill=s.lin([CREAM, "#FFFDF8", CREAM])))
    # Header band: rounded on top, flat where it meets the paper.
    s.add(path(f"M14,44 Q14,14 44,14 L{CW - 44},14 Q{CW - 14},14 {CW - 14},44 L{CW - 14},118 "
               f"Q300,138 14,118 Z", fill=s.lin([light(base, 0.1), base])))
    s.add(ellipse(300, 30, 250, 10, fill=WHITE, opacity=0.18))
    # Emblem kept inside the header so the phrase area below stays plain.
    s.add(circle(300, 76, 50, fill=deep))
    s.add(circle(300, 76, 43, fill=s.lin([light(base, 0.15), base])))
    s.add(emblem(STYLE_EMBLEM[style], 300, 76, 58, WHITE, dark(deep, 0.3), deep, t=5))
    # Footer: a thin ribbon and a row of dots in the style colour.
    s.add(path(f"M14,{CH - 80} Q300,{CH - 100} {CW - 14},{CH - 80} L{CW - 14},{CH - 44} "
               f"Q{CW - 14},{CH - 14} {CW - 44},{CH - 14} L44,{CH - 14} Q14,{CH - 14} 14,{CH - 44} Z",
               fill=s.lin([base, deep])))
    for i, x in enumerate((260, 300, 340)):
        s.add(circle(x, CH - 44, 7 if i == 1 else 5, fill=WHITE, opacity=0.85))
    s.add(rect(14, 14, CW - 28, CH - 28, 30, fill="none", stroke=light(base, 0.55), stroke_width=3))
    return s.text()


HOT_GRADES = {
    "hot1": ("#FF7EB8", "#E83E8C"),
    "hot2": ("#FF5C8A", "#D81B50"),
    "hot3": ("#FF3B3B", "#B0102E"),
}


def cell_badge(kind):
    s = Svg(160, 160)
    if kind in STYLE:
        base, deep = STYLE[kind]
    elif kind in HOT_GRADES:
        base, deep = HOT_GRADES[kind]
    elif kind == "start":
        base, deep = "#4CD964", "#169A4A"
    else:
        base, deep = "#FFD23F", "#E89A00"
    s.add(circle(80, 84, 74, fill=dark(deep, 0.3), opacity=0.35))
    s.add(circle(80, 80, 74, fill=WHITE))
    s.add(circle(80, 80, 66, fill=s.lin([light(base, 0.15), base, deep])))
    s.add(ellipse(80, 44, 44, 20, fill=WHITE, opacity=0.22))
    ink = dark(deep, 0.3)
    if kind in STYLE:
        s.add(emblem(STYLE_EMBLEM[kind], 80, 82, 84, WHITE, ink, deep, t=5))
    elif kind in HOT_GRADES:
        n = int(kind[-1])
        spots = {1: [(80, 82, 84)], 2: [(60, 88, 64), (100, 88, 64)],
                 3: [(50, 94, 50), (110, 94, 50), (80, 74, 62)]}[n]
        for x, y, sz in spots:
            s.add(emblem("flame", x, y, sz, WHITE, ink, "#FFD23F", t=5))
    elif kind == "start":
        s.add(path("M62,46 L110,80 L62,114 Z", fill=WHITE, stroke=ink, stroke_width=8,
                   stroke_linejoin="round"))
        s.add(path("M62,46 L110,80 L62,114 Z", fill=WHITE, stroke=WHITE, stroke_width=6,
                   stroke_linejoin="round"))
    else:
        s.add(goal_flag(ink))
    return s.text()


def goal_flag(ink):
    parts = [rect(44, 30, 10, 98, 5, fill=WHITE, stroke=ink, stroke_width=4)]
    parts.append(rect(52, 36, 66, 48, 6, fill=WHITE, stroke=ink, stroke_width=5))
    for c in range(4):
        for r in range(3):
            if (c + r) % 2 == 0:
                parts.append(rect(54.5 + c * 15.25, 38.5 + r * 14.33, 15.25, 14.33, 1.5, fill=ink))
    parts.append(circle(49, 28, 8, fill="#FFD23F", stroke=ink, stroke_width=4))
    return g(parts)


DECK_EMBLEM = {"tod": "question", "mlt": "point", "nhie": "hand", "wyr": "fork"}
DECK_COLOURS = {
    "tod": ("#C23BE0", "#5E1791"),
    "mlt": ("#FF7A59", "#C2185B"),
    "nhie": ("#14B8A6", "#0B5F6B"),
    "wyr": ("#5B5BF0", "#221C7A"),
}


def deck_background(deck):
    top, bottom = DECK_COLOURS[deck]
    W, H = 1080, 1920
    s = Svg(W, H)
    s.add(rect(0, 0, W, H, fill=s.lin([top, mix(top, bottom, 0.55), bottom])))
    s.add(circle(540, 960, 900, fill=s.rad([(0, WHITE, 0.10), (1, WHITE, 0.0)])))
    s.add(circle(60, 140, 300, fill=WHITE, opacity=0.07))
    s.add(circle(1040, 1820, 380, fill=WHITE, opacity=0.06))
    s.add(circle(980, 260, 140, fill="none", stroke=WHITE, stroke_width=36, opacity=0.08))
    s.add(circle(120, 1700, 110, fill="none", stroke=WHITE, stroke_width=30, opacity=0.08))
    name = DECK_EMBLEM[deck]
    s.add(ghost(name, 860, 130, 300, WHITE, 0.09, rotate=14))
    s.add(ghost(name, 190, 1790, 320, WHITE, 0.09, rotate=-16))
    rng = random.Random(deck)
    for _ in range(18):
        x = rng.choice([rng.uniform(30, 260), rng.uniform(820, 1050)])
        y = rng.uniform(60, 1860)
        s.add(circle(round(x), round(y), rng.choice([6, 9, 12]), fill=WHITE,
                     opacity=round(rng.uniform(0.08, 0.18), 2)))
    return s.text()
