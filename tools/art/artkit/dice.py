"""Die faces per board: 1..6 pips and 7, the idle face shown before a roll."""

from .colors import WHITE, dark, light
from .emblems import HEART, PIPS, emblem
from .svg import Svg, circle, ellipse, g, path, place, rect

# board: (face light, face deep, pip colour, idle emblem)
SCHEME = {
    "classic": ("#FFB25C", "#F0641E", WHITE, "star"),
    "hammered": ("#FFE07A", "#F2A900", "#6B3A00", "star"),
    "hot": ("#FF6F9E", "#E0163F", WHITE, "flame"),
    "couple": ("#FF86B8", "#9A4DE6", WHITE, "heart"),
    "flash": ("#4FC3FF", "#2351E8", "#FFE14D", "bolt"),
    "xxl": ("#6BE89D", "#119E55", WHITE, "star"),
}


def pip(x, y, colour, board, k=1.0):
    if board == "couple":
        return place([path(HEART, fill=colour, transform="translate(-50 -50)")], x, y, 0.44 * k)
    rim = dark(colour, 0.25) if colour != WHITE else "#E6E0F0"
    return g([circle(x, y, 19 * k, fill=rim), circle(x, y + 2 * k, 16.5 * k, fill=colour),
              ellipse(x - 5 * k, y - 5 * k, 6 * k, 4 * k, fill=WHITE, opacity=0.5)])


def face(board, n):
    top, deep, pip_col, idle = SCHEME[board]
    s = Svg(256, 256)
    s.add(rect(20, 30, 216, 216, 54, fill=dark(deep, 0.4), opacity=0.3))
    s.add(rect(20, 22, 216, 216, 54, fill=dark(deep, 0.25)))
    s.add(rect(20, 14, 216, 210, 54, fill=s.lin([light(top, 0.2), top, deep], 0, 0, 1, 1)))
    s.add(path("M56,28 L200,28 Q222,28 222,50 L222,64 Q128,40 34,64 L34,50 Q34,28 56,28 Z",
               fill=WHITE, opacity=0.28))
    if n == 7:
        ink = dark(deep, 0.35)
        s.add(circle(128, 119, 72, fill=WHITE, opacity=0.18))
        s.add(emblem(idle, 128, 121, 118, WHITE, ink, "#FFD23F" if idle == "flame" else ink, t=5))
        for x, y, r in ((70, 62, 8), (190, 178, 6), (196, 70, 5)):
            s.add(circle(x, y, r, fill=WHITE, opacity=0.8))
        return s.text()
    for dx, dy in PIPS[n]:
        # A lone pip is drawn larger, as on real dice.
        s.add(pip(128 + 54 * dx, 119 + 54 * dy, pip_col, board, 1.5 if n == 1 else 1.0))
    return s.text()
