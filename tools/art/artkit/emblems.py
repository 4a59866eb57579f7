"""Emblems drawn in a 100x100 box centred on (50, 50), reused across assets.

Each emblem is a "sticker": its parts are first drawn with a wide outline
stroke, then filled again on top, so overlapping parts merge into one
silhouette with a single clean outline.
"""

from .svg import circle, ellipse, g, path, place, polygon, rect, rounded_star_path, stroke
from .colors import WHITE, light


def filled(shape):
    """A part whose silhouette is its fill; outline adds a stroke around it."""

    def part(color, outline, **k):
        extra = stroke(color, outline) if outline else {}
        return shape(fill=color, **extra, **k)

    return part


def stroked(shape, width):
    """A part drawn as a thick round line (its silhouette is the stroke)."""
    return lambda color, outline, **k: shape(fill="none", **stroke(color, width + outline), **k)


def sticker(parts, fill, ink, t):
    under = [p(ink, 2 * t) for p in parts] if ink else []
    return under + [p(fill, 0) for p in parts]


def glass_parts():
    return [filled(lambda **k: polygon([(16, 20), (84, 20), (50, 58)], **k)),
            filled(lambda **k: rect(46, 54, 8, 30, 3, **k)),
            filled(lambda **k: ellipse(50, 86, 22, 6, **k))]


def glass_extras(fill, ink, accent):
    return [polygon([(25, 28), (75, 28), (50, 52)], fill=accent, stroke=accent, stroke_width=3,
                    stroke_linejoin="round"),
            path("M57,40 L72,6", fill="none", **stroke(ink or accent, 5)),
            circle(76, 20, 10, fill=light(accent, 0.45), **stroke(ink or accent, 3)),
            ellipse(38, 32, 6, 3, fill=WHITE, opacity=0.7)]


def hand_parts():
    return [filled(lambda **k: rect(27, 44, 48, 48, 18, **k)),
            filled(lambda **k: rect(28, 16, 12, 46, 6, **k)),
            filled(lambda **k: rect(41, 8, 12, 50, 6, **k)),
            filled(lambda **k: rect(54, 12, 12, 48, 6, **k)),
            filled(lambda **k: rect(66, 24, 11, 40, 5.5, **k)),
            filled(lambda **k: rect(28, 46, 13, 36, 6.5, transform="rotate(-38 34.5 80)", **k))]


def hand_extras(fill, ink, accent):
    return [path("M40,76 Q52,83 64,76", fill="none", **stroke(accent, 3.5, opacity=0.6))]


QUESTION_HOOK = "M31,34 C31,14 69,12 69,34 C69,50 50,50 50,64"


def question_parts():
    return [stroked(lambda **k: path(QUESTION_HOOK, **k), 18),
            filled(lambda **k: circle(50, 84, 9, **k))]


BOLT = [(56, 4), (20, 56), (46, 56), (36, 96), (80, 38), (55, 38), (70, 4)]


def bolt_parts():
    return [filled(lambda **k: polygon(BOLT, **k))]


def bolt_extras(fill, ink, accent):
    return [polygon([(58, 10), (32, 50), (40, 50)], fill=WHITE, opacity=0.45)]


STAR = rounded_star_path(50, 54, 48, 22)


def star_parts():
    return [filled(lambda **k: path(STAR, **k))]


def star_extras(fill, ink, accent):
    return [ellipse(40, 38, 6, 3.5, fill=WHITE, opacity=0.6, transform="rotate(-30 40 38)")]


FLAME = ("M50,4 C62,24 84,36 84,62 C84,82 68,96 50,96 C32,96 16,82 16,62 C16,46 26,34 33,26 "
         "C35,38 39,45 46,48 C43,32 45,17 50,4 Z")
FLAME_CORE = "M50,48 C59,59 67,66 67,77 C67,87 59,93 50,93 C41,93 33,87 33,77 C33,68 42,61 50,48 Z"


def flame_parts():
    return [filled(lambda **k: path(FLAME, **k))]


def flame_extras(fill, ink, accent):
    return [path(FLAME_CORE, fill=accent)]


HEART = ("M50,90 C20,70 7,52 7,34 C7,19 18,9 31,9 C40,9 46,14 50,22 C54,14 60,9 69,9 "
         "C82,9 93,19 93,34 C93,52 80,70 50,90 Z")


def heart_parts():
    return [filled(lambda **k: path(HEART, **k))]


def heart_extras(fill, ink, accent):
    return [ellipse(28, 32, 8, 5, fill=WHITE, opacity=0.55, transform="rotate(-40 28 32)")]


PIPS = {
    1: [(0, 0)],
    2: [(-1, -1), (1, 1)],
    3: [(-1, -1), (0, 0), (1, 1)],
    4: [(-1, -1), (1, -1), (-1, 1), (1, 1)],
    5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)],
    6: [(-1, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (1, 1)],
}


def die_parts():
    return [filled(lambda **k: rect(8, 8, 84, 84, 22, **k))]


def die_extras(fill, ink, accent, face=5):
    out = [rect(14, 12, 72, 30, 15, fill=WHITE, opacity=0.35)]
    return out + [circle(50 + 24 * x, 50 + 24 * y, 8.5, fill=accent) for x, y in PIPS[face]]


# Pointing hand, index finger to the right.
def point_parts():
    return [filled(lambda **k: rect(20, 34, 44, 46, 16, **k)),
            filled(lambda **k: rect(40, 34, 52, 15, 7.5, **k)),
            filled(lambda **k: rect(26, 22, 28, 14, 7, transform="rotate(20 40 29)", **k))]


def point_extras(fill, ink, accent):
    return [path(f"M{x},52 L{x + 14},52", fill="none", **stroke(accent, 3.5, opacity=0.55))
            for x in (44,)] + [path("M44,64 L58,64", fill="none", **stroke(accent, 3.5, opacity=0.55))]


# A road forking into two arrows.
FORK = "M50,96 L50,58 M50,60 C50,44 30,40 24,22 M50,60 C50,44 70,40 76,22"


def fork_parts():
    heads = [(24, 22, -28), (76, 22, 28)]
    parts = [stroked(lambda **k: path(FORK, **k), 16)]
    for x, y, rot in heads:
        parts.append(filled(lambda x=x, y=y, rot=rot, **k: polygon(
            [(x - 14, y + 8), (x, y - 16), (x + 14, y + 8)],
            transform=f"rotate({rot} {x} {y})", **k)))
    return parts


def none_extras(fill, ink, accent):
    return []


EMBLEMS = {
    "glass": (glass_parts, glass_extras), "hand": (hand_parts, hand_extras),
    "question": (question_parts, none_extras), "bolt": (bolt_parts, bolt_extras),
    "star": (star_parts, star_extras), "flame": (flame_parts, flame_extras),
    "heart": (heart_parts, heart_extras), "die": (die_parts, die_extras),
    "point": (point_parts, point_extras), "fork": (fork_parts, none_extras),
}

STYLE_EMBLEM = {
    "drink": "glass", "nhie": "hand", "truth": "question",
    "dare": "bolt", "event": "star", "hot": "flame",
}


def emblem(name, cx, cy, size, fill, ink=None, accent=None, t=4.0, rotate=0.0, **extra):
    """Place emblem `name` centred at (cx, cy) with the given size in pixels."""
    parts, extras = EMBLEMS[name]
    shapes = sticker(parts(), fill, ink, t) + extras(fill, ink, accent or ink or fill, **extra)
    return place([g(shapes, transform="translate(-50 -50)")], cx, cy, size / 100.0, rotate)


def ghost(name, cx, cy, size, color, opacity, rotate=0.0):
    """Plain silhouette: group opacity is not inherited by the rasteriser, so set it per shape."""
    shapes = [p(color, 0, opacity=opacity) for p in EMBLEMS[name][0]()]
    return place([g(shapes, transform="translate(-50 -50)")], cx, cy, size / 100.0, rotate)
