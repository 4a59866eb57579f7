"""Level banners: a calm gradient on the left for the title, a picture on the right."""

import math

from .colors import LEVEL, WHITE, dark
from .emblems import emblem
from .svg import Svg, circle, g, path, place, polygon, rect, rounded_star_path, stroke

W, H, R = 920, 300, 48
CX, CY = 760, 144  # centre of the picture area
YELLOW = "#FFD84D"


def bezier(p0, p1, p2, p3, n):
    pts = []
    for i in range(n):
        t = i / (n - 1)
        u = 1 - t
        pts.append(tuple(u ** 3 * a + 3 * u * u * t * b + 3 * u * t * t * c + t ** 3 * d
                         for a, b, c, d in zip(p0, p1, p2, p3)))
    return pts


def track(points, ink, r=15, colours=(WHITE, YELLOW)):
    out = [circle(x, y, r + 5, fill=ink) for x, y in points]
    out += [circle(x, y, r, fill=colours[i % len(colours)]) for i, (x, y) in enumerate(points)]
    return out


def sparkle(x, y, r, opacity=0.9):
    return path(rounded_star_path(x, y, r, r * 0.3, 4, -90, 0.1), fill=WHITE, opacity=opacity)


def classic(s, ink, deep):
    pts = bezier((610, 250), (660, 120), (840, 290), (890, 60), 9)
    out = track(pts, ink)
    out.append(emblem("die", 720, 122, 120, s.lin([WHITE, "#FFE9D6"]), ink, ink, 4, -14, face=5))
    out.append(emblem("die", 826, 178, 96, s.lin([WHITE, "#FFE9D6"]), ink, ink, 5, 16, face=3))
    return out


def mug(s, x, y, rot, ink):
    body = s.lin([YELLOW, "#FFB300"], 0, 0, 1, 0)
    parts = [
        circle(62, 30, 22, fill="none", **stroke(ink, 26)),
        circle(62, 30, 22, fill="none", **stroke("#FFE9A8", 14)),
        rect(-42, -40, 84, 120, 18, fill=body, stroke=ink, stroke_width=8),
        rect(-30, -26, 10, 92, 5, fill=WHITE, opacity=0.5),
        rect(8, -26, 8, 92, 4, fill=WHITE, opacity=0.3),
    ]
    for cx, cy, r in ((-30, -44, 20), (-4, -54, 24), (24, -46, 20), (40, -36, 14)):
        parts.append(circle(cx, cy, r + 4, fill=ink))
    for cx, cy, r in ((-30, -44, 20), (-4, -54, 24), (24, -46, 20), (40, -36, 14)):
        parts.append(circle(cx, cy, r, fill=WHITE))
    parts.append(circle(-10, -58, 6, fill=WHITE))
    return place(parts, x, y, 1.0, rot)


def hammered(s, ink, deep):
    # Handles face outwards so the mugs touch rim to rim.
    out = [place([g([mug(s, 0, 0, 0, ink)], transform="scale(-1 1)")], 712, 164, 1.0, -14),
           mug(s, 828, 164, 14, ink)]
    for x, y, r in ((765, 56, 10), (748, 34, 6), (786, 36, 7)):
        out.append(circle(x, y, r, fill=WHITE, opacity=0.9))
    return out


def hot(s, ink, deep):
    fill = s.lin([YELLOW, "#FF9A1F"])
    return [
        emblem("flame", 680, 176, 120, fill, ink, "#FFF3B0", 5, -10),
        emblem("flame", 850, 170, 130, fill, ink, "#FFF3B0", 5, 12),
        emblem("flame", 765, 140, 210, fill, ink, "#FFF3B0", 4),
    ]


def couple(s, ink, deep):
    return [
        emblem("heart", 815, 170, 150, s.lin(["#FFD1E6", "#FF7EB6"]), ink, None, 4, 14),
        emblem("heart", 710, 126, 170, s.lin([WHITE, "#FFC7E0"]), ink, None, 4, -12),
        sparkle(625, 60, 14), sparkle(890, 70, 11), sparkle(870, 262, 9),
    ]


def flash(s, ink, deep):
    out = []
    for i, (y, w) in enumerate(((84, 90), (150, 120), (216, 80))):
        out.append(path(f"M{620 - i * 6},{y} L{620 + w},{y}", fill="none",
                        **stroke(WHITE, 12, opacity=0.55)))
    out.append(emblem("bolt", 790, 146, 250, s.lin([YELLOW, "#FFB300"]), ink, None, 4, 10))
    out += [sparkle(890, 60, 16), sparkle(700, 254, 12), sparkle(880, 240, 10)]
    return out


def xxl(s, ink, deep):
    # A long road that runs off the picture: the point is length.
    road = "M610,252 C670,252 640,172 704,172 C774,172 744,66 812,66 C850,66 866,56 880,52"
    out = [
        polygon([(660, 40), (720, 40), (720, 56), (684, 56), (684, 92), (660, 92)], fill=WHITE,
                opacity=0.9, stroke=ink, stroke_width=6, stroke_linejoin="round"),
        polygon([(880, 260), (820, 260), (820, 244), (856, 244), (856, 208), (880, 208)],
                fill=WHITE, opacity=0.9, stroke=ink, stroke_width=6, stroke_linejoin="round"),
        path(road, fill="none", **stroke(ink, 62)),
        path(road, fill="none", **stroke("#2F3B4C", 50)),
        path(road, fill="none", stroke=WHITE, stroke_width=6, stroke_dasharray="18 16",
             stroke_linecap="round"),
    ]
    return out


def tod(s, ink, deep):
    return [
        emblem("question", 700, 150, 200, s.lin([WHITE, "#F6DBFF"]), ink, None, 5, -10),
        emblem("bolt", 830, 150, 190, s.lin([YELLOW, "#FFB300"]), ink, None, 5, 12),
        sparkle(770, 44, 12), sparkle(890, 262, 10),
    ]


def mlt(s, ink, deep):
    fill = s.lin([WHITE, "#FFE1D0"])
    return [
        circle(770, 112, 50, fill=s.lin([YELLOW, "#FFB300"]), stroke=ink, stroke_width=8),
        circle(752, 102, 7, fill=ink), circle(788, 102, 7, fill=ink),
        path("M750,128 Q770,144 790,128", fill="none", **stroke(ink, 7)),
        emblem("point", 676, 196, 150, fill, ink, ink, 4, -28),
        place([g([emblem("point", 0, 0, 150, fill, ink, ink, 4, -28)], transform="scale(-1 1)")],
              864, 196),
        sparkle(680, 60, 14), sparkle(862, 52, 11), sparkle(770, 258, 9),
    ]


def nhie(s, ink, deep):
    out = []
    for side in (-1, 1):
        for a in (-40, -5, 30):
            ang = math.radians(a)
            dx, dy = side * math.cos(ang), math.sin(ang)
            x0, y0 = 770 + side * 20 + 96 * dx, 100 + 80 * dy
            out.append(path(f"M{x0:.1f},{y0:.1f} L{x0 + 24 * dx:.1f},{y0 + 24 * dy:.1f}",
                            fill="none", **stroke(WHITE, 10, opacity=0.85)))
    out.append(emblem("hand", 770, 146, 240, s.lin([WHITE, "#D7FFF8"]), ink, ink, 4, 8))
    return out


def wyr(s, ink, deep):
    return [
        emblem("fork", 770, 142, 232, WHITE, ink, None, 4),
        circle(690, 58, 24, fill="#FF6FA8", stroke=ink, stroke_width=6),
        circle(852, 58, 24, fill=YELLOW, stroke=ink, stroke_width=6),
        sparkle(770, 40, 14),
    ]


PICTURES = {
    "classic": classic, "hammered": hammered, "hot": hot, "couple": couple, "flash": flash,
    "xxl": xxl, "tod": tod, "mlt": mlt, "nhie": nhie, "wyr": wyr,
}


def button(level):
    a, b = LEVEL[level]
    s = Svg(W, H)
    ink = dark(b, 0.45)
    s.add(rect(0, 10, W, H - 10, R, fill=dark(b, 0.3)))
    s.add(rect(0, 0, W, H - 14, R, fill=s.lin([b, a], 0, 0, 1, 0)))
    s.add(circle(CX, CY, 134, fill=WHITE, opacity=0.16))
    s.add(circle(CX, CY, 100, fill=WHITE, opacity=0.12))
    s.add(path(f"M{R},10 L{W - R},10 Q{W - 12},10 {W - 12},{R} L{W - 12},70 "
               f"Q{W / 2},40 12,70 L12,{R} Q12,10 {R},10 Z", fill=WHITE, opacity=0.12))
    s.add(PICTURES[level](s, ink, b))
    return s.text()
