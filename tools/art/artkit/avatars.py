"""Sixteen player avatars, each a face filling a circle of ~240 px on 256 px."""

import math

from .colors import BLUSH, INK, WHITE, dark, light
from .svg import Svg, arc_points, circle, clip_to_rect, ellipse, line, path, polygon, rect, stroke

OUT = 6  # outline width shared by every character


def ol(stroke_width=OUT, **kw):
    return dict(stroke=INK, stroke_width=stroke_width, stroke_linejoin="round", **kw)


def shade(s, top, bottom):
    return s.lin([light(top, 0.12), top, bottom])


def eyes(xl, xr, y, r=11, color=INK):
    out = []
    for x in (xl, xr):
        out.append(ellipse(x, y, r, r * 1.2, fill=color))
        out.append(circle(x + r * 0.35, y - r * 0.45, r * 0.38, fill=WHITE))
    return out


def blush(xl, xr, y, rx=15, ry=9, opacity=0.55):
    return [ellipse(x, y, rx, ry, fill=BLUSH, opacity=opacity) for x in (xl, xr)]


def smile(cx, cy, w, depth=0.7, width=6):
    return path(f"M{cx - w},{cy} Q{cx},{cy + w * depth} {cx + w},{cy}", fill="none",
                **stroke(INK, width))


def open_mouth(cx, cy, w, h):
    return [
        path(f"M{cx - w},{cy} Q{cx},{cy + h * 2} {cx + w},{cy} Z", fill=INK, **ol()),
        ellipse(cx, cy + h * 0.75, w * 0.45, h * 0.35, fill="#FF7A8A"),
    ]


def cat(s):
    body = shade(s, "#FFAE57", "#F07A1A")
    out = []
    for sx in (1, -1):
        ear = [(128 + sx * (128 - 44), 112), (128 + sx * (128 - 50), 24), (128 + sx * (128 - 114), 62)]
        inner = [(128 + sx * (128 - 60), 92), (128 + sx * (128 - 62), 46), (128 + sx * (128 - 98), 68)]
        out += [polygon(ear, fill=body, **ol()), polygon(inner, fill="#FFB3C7")]
    out.append(ellipse(128, 144, 102, 84, fill=body, **ol()))
    for x, h in ((112, 22), (128, 28), (144, 22)):
        out.append(line(x, 66, x, 66 + h, **stroke("#D9640F", 8)))
    out.append(ellipse(128, 176, 44, 30, fill="#FFE2C2"))
    out += eyes(90, 166, 138, 12)
    out.append(polygon([(120, 160), (136, 160), (128, 170)], fill="#FF6F91", **ol(stroke_width=4)))
    out.append(path("M112,176 Q120,186 128,176 Q136,186 144,176", fill="none", **stroke(INK, 5)))
    for sx in (1, -1):
        for dy, ey in ((0, -8), (12, 8)):
            out.append(line(128 + sx * 66, 164 + dy, 128 + sx * 104, 158 + dy + ey, **stroke(INK, 4)))
    out += blush(78, 178, 168)
    return out


def frog(s):
    body = shade(s, "#7BE07B", "#2FA84F")
    out = [circle(x, 80, 40, fill=body, **ol()) for x in (80, 176)]
    out.append(ellipse(128, 152, 106, 76, fill=body, **ol()))
    out.append(path("M64,84 Q128,64 192,84", fill="none", stroke=body, stroke_width=30))
    for x in (80, 176):
        out += [circle(x, 80, 27, fill=WHITE, **ol(stroke_width=4)), circle(x + 3, 84, 14, fill=INK),
                circle(x + 8, 78, 5, fill=WHITE)]
    out.append(ellipse(128, 188, 64, 26, fill="#C9F5A8", opacity=0.8))
    out.append(path("M66,158 Q128,214 190,158", fill="none", **stroke(INK, 7)))
    out += [circle(116, 132, 4, fill=dark("#2FA84F", 0.4)), circle(140, 132, 4, fill=dark("#2FA84F", 0.4))]
    out += blush(60, 196, 166, 16, 10)
    return out


def robot(s):
    metal = s.lin(["#E4ECF5", "#A9BACF"])
    out = [
        line(128, 48, 128, 26, **stroke(INK, 12)),
        line(128, 48, 128, 26, **stroke("#C9D5E3", 5)),
        circle(128, 22, 13, fill="#FF5C7A", **ol()),
        circle(124, 18, 4, fill=WHITE),
        rect(18, 104, 28, 62, 10, fill="#8EA3BC", **ol()),
        rect(210, 104, 28, 62, 10, fill="#8EA3BC", **ol()),
        rect(36, 46, 184, 168, 42, fill=metal, **ol()),
        rect(58, 74, 140, 104, 28, fill=s.lin(["#2E3B57", "#1C2540"]), **ol(stroke_width=4)),
        path("M70,90 Q72,82 84,82 L130,82", fill="none", **stroke(WHITE, 5, opacity=0.35)),
    ]
    for x in (98, 158):
        out += [ellipse(x, 120, 15, 19, fill="#5CF2FF"), ellipse(x + 4, 114, 5, 6, fill=WHITE)]
    out.append(path("M104,150 Q128,168 152,150", fill="none", **stroke("#5CF2FF", 7)))
    out += [circle(x, y, 6, fill="#7E92AD") for x, y in ((56, 196), (200, 196), (56, 62), (200, 62))]
    out += [rect(94, 190, 68, 12, 6, fill="#7E92AD")]
    out += blush(74, 182, 152, 10, 6, 0.7)
    return out


def ghost(s):
    body = s.lin(["#FFFFFF", "#F1EDFF", "#D9D1FF"])
    d = ("M36,128 C36,62 76,20 128,20 C180,20 220,62 220,128 L220,200 "
         "Q197,232 174,204 Q151,232 128,204 Q105,232 82,204 Q59,232 36,200 Z")
    out = [
        ellipse(30, 146, 20, 14, fill=body, **ol(), transform="rotate(-30 30 146)"),
        ellipse(226, 146, 20, 14, fill=body, **ol(), transform="rotate(30 226 146)"),
        path(d, fill=body, **ol()),
        ellipse(96, 62, 22, 12, fill=WHITE, opacity=0.9, transform="rotate(-30 96 62)"),
    ]
    out += eyes(98, 158, 112, 14)
    out.append(ellipse(128, 160, 15, 19, fill=INK))
    out.append(ellipse(128, 168, 8, 7, fill="#FF7A8A"))
    out += blush(78, 178, 144, 16, 10)
    return out


def cactus(s):
    green = s.lin(["#7EE3A4", "#2DB36B", "#1F9457"], 0, 0, 1, 0)
    arm = lambda d, col, w: path(d, fill="none", **stroke(col, w))
    left = "M92,138 L66,138 Q56,138 56,126 L56,96"
    right = "M164,120 L192,120 Q202,120 202,108 L202,84"
    out = [
        arm(left, INK, 34 + 2 * OUT), arm(right, INK, 34 + 2 * OUT),
        arm(left, "#3CC47C", 34), arm(right, "#3CC47C", 34),
        rect(82, 38, 92, 160, 46, fill=green, **ol()),
    ]
    for x, y in ((100, 70), (156, 76), (96, 170), (160, 160), (58, 110), (200, 98)):
        out.append(line(x - 4, y, x + 4, y, **stroke("#E9FFE9", 3)))
    for a in range(0, 360, 72):
        px, py = 150 + 13 * math.cos(math.radians(a)), 36 + 13 * math.sin(math.radians(a))
        out.append(circle(px, py, 10, fill="#FF7EB3", **ol(stroke_width=4)))
    out.append(circle(150, 36, 8, fill="#FFD84D"))
    out += [
        rect(62, 176, 132, 26, 10, fill="#E9805A", **ol()),
        path("M74,200 L182,200 L170,234 Q168,240 160,240 L96,240 Q88,240 86,234 Z",
             fill=s.lin(["#F08E63", "#C95E3A"]), **ol()),
        path("M88,214 Q128,224 168,214", fill="none", **stroke("#FFC1A1", 4, opacity=0.7)),
    ]
    out += eyes(110, 146, 112, 9)
    out.append(smile(128, 134, 12, 0.8, 5))
    out += blush(100, 156, 128, 9, 6)
    return out


def monster(s):
    body = shade(s, "#B08CFF", "#7144E0")
    horn = s.lin(["#FFF4C8", "#FFC94D"])
    out = [
        path("M66,76 Q44,52 50,18 Q70,44 96,56 Z", fill=horn, **ol()),
        path("M190,76 Q212,52 206,18 Q186,44 160,56 Z", fill=horn, **ol()),
        path("M40,140 C40,76 80,40 128,40 C176,40 216,76 216,140 C216,196 178,226 128,226 "
             "C78,226 40,196 40,140 Z", fill=body, **ol()),
    ]
    out += [circle(x, y, r, fill="#C7ABFF", opacity=0.7) for x, y, r in
            ((72, 110, 10), (186, 92, 8), (194, 170, 12), (64, 172, 7))]
    out += [
        circle(128, 112, 40, fill=WHITE, **ol()),
        circle(134, 116, 20, fill=INK),
        circle(142, 108, 7, fill=WHITE),
        path("M80,166 Q128,222 176,166 Z", fill=INK, **ol()),
        polygon([(98, 170), (112, 170), (105, 184)], fill=WHITE),
        polygon([(144, 170), (158, 170), (151, 184)], fill=WHITE),
        ellipse(128, 194, 16, 7, fill="#FF7A8A"),
    ]
    out += blush(68, 188, 150, 14, 9)
    return out


def bear(s):
    fur = shade(s, "#D09A6A", "#9A6238")
    out = []
    for x in (62, 194):
        out += [circle(x, 68, 32, fill=fur, **ol()), circle(x, 68, 16, fill="#F2C9A0")]
    out.append(circle(128, 142, 96, fill=fur, **ol()))
    out.append(ellipse(128, 176, 48, 36, fill="#F6D8B6"))
    out.append(ellipse(128, 160, 17, 12, fill=INK))
    out.append(ellipse(123, 156, 6, 3, fill=WHITE, opacity=0.7))
    out.append(path("M128,172 L128,182 M112,184 Q128,198 144,184", fill="none", **stroke(INK, 5)))
    out += eyes(90, 166, 128, 11)
    out += blush(74, 182, 160)
    return out


def panda(s):
    fur = s.lin(["#FFFFFF", "#F1F1F6", "#D9DAE6"])
    out = [circle(x, 64, 30, fill="#2D2B3A", **ol()) for x in (62, 194)]
    out.append(ellipse(128, 142, 102, 92, fill=fur, **ol()))
    for sx in (1, -1):
        x = 128 + sx * 40
        out.append(ellipse(x, 134, 24, 32, fill="#2D2B3A", transform=f"rotate({sx * -30} {x} 134)"))
        out.append(circle(x + sx * 2, 130, 10, fill=WHITE))
        out.append(circle(x + sx * 2, 131, 6, fill=INK))
        out.append(circle(x + sx * 2 + 3, 127, 2.5, fill=WHITE))
    out.append(ellipse(128, 168, 15, 10, fill="#2D2B3A"))
    out.append(path("M112,184 Q120,194 128,184 Q136,194 144,184", fill="none", **stroke(INK, 5)))
    out += blush(66, 190, 176, 16, 10, 0.6)
    return out


def dino(s):
    body = shade(s, "#7CCBFF", "#3B86E0")
    spike = s.lin(["#FFE17A", "#FF9F2E"])
    out = [
        polygon([(70, 74), (82, 30), (108, 62)], fill=spike, **ol()),
        polygon([(104, 56), (128, 12), (152, 56)], fill=spike, **ol()),
        polygon([(148, 62), (174, 30), (186, 74)], fill=spike, **ol()),
        ellipse(128, 146, 100, 86, fill=body, **ol()),
        ellipse(128, 186, 66, 38, fill="#BFE6FF"),
        circle(112, 160, 4, fill=dark("#3B86E0", 0.5)),
        circle(144, 160, 4, fill=dark("#3B86E0", 0.5)),
        path("M84,176 Q128,220 172,176", fill="none", **stroke(INK, 6)),
        polygon([(148, 188), (160, 184), (156, 198)], fill=WHITE, **ol(stroke_width=3)),
    ]
    out += [circle(x, y, r, fill="#A8DCFF", opacity=0.8) for x, y, r in
            ((60, 120, 8), (72, 96, 5), (196, 118, 9), (186, 96, 5))]
    out += eyes(92, 164, 132, 12)
    out += blush(70, 186, 164)
    return out


def strawberry(s):
    berry = s.rad(["#FF7A7E", "#F03A46", "#C9182E"], cx=0.4, cy=0.35, r=0.75)
    out = [path("M128,236 C66,226 26,166 32,118 C38,76 78,58 128,66 C178,58 218,76 224,118 "
                "C230,166 190,226 128,236 Z", fill=berry, **ol())]
    for x, y, r in ((72, 108, 0), (184, 108, 0), (60, 150, 15), (196, 150, -15), (96, 206, 20),
                    (160, 206, -20), (128, 212, 0), (78, 184, 10), (178, 184, -10), (100, 92, 0),
                    (156, 92, 0)):
        out.append(ellipse(x, y, 4, 6, fill="#FFE08A", transform=f"rotate({r} {x} {y})"))
    leaves = [(128, 80), (92, 84), (70, 58), (104, 60), (96, 30), (128, 50), (160, 30),
              (152, 60), (186, 58), (164, 84)]
    out.append(polygon(leaves, fill=s.lin(["#7EDB6A", "#3BAA46"]), **ol()))
    out.append(path("M128,52 Q126,30 138,16", fill="none", **stroke(INK, 14)))
    out.append(path("M128,52 Q126,30 138,16", fill="none", **stroke("#5BBE4E", 6)))
    out += eyes(98, 158, 138, 11)
    out.append(smile(128, 164, 16, 0.8))
    out += blush(80, 176, 166, 14, 8, 0.7)
    return out


def bee(s):
    body = shade(s, "#FFDD55", "#F5AE00")
    cx, cy, r = 128, 146, 88
    disc = arc_points(cx, cy, r, 0, 360, 96)[:-1]
    out = [
        ellipse(54, 70, 36, 24, fill=WHITE, opacity=0.85, **ol(), transform="rotate(-30 54 70)"),
        ellipse(202, 70, 36, 24, fill=WHITE, opacity=0.85, **ol(), transform="rotate(30 202 70)"),
        path("M108,64 Q96,36 76,30", fill="none", **stroke(INK, 6)),
        path("M148,64 Q160,36 180,30", fill="none", **stroke(INK, 6)),
        circle(76, 30, 10, fill=INK), circle(180, 30, 10, fill=INK),
        circle(cx, cy, r, fill=body),
    ]
    for y0, y1 in ((182, 202), (216, 240)):
        out.append(polygon(clip_to_rect(disc, 0, y0, 256, y1), fill="#3A2E3F"))
    out.append(circle(cx, cy, r, fill="none", **ol()))
    out += eyes(100, 156, 128, 12)
    out.append(smile(128, 152, 16, 0.8))
    out += blush(78, 178, 152)
    return out


def penguin(s):
    navy = shade(s, "#4A5C99", "#222C55")
    out = [
        path("M120,34 Q128,14 142,26", fill="none", **stroke(INK, 14)),
        path("M120,34 Q128,14 142,26", fill="none", **stroke("#4A5C99", 6)),
        ellipse(128, 136, 98, 100, fill=navy, **ol()),
    ]
    mask = [lambda **k: circle(98, 132, 46, **k), lambda **k: circle(158, 132, 46, **k),
            lambda **k: ellipse(128, 178, 72, 50, **k)]
    out += [m(fill=WHITE) for m in mask]
    out += eyes(100, 156, 126, 11)
    out.append(path("M110,152 L146,152 Q140,174 128,176 Q116,174 110,152 Z", fill="#FFA733", **ol(stroke_width=4)))
    out.append(line(112, 160, 144, 160, **stroke(dark("#FFA733", 0.3), 3)))
    out += blush(74, 182, 158)
    return out


def octopus(s):
    pink = shade(s, "#FF9ACB", "#EC4F98")
    legs = ["M64,170 Q40,200 52,226 Q60,236 70,224",
            "M96,186 Q86,216 100,234",
            "M160,186 Q170,216 156,234",
            "M192,170 Q216,200 204,226 Q196,236 186,224"]
    out = [path(d, fill="none", **stroke(INK, 28 + 2 * OUT)) for d in legs]
    out += [path(d, fill="none", **stroke("#F56AAE", 28)) for d in legs]
    out.append(path("M34,150 C34,72 76,24 128,24 C180,24 222,72 222,150 C222,186 188,198 128,198 "
                    "C68,198 34,186 34,150 Z", fill=pink, **ol()))
    out += [circle(x, y, r, fill="#FFC4E1", opacity=0.8) for x, y, r in
            ((78, 70, 10), (102, 50, 6), (178, 66, 12), (196, 100, 6))]
    out += eyes(96, 160, 118, 13)
    out.append(smile(128, 150, 18, 0.8))
    out += blush(72, 184, 148)
    return out


def alien(s):
    skin = shade(s, "#CDF56A", "#86C926")
    out = [
        line(104, 60, 90, 26, **stroke(INK, 6)), line(152, 60, 166, 26, **stroke(INK, 6)),
        circle(90, 26, 11, fill="#FF7EB3", **ol(stroke_width=4)),
        circle(166, 26, 11, fill="#FF7EB3", **ol(stroke_width=4)),
        path("M128,226 C84,226 34,176 34,122 C34,72 76,50 128,50 C180,50 222,72 222,122 "
             "C222,176 172,226 128,226 Z", fill=skin, **ol()),
    ]
    for sx in (1, -1):
        x = 128 + sx * 44
        out.append(ellipse(x, 128, 24, 34, fill=INK, transform=f"rotate({sx * -32} {x} 128)"))
        out.append(ellipse(x + sx * 6 - 4, 116, 7, 10, fill=WHITE, transform=f"rotate({sx * -32} {x} 116)"))
    out.append(smile(128, 176, 14, 0.8))
    out += blush(74, 182, 172, 12, 8)
    out += [circle(x, y, r, fill="#E6FFA8", opacity=0.7) for x, y, r in ((92, 78, 7), (170, 76, 5))]
    return out


def bunny(s):
    fur = s.lin(["#FFFFFF", "#FFE6EF", "#F9C4D8"])
    out = []
    for sx in (1, -1):
        x = 128 + sx * 38
        rot = sx * 12
        out.append(ellipse(x, 68, 24, 54, fill=fur, **ol(), transform=f"rotate({rot} {x} 120)"))
        out.append(ellipse(x, 72, 11, 38, fill="#FF9EC0", transform=f"rotate({rot} {x} 120)"))
    out.append(circle(128, 156, 82, fill=fur, **ol()))
    out += eyes(96, 160, 146, 11)
    out.append(path("M120,166 L136,166 L128,176 Z", fill="#FF6F91", **ol(stroke_width=4)))
    out.append(path("M112,182 Q120,190 128,182 Q136,190 144,182", fill="none", **stroke(INK, 5)))
    out.append(rect(120, 186, 16, 14, 3, fill=WHITE, **ol(stroke_width=3)))
    out.append(line(128, 187, 128, 199, **stroke(INK, 2)))
    out += blush(80, 176, 176, 14, 9, 0.7)
    return out


def lion(s):


    mane = s.rad(["#F59A48", "#D9652A"], r=0.6)
    ring = [(128 + 86 * math.cos(math.radians(a)), 132 + 86 * math.sin(math.radians(a)))
            for a in range(0, 360, 30)]
    out = [circle(x, y, 28, fill=INK, **stroke(INK, 2 * OUT)) for x, y in ring]
    out.append(circle(128, 132, 86, fill=INK))
    out += [circle(x, y, 28, fill="#E8793A") for x, y in ring]
    out.append(circle(128, 132, 86, fill=mane))
    out += [circle(x, 74, 16, fill="#FFC94D", **ol()) for x in (78, 178)]
    out.append(circle(128, 140, 72, fill=shade(s, "#FFD56B", "#F5AE2E"), **ol()))
    out.append(ellipse(128, 170, 40, 28, fill="#FFF0C8"))
    out.append(path("M116,154 L140,154 Q138,166 128,168 Q118,166 116,154 Z", fill="#7A3E1E"))
    out.append(path("M128,168 L128,176 M114,178 Q128,190 142,178", fill="none", **stroke(INK, 5)))
    out += eyes(100, 156, 128, 10)
    out += blush(86, 170, 158, 12, 8)
    return out


ORDER = [cat, frog, robot, ghost, cactus, monster, bear, panda,
         dino, strawberry, bee, penguin, octopus, alien, bunny, lion]


def avatar(i):
    s = Svg(256, 256)
    s.add(ORDER[i](s))
    return s.text()
