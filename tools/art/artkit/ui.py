"""Interface icons (white, to be tinted), the emblem, the app icon, podium, chip, confetti."""

import math
import random

from .colors import INK, WHITE, dark, light
from .emblems import PIPS, emblem
from .svg import Svg, circle, ellipse, line, path, place, polygon, rect, rounded_star_path, stroke

W = WHITE


def ring_path(cx, cy, r):
    return (f"M{cx - r},{cy} A{r},{r} 0 1 0 {cx + r},{cy} A{r},{r} 0 1 0 {cx - r},{cy} Z")


def back():
    return [path("M100,64 L32,64 M60,34 L30,64 L60,94", fill="none", **stroke(W, 14))]


def arrow_left():
    return [path("M78,26 L40,64 L78,102", fill="none", **stroke(W, 16))]


def arrow_right():
    return [path("M50,26 L88,64 L50,102", fill="none", **stroke(W, 16))]


def settings():
    teeth, r_out, r_in = 8, 56, 44
    pts = []
    for i in range(teeth * 4):
        a = math.radians(i * 360 / (teeth * 4) - 90 + 360 / (teeth * 8))
        r = r_out if (i // 2) % 2 == 0 else r_in
        pts.append((64 + r * math.cos(a), 64 + r * math.sin(a)))
    d = "M" + " L".join(f"{x:.2f},{y:.2f}" for x, y in pts) + " Z " + ring_path(64, 64, 18)
    return [path(d, fill=W, fill_rule="evenodd", stroke=W, stroke_width=4, stroke_linejoin="round")]


def plus():
    return [path("M64,22 L64,106 M22,64 L106,64", fill="none", **stroke(W, 16))]


def trash():
    return [
        path("M40,46 L46,106 Q47,112 54,112 L74,112 Q81,112 82,106 L88,46", fill="none",
             **stroke(W, 10)),
        path("M26,36 L102,36", fill="none", **stroke(W, 10)),
        path("M50,34 L53,20 L75,20 L78,34", fill="none", **stroke(W, 8)),
        path("M58,56 L60,96 M70,56 L68,96", fill="none", **stroke(W, 7)),
    ]


def close():
    return [path("M32,32 L96,96 M96,32 L32,96", fill="none", **stroke(W, 16))]


def check():
    return [path("M26,66 L52,92 L102,36", fill="none", **stroke(W, 16))]


def info():
    return [circle(64, 64, 50, fill="none", stroke=W, stroke_width=10),
            circle(64, 40, 8, fill=W), line(64, 58, 64, 92, **stroke(W, 12))]


def star():
    return [path(rounded_star_path(64, 68, 58, 27, 5, -90, 0.16), fill=W)]


def crown():
    pts = [(18, 42), (42, 66), (64, 26), (86, 66), (110, 42), (100, 96), (28, 96)]
    return [polygon(pts, fill=W, stroke=W, stroke_width=8, stroke_linejoin="round"),
            rect(26, 102, 76, 12, 6, fill=W),
            circle(18, 38, 8, fill=W), circle(64, 22, 8, fill=W), circle(110, 38, 8, fill=W)]


def share():
    nodes = [(94, 30), (34, 64), (94, 98)]
    return ([path("M94,30 L34,64 L94,98", fill="none", **stroke(W, 9))]
            + [circle(x, y, 16, fill=W) for x, y in nodes])


def mail():
    return [rect(16, 30, 96, 68, 14, fill="none", stroke=W, stroke_width=10),
            path("M24,40 L64,70 L104,40", fill="none", **stroke(W, 9))]


def globe():
    return [circle(64, 64, 48, fill="none", stroke=W, stroke_width=9),
            ellipse(64, 64, 20, 48, fill="none", stroke=W, stroke_width=8),
            path("M16,64 L112,64 M26,38 Q64,48 102,38 M26,90 Q64,80 102,90", fill="none",
                 **stroke(W, 7))]


def camera():
    body = ("M30,40 L42,40 L50,28 L78,28 L86,40 L98,40 Q112,40 112,54 L112,92 Q112,106 98,106 "
            "L30,106 Q16,106 16,92 L16,54 Q16,40 30,40 Z")
    return [path(body, fill="none", **stroke(W, 9)),
            circle(64, 72, 20, fill="none", stroke=W, stroke_width=9),
            circle(94, 56, 5, fill=W)]


def music_note():
    return [
        ellipse(40, 96, 17, 13, fill=W, transform="rotate(-20 40 96)"),
        ellipse(94, 84, 17, 13, fill=W, transform="rotate(-20 94 84)"),
        line(53, 92, 53, 30, **stroke(W, 9)),
        line(107, 80, 107, 18, **stroke(W, 9)),
        polygon([(49, 26), (111, 12), (111, 32), (49, 46)], fill=W, stroke=W, stroke_width=6,
                stroke_linejoin="round"),
    ]


def undo():
    return [path("M34,50 L84,50 A26,26 0 0 1 84,102 L50,102", fill="none", **stroke(W, 14)),
            path("M58,26 L34,50 L58,74", fill="none", **stroke(W, 14))]


def shuffle():
    return [
        path("M18,40 L40,40 C62,40 66,88 88,88 L104,88 M18,88 L40,88 C62,88 66,40 88,40 L104,40",
             fill="none", **stroke(W, 11)),
        path("M90,24 L106,40 L90,56 M90,72 L106,88 L90,104", fill="none", **stroke(W, 11)),
    ]


ICONS = {
    "back": back, "settings": settings, "plus": plus, "trash": trash, "close": close,
    "arrow_left": arrow_left, "arrow_right": arrow_right, "check": check, "info": info,
    "star": star, "crown": crown, "share": share, "mail": mail, "globe": globe,
    "camera": camera, "music_note": music_note, "undo": undo, "shuffle": shuffle,
}


def icon(name):
    s = Svg(128, 128)
    s.add(ICONS[name]())
    return s.text()


def emblem_art(s):
    """The game's emblem drawn on a 512 box: a card leaning behind a die."""
    card_fill = s.lin(["#FF6FB0", "#C2338F"])
    card = place([
        rect(-110, -150, 220, 300, 34, fill=INK),
        rect(-100, -140, 200, 280, 26, fill=card_fill),
        rect(-84, -124, 168, 248, 18, fill="none", stroke=W, stroke_width=6, stroke_opacity=0.6),
        emblem("star", 0, -10, 120, s.lin([W, "#FFE3F1"]), dark("#C2338F", 0.4), t=5),
    ], 200, 220, 1.0, -14)
    die = place([
        rect(-112, -104, 224, 224, 56, fill=INK),
        rect(-102, -94, 204, 204, 48, fill=dark("#FFB020", 0.2)),
        rect(-102, -100, 204, 196, 48, fill=s.lin([W, "#FFF1DC"])),
        path("M-62,-88 L62,-88 Q88,-88 88,-62 L88,-52 Q0,-74 -88,-52 L-88,-62 Q-88,-88 -62,-88 Z",
             fill=W, opacity=0.8),
    ] + [circle(48 * x, 48 * y - 4, 20, fill=c) for (x, y), c in
         zip(PIPS[5], ["#FF4F8B", "#3D8BFF", "#FFB020", "#1EC8B0", "#9B5CFF"])],
        318, 316, 1.0, 12)
    sparkles = [path(rounded_star_path(x, y, r, r * 0.32, 4, -90, 0.1), fill=c) for x, y, r, c in
                ((96, 424, 26, "#FFD84D"), (430, 110, 30, "#FFD84D"), (454, 196, 16, W),
                 (70, 92, 16, W))]
    return [ellipse(270, 470, 170, 22, fill="#1A1030", opacity=0.18), card, die] + sparkles


def logo():
    s = Svg(512, 512)
    s.add(emblem_art(s))
    return s.text()


def app_icon():
    s = Svg(512, 512)
    s.add(rect(0, 0, 512, 512, 112, fill=s.lin(["#7B3FF2", "#D63AF9", "#FF6A5C"], 0, 0, 1, 1)))
    # Glows as gradients over the same rounded square, so nothing spills into its corners.
    s.add(rect(0, 0, 512, 512, 112, fill=s.rad([(0, W, 0.35), (1, W, 0.0)], 120, 90, 220, user=True)))
    s.add(rect(0, 0, 512, 512, 112,
               fill=s.rad([(0, "#FFD84D", 0.35), (1, "#FFD84D", 0.0)], 440, 470, 180, user=True)))
    s.add(place(emblem_art(s), 36, 40, 0.86))
    return s.text()


def podium():
    s = Svg(900, 500)
    steps = [  # (x, top, width, light, deep, rank)
        (70, 210, 260, "#E4ECF6", "#9AAAC2", 2),
        (320, 110, 260, "#FFE27A", "#F2A900", 1),
        (570, 280, 260, "#F8BE8C", "#C8743E", 3),
    ]
    s.add(ellipse(450, 482, 420, 18, fill="#1A1030", opacity=0.15))
    for x, top, w, lt, dp, rank in sorted(steps, key=lambda st: -st[1]):
        depth = 34
        s.add(polygon([(x, top), (x + 22, top - depth), (x + w - 22, top - depth), (x + w, top)],
                      fill=light(lt, 0.4), stroke=dark(dp, 0.2), stroke_width=4, stroke_linejoin="round"))
        s.add(rect(x, top, w, 476 - top, 14, fill=s.lin([lt, dp]), stroke=dark(dp, 0.2), stroke_width=4))
        s.add(rect(x + 14, top + 10, 18, 476 - top - 24, 9, fill=W, opacity=0.35))
        cx, cy = x + w / 2, top + 70
        s.add(circle(cx, cy, 44, fill=W, opacity=0.45))
        s.add(circle(cx, cy, 36, fill=dp))
        pips = {1: [(0, 0)], 2: [(-1, 0), (1, 0)], 3: [(-1, 0.6), (0, -0.6), (1, 0.6)]}[rank]
        for px, py in pips:
            s.add(circle(cx + px * 16, cy + py * 14, 8 if rank > 1 else 14, fill=W))
    return s.text()


def fade(across):
    """White fading out, down or (across) to the right: the edge of a list with more beyond it,
    tinted like the panel it lies on."""
    s = Svg(64, 64)
    stops = [(0, W, 1.0), (1, W, 0.0)]
    fill = s.lin(stops, x2=1.0, y2=0.0) if across else s.lin(stops)
    s.add(rect(0, 0, 64, 64, fill=fill))
    return s.text()


def chip():
    s = Svg(128, 128)
    s.add(circle(64, 66, 54, fill="none", stroke="#1A1030", stroke_width=14, stroke_opacity=0.25))
    s.add(circle(64, 64, 52, fill="none", stroke=W, stroke_width=14))
    s.add(path("M26,46 A44,44 0 0 1 82,22", fill="none", stroke="#1A1030", stroke_width=3,
               stroke_opacity=0.08, stroke_linecap="round"))
    return s.text()


CONFETTI = ["#FF4F8B", "#FFB020", "#3D8BFF", "#1EC8B0", "#9B5CFF", "#FFD84D", "#FF6A3D", "#3DDC84"]


def confetti():
    s = Svg(1080, 600)
    rng = random.Random(7)
    for i in range(110):
        x, y = rng.uniform(20, 1060), rng.uniform(20, 580)
        col = CONFETTI[i % len(CONFETTI)]
        rot = rng.uniform(0, 180)
        kind = rng.random()
        sz = rng.uniform(14, 30)
        if kind < 0.4:
            s.add(rect(x - sz / 2, y - sz / 4, sz, sz / 2, 3, fill=col,
                       transform=f"rotate({rot:.0f} {x:.0f} {y:.0f})"))
        elif kind < 0.6:
            s.add(circle(x, y, sz / 2.6, fill=col))
        elif kind < 0.75:
            pts = [(x + sz * 0.6 * math.cos(math.radians(rot + a)), y + sz * 0.6 * math.sin(math.radians(rot + a)))
                   for a in (0, 120, 240)]
            s.add(polygon(pts, fill=col, stroke=col, stroke_width=3, stroke_linejoin="round"))
        elif kind < 0.9:
            d = f"M{x - sz:.0f},{y:.0f} q{sz / 2:.0f},{-sz / 1.5:.0f} {sz:.0f},0 t{sz:.0f},0"
            s.add(path(d, fill="none", transform=f"rotate({rot:.0f} {x:.0f} {y:.0f})", **stroke(col, 6)))
        else:
            s.add(path(rounded_star_path(x, y, sz * 0.7, sz * 0.32, 5, rot, 0.15), fill=col))
    return s.text()
