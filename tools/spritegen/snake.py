"""The six snake skins: head (4 frames, one per heading), straight, bend and tail pieces in
stripe variants A and B (5 frames each)."""

import math

import palette as P
from svg import Strip, circle, ellipse, line, num, path, polygon, polyline, rect, rotated

HW = 12.0          # half the body's width: the body spans x 6..30 of a 36 px cell
SHADE_W = 3.5      # width of the shade band on each side
BODY_FRAMES = 5


class Piece:
    """Maps (t, s) to a point: t runs 0..1 along the direction of travel, s across it
    (positive on the right of travel), |s| <= HW."""

    def __init__(self, kind):
        self.kind = kind
        self.steps = {"straight": 1, "bend": 12, "tail": 14}[kind]

    def width(self, t):
        if self.kind != "tail":
            return HW
        u = min(1.0, t / 0.8)
        return HW * math.sin(u * math.pi / 2) ** 0.8

    def pt(self, t, s):
        if self.kind == "straight":        # enters at the bottom, leaves at the top
            return (18 + s, 36 - 36 * t)
        if self.kind == "bend":            # enters at the top, leaves at the right
            a = math.radians(180 - 90 * t)
            r = 18 + s
            return (36 + r * math.cos(a), r * math.sin(a))
        # tail: the tip at the bottom, joins its top side
        return (18 + s * self.width(t) / HW, 33 - 33 * t)

    def ts(self, t0=0.0, t1=1.0):
        n = max(1, round(self.steps * (t1 - t0))) if self.kind != "straight" else 1
        return [t0 + (t1 - t0) * i / n for i in range(n + 1)]

    def band(self, t0, t1, s0, s1):
        fwd = [self.pt(t, s1) for t in self.ts(t0, t1)]
        back = [self.pt(t, s0) for t in reversed(self.ts(t0, t1))]
        return fwd + back

    def outline(self):
        # the ends lie on the cell's edges, where the next piece's outline goes on: butt caps,
        # since a round cap at a bend's right end would dot the next frame of the strip
        if self.kind == "tail":
            left = [self.pt(t, -HW) for t in reversed(self.ts())]
            right = [self.pt(t, HW) for t in self.ts()][1:]
            return [polyline(left + right, P.INK, P.OUTLINE, cap="butt")]
        return [polyline(self.side(-HW), P.INK, P.OUTLINE, cap="butt"),
                polyline(self.side(HW), P.INK, P.OUTLINE, cap="butt")]

    def side(self, s):
        pts = [self.pt(t, s) for t in self.ts()]
        if self.kind == "bend":
            # the end chords of the arc slant, and so would their butt ends, past the cell
            # edge: short legs along the edge's normal keep the ends square to it
            (x0, y0), (x1, y1) = pts[0], pts[-1]
            pts = [pts[0], (x0, y0 + 0.5)] + pts[1:-1] + [(x1 - 0.5, y1), pts[-1]]
        return pts


# --- colour patterns, drawn between the base fill and the shading ----------------------------

def pat_belly(colour, width=5.0):
    def draw(pc):
        return [polygon(pc.band(0, 1, -width, width), colour)]
    return draw


def pat_bands(colour, spans):
    def draw(pc):
        return [polygon(pc.band(t0, t1, -HW, HW), colour) for t0, t1 in spans]
    return draw


def pat_spots(colour, spots):
    def draw(pc):
        out = []
        for t, s, r in spots:
            x, y = pc.pt(t, s)
            scale = pc.width(t) / HW
            if scale > 0.35:
                out.append(circle(x, y, r * scale, colour))
        return out
    return draw


def pat_wedges(colour, t0, w):
    """Tiger stripes: a wedge from each side, pointing forward, not meeting in the middle."""
    def draw(pc):
        out = []
        for side in (-1, 1):
            pts = [pc.pt(t0, side * HW), pc.pt(t0 + w * 0.8, side * 1.5), pc.pt(t0 + w, side * HW)]
            out.append(polygon(pts, colour))
        return out
    return draw


def pat_dashes(colour, dashes):
    def draw(pc):
        out = []
        for t, s, dt, ds in dashes:
            if pc.width(t) / HW > 0.5:
                a = pc.pt(t, s)
                b = pc.pt(min(1.0, t + dt), s + ds)
                out.append(line(a[0], a[1], b[0], b[1], colour, 2.2))
        return out
    return draw


def pat_glow_line(colour):
    def draw(pc):
        return [polygon(pc.band(0, 1, -3.2, 3.2), colour, opacity=0.35),
                polygon(pc.band(0, 1, -1.4, 1.4), colour)]
    return draw


def pat_many(*draws):
    def draw(pc):
        out = []
        for d in draws:
            out += d(pc)
        return out
    return draw


SKINS = [
    {   # 0 sprout: green with a pale belly
        "name": "sprout", "a": "#62b84a", "b": "#52a63d", "eyes": "round", "belly": ("#9bd873", 5),
        "pa": pat_belly("#9bd873"), "pb": pat_belly("#8ccb66"),
    },
    {   # 1 coral: red, then yellow rings edged in black
        "name": "coral", "a": "#e0483e", "b": "#f6cf4a", "eyes": "beady", "belly": ("#ea6d5f", 4),
        "pa": pat_belly("#ea6d5f", 4), "pb": pat_bands(P.INK, [(0.1, 0.22), (0.78, 0.9)]),
    },
    {   # 2 ocean: blue with pale spots
        "name": "ocean", "a": "#3a72d6", "b": "#2d5db5", "eyes": "big",
        "pa": pat_spots("#a8d6ff", [(0.25, -4.5, 3.2), (0.72, 4.5, 3.2)]),
        "pb": pat_spots("#8cc2f5", [(0.5, 0, 3.6)]),
    },
    {   # 3 tiger: orange with black chevrons pointing to the head
        "name": "tiger", "a": "#f08a24", "b": "#f08a24", "eyes": "slit", "belly": ("#f7b45e", 4),
        "pa": pat_many(pat_belly("#f7b45e", 4), pat_wedges(P.INK, 0.06, 0.3), pat_wedges(P.INK, 0.54, 0.3)),
        "pb": pat_belly("#f7b45e", 4),
    },
    {   # 4 candy: pink with sprinkles, then mint with dots
        "name": "candy", "a": "#f28ab8", "b": "#86dcc0", "eyes": "cute",
        "pa": pat_dashes("#ffffff", [(0.15, -6, 0.08, 3), (0.45, 4, 0.08, -3), (0.72, -3, 0.08, 3)]),
        "pb": pat_spots("#ffffff", [(0.3, 5, 1.6), (0.55, -5, 1.6), (0.82, 3, 1.6)]),
    },
    {   # 5 neon: night-dark with a glowing line, cyan then magenta
        "name": "neon", "a": "#34304f", "b": "#2b2742", "eyes": "visor",
        "pa": pat_glow_line("#3ef0ff"), "pb": pat_glow_line("#ff4fd8"),
    },
]


def piece_frame(pc, base, pattern, frame):
    items = [polygon(pc.band(0, 1, -HW, HW), base)]
    items += pattern(pc)
    items.append(polygon(pc.band(0, 1, HW - SHADE_W, HW), P.INK, opacity=0.3))
    items.append(polygon(pc.band(0, 1, -HW, -HW + SHADE_W), P.INK, opacity=0.3))
    items.append(polygon(pc.band(0, 1, -2.0, 2.0), P.WHITE, opacity=0.3))
    # a glint that runs along the body toward the head, one fifth of a cell per frame
    gt = (frame + 0.5) / BODY_FRAMES
    if pc.width(gt) / HW > 0.5:
        gx, gy = pc.pt(gt, 0)
        items.append(circle(gx, gy, 1.8, P.WHITE, opacity=0.55))
    items += pc.outline()
    return items


def head_outline_d(hw, top):
    l, r = 18 - hw, 18 + hw
    return (f"M{l},36 L{l},19 C{l},{top + 6} {18 - hw * 0.6},{top} 18,{top} "
            f"C{18 + hw * 0.6},{top} {r},{top + 6} {r},19 L{r},36")


def eyes(kind):
    out = []
    for ex in (11.5, 24.5):
        ey = 13.5
        if kind == "round":
            out += [circle(ex, ey, 4.2, P.WHITE, P.INK, P.DETAIL), circle(ex, ey - 1.2, 2.2, P.INK),
                    circle(ex - 0.8, ey - 2.2, 0.8, P.WHITE)]
        elif kind == "beady":
            out += [circle(ex, ey, 3.2, P.INK), circle(ex - 1, ey - 1.1, 1.0, P.WHITE)]
        elif kind == "big":
            out += [circle(ex, ey, 4.8, P.WHITE, P.INK, P.DETAIL), circle(ex, ey - 1, 3.0, "#3aa0e8"),
                    circle(ex, ey - 1, 1.5, P.INK), circle(ex - 1.1, ey - 2.2, 0.9, P.WHITE)]
        elif kind == "slit":
            out += [circle(ex, ey, 4.2, "#f6e05a", P.INK, P.DETAIL), ellipse(ex, ey, 1.0, 3.2, P.INK)]
        elif kind == "cute":
            side = -1 if ex < 18 else 1
            out += [line(ex + side * 2.5, ey - 3.5, ex + side * 4.8, ey - 5.5, P.INK, P.DETAIL),
                    circle(ex, ey, 4.3, P.WHITE, P.INK, P.DETAIL), circle(ex, ey - 0.6, 2.7, P.INK),
                    circle(ex - 1.0, ey - 1.8, 1.0, P.WHITE), circle(ex + 0.9, ey + 0.6, 0.5, P.WHITE),
                    ellipse(ex + side * 2.5, ey + 7, 2.6, 1.6, "#ff6f9f", opacity=0.6)]
    if kind == "visor":
        out += [rect(8, 10, 20, 7, "#3ef0ff", rx=3.5, stroke=P.INK, width=P.DETAIL),
                rect(10, 11.5, 9, 2, P.WHITE, rx=1, opacity=0.7)]
    return out


def neck_band(x, top, w, colour, opacity=None):
    """A band from the head down to the cell's bottom edge, round at the top and square where
    it meets the body; it must not pass the edge, which faces the frame before when turned."""
    r = w / 2
    d = (f"M{num(x)},36 L{num(x)},{num(top + r)} A{num(r)},{num(r)} 0 0 1 {num(x + w)},{num(top + r)} "
         f"L{num(x + w)},36 Z")
    return path(d, colour, opacity=opacity)


def head_up(skin):
    base = skin["a"]
    items = [path(head_outline_d(HW, 3) + " Z", P.shade(base)),
             path(head_outline_d(HW - SHADE_W, 5.5) + " Z", base),
             ellipse(18, 10, 2.2, 3.5, P.WHITE, opacity=0.3)]
    if "belly" in skin:          # the belly band of the body runs on into the throat
        colour, w = skin["belly"]
        items.append(neck_band(18 - w, 20, 2 * w, colour))
    if skin["eyes"] == "visor":  # so does the glowing line
        items += [neck_band(14.8, 21, 6.4, "#3ef0ff", opacity=0.35), neck_band(16.6, 21, 2.8, "#3ef0ff")]
    items.append(neck_band(16, 24, 4, P.WHITE, opacity=0.3))
    if skin["eyes"] == "slit":   # tiger stripes on the brow
        items += [path("M14,4.5 L18,8 L22,4.5", None, P.INK, 2.2)]
    items += [circle(15.6, 5.6, 0.8, P.INK), circle(20.4, 5.6, 0.8, P.INK)]
    items += eyes(skin["eyes"])
    # open at the neck: turned to the right, a round cap there would dot the frame before
    items.append(path(head_outline_d(HW, 3), None, P.INK, P.OUTLINE, cap="butt"))
    return items


def build():
    strips = []
    for n, skin in enumerate(SKINS):
        head = Strip(f"spr_skin{n}Head")
        for d in range(4):       # frame = heading: 0 up, 1 right, 2 down, 3 left
            head.add(rotated(head_up(skin), 90 * d))
        strips.append(head)
        for kind, label in (("straight", "Body"), ("bend", "Curved"), ("tail", "Tail")):
            pc = Piece(kind)
            for variant, colour, pattern in (("1", skin["a"], skin["pa"]), ("2", skin["b"], skin["pb"])):
                s = Strip(f"spr_skin{n}{label}{variant}")
                for f in range(BODY_FRAMES):
                    s.add(piece_frame(pc, colour, pattern, f))
                strips.append(s)
    return strips
