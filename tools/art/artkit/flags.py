"""Round language badges. The rasteriser has no clipping, so every band is
clipped to the disc here, as a polygon."""

from .colors import WHITE
from .svg import Svg, arc_points, circle, clip_to_rect, ellipse, path, polygon, rounded_star_path

C, R = 128, 112
DISC = arc_points(C, C, R, 0, 360, 160)[:-1]


def band(x0, y0, x1, y1, colour):
    pts = clip_to_rect(DISC, x0, y0, x1, y1)
    return polygon(pts, fill=colour) if pts else ""


def badge(body):
    s = Svg(256, 256)
    s.add(circle(C, C + 5, R + 10, fill="#1A1030", opacity=0.18))
    s.add(circle(C, C, R + 10, fill=WHITE))
    s.add(body(s))
    s.add(path(f"M{C - 84},{C - 40} A{R - 10},{R - 10} 0 0 1 {C + 84},{C - 40} "
               f"Q{C},{C - 70} {C - 84},{C - 40} Z", fill=WHITE, opacity=0.22))
    s.add(circle(C, C, R, fill="none", stroke="#1A1030", stroke_width=2, stroke_opacity=0.12))
    return s.text()


def rows(colours, weights):
    total = sum(weights)
    out, y = [], C - R
    for col, w in zip(colours, weights):
        h = 2 * R * w / total
        out.append(band(0, y, 256, y + h + 0.5, col))
        y += h
    return out


def es_es(s):
    return rows(["#D32F2F", "#FFC928", "#D32F2F"], [1, 2, 1])


def de_de(s):
    return rows(["#2A2A2E", "#E53935", "#FFCC1A"], [1, 1, 1])


def fr_fr(s):
    w = 2 * R / 3
    x0 = C - R
    return [band(x0 + i * w, 0, x0 + (i + 1) * w + 0.5, 256, col)
            for i, col in enumerate(["#2D5BD8", WHITE, "#E53935"])]


def en_us(s):
    out = rows(["#E53935" if i % 2 == 0 else WHITE for i in range(13)], [1] * 13)
    stripe = 2 * R / 13
    top = C - R
    out.append(band(0, top, C + 2, top + 7 * stripe, "#2D4BA8"))
    for r in range(4):
        for c in range(4 if r % 2 == 0 else 3):
            x = C - R + 40 + c * 26 + (13 if r % 2 else 0)
            y = top + 34 + r * 20
            out.append(path(rounded_star_path(x, y, 8, 3.4, 5, -90, 0.12), fill=WHITE))
    return out


# The Americas, traced freely as one land mass on a 256 grid.
AMERICAS = [
    (58, 78), (72, 62), (94, 52), (120, 46), (148, 46), (174, 54), (168, 68), (152, 74), (146, 88),
    (136, 102), (126, 114), (120, 126), (126, 136), (136, 144), (152, 148), (170, 156), (184, 168),
    (180, 184), (168, 200), (154, 216), (140, 234), (134, 222), (132, 204), (126, 186), (122, 170),
    (124, 156), (114, 146), (102, 136), (90, 124), (82, 108), (72, 94),
]


def es_419(s):
    sea = s.rad(["#FFB14A", "#FF7A3D", "#E8482F"], cx=0.38, cy=0.32, r=0.8)
    land = s.lin(["#FFF2A6", "#FFD54A"])
    out = [circle(C, C, R, fill=sea)]
    for rx in (36, 74):
        out.append(ellipse(C, C, rx, R, fill="none", stroke=WHITE, stroke_width=3, opacity=0.3))
    for dy in (-56, 0, 56):
        half = (R * R - dy * dy) ** 0.5
        out.append(path(f"M{C - half:.1f},{C + dy} L{C + half:.1f},{C + dy}", stroke=WHITE,
                        stroke_width=3, opacity=0.3, fill="none"))
    out.append(polygon(AMERICAS, fill=land, stroke="#C2541F", stroke_width=4, stroke_linejoin="round"))
    out.append(circle(196, 92, 8, fill="#FFF2A6", stroke="#C2541F", stroke_width=3))
    return out


FLAGS = {"es_ES": es_es, "en_US": en_us, "de_DE": de_de, "fr_FR": fr_fr, "es_419": es_419}


def language(code):
    return badge(FLAGS[code])
