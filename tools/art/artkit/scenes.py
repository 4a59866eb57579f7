"""Intro illustrations and the board backgrounds."""

import random

from . import avatars
from .colors import INK, LEVEL, STYLE, WHITE, dark, light, mix
from .emblems import emblem, ghost
from .levels import bezier, sparkle
from .svg import Svg, circle, ellipse, line, path, place, rect, stroke

YELLOW = "#FFD84D"


def backdrop(s):
    return [
        circle(400, 410, 340, fill=s.rad([(0, WHITE, 0.30), (0.7, WHITE, 0.16), (1, WHITE, 0.0)])),
        circle(120, 150, 34, fill=WHITE, opacity=0.25), circle(690, 640, 24, fill=WHITE, opacity=0.25),
        sparkle(660, 120, 22), sparkle(130, 660, 16), sparkle(720, 360, 12),
    ]


def friend(s, cx, cy, r, colour, wave=1):
    body = s.lin([light(colour, 0.15), colour, dark(colour, 0.15)])
    out = []
    for side in (-1, 1):
        up = side == wave
        hx = cx + side * r * (1.25 if up else 1.1)
        hy = cy - r * (1.0 if up else -0.4)
        out.append(path(f"M{cx + side * r * 0.7:.0f},{cy:.0f} Q{cx + side * r * 1.2:.0f},{cy:.0f} "
                        f"{hx:.0f},{hy:.0f}", fill="none", **stroke(INK, 26)))
        out.append(path(f"M{cx + side * r * 0.7:.0f},{cy:.0f} Q{cx + side * r * 1.2:.0f},{cy:.0f} "
                        f"{hx:.0f},{hy:.0f}", fill="none", **stroke(colour, 14)))
        out.append(circle(hx, hy, 14, fill=colour, stroke=INK, stroke_width=6))
    out.append(ellipse(cx, cy, r, r * 1.08, fill=body, stroke=INK, stroke_width=7))
    out.append(ellipse(cx - r * 0.35, cy - r * 0.55, r * 0.25, r * 0.14, fill=WHITE, opacity=0.45))
    out += avatars.eyes(cx - r * 0.3, cx + r * 0.3, cy - r * 0.15, r * 0.12)
    out.append(path(f"M{cx - r * 0.28:.0f},{cy + r * 0.2:.0f} Q{cx:.0f},{cy + r * 0.5:.0f} "
                    f"{cx + r * 0.28:.0f},{cy + r * 0.2:.0f}", fill="none", **stroke(INK, 6)))
    out += avatars.blush(cx - r * 0.52, cx + r * 0.52, cy + r * 0.12, r * 0.14, r * 0.08)
    return out


def phone(s, cx, cy):
    out = [
        rect(cx - 118, cy - 206, 236, 412, 44, fill=INK),
        rect(cx - 104, cy - 190, 208, 380, 32, fill=s.lin(["#8A5CFF", "#FF5C9E"])),
        rect(cx - 30, cy - 180, 60, 12, 6, fill=INK),
        rect(cx - 70, cy - 120, 140, 190, 20, fill=WHITE, transform=f"rotate(-6 {cx} {cy})"),
        emblem("question", cx, cy - 30, 90, STYLE["truth"][0], None, None, 0, -6),
        emblem("die", cx + 50, cy + 120, 84, WHITE, INK, "#FF4F8B", 4, 12, face=3),
        ellipse(cx - 60, cy - 150, 30, 10, fill=WHITE, opacity=0.3, transform=f"rotate(-30 {cx - 60} {cy - 150})"),
    ]
    return out


def intro_friends():
    s = Svg(800, 800)
    s.add(backdrop(s))
    s.add(friend(s, 150, 300, 70, "#3D8BFF", -1))
    s.add(friend(s, 650, 300, 70, "#1EC8B0", 1))
    s.add(ellipse(400, 690, 240, 26, fill="#1A1030", opacity=0.15))
    s.add(phone(s, 400, 440))
    s.add(friend(s, 190, 600, 84, "#FFB020", -1))
    s.add(friend(s, 610, 600, 84, "#FF4F8B", 1))
    s.add(friend(s, 400, 130, 58, "#9B5CFF", 1))
    return s.text()


def avatar_disc(s, cx, cy, r, colour, index):
    scale = (r * 2 - 12) / 256
    return [
        circle(cx, cy + 8, r + 8, fill="#1A1030", opacity=0.15),
        circle(cx, cy, r + 8, fill=WHITE),
        circle(cx, cy, r, fill=s.lin([light(colour, 0.15), colour])),
        place(avatars.ORDER[index](s), cx - r + 6, cy - r + 6, scale),
    ]


def intro_players():
    s = Svg(800, 800)
    s.add(backdrop(s))
    s.add(avatar_disc(s, 210, 300, 110, "#3D8BFF", 0))
    s.add(avatar_disc(s, 590, 300, 110, "#FF4F8B", 8))
    s.add(avatar_disc(s, 400, 230, 120, "#FFB020", 11))
    s.add(avatar_disc(s, 250, 560, 96, "#1EC8B0", 14))
    s.add(circle(550, 560, 104, fill="none", stroke=WHITE, stroke_width=10, stroke_dasharray="26 18",
                 opacity=0.9))
    s.add(circle(550, 568, 78, fill=dark("#169A4A", 0.3), opacity=0.5))
    s.add(circle(550, 560, 78, fill=s.lin(["#5FE07A", "#169A4A"]), stroke=INK, stroke_width=7))
    s.add(path("M550,516 L550,604 M506,560 L594,560", fill="none", **stroke(WHITE, 22)))
    return s.text()


CELL_COLOURS = ["drink", "truth", "dare", "nhie", "event", "hot"]


def cell(cx, cy, r, style):
    base, deep = STYLE[style]
    return [circle(cx, cy + 6, r + 6, fill="#1A1030", opacity=0.18),
            circle(cx, cy, r + 6, fill=WHITE), circle(cx, cy, r, fill=base),
            ellipse(cx, cy - r * 0.4, r * 0.6, r * 0.3, fill=WHITE, opacity=0.3)]


def intro_board():
    s = Svg(800, 800)
    s.add(backdrop(s))
    pts = bezier((110, 680), (40, 300), (760, 620), (690, 150), 11)
    road = "M110,680 C40,300 760,620 690,150"
    s.add(path(road, fill="none", **stroke(WHITE, 70, opacity=0.35)))
    for i, (x, y) in enumerate(pts):
        s.add(cell(x, y, 34, CELL_COLOURS[i % len(CELL_COLOURS)]))
    gx, gy = pts[-1]
    s.add(line(gx - 8, gy - 10, gx - 8, gy - 110, **stroke(INK, 10)))
    s.add(path(f"M{gx - 8},{gy - 110} L{gx + 66},{gy - 90} L{gx - 8},{gy - 66} Z", fill=YELLOW,
               stroke=INK, stroke_width=7, stroke_linejoin="round"))
    tx, ty = pts[4]
    s.add(circle(tx, ty - 20, 32, fill=s.lin(["#FF8AC0", "#E8307E"]), stroke=WHITE, stroke_width=10))
    s.add(emblem("die", 230, 230, 190, s.lin([WHITE, "#FFF1DC"]), INK, "#FF4F8B", 3, -14, face=6))
    card = place([
        rect(-96, -134, 192, 268, 24, fill=INK),
        rect(-88, -126, 176, 252, 18, fill=s.lin([light(STYLE["event"][0], 0.1), STYLE["event"][1]])),
        rect(-74, -112, 148, 224, 12, fill="none", stroke=WHITE, stroke_width=5, stroke_opacity=0.5),
        emblem("star", 0, -16, 110, WHITE, dark(STYLE["event"][1], 0.35), t=5),
    ], 560, 590, 1.0, 12)
    s.add(card)
    return s.text()


def mini_card(s, cx, cy, rot, style, name):
    base, deep = style
    return place([
        rect(-104, -146, 208, 292, 26, fill=INK),
        rect(-96, -138, 192, 276, 20, fill=s.lin([light(base, 0.1), deep])),
        rect(-80, -122, 160, 244, 14, fill="none", stroke=WHITE, stroke_width=5, stroke_opacity=0.5),
        circle(0, -24, 62, fill=WHITE, opacity=0.25),
        emblem(name, 0, -24, 100, WHITE, dark(deep, 0.35), deep, 5),
        rect(-64, 66, 128, 18, 9, fill=WHITE, opacity=0.6),
        rect(-44, 96, 88, 14, 7, fill=WHITE, opacity=0.4),
    ], cx, cy, 1.0, rot)


def water_glass(s, cx, cy):
    return [
        ellipse(cx, cy + 150, 96, 16, fill="#1A1030", opacity=0.15),
        path(f"M{cx - 86},{cy - 140} L{cx + 86},{cy - 140} L{cx + 70},{cy + 136} "
             f"Q{cx + 68},{cy + 150} {cx + 54},{cy + 150} L{cx - 54},{cy + 150} "
             f"Q{cx - 68},{cy + 150} {cx - 70},{cy + 136} Z",
             fill=WHITE, fill_opacity=0.55, stroke=INK, stroke_width=8, stroke_linejoin="round"),
        path(f"M{cx - 80},{cy - 60} Q{cx},{cy - 76} {cx + 80},{cy - 60} L{cx + 66},{cy + 132} "
             f"Q{cx + 64},{cy + 142} {cx + 54},{cy + 142} L{cx - 54},{cy + 142} "
             f"Q{cx - 64},{cy + 142} {cx - 66},{cy + 132} Z", fill=s.lin(["#8FE3FF", "#3DA9F5"])),
        rect(cx - 40, cy - 48, 40, 40, 10, fill=WHITE, opacity=0.7, transform=f"rotate(-14 {cx - 20} {cy - 28})"),
        rect(cx + 8, cy - 30, 36, 36, 9, fill=WHITE, opacity=0.6, transform=f"rotate(18 {cx + 26} {cy - 12})"),
        circle(cx - 24, cy + 60, 8, fill=WHITE, opacity=0.6), circle(cx + 30, cy + 96, 6, fill=WHITE, opacity=0.6),
        rect(cx - 64, cy - 124, 14, 240, 7, fill=WHITE, opacity=0.5),
        path(f"M{cx + 110},{cy - 150} C{cx + 132},{cy - 118} {cx + 140},{cy - 100} {cx + 140},{cy - 88} "
             f"A30,30 0 0 1 {cx + 80},{cy - 88} C{cx + 80},{cy - 100} {cx + 88},{cy - 118} {cx + 110},{cy - 150} Z",
             fill="#5CC8FF", stroke=INK, stroke_width=6, stroke_linejoin="round"),
    ]


def intro_decks():
    s = Svg(800, 800)
    s.add(backdrop(s))
    s.add(mini_card(s, 250, 330, -18, ("#E040FB", "#9B1FC4"), "question"))
    s.add(mini_card(s, 550, 330, 18, ("#6C63FF", "#3A2DB5"), "fork"))
    s.add(mini_card(s, 400, 290, 0, ("#22CDBA", "#0B8F87"), "hand"))
    s.add(water_glass(s, 540, 570))
    s.add(emblem("heart", 240, 600, 220, s.lin(["#FF8AB8", "#F0306E"]), INK, None, 4, -10))
    return s.text()


BOARD_DECOR = {
    "classic": ["die", "star"], "hammered": ["glass", "star"], "hot": ["flame", "heart"],
    "couple": ["heart", "star"], "flash": ["bolt", "star"], "xxl": ["star", "die"],
}


def board(name):
    a, b = LEVEL[name]
    W, H = 1080, 1920
    s = Svg(W, H)
    # Pastel so the saturated cells drawn on top stand out.
    s.add(rect(0, 0, W, H, fill=s.lin([light(a, 0.55), light(mix(a, b, 0.5), 0.42), light(b, 0.28)])))
    s.add(circle(540, 900, 1000, fill=s.rad([(0, WHITE, 0.14), (1, WHITE, 0.0)])))
    rng = random.Random(name)
    for i in range(14):
        kind = BOARD_DECOR[name][i % 2]
        x, y = rng.uniform(40, 1040), 80 + i * 130 + rng.uniform(-40, 40)
        s.add(ghost(kind, round(x), round(y), round(rng.uniform(110, 220)), WHITE, 0.16,
                    round(rng.uniform(-30, 30))))
    if name == "hammered":
        for _ in range(40):
            s.add(circle(round(rng.uniform(20, 1060)), round(rng.uniform(20, 1900)),
                         rng.choice([8, 12, 18, 26]), fill="none", stroke=WHITE, stroke_width=4,
                         opacity=0.2))
    if name == "xxl":
        for k in range(4):
            y = 300 + k * 440
            s.add(path(f"M-40,{y} C300,{y - 160} 700,{y + 160} 1120,{y}", fill="none",
                       **stroke(WHITE, 70, opacity=0.14)))
    for _ in range(30):
        s.add(circle(round(rng.uniform(10, 1070)), round(rng.uniform(10, 1910)),
                     rng.choice([5, 8, 11]), fill=WHITE, opacity=0.25))
    return s.text()
