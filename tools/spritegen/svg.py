"""Writes sprite strips as plain SVG text in the subset that nanosvg (SDL2_image) renders:
rect, circle, ellipse, path, polygon, polyline with fill, stroke and opacity; no filters,
masks, text, CSS or gradients."""

import math
import os


def num(x):
    """Short, stable number text: at most one decimal, no trailing zeros."""
    v = round(float(x), 1)
    if v == 0:
        v = 0.0
    text = f"{v:.1f}"
    if text.endswith(".0"):
        text = text[:-2]
    return text


def _paint(fill, stroke, width, opacity, extra, cap="round"):
    out = [f' fill="{fill}"' if fill else ' fill="none"']
    if stroke:
        out.append(f' stroke="{stroke}" stroke-width="{num(width)}"'
                   f' stroke-linecap="{cap}" stroke-linejoin="round"')
    if opacity is not None and opacity < 1:
        out.append(f' opacity="{round(opacity, 2)}"')
    if extra:
        out.append(" " + extra)
    return "".join(out)


def rect(x, y, w, h, fill, rx=0, stroke=None, width=2, opacity=None, extra=""):
    r = f' rx="{num(rx)}"' if rx else ""
    return (f'<rect x="{num(x)}" y="{num(y)}" width="{num(w)}" height="{num(h)}"{r}'
            f'{_paint(fill, stroke, width, opacity, extra)}/>')


def circle(cx, cy, r, fill, stroke=None, width=2, opacity=None, extra=""):
    return f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}"{_paint(fill, stroke, width, opacity, extra)}/>'


def ellipse(cx, cy, rx, ry, fill, stroke=None, width=2, opacity=None, extra=""):
    return (f'<ellipse cx="{num(cx)}" cy="{num(cy)}" rx="{num(rx)}" ry="{num(ry)}"'
            f'{_paint(fill, stroke, width, opacity, extra)}/>')


def path(d, fill, stroke=None, width=2, opacity=None, extra="", cap="round"):
    return f'<path d="{d}"{_paint(fill, stroke, width, opacity, extra, cap)}/>'


def polygon(points, fill, stroke=None, width=2, opacity=None, extra=""):
    pts = " ".join(f"{num(x)},{num(y)}" for x, y in points)
    return f'<polygon points="{pts}"{_paint(fill, stroke, width, opacity, extra)}/>'


def polyline(points, stroke, width=2, opacity=None, extra="", cap="round"):
    """cap "butt" for a stroke that ends on a frame edge: a round cap would bleed into the
    neighbouring frame of the strip."""
    pts = " ".join(f"{num(x)},{num(y)}" for x, y in points)
    return f'<polyline points="{pts}"{_paint(None, stroke, width, opacity, extra, cap)}/>'


def line(x1, y1, x2, y2, stroke, width=2, opacity=None):
    return polyline([(x1, y1), (x2, y2)], stroke, width, opacity)


def group(items, transform=None, opacity=None):
    attrs = ""
    if transform:
        attrs += f' transform="{transform}"'
    if opacity is not None and opacity < 1:
        attrs += f' opacity="{round(opacity, 2)}"'
    return f"<g{attrs}>" + "".join(items) + "</g>"


def rotated(items, angle, cx=18, cy=18):
    """Items turned clockwise on screen by angle degrees about (cx, cy)."""
    if angle % 360 == 0:
        return "".join(items)
    return group(items, f"translate({num(cx)} {num(cy)}) rotate({num(angle)}) translate({num(-cx)} {num(-cy)})")


def polar(cx, cy, r, deg):
    a = math.radians(deg)
    return (cx + r * math.cos(a), cy + r * math.sin(a))


def arc_path(cx, cy, r, a0, a1):
    """Open path along a circle from angle a0 to a1 (degrees, clockwise on screen when a1 > a0)."""
    x0, y0 = polar(cx, cy, r, a0)
    x1, y1 = polar(cx, cy, r, a1)
    large = 1 if abs(a1 - a0) > 180 else 0
    sweep = 1 if a1 > a0 else 0
    return f"M{num(x0)},{num(y0)} A{num(r)},{num(r)} 0 {large} {sweep} {num(x1)},{num(y1)}"


class Strip:
    """One sprite: N frames of w x h design pixels laid left to right."""

    def __init__(self, name, w=36, h=36):
        self.name = name
        self.w = w
        self.h = h
        self.frames = []

    def add(self, items):
        self.frames.append("".join(items) if isinstance(items, (list, tuple)) else items)
        return self

    def file_name(self):
        n = len(self.frames)
        return f"{self.name}.svg" if n == 1 else f"{self.name}_strip{n}.svg"

    def text(self):
        n = len(self.frames)
        total = self.w * n
        parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{total}" height="{self.h}" '
                 f'viewBox="0 0 {total} {self.h}">']
        for i, frame in enumerate(self.frames):
            parts.append(frame if i == 0 else f'<g transform="translate({i * self.w} 0)">{frame}</g>')
        parts.append("</svg>\n")
        return "\n".join(parts)

    def write(self, out_dir):
        if not self.frames:
            raise ValueError(f"{self.name} has no frames")
        path_name = os.path.join(out_dir, self.file_name())
        with open(path_name, "w", encoding="ascii", newline="\n") as f:
            f.write(self.text())
        return path_name
