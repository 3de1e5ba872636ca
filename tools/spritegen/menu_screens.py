"""The menu's sprites: main menu buttons and title, bottom bar, top buttons and title banner,
episode cards and level tiles, the popup panel, list rows, settings icons and flags, and the
wide buttons of the quit and buy popups."""

import palette as P
from cells import GOLD_EGG_D, sparkle
from svg import Strip, circle, ellipse, group, line, num, path, polar, polygon, polyline, rect

CREAM = "#fbf4e4"            # panel bodies
HEADER = P.ARROW_TILE        # popup headers and list accents
PLAY = P.LEAF
ACH = P.GOLD
BOARD = P.LINK[0]
SHOP = P.LINK[1]
STATS = P.LINK[3]
BACKDROP = P.STYLES[0][1]    # the garden's green
ROW = "#ffffff"
ROW_PRESSED = P.mix(P.EGG_GOLD, P.WHITE, 0.55)
TILE_LIT = HEADER
TILE_DIM = "#ece7dc"
RED = P.LINK[7]


# ---------------------------------------------------------------- helpers

def rrect(x, y, w, h, radii):
    """A rectangle path with its own radius per corner (top-left, top-right, bottom-right, bottom-left)."""
    tl, tr, br, bl = radii
    d = [f"M{num(x + tl)},{num(y)}", f"L{num(x + w - tr)},{num(y)}"]
    if tr:
        d.append(f"A{num(tr)},{num(tr)} 0 0 1 {num(x + w)},{num(y + tr)}")
    d.append(f"L{num(x + w)},{num(y + h - br)}")
    if br:
        d.append(f"A{num(br)},{num(br)} 0 0 1 {num(x + w - br)},{num(y + h)}")
    d.append(f"L{num(x + bl)},{num(y + h)}")
    if bl:
        d.append(f"A{num(bl)},{num(bl)} 0 0 1 {num(x)},{num(y + h - bl)}")
    d.append(f"L{num(x)},{num(y + tl)}")
    if tl:
        d.append(f"A{num(tl)},{num(tl)} 0 0 1 {num(x + tl)},{num(y)}")
    d.append("Z")
    return " ".join(d)


def sticker(x, y, w, h, base, r=18, outline=3):
    """A flat rounded plate: base, a highlight band along the top, a shade band along the foot."""
    return [rect(x, y, w, h, base, rx=r),
            rect(x + r * 0.6, y + 6, w - r * 1.2, max(4, h * 0.07), P.light(base), rx=3, opacity=0.6),
            rect(x + r * 0.6, y + h - 6 - max(4, h * 0.06), w - r * 1.2, max(4, h * 0.06), P.shade(base), rx=3),
            rect(x, y, w, h, None, rx=r, stroke=P.INK, width=outline)]


def egg(cx, cy, scale):
    """The currency egg, scaled about its own centre."""
    items = [path(GOLD_EGG_D, P.EGG_GOLD),
             path("M25.5,21.5 C24.6,25.5 21.6,27.4 18,27.4 C21.8,25.8 24.3,24 25.5,21.5 Z", P.shade(P.EGG_GOLD)),
             ellipse(14.3, 14.3, 1.8, 3.4, P.light(P.EGG_GOLD), extra='transform="rotate(25 14.3 14.3)"'),
             path(GOLD_EGG_D, None, P.INK, P.OUTLINE)]
    return group(items, f"translate({num(cx)} {num(cy)}) scale({num(scale)}) translate(-18 -17.8)")


def star_points(cx, cy, r_out, r_in, turn=-90):
    return [polar(cx, cy, r_out if k % 2 == 0 else r_in, turn + 36 * k) for k in range(10)]


def star(cx, cy, r, full=True):
    pts = star_points(cx, cy, r, r * 0.45)
    if full:
        return [polygon(pts, P.EGG_GOLD), polygon(star_points(cx - r * 0.1, cy - r * 0.1, r * 0.45, r * 0.2),
                                                  P.light(P.EGG_GOLD), opacity=0.8),
                polygon(pts, None, P.INK, P.OUTLINE)]
    return [polygon(pts, P.INK, opacity=0.35), polygon(pts, None, P.INK, P.OUTLINE)]


# ---------------------------------------------------------------- main menu

def play_button():
    c, r = 144, 134
    items = [circle(c + 6, c + 8, r, P.INK, opacity=0.25),
             circle(c, c, r, PLAY),
             circle(c, c, r - 16, P.light(PLAY), opacity=0.35),
             circle(c, c, r - 22, PLAY),
             path(f"M{c - 92},{c - 40} A100,100 0 0 1 {c - 30},{c - 96}", None, P.WHITE, 9, opacity=0.55),
             circle(c, c, r, None, P.INK, 4)]
    tri = [(c - 38, c - 62), (c - 38, c + 62), (c + 66, c)]
    items.append(polygon([(x + 5, y + 6) for x, y in tri], P.INK, opacity=0.3))
    items.append(polygon(tri, P.WHITE, P.INK, 4))
    return items


def big_tile(w, h, base, icon):
    return [rect(8, 10, w - 12, h - 12, P.INK, rx=26, opacity=0.25)] + sticker(4, 4, w - 12, h - 12, base, 26, 4) + icon


def trophy(cx, cy):
    cup = f"M{cx - 44},{cy - 52} L{cx + 44},{cy - 52} L{cx + 40},{cy - 6} A40,40 0 0 1 {cx - 40},{cy - 6} Z"
    handles = (f"M{cx - 42},{cy - 40} A22,22 0 0 0 {cx - 36},{cy + 2}", f"M{cx + 42},{cy - 40} A22,22 0 0 1 {cx + 36},{cy + 2}")
    items = [path(handles[0], None, P.INK, 16), path(handles[1], None, P.INK, 16),
             path(handles[0], None, P.WHITE, 9), path(handles[1], None, P.WHITE, 9),
             rect(cx - 10, cy + 28, 20, 22, P.WHITE, stroke=P.INK, width=3),
             rect(cx - 34, cy + 48, 68, 16, P.WHITE, rx=4, stroke=P.INK, width=3),
             path(cup, P.WHITE, P.INK, 4)]
    items += [polygon(star_points(cx, cy - 18, 20, 9), ACH, P.INK, 2.5)]
    return items


def podium(cx, cy, colours):
    items = []
    for (dx, h, n), colour in zip(((-46, 58, 2), (0, 90, 1), (46, 40, 3)), colours):
        items.append(rect(cx + dx - 22, cy + 44 - h, 44, h, colour, rx=4, stroke=P.INK, width=3))
        items.append(rect(cx + dx - 16, cy + 50 - h, 10, h - 14, P.WHITE, rx=3, opacity=0.35))
    items.append(polygon(star_points(cx, cy - 68, 18, 8), P.EGG_GOLD, P.INK, 2.5))
    return items


def leaderboard_frames():
    w = h = 200
    android = big_tile(w, h, BOARD, podium(96, 104, [P.WHITE, P.WHITE, P.WHITE]))
    # the other flavour's service: bubbles in four colours
    bubbles = []
    for (dx, dy, r, colour) in ((-30, -24, 30, P.LINK[6]), (34, -30, 24, P.LINK[4]), (-18, 36, 26, P.LINK[5]),
                                (38, 30, 30, P.LINK[2])):
        bubbles += [circle(96 + dx, 98 + dy, r, colour, P.INK, 3),
                    circle(96 + dx - r * 0.3, 98 + dy - r * 0.3, r * 0.28, P.WHITE, opacity=0.55)]
    ios = big_tile(w, h, P.mix(BOARD, P.INK, 0.35), bubbles)
    return android, ios


def bag(cx, cy, s, colour):
    """A shopping bag with an egg on it, scaled by s."""
    items = [path(f"M{-22},{-26} A22,22 0 0 1 22,-26", None, P.INK, 12), path(f"M{-22},{-26} A22,22 0 0 1 22,-26", None,
                                                                                       P.WHITE, 6),
             path("M-40,-28 L40,-28 L48,46 A6,6 0 0 1 42,52 L-42,52 A6,6 0 0 1 -48,46 Z", colour, P.INK, 4),
             rect(-34, -22, 68, 8, P.WHITE, rx=3, opacity=0.4),
             egg(0, 14, 1.25)]
    return group(items, f"translate({num(cx)} {num(cy)}) scale({num(s)})")


def bars(cx, cy):
    items = [polyline([(cx - 58, cy - 56), (cx - 58, cy + 50), (cx + 62, cy + 50)], P.INK, 6)]
    for k, h in enumerate((36, 62, 48, 86)):
        x = cx - 44 + 28 * k
        items.append(rect(x, cy + 44 - h, 20, h, P.WHITE, rx=3, stroke=P.INK, width=3))
    items.append(polyline([(cx - 40, cy - 6), (cx - 10, cy - 30), (cx + 16, cy - 16), (cx + 50, cy - 58)], P.EGG_GOLD,
                          6))
    return items


LETTERS = {
    # stroke paths in a box 150 high; (path, width of the letter)
    "Q": ("M55,13 A45,62 0 1 1 54.9,13 Z M70,108 L104,142", 110),
    "U": ("M12,12 L12,92 A43,46 0 0 0 98,92 L98,12", 110),
    "I": ("M15,12 L15,138", 30),
    "L": ("M12,12 L12,138 L84,138", 90),
    "O": ("M55,13 A45,62 0 1 1 54.9,13 Z", 110),
    "P": ("M12,138 L12,12 L52,12 A37,37 0 0 1 52,86 L12,86", 96),
}


def title_image():
    """The game's name in thick sticker letters, 900 x 240; the letters keep clear of the play
    button, which reaches into the lower part of the title area."""
    word, gap, k = "QUILLOP", 20, 0.86
    total = (sum(LETTERS[ch][1] for ch in word) + gap * (len(word) - 1)) * k
    x = (900 - total) / 2
    colours = [P.LEAF, P.EGG_GOLD, P.LINK[0], P.LINK[1], P.LINK[6], P.LINK[5], P.LINK[3]]
    shadows, edges, fills, glints = [], [], [], []
    for ch, colour in zip(word, colours):
        d, w = LETTERS[ch]
        at = f"translate({num(x)} 30) scale({k})"
        shadows.append(group([path(d, None, P.INK, 44)], f"translate({num(x + 6)} 37) scale({k})", opacity=0.3))
        edges.append(group([path(d, None, P.INK, 42)], at))
        fills.append(group([path(d, None, colour, 32)], at))
        glints.append(group([path(d, None, P.light(colour), 8)], f"translate({num(x - 3.5)} 26.5) scale({k})",
                            opacity=0.8))
        x += (w + gap) * k
    return shadows + edges + fills + glints + [sparkle(150, 40, 9), sparkle(770, 168, 8), sparkle(790, 40, 6)]


def gear(cx, cy, r):
    teeth = []
    for k in range(8):
        teeth.append(group([rect(cx - 7, cy - r - 6, 14, 16, P.WHITE, rx=3, stroke=P.INK, width=2.5)],
                           f"rotate({45 * k} {num(cx)} {num(cy)})"))
    return teeth + [circle(cx, cy, r, P.WHITE, P.INK, 3), circle(cx, cy, r * 0.4, P.STEEL, P.INK, 3)]


def globe(cx, cy, r):
    return [circle(cx, cy, r, P.LINK[5], P.INK, 3),
            path(f"M{cx - 14},{cy - 17} C{cx - 4},{cy - 20} {cx + 4},{cy - 8} {cx - 4},{cy - 2} "
                 f"C{cx - 12},{cy + 4} {cx - 6},{cy + 14} {cx - 12},{cy + 18} C{cx - 20},{cy + 8} {cx - 22},{cy - 8} "
                 f"{cx - 14},{cy - 17} Z", P.LEAF, P.INK, 2),
            path(f"M{cx + 6},{cy - 20} C{cx + 16},{cy - 16} {cx + 22},{cy - 4} {cx + 20},{cy + 6} "
                 f"C{cx + 12},{cy + 4} {cx + 8},{cy - 8} {cx + 6},{cy - 20} Z", P.LEAF, P.INK, 2),
            ellipse(cx, cy, r * 0.45, r, None, P.INK, 1.5, opacity=0.5),
            line(cx - r, cy, cx + r, cy, P.INK, 1.5, opacity=0.5)]


def small_button(base, icon):
    return [rect(6, 8, 76, 76, P.INK, rx=20, opacity=0.25)] + sticker(3, 3, 76, 76, base, 20, 3) + icon


def back_arrow(cx, cy):
    d = f"M{cx + 18},{cy} L{cx - 16},{cy} M{cx - 2},{cy - 16} L{cx - 18},{cy} L{cx - 2},{cy + 16}"
    return [path(d, None, P.INK, 16), path(d, None, P.WHITE, 9)]


def cross(cx, cy, r):
    d = f"M{cx - r},{cy - r} L{cx + r},{cy + r} M{cx + r},{cy - r} L{cx - r},{cy + r}"
    return [path(d, None, P.INK, 17), path(d, None, P.WHITE, 10)]


def egg_plate():
    """The bottom bar's egg counter: a dark plate with a '+' button at its right end, 300 x 76."""
    base = P.dark(BACKDROP)
    items = [rect(4, 8, 294, 66, P.INK, rx=33, opacity=0.3), rect(2, 4, 294, 66, base, rx=33),
             rect(18, 10, 200, 6, P.light(base), rx=3, opacity=0.4),
             rect(2, 4, 294, 66, None, rx=33, stroke=P.INK, width=3),
             circle(263, 37, 26, PLAY, P.INK, 3), circle(255, 29, 8, P.WHITE, opacity=0.35)]
    items += [path("M263,24 L263,50 M250,37 L276,37", None, P.WHITE, 7)]
    return items


def banner_frames():
    """The title banner: left end, the middle piece (stretched) and the right end, each 22 x 84."""
    base = P.LINK[0]
    h = 84
    left = [path("M22,6 L14,6 A14,14 0 0 0 0,20 L0,64 A14,14 0 0 0 14,78 L22,78 Z", base),
            rect(10, 12, 12, 6, P.light(base), opacity=0.6),
            rect(10, 66, 12, 6, P.shade(base)),
            path("M22,6 L14,6 A14,14 0 0 0 1.5,20 L1.5,64 A14,14 0 0 0 14,78 L22,78", None, P.INK, 3)]
    middle = [rect(0, 6, 22, 72, base), rect(0, 12, 22, 6, P.light(base), opacity=0.6), rect(0, 66, 22, 6, P.shade(base)),
              line(0, 7.5, 22, 7.5, P.INK, 3), line(0, 76.5, 22, 76.5, P.INK, 3)]
    right = [path("M0,6 L8,6 A14,14 0 0 1 22,20 L22,64 A14,14 0 0 1 8,78 L0,78 Z", base),
             rect(0, 12, 12, 6, P.light(base), opacity=0.6),
             rect(0, 66, 12, 6, P.shade(base)),
             path("M0,6 L8,6 A14,14 0 0 1 20.5,20 L20.5,64 A14,14 0 0 1 8,78 L0,78", None, P.INK, 3)]
    return [left, middle, right], h


def backdrop():
    """The menu's background, 1280 x 720: the garden green with soft leaves and dots."""
    items = [rect(0, 0, 1280, 720, BACKDROP)]
    light = P.light(BACKDROP)
    for k in range(48):
        x = (k * 173) % 1280 + 20
        y = (k * 97 + (k // 7) * 41) % 720 + 10
        if k % 3 == 0:
            items.append(circle(x, y, 6 + k % 5, light, opacity=0.18))
        else:
            a = (k * 37) % 180
            items.append(group([ellipse(0, 0, 16, 7, light, opacity=0.16)], f"translate({x} {y}) rotate({a})"))
    items.append(rect(0, 560, 1280, 160, P.shade(BACKDROP), opacity=0.35))
    return items


# ---------------------------------------------------------------- episodes and levels

NUMERALS = ["I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"]


def numeral_strokes(text, cx, cy, h):
    """Roman numerals as strokes: I a bar, V and X crossed bars; centred at (cx, cy), h high."""
    widths = {"I": 0.22 * h, "V": 0.62 * h, "X": 0.62 * h}
    gap = 0.12 * h
    total = sum(widths[c] for c in text) + gap * (len(text) - 1)
    x = cx - total / 2
    top, bottom = cy - h / 2, cy + h / 2
    ds = []
    for c in text:
        w = widths[c]
        if c == "I":
            ds.append(f"M{num(x + w / 2)},{num(top)} L{num(x + w / 2)},{num(bottom)}")
        elif c == "V":
            ds.append(f"M{num(x)},{num(top)} L{num(x + w / 2)},{num(bottom)} L{num(x + w)},{num(top)}")
        else:
            ds.append(f"M{num(x)},{num(top)} L{num(x + w)},{num(bottom)} M{num(x + w)},{num(top)} L{num(x)},{num(bottom)}")
        x += w + gap
    d = " ".join(ds)
    return [path(d, None, P.INK, h * 0.2 + 6), path(d, None, P.WHITE, h * 0.2)]


def card_face(i):
    colour = P.STYLES[i % 6][1]
    w, h = 290, 360
    return [rect(6, 8, w - 8, h - 8, P.INK, rx=26, opacity=0.3)] + sticker(2, 2, w - 8, h - 8, colour, 26, 4) + [
        rect(16, 38, w - 36, 4, P.shade(colour), rx=2), rect(16, 314, w - 36, 4, P.shade(colour), rx=2)]


def card_picture(i):
    """The episode's picture: its numeral on a little board of its style, 230 x 160."""
    colour = P.STYLES[i % 6][1]
    floor = P.FLOORS[i % 2][1]
    items = [rect(8, 10, 216, 144, P.INK, rx=18, opacity=0.25), rect(4, 6, 216, 144, floor[0], rx=18)]
    for r in range(4):
        for c in range(6):
            if (r + c) % 2 == 0:
                continue
            radii = (18 if (r, c) == (0, 0) else 0, 18 if (r, c) == (0, 5) else 0,
                     18 if (r, c) == (3, 5) else 0, 18 if (r, c) == (3, 0) else 0)
            items.append(path(rrect(4 + 36 * c, 6 + 36 * r, 36, 36, radii), floor[1]))
    # the frame's thick border stays inside the picture's own frame of the strip
    items.append(rect(8, 10, 208, 136, None, rx=15, stroke=P.dark(colour), width=10))
    items.append(rect(4, 6, 216, 144, None, rx=18, stroke=P.INK, width=3))
    items += numeral_strokes(NUMERALS[i], 112, 78, 84)
    return items


def lock_overlay():
    w, h = 290, 360
    body = "M-34,-6 L34,-6 A8,8 0 0 1 42,2 L42,52 A8,8 0 0 1 34,60 L-34,60 A8,8 0 0 1 -42,52 L-42,2 A8,8 0 0 1 -34,-6 Z"
    shackle = "M-22,-6 L-22,-28 A22,22 0 0 1 22,-28 L22,-6"
    padlock = group([path(shackle, None, P.WHITE, 12), path(body, P.WHITE)], f"translate({w // 2 - 4} {h // 2 + 10}) scale(1.9)",
                    opacity=0.12)
    # darker where the texts stand over the picture
    return [rect(2, 2, w - 8, h - 8, P.INK, rx=26, opacity=0.55), rect(22, 50, w - 48, 222, P.INK, rx=18, opacity=0.5),
            padlock]


def price_plate():
    return [rect(4, 6, 196, 60, P.INK, rx=30, opacity=0.3), rect(2, 2, 196, 60, P.INK, rx=30),
            rect(2, 2, 196, 60, None, rx=30, stroke=P.EGG_GOLD, width=3)]


def egg_marker():
    return [egg(20, 22, 1.15), sparkle(33, 8, 5.5), sparkle(7, 12, 3, opacity=0.8)]


def band():
    return [rect(0, 0, 16, 431, P.INK, opacity=0.22), rect(0, 0, 16, 5, P.WHITE, opacity=0.25),
            rect(0, 426, 16, 5, P.WHITE, opacity=0.25)]


TILE_W, TILE_H = 158, 124
TILE_SHAPES = [(14, 14, 14, 14), (40, 14, 14, 14), (14, 40, 14, 14), (14, 14, 14, 40), (14, 14, 40, 14)]


def tile(shape, lit):
    radii = TILE_SHAPES[shape]
    d = rrect(5, 5, TILE_W - 12, TILE_H - 12, radii)
    shadow = path(rrect(9, 9, TILE_W - 12, TILE_H - 12, radii), P.INK, opacity=0.25)
    if lit:
        # opaque: drawn again at half opacity over a pressed tile, it veils the number and the
        # stars by half (a translucent frame over itself would barely change)
        return [shadow, path(d, P.shade(TILE_LIT)),
                path(rrect(14, 11, TILE_W - 30, 8, (4, 4, 4, 4)), P.light(TILE_LIT), opacity=0.45),
                path(d, None, P.WHITE, 5, opacity=0.45)]
    return [shadow, path(d, TILE_DIM, opacity=0.8), path(d, None, P.INK, 3, opacity=0.5)]


def tile_stars(n):
    items = []
    for k in range(3):
        items += star(22 + 38 * k, 20, 16, full=k < n)
    return items


# ---------------------------------------------------------------- popups

def panel():
    """The popup panel, 900 x 520: a header band for the title and a cream body."""
    w, h = 900, 520
    return [path(rrect(2, 2, w - 4, h - 4, (30, 30, 30, 30)), CREAM),
            path(rrect(2, 2, w - 4, 128, (30, 30, 0, 0)), HEADER),
            rect(30, 12, w - 60, 8, P.light(HEADER), rx=4, opacity=0.6),
            rect(2, 126, w - 4, 6, P.shade(HEADER)),
            path(rrect(2, 2, w - 4, h - 4, (30, 30, 30, 30)), None, P.INK, 4)]


def panel_shadow():
    return [path(rrect(2, 2, 896, 516, (30, 30, 30, 30)), P.INK, opacity=0.35)]


def row(pressed):
    base = ROW_PRESSED if pressed else ROW
    return [rect(3, 5, 672, 72, P.INK, rx=16, opacity=0.15), rect(2, 2, 672, 72, base, rx=16),
            rect(2, 2, 672, 72, None, rx=16, stroke=P.mix(HEADER, P.INK, 0.3), width=2.5)]


def round_button(base, icon, pressed):
    colour = P.shade(base) if pressed else base
    return [circle(52, 54, 42, P.INK, opacity=0.25), circle(50, 50, 42, colour),
            circle(50, 50, 42, None, P.INK, 3.5), path("M22,36 A32,32 0 0 1 44,18", None, P.WHITE, 5, opacity=0.5)] + icon


def track():
    return [rect(2, 2, 14, 290, P.INK, rx=7, opacity=0.18)]


def thumb():
    return [rect(2, 2, 14, 52, HEADER, rx=7), rect(2, 2, 14, 52, None, rx=7, stroke=P.INK, width=2)]


def icon_plate(colour, items):
    return [circle(32, 32, 28, colour), circle(32, 32, 28, None, P.INK, 3)] + items


def note(cx, cy):
    return [path(f"M{cx - 6},{cy + 12} L{cx - 6},{cy - 14} L{cx + 12},{cy - 18} L{cx + 12},{cy + 8}", None, P.WHITE, 4),
            ellipse(cx - 10, cy + 13, 7, 5.5, P.WHITE), ellipse(cx + 8, cy + 9, 7, 5.5, P.WHITE)]


def speaker(cx, cy):
    return [polygon([(cx - 16, cy - 7), (cx - 8, cy - 7), (cx + 2, cy - 16), (cx + 2, cy + 16), (cx - 8, cy + 7),
                     (cx - 16, cy + 7)], P.WHITE),
            path(f"M{cx + 8},{cy - 8} A11,11 0 0 1 {cx + 8},{cy + 8}", None, P.WHITE, 3.5)]


def slash():
    return [line(14, 50, 50, 14, P.INK, 9), line(14, 50, 50, 14, RED, 5)]


def controller(cx, cy, colour):
    body = (f"M{cx - 20},{cy - 10} L{cx + 20},{cy - 10} A12,12 0 0 1 {cx + 30},{cy + 4} L{cx + 26},{cy + 14} "
            f"A6,6 0 0 1 {cx + 16},{cy + 14} L{cx + 10},{cy + 6} L{cx - 10},{cy + 6} L{cx - 16},{cy + 14} "
            f"A6,6 0 0 1 {cx - 26},{cy + 14} L{cx - 30},{cy + 4} A12,12 0 0 1 {cx - 20},{cy - 10} Z")
    return [path(body, P.WHITE), path(f"M{cx - 17},{cy - 1} L{cx - 9},{cy - 1} M{cx - 13},{cy - 5} L{cx - 13},{cy + 3}",
                                      None, colour, 2.5),
            circle(cx + 10, cy - 3, 2.5, colour), circle(cx + 16, cy + 1, 2.5, colour)]


def settings_icons():
    service = P.LEAF
    frames = [icon_plate(service, controller(32, 34, service)),
              icon_plate(P.STEEL, note(32, 32)) + slash(),
              icon_plate(P.LINK[6], note(32, 32)),
              icon_plate(P.STEEL, speaker(30, 32)) + slash(),
              icon_plate(P.LINK[1], speaker(30, 32)),
              icon_plate(P.GOLD, [polygon(star_points(32, 33, 17, 7.5), P.WHITE)]),
              icon_plate(P.LINK[0], [path("M32,13 L48,19 L48,31 C48,42 41,49 32,52 C23,49 16,42 16,31 L16,19 Z",
                                          P.WHITE), path("M25,32 L30,38 L40,26", None, P.LINK[0], 4)])]
    return frames


def ios_service_icon():
    items = []
    for (dx, dy, r, colour) in ((-8, -8, 11, P.LINK[6]), (10, -9, 9, P.LINK[4]), (-9, 10, 9, P.LINK[5]),
                                (9, 9, 11, P.LINK[2])):
        items.append(circle(32 + dx, 32 + dy, r, colour, P.INK, 1.5))
    return icon_plate(P.WHITE, items)


def tick():
    d = "M10,25 L20,36 L38,12"
    return [path(d, None, P.INK, 12), path(d, None, P.LEAF, 7)]


# Flags, 72 x 48, in the language table's order.
FW, FH = 72, 48


def clip_to_flag(points):
    """The part of a polygon inside the flag's rectangle (Sutherland-Hodgman), so that no shape
    reaches into the neighbouring frame."""
    edges = [(lambda p: p[0] >= 0, lambda a, b: (0, a[1] + (b[1] - a[1]) * (0 - a[0]) / (b[0] - a[0]))),
             (lambda p: p[0] <= FW, lambda a, b: (FW, a[1] + (b[1] - a[1]) * (FW - a[0]) / (b[0] - a[0]))),
             (lambda p: p[1] >= 0, lambda a, b: (a[0] + (b[0] - a[0]) * (0 - a[1]) / (b[1] - a[1]), 0)),
             (lambda p: p[1] <= FH, lambda a, b: (a[0] + (b[0] - a[0]) * (FH - a[1]) / (b[1] - a[1]), FH))]
    for inside, cut in edges:
        out = []
        for i, cur in enumerate(points):
            prev = points[i - 1]
            if inside(cur):
                if not inside(prev):
                    out.append(cut(prev, cur))
                out.append(cur)
            elif inside(prev):
                out.append(cut(prev, cur))
        points = out
        if not points:
            break
    return points


def flag_band(x1, y1, x2, y2, w, colour):
    """A straight band of width w along a line through the flag, cut at the flag's edges."""
    dx, dy = x2 - x1, y2 - y1
    n = (dx * dx + dy * dy) ** 0.5
    ox, oy = -dy / n * w / 2, dx / n * w / 2
    ex, ey = dx / n * 20, dy / n * 20   # run past the ends; the cut ends them at the edges
    pts = [(x1 - ex + ox, y1 - ey + oy), (x2 + ex + ox, y2 + ey + oy), (x2 + ex - ox, y2 + ey - oy),
           (x1 - ex - ox, y1 - ey - oy)]
    return polygon(clip_to_flag(pts), colour)


def stripes_h(colours):
    h = FH / len(colours)
    return [rect(0, h * k, FW, h + 0.5, c) for k, c in enumerate(colours)]


def stripes_v(colours):
    w = FW / len(colours)
    return [rect(w * k, 0, w + 0.5, FH, c) for k, c in enumerate(colours)]


def flag_items(code):
    if code == "en":
        blue, red = "#012169", "#c8102e"
        return [rect(0, 0, FW, FH, blue), flag_band(0, 0, FW, FH, 10, P.WHITE), flag_band(FW, 0, 0, FH, 10, P.WHITE),
                flag_band(0, 0, FW, FH, 3.5, red), flag_band(FW, 0, 0, FH, 3.5, red),
                rect(0, 17, FW, 14, P.WHITE), rect(29, 0, 14, FH, P.WHITE), rect(0, 20, FW, 8, red), rect(32, 0, 8, FH, red)]
    if code == "es":
        return [rect(0, 0, FW, FH, "#aa151b"), rect(0, 12, FW, 24, "#f1bf00"), rect(16, 18, 10, 12, "#aa151b", rx=2)]
    if code == "pt":
        return [rect(0, 0, FW, FH, "#ff0000"), rect(0, 0, 29, FH, "#006600"), circle(29, 24, 10, "#ffcc00"),
                circle(29, 24, 6, "#ff0000", P.WHITE, 2)]
    if code == "fr":
        return stripes_v(["#002395", P.WHITE, "#ed2939"])
    if code == "it":
        return stripes_v(["#009246", P.WHITE, "#ce2b37"])
    if code == "nl":
        return stripes_h(["#ae1c28", P.WHITE, "#21468b"])
    if code == "fy":
        items = [rect(0, 0, FW, FH, P.WHITE)]
        for k in range(4):
            x = -18 + 24 * k
            stripe = clip_to_flag([(x, 0), (x + 10, 0), (x + 34, FH), (x + 24, FH)])
            if len(stripe) >= 3:
                items.append(polygon(stripe, "#0070c0"))
        for x, y in ((14, 10), (40, 22), (20, 36)):
            items.append(path(f"M{x},{y + 4} C{x - 6},{y - 2} {x - 2},{y - 7} {x},{y - 3} "
                              f"C{x + 2},{y - 7} {x + 6},{y - 2} {x},{y + 4} Z", "#e2001a"))
        return items
    if code == "de":
        return stripes_h(["#000000", "#dd0000", "#ffce00"])
    if code == "ru":
        return stripes_h([P.WHITE, "#0039a6", "#d52b1e"])
    if code == "zh":
        items = [rect(0, 0, FW, FH, "#de2910"), polygon(star_points(14, 14, 9, 3.6), "#ffde00")]
        for x, y in ((28, 6), (33, 12), (33, 20), (28, 26)):
            items.append(polygon(star_points(x, y, 3, 1.2), "#ffde00"))
        return items
    if code == "ko":
        return [rect(0, 0, FW, FH, P.WHITE), path("M24,24 A12,12 0 0 1 48,24 Z", "#cd2e3a"),
                path("M24,24 A12,12 0 0 0 48,24 Z", "#0047a0"), circle(30, 24, 6, "#cd2e3a"), circle(42, 24, 6, "#0047a0"),
                line(8, 8, 16, 16, P.INK, 3), line(56, 8, 64, 16, P.INK, 3), line(8, 40, 16, 32, P.INK, 3),
                line(56, 40, 64, 32, P.INK, 3)]
    if code == "ja":
        return [rect(0, 0, FW, FH, P.WHITE), circle(36, 24, 14, "#bc002d")]
    raise ValueError(code)


LANGUAGE_CODES = ["en", "es", "pt", "fr", "it", "nl", "fy", "de", "ru", "zh", "ko", "ja"]


def flag(code):
    return [group(flag_items(code), "translate(4 4)"),
            rect(4, 4, FW, FH, None, rx=4, stroke=P.INK, width=2.5)]


# ---------------------------------------------------------------- wide buttons

def wide_button(w, h, base):
    return [rect(4, 8, w - 8, h - 10, P.INK, rx=24, opacity=0.3)] + sticker(2, 3, w - 8, h - 10, base, 24, 3.5)


def build():
    strips = [
        Strip("spr_main0", 288, 288).add(play_button()),
        Strip("spr_main1", 216, 200).add(big_tile(216, 200, ACH, trophy(104, 98))),
        Strip("spr_main3", 200, 200).add(big_tile(200, 200, SHOP, [bag(96, 96, 1.25, P.WHITE)])),
        Strip("spr_main4", 216, 200).add(big_tile(216, 200, STATS, bars(104, 96))),
        Strip("spr_main5", 900, 240).add(title_image()),
        Strip("spr_main6", 84, 84).add(small_button(P.STEEL_DARK, gear(41, 41, 17))),
        Strip("spr_main7", 84, 84).add(small_button(P.LINK[0], globe(41, 41, 24))),
        Strip("spr_main8", 300, 76).add(egg_plate()),
        Strip("spr_main9", 84, 84).add(small_button(HEADER, back_arrow(41, 41))),
        Strip("spr_main10", 40, 40).add([egg(20, 20, 1.3)]),
        Strip("spr_main11", 84, 84).add(small_button(SHOP, [bag(41, 42, 0.55, P.WHITE)])),
        Strip("spr_main13", 1280, 720).add(backdrop()),
    ]
    android, ios = leaderboard_frames()
    strips.append(Strip("spr_main2", 200, 200).add(android).add(ios))
    pieces, h = banner_frames()
    banner = Strip("spr_main12", 22, h)
    for piece in pieces:
        banner.add(piece)
    strips.append(banner)

    faces, pictures = Strip("spr_level0", 290, 360), Strip("spr_level1", 230, 160)
    for i in range(12):
        faces.add(card_face(i))
        pictures.add(card_picture(i))
    strips += [faces, pictures,
               Strip("spr_level2", 290, 360).add(lock_overlay()),
               Strip("spr_level3", 32, 32).add([egg(16, 16, 1.1)]),
               Strip("spr_level4", 204, 68).add(price_plate()),
               Strip("spr_level5", 44, 44).add(star(22, 23, 19, full=False)).add(star(22, 23, 19, full=True)),
               Strip("spr_level6", 40, 44).add(egg_marker()),
               Strip("spr_level7", 16, 431).add(band())]
    tiles = Strip("spr_level8", TILE_W, TILE_H)
    for shape in range(len(TILE_SHAPES)):
        tiles.add(tile(shape, False)).add(tile(shape, True))
    strips.append(tiles)
    stars = Strip("spr_level9", 120, 40)
    for n in range(4):
        stars.add(tile_stars(n))
    strips.append(stars)

    strips += [Strip("spr_comp0", 900, 520).add(panel()),
               Strip("spr_comp4", 900, 520).add(panel_shadow()),
               Strip("spr_lang0", 678, 80).add(row(False)).add(row(True)),
               Strip("spr_lang1", 100, 100).add(round_button(HEADER, back_arrow(48, 50), False))
               .add(round_button(HEADER, back_arrow(48, 50), True)),
               Strip("spr_set1", 100, 100).add(round_button(RED, cross(50, 50, 13), False))
               .add(round_button(RED, cross(50, 50, 13), True)),
               Strip("spr_lang2", 18, 294).add(track()),
               Strip("spr_lang3", 18, 56).add(thumb()),
               Strip("spr_set2", 64, 64).add(ios_service_icon()),
               Strip("spr_shop11", 48, 48).add(tick())]
    icons = Strip("spr_set0", 64, 64)
    for frame in settings_icons():
        icons.add(frame)
    strips.append(icons)
    flags = Strip("spr_flags", FW + 8, FH + 8)
    for code in LANGUAGE_CODES:
        flags.add(flag(code))
    strips.append(flags)
    strips += [Strip("spr_purch0", 360, 102).add(wide_button(360, 102, P.STEEL_DARK)),
               Strip("spr_purch1", 360, 102).add(wide_button(360, 102, PLAY)),
               Strip("spr_purch2", 758, 102).add(wide_button(758, 102, P.mix(HEADER, P.WHITE, 0.55)))]
    return strips
