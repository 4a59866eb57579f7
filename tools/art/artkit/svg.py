"""Tiny SVG writer limited to what the game's rasteriser draws.

Everything is written as attributes (no CSS), gradients live in <defs> and
are referenced with url(#id); no text, use, clip, mask or filter.
"""

import math


def _fmt(v):
    if isinstance(v, float):
        s = f"{v:.2f}".rstrip("0").rstrip(".")
        return s if s not in ("-0", "") else "0"
    return str(v)


def attrs(kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        out.append(f'{k.rstrip("_").replace("_", "-")}="{_fmt(v)}"')
    return " ".join(out)


def el(tag, **kw):
    return f"<{tag} {attrs(kw)}/>"


def g(children, **kw):
    inner = "\n".join(c for c in children if c)
    return f"<g {attrs(kw)}>\n{inner}\n</g>"


def place(children, x, y, scale=1.0, rotate=0.0):
    """Put a drawing made in its own units at (x, y)."""
    t = f"translate({_fmt(float(x))} {_fmt(float(y))})"
    if rotate:
        t += f" rotate({_fmt(float(rotate))})"
    if scale != 1.0:
        t += f" scale({_fmt(float(scale))})"
    return g(children, transform=t)


def circle(cx, cy, r, **kw):
    return el("circle", cx=cx, cy=cy, r=r, **kw)


def ellipse(cx, cy, rx, ry, **kw):
    return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, **kw)


def rect(x, y, w, h, rx=0, **kw):
    return el("rect", x=x, y=y, width=w, height=h, rx=rx or None, ry=rx or None, **kw)


def path(d, **kw):
    return el("path", d=d, **kw)


def line(x1, y1, x2, y2, **kw):
    return el("line", x1=x1, y1=y1, x2=x2, y2=y2, **kw)


def polygon(points, **kw):
    pts = " ".join(f"{_fmt(float(x))},{_fmt(float(y))}" for x, y in points)
    return el("polygon", points=pts, **kw)


def polyline(points, **kw):
    pts = " ".join(f"{_fmt(float(x))},{_fmt(float(y))}" for x, y in points)
    return el("polyline", points=pts, fill="none", **kw)


def stroke(color, width, **kw):
    """Round-capped stroke attributes as a dict to splat into shapes."""
    return dict(
        stroke=color, stroke_width=width, stroke_linecap="round", stroke_linejoin="round", **kw
    )


class Svg:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self._n = 0

    def _id(self):
        self._n += 1
        return f"g{self._n}"

    @staticmethod
    def _stops(stops):
        out = []
        for i, s in enumerate(stops):
            if isinstance(s, str):
                s = (i / max(1, len(stops) - 1), s, 1.0)
            elif len(s) == 2:
                s = (s[0], s[1], 1.0)
            off, col, op = s
            extra = f' stop-opacity="{_fmt(float(op))}"' if op != 1.0 else ""
            out.append(f'<stop offset="{_fmt(float(off))}" stop-color="{col}"{extra}/>')
        return "".join(out)

    @staticmethod
    def _coord(v, user):
        # The rasteriser reads bare numbers as pixels even for bounding-box units.
        return _fmt(float(v)) if user else _fmt(float(v) * 100.0) + "%"

    def lin(self, stops, x1=0.0, y1=0.0, x2=0.0, y2=1.0, user=False):
        gid = self._id()
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        c = lambda v: self._coord(v, user)
        self.defs.append(
            f'<linearGradient id="{gid}" x1="{c(x1)}" y1="{c(y1)}" '
            f'x2="{c(x2)}" y2="{c(y2)}"{units}>{self._stops(stops)}'
            "</linearGradient>"
        )
        return f"url(#{gid})"

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5, user=False):
        gid = self._id()
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        c = lambda v: self._coord(v, user)
        self.defs.append(
            f'<radialGradient id="{gid}" cx="{c(cx)}" cy="{c(cy)}" '
            f'r="{c(r)}"{units}>{self._stops(stops)}</radialGradient>'
        )
        return f"url(#{gid})"

    def add(self, *items):
        for it in items:
            if isinstance(it, (list, tuple)):
                self.add(*it)
            elif it:
                self.body.append(it)

    def text(self):
        head = (
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" '
            f'viewBox="0 0 {self.w} {self.h}">'
        )
        defs = "<defs>\n" + "\n".join(self.defs) + "\n</defs>" if self.defs else ""
        return "\n".join(x for x in (head, defs, "\n".join(self.body), "</svg>") if x) + "\n"


def arc_points(cx, cy, r, a0, a1, n=48):
    """Points along a circle from a0 to a1 (degrees, 0 = right, clockwise on screen)."""
    return [
        (cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
         cy + r * math.sin(math.radians(a0 + (a1 - a0) * i / n)))
        for i in range(n + 1)
    ]


def clip_to_rect(points, x0, y0, x1, y1):
    """Sutherland-Hodgman: the rasteriser has no clipPath, so clip geometry here."""

    def clip(pts, inside, cross):
        out = []
        for i, cur in enumerate(pts):
            prev = pts[i - 1]
            if inside(cur):
                if not inside(prev):
                    out.append(cross(prev, cur))
                out.append(cur)
            elif inside(prev):
                out.append(cross(prev, cur))
        return out

    def at_x(x):
        return lambda a, b: (x, a[1] + (b[1] - a[1]) * (x - a[0]) / (b[0] - a[0]))

    def at_y(y):
        return lambda a, b: (a[0] + (b[0] - a[0]) * (y - a[1]) / (b[1] - a[1]), y)

    pts = points
    for inside, cross in (
        (lambda p: p[0] >= x0, at_x(x0)),
        (lambda p: p[0] <= x1, at_x(x1)),
        (lambda p: p[1] >= y0, at_y(y0)),
        (lambda p: p[1] <= y1, at_y(y1)),
    ):
        if not pts:
            break
        pts = clip(pts, inside, cross)
    return pts


def star_points(cx, cy, r_out, r_in, n=5, rot=-90.0):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def rounded_star_path(cx, cy, r_out, r_in, n=5, rot=-90.0, round_=0.18):
    """Star with softened tips: quadratic corners between edge points."""
    pts = star_points(cx, cy, r_out, r_in, n, rot)
    m = len(pts)
    d = []
    for i in range(m):
        p0, p1, p2 = pts[i - 1], pts[i], pts[(i + 1) % m]
        a = (p1[0] + (p0[0] - p1[0]) * round_, p1[1] + (p0[1] - p1[1]) * round_)
        b = (p1[0] + (p2[0] - p1[0]) * round_, p1[1] + (p2[1] - p1[1]) * round_)
        d.append(("M" if i == 0 else "L") + f"{a[0]:.2f},{a[1]:.2f}")
        d.append(f"Q{p1[0]:.2f},{p1[1]:.2f} {b[0]:.2f},{b[1]:.2f}")
    return " ".join(d) + " Z"
