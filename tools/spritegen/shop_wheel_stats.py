"""The sprites of the shop (tabs, the ad-removal row, skin cards with their pictures and
animated snake previews, the eggs tab's rows and icons), the daily wheel (plate, wheel,
centre button, pointer), the statistics screen (bars, value boxes, tiles, icons) and the
achievements screen (tabs, rows, progress rings, the online service's button), and the
scroll tracks of the full-screen lists."""

import math

import palette as P
import snake
from cells import blade
from menu_screens import HEADER, ROW, ROW_PRESSED, controller, egg, rrect, small_button, star_points
from svg import Strip, circle, ellipse, group, line, num, path, polar, polygon, rect, rotated

OUTLINE = 3             # the menus' outline width
ROW_EDGE = P.mix(HEADER, P.INK, 0.3)
GOLD_TINT = P.mix(P.EGG_GOLD, P.WHITE, 0.7)


# ---------------------------------------------------------------- shared pieces

def tab(w, h, current):
    """A tab of a full-screen screen: white when idle, filled in the header colour when current."""
    base = HEADER if current else ROW
    items = [rect(4, 7, w - 8, h - 9, P.INK, rx=18, opacity=0.22), rect(2, 2, w - 8, h - 9, base, rx=18)]
    if current:
        items.append(rect(20, 8, w - 48, 6, P.light(HEADER), rx=3, opacity=0.6))
    items.append(rect(2, 2, w - 8, h - 9, None, rx=18, stroke=P.INK if current else ROW_EDGE, width=OUTLINE))
    return items


def list_row(w, h, pressed, accent=None, accent_w=0):
    """A white list row with an optional tinted capsule at its left end."""
    base = ROW_PRESSED if pressed else ROW
    items = [rect(3, 5, w - 6, h - 7, P.INK, rx=16, opacity=0.15), rect(2, 2, w - 6, h - 7, base, rx=16)]
    if accent:
        items.append(rect(8, 8, accent_w, h - 19, accent, rx=11))
    items.append(rect(2, 2, w - 6, h - 7, None, rx=16, stroke=ROW_EDGE, width=2.5))
    return items


def track(h):
    return [rect(2, 2, 14, h - 4, P.INK, rx=7, opacity=0.18)]


def plate(cx, cy, r, colour, items):
    return [circle(cx + 1.5, cy + 2.5, r, P.INK, opacity=0.25), circle(cx, cy, r, colour),
            path(f"M{num(cx - r * 0.62)},{num(cy - r * 0.3)} A{num(r * 0.7)},{num(r * 0.7)} 0 0 1 "
                 f"{num(cx - r * 0.1)},{num(cy - r * 0.72)}", None, P.WHITE, 3, opacity=0.45),
            circle(cx, cy, r, None, P.INK, OUTLINE)] + items


# ---------------------------------------------------------------- shop: skins tab

def no_ads_icon():
    """An advert sign struck through."""
    items = [rect(9, 14, 30, 21, P.WHITE, rx=4, stroke=P.INK, width=2.5),
             path("M14,30 L18,19 L22,30 M15.5,26 L20.5,26", None, P.INK, 2.2),
             path("M26,19 L26,30 L28.5,30 C32.5,30 34,27.5 34,24.5 C34,21.5 32.5,19 28.5,19 Z", None, P.INK, 2.2),
             circle(24, 24.5, 20, None, P.INK, 7), circle(24, 24.5, 20, None, P.LINK[7], 4),
             line(10, 38.5, 38, 10.5, P.INK, 7), line(10, 38.5, 38, 10.5, P.LINK[7], 4)]
    return items


CARD_W, CARD_H = 332, 236


def skin_card(pressed):
    """A ticket: the picture's field, a perforated stub at the right and a footer for the status."""
    w, h = CARD_W, CARD_H
    base = ROW_PRESSED if pressed else ROW
    stub = P.mix(HEADER, P.WHITE, 0.75)
    footer = P.mix(HEADER, P.WHITE, 0.55)
    items = [rect(5, 8, w - 8, h - 10, P.INK, rx=22, opacity=0.25),
             path(rrect(2, 2, w - 8, h - 10, (22, 22, 22, 22)), base),
             path(rrect(270, 2, w - 276, h - 56, (0, 22, 0, 0)), stub),
             path(rrect(2, h - 56, w - 8, 48, (0, 0, 22, 22)), footer),
             line(2, h - 56, w - 6, h - 56, ROW_EDGE, 2.5)]
    # the perforation, with a notch at each end
    for k in range(9):
        y = 16 + 18 * k
        items.append(line(270, y, 270, y + 9, ROW_EDGE, 2.5))
    items.append(circle(270, h - 56, 7, ROW_EDGE))
    items += [egg(299, 60, 0.9), egg(299, 120, 0.7)]
    items.append(path(rrect(2, 2, w - 8, h - 10, (22, 22, 22, 22)), None, P.INK, OUTLINE))
    return items


PIC_W, PIC_H = 250, 104


def card_picture(style):
    """A patch of board floor framed by the wall colour of one board style."""
    wall = P.STYLES[style][1]
    tones = P.FLOORS[style % 2][1]
    cols, rows = 10, 4
    cw, ch = PIC_W / cols, PIC_H / rows
    items = [path(rrect(1, 1, PIC_W - 2, PIC_H - 2, (16, 16, 16, 16)), tones[0])]
    for r in range(rows):
        for c in range(cols):
            corner = (r in (0, rows - 1)) and (c in (0, cols - 1))
            if (r + c) % 2 and not corner:
                items.append(rect(c * cw, r * ch, cw, ch, tones[2], opacity=0.8))
    items += [path(rrect(3, 3, PIC_W - 6, PIC_H - 6, (14, 14, 14, 14)), None, wall, 6),
              path(rrect(1, 1, PIC_W - 2, PIC_H - 2, (16, 16, 16, 16)), None, P.INK, 2.5)]
    return items


PREVIEW_SCALE = 1.15
PREVIEW_W, PREVIEW_H = 224, 90

# the preview snake, from the head back: (row, column, piece, clockwise turn of its frame 0)
PREVIEW_LAYOUT = [(0, 4, "head", 90), (0, 3, "straight", 90), (0, 2, "bend", 90), (1, 2, "bend", 270),
                  (1, 1, "straight", 90), (1, 0, "tail", 90)]


def skin_preview(skin, frame):
    """Skin `skin` as a short snake turning up a step, its glint running toward the head."""
    s = snake.SKINS[skin]
    cells = []
    for k, (r, c, kind, turn) in enumerate(PREVIEW_LAYOUT):
        if kind == "head":
            items = snake.head_up(s)
            if frame in (2, 3):   # a flick of the tongue
                items = [path("M18,4 L18,-3 M18,-3 L15.5,-6 M18,-3 L20.5,-6", None, P.BEAM, 1.8)] + items
        else:
            colour, pattern = (s["a"], s["pa"]) if k % 2 else (s["b"], s["pb"])
            items = snake.piece_frame(snake.Piece(kind), colour, pattern, frame % snake.BODY_FRAMES)
        cells.append(group([rotated(items, turn)], f"translate({c * 36} {r * 36})"))
    shadow = ellipse(92, 66, 88, 12, P.INK, opacity=P.SHADOW_OPACITY)
    # the snake and its tongue, 190 units wide, stay inside the frame
    x0 = (PREVIEW_W - 190 * PREVIEW_SCALE) / 2
    y0 = (PREVIEW_H - 72 * PREVIEW_SCALE) / 2
    return [group([shadow] + cells, f"translate({num(x0)} {num(y0)}) scale({PREVIEW_SCALE})")]


# ---------------------------------------------------------------- shop: eggs tab

def video_glyph(cx, cy):
    return [rect(cx - 14, cy - 10, 28, 20, P.WHITE, rx=5),
            polygon([(cx - 4, cy - 6), (cx - 4, cy + 6), (cx + 7, cy)], P.LINK[7])]


def person_glyph(cx, cy):
    return [circle(cx, cy - 6, 6.5, P.WHITE),
            path(f"M{cx - 12},{cy + 13} C{cx - 12},{cy + 2} {cx - 6},{cy + 1} {cx},{cy + 1} "
                 f"C{cx + 6},{cy + 1} {cx + 12},{cy + 2} {cx + 12},{cy + 13} Z", P.WHITE)]


def heart_glyph(cx, cy):
    d = (f"M{cx},{cy + 12} C{cx - 16},{cy + 2} {cx - 14},{cy - 12} {cx - 6},{cy - 11} "
         f"C{cx - 2},{cy - 11} {cx},{cy - 7} {cx},{cy - 5} C{cx},{cy - 7} {cx + 2},{cy - 11} {cx + 6},{cy - 11} "
         f"C{cx + 14},{cy - 12} {cx + 16},{cy + 2} {cx},{cy + 12} Z")
    return [path(d, P.WHITE)]


def bubble_glyph(cx, cy, colour):
    return [path(f"M{cx - 13},{cy - 11} L{cx + 13},{cy - 11} A4,4 0 0 1 {cx + 17},{cy - 7} L{cx + 17},{cy + 5} "
                 f"A4,4 0 0 1 {cx + 13},{cy + 9} L{cx - 3},{cy + 9} L{cx - 10},{cy + 15} L{cx - 9},{cy + 9} "
                 f"L{cx - 13},{cy + 9} A4,4 0 0 1 {cx - 17},{cy + 5} L{cx - 17},{cy - 7} "
                 f"A4,4 0 0 1 {cx - 13},{cy - 11} Z",
                 P.WHITE)] + [circle(cx + dx, cy - 1, 2.6, colour) for dx in (-8, 0, 8)]


def share_glyph(cx, cy, colour):
    a, b, c = (cx + 9, cy - 10), (cx - 9, cy), (cx + 9, cy + 10)
    return [line(a[0], a[1], b[0], b[1], P.WHITE, 3.5), line(c[0], c[1], b[0], b[1], P.WHITE, 3.5)] + \
           [circle(x, y, 5.5, P.WHITE) for x, y in (a, b, c)] + [circle(b[0], b[1], 2, colour)]


def row_icons():
    c = 26
    r = 22
    return [plate(c, c, r, P.LINK[7], video_glyph(c, c)),
            plate(c, c, r, P.LINK[0], person_glyph(c, c)),
            plate(c, c, r, P.LINK[6], heart_glyph(c, c)),
            plate(c, c, r, P.LINK[5], bubble_glyph(c, c, P.LINK[5])),
            plate(c, c, r, P.GOLD, [polygon(star_points(c, c + 1, 14, 6), P.WHITE)]),
            plate(c, c, r, P.LINK[3], share_glyph(c, c, P.LINK[3]))]


# ---------------------------------------------------------------- daily wheel

WHEEL = 470
WHEEL_R = 224
# segment k (1 to 6) lies 60(k - 1) to 60k degrees counterclockwise of the top; these are
# its colours, the jackpot of segment 2 (250 eggs) in red
SEGMENT_COLOURS = [P.LINK[0], P.LINK[7], P.LINK[2], P.LINK[3], P.LINK[1], P.LINK[6]]


def wheel():
    c = WHEEL / 2
    items = [circle(c + 4, c + 7, WHEEL_R + 8, P.INK, opacity=0.3), circle(c, c, WHEEL_R + 8, P.GOLD)]
    for k in range(1, 7):
        # counterclockwise from the top by b is the screen angle -90 - b
        a0, a1 = -90 - 60 * k, -30 - 60 * k
        x0, y0 = polar(c, c, WHEEL_R, a0)
        x1, y1 = polar(c, c, WHEEL_R, a1)
        colour = SEGMENT_COLOURS[k - 1]
        items.append(path(f"M{num(c)},{num(c)} L{num(x0)},{num(y0)} A{WHEEL_R},{WHEEL_R} 0 0 1 {num(x1)},{num(y1)} Z",
                          colour))
        # a lighter inner band, and an egg toward the rim in the middle of the segment
        xi0, yi0 = polar(c, c, 96, a0)
        xi1, yi1 = polar(c, c, 96, a1)
        items.append(path(f"M{num(c)},{num(c)} L{num(xi0)},{num(yi0)} A96,96 0 0 1 {num(xi1)},{num(yi1)} Z",
                          P.light(colour), opacity=0.5))
        ex, ey = polar(c, c, 196, (a0 + a1) / 2)
        items.append(group([egg(0, 0, 1.05)], f"translate({num(ex)} {num(ey)}) rotate({num((a0 + a1) / 2 + 90)})"))
    for k in range(6):
        x, y = polar(c, c, WHEEL_R, -90 - 60 * k)
        items.append(line(c, c, x, y, P.INK, 3))
    items += [circle(c, c, WHEEL_R, None, P.INK, 4), circle(c, c, WHEEL_R + 8, None, P.INK, 3)]
    # bulbs on the rim
    for k in range(24):
        x, y = polar(c, c, WHEEL_R + 4, -90 - 15 * k + 7.5)
        items.append(circle(x, y, 3.5, P.WHITE if k % 2 else P.light(P.GOLD), P.INK, 1.2))
    return items


def wheel_plate():
    """A sunburst behind the wheel; the game turns it slowly."""
    c, r = 200, 198
    items = []
    for k in range(16):
        a = 22.5 * k
        pts = [(c, c), polar(c, c, r, a - 6), polar(c, c, r, a + 6)]
        items.append(polygon(pts, P.EGG_GOLD, opacity=0.55 if k % 2 else 0.3))
    items.append(circle(c, c, 120, P.EGG_GOLD, opacity=0.35))
    return items


def wheel_hub():
    c = 75
    return [circle(c + 3, c + 5, 64, P.INK, opacity=0.3), circle(c, c, 64, P.GOLD), circle(c, c, 54, P.WHITE),
            path("M33,60 A44,44 0 0 1 62,30", None, P.light(P.GOLD), 5, opacity=0.8),
            circle(c, c, 54, None, P.INK, OUTLINE), circle(c, c, 64, None, P.INK, OUTLINE)]


def wheel_pointer():
    """A pin that points down at the segment that pays."""
    d = "M30,72 L9,26 A23,23 0 1 1 51,26 Z"
    return [path("M33,74 L12,28 A23,23 0 1 1 54,28 Z", P.INK, opacity=0.3), path(d, P.LINK[7]),
            circle(30, 19, 8, P.WHITE), circle(30, 19, 8, None, P.INK, 2.5), path(d, None, P.INK, OUTLINE)]


# ---------------------------------------------------------------- statistics

def value_box():
    w, h = 200, 60
    base = HEADER
    return [rect(3, 6, w - 6, h - 8, P.INK, rx=16, opacity=0.2), rect(2, 2, w - 6, h - 8, base, rx=16),
            rect(14, 7, w - 34, 5, P.light(base), rx=2.5, opacity=0.6),
            rect(2, 2, w - 6, h - 8, None, rx=16, stroke=P.INK, width=2.5)]


def stat_tile():
    w, h = 350, 140
    return [rect(5, 8, w - 8, h - 10, P.INK, rx=24, opacity=0.2), rect(2, 2, w - 8, h - 10, ROW, rx=24),
            rect(16, 14, 142, h - 34, P.mix(HEADER, P.WHITE, 0.8), rx=18),
            rect(2, 2, w - 8, h - 10, None, rx=24, stroke=ROW_EDGE, width=2.5)]


def laser_icon():
    """A laser head firing to the right."""
    items = [rect(28, 26, 50, 28, P.BEAM, rx=8, opacity=0.3), rect(28, 32, 50, 16, P.BEAM, rx=6),
             rect(28, 37, 50, 6, P.BEAM_CORE, rx=3),
             rect(4, 20, 26, 40, P.STEEL, rx=6, stroke=P.INK, width=2.5),
             rect(8, 24, 6, 32, P.STEEL_LIGHT, rx=3, opacity=0.7),
             rect(28, 30, 10, 20, P.STEEL_DARK, rx=2, stroke=P.INK, width=2.5),
             circle(36, 40, 4, P.BEAM, P.INK, 1.5)]
    return items


def restart_icon():
    """A round arrow on an orange plate."""
    c, r = 40, 18
    a0, a1 = -40, 250
    x0, y0 = polar(c, c, r, a0)
    x1, y1 = polar(c, c, r, a1)
    arc = f"M{num(x0)},{num(y0)} A{r},{r} 0 1 1 {num(x1)},{num(y1)}"
    # the head at the arc's end, pointing along it (clockwise)
    t = math.radians(a1)
    dx, dy = -math.sin(t), math.cos(t)
    nx, ny = math.cos(t), math.sin(t)
    tip = (x1 + dx * 11, y1 + dy * 11)
    head = [tip, (x1 + nx * 9 - dx * 2, y1 + ny * 9 - dy * 2), (x1 - nx * 9 - dx * 2, y1 - ny * 9 - dy * 2)]
    return plate(c, c, 34, P.LINK[1], [path(arc, None, P.INK, 11), polygon(head, P.INK, P.INK, 5),
                                      path(arc, None, P.WHITE, 6), polygon(head, P.WHITE)])


def stat_icons():
    saw = [group(blade(True), "translate(4 4) scale(2)")]
    return [saw, laser_icon(), restart_icon()]


# ---------------------------------------------------------------- achievements

def ach_row():
    w, h = 1130, 180
    return [rect(5, 8, w - 8, h - 10, P.INK, rx=26, opacity=0.2), rect(2, 2, w - 8, h - 10, ROW, rx=26),
            rect(21, 12, 184, h - 34, P.mix(HEADER, P.WHITE, 0.82), rx=20),
            rect(2, 2, w - 8, h - 10, None, rx=26, stroke=ROW_EDGE, width=2.5)]


def progress_ring(frame):
    """Progress in sixteenths around a ring; the full ring carries a star."""
    c, r, w = 75, 60, 12
    items = [circle(c, c + 3, r + 8, P.INK, opacity=0.2), circle(c, c, r + 8, P.WHITE),
             circle(c, c, r, None, P.mix(P.STEEL_LIGHT, P.WHITE, 0.3), w)]
    if frame >= 16:
        items.append(circle(c, c, r, None, P.EGG_GOLD, w))
    elif frame > 0:
        x0, y0 = polar(c, c, r, -90)
        x1, y1 = polar(c, c, r, -90 + 360 * frame / 16)
        large = 1 if frame > 8 else 0
        items.append(path(f"M{num(x0)},{num(y0)} A{r},{r} 0 {large} 1 {num(x1)},{num(y1)}", None, P.EGG_GOLD, w))
    items += [circle(c, c, r + 7, None, P.INK, 2.5), circle(c, c, r - 7, None, P.INK, 2.5)]
    if frame >= 16:
        items += [circle(c, c, r - 8, P.mix(P.EGG_GOLD, P.WHITE, 0.6)),
                  polygon(star_points(c, c + 2, 32, 14), P.EGG_GOLD, P.INK, 3)]
    return items


def online_buttons():
    android = small_button(P.LEAF, controller(41, 43, P.LEAF))
    ios_items = []
    for (dx, dy, r, colour) in ((-9, -9, 13, P.LINK[6]), (11, -10, 10, P.LINK[4]), (-10, 11, 10, P.LINK[5]),
                                (10, 10, 13, P.LINK[2])):
        ios_items.append(circle(41 + dx, 41 + dy, r, colour, P.INK, 2))
    ios = small_button(P.WHITE, ios_items)
    return android, ios


# ---------------------------------------------------------------- build

def build():
    strips = [Strip("spr_shop0", 592, 64).add(tab(592, 64, False)).add(tab(592, 64, True)),
              Strip("spr_shop1", 696, 62).add(list_row(696, 62, False, GOLD_TINT, 230))
              .add(list_row(696, 62, True, GOLD_TINT, 230)),
              Strip("spr_shop2", 48, 48).add(no_ads_icon()),
              Strip("spr_shop3", CARD_W, CARD_H).add(skin_card(False)).add(skin_card(True)),
              Strip("spr_shop5", 726, 62).add(list_row(726, 62, False, GOLD_TINT, 112))
              .add(list_row(726, 62, True, GOLD_TINT, 112)),
              Strip("spr_shop7", 18, 452).add(track(452)),
              Strip("spr_stat4", 18, 476).add(track(476))]
    pictures = Strip("spr_shop4", PIC_W, PIC_H)
    for style in range(6):
        pictures.add(card_picture(style))
    strips.append(pictures)
    for skin in range(6):
        preview = Strip(f"spr_shopSkin{skin}", PREVIEW_W, PREVIEW_H)
        for frame in range(6):
            preview.add(skin_preview(skin, frame))
        strips.append(preview)
    icons = Strip("spr_shop6", 52, 52)
    for frame in row_icons():
        icons.add(frame)
    strips.append(icons)

    strips += [Strip("spr_daily0", 400, 400).add(wheel_plate()),
               Strip("spr_daily1", WHEEL, WHEEL).add(wheel()),
               Strip("spr_daily2", 150, 150).add(wheel_hub()),
               Strip("spr_daily3", 60, 76).add(wheel_pointer())]

    strips += [Strip("spr_stat0", 840, 60).add(list_row(840, 60, False)),
               Strip("spr_stat1", 200, 60).add(value_box()),
               Strip("spr_stat2", 350, 140).add(stat_tile())]
    icons = Strip("spr_stat3", 80, 80)
    for frame in stat_icons():
        icons.add(frame)
    strips.append(icons)

    strips += [Strip("spr_ach0", 384, 70).add(tab(384, 70, False)).add(tab(384, 70, True)),
               Strip("spr_ach1", 1130, 180).add(ach_row())]
    rings = Strip("spr_ach2", 150, 150)
    for frame in range(17):
        rings.add(progress_ring(frame))
    strips.append(rings)
    android, ios = online_buttons()
    strips.append(Strip("spr_ach3", 84, 84).add(android).add(ios))
    return strips
