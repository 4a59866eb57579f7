"""Colour helpers and the shared colour identities of the game's art."""


def rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def hexc(r, g, b):
    return "#{:02X}{:02X}{:02X}".format(*(max(0, min(255, round(v))) for v in (r, g, b)))


def mix(a, b, t):
    ra, rb = rgb(a), rgb(b)
    return hexc(*(x + (y - x) * t for x, y in zip(ra, rb)))


def light(c, t):
    return mix(c, "#FFFFFF", t)


def dark(c, t):
    return mix(c, "#1A1030", t)


INK = "#2B2145"
WHITE = "#FFFFFF"
CREAM = "#FFF8EE"
BLUSH = "#FF7BA5"

# Card styles: (base, deep) colour pairs, shared by cards, cells and intro art.
STYLE = {
    "drink": ("#FFB020", "#E07A00"),
    "nhie": ("#1EC8B0", "#0A8F86"),
    "truth": ("#3D8BFF", "#1F52D6"),
    "dare": ("#FF4D4D", "#C81E3A"),
    "event": ("#9B5CFF", "#6431D8"),
    "hot": ("#FF4FA3", "#D61E6E"),
}

# Levels: (light end, deep end) of each level's banner gradient.
LEVEL = {
    "classic": ("#FF9A3C", "#F0561E"),
    "hammered": ("#FFC733", "#E08A00"),
    "hot": ("#FF4F8B", "#E01B3C"),
    "couple": ("#F25C9A", "#8A45E0"),
    "flash": ("#20B4FF", "#2452F0"),
    "xxl": ("#3DDC84", "#0E9F54"),
    "tod": ("#E040FB", "#9B1FC4"),
    "mlt": ("#FF8A4C", "#FF3F86"),
    "nhie": ("#22CDBA", "#0B8F87"),
    "wyr": ("#6C63FF", "#3A2DB5"),
}
