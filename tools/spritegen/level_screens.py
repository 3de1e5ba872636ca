"""The level screen's sprites: the first-frame cover, the swipe hint, the top bar's buttons
(one frame per board style) and star indicator, the pause menu's buttons, the skip popup
with the pay buttons of the six styles, the review prompt's picture and the level-over
panel's stars, divider, video plate and buttons."""

import palette as P
from cells import sparkle
from menu_screens import (CREAM, HEADER, PLAY, RED, SHOP, bag, cross, gear, globe, note, rrect, speaker, star_points,
                          sticker, wide_button)
from svg import Strip, arc_path, circle, group, line, num, path, polygon, rect

REPLAY = P.LINK[0]
VIDEO = P.LINK[7]
PLATE = P.mix(P.EGG_GOLD, P.WHITE, 0.7)
GLOW = P.EGG_GOLD


def style_colour(t):
    return P.STYLES[t][1]


# ---------------------------------------------------------------- icons (white on ink)

def pause_bars(cx, cy, h):
    w = h * 0.28
    return [rect(cx - w * 1.6, cy - h / 2, w, h, P.WHITE, rx=3, stroke=P.INK, width=3),
            rect(cx + w * 0.6, cy - h / 2, w, h, P.WHITE, rx=3, stroke=P.INK, width=3)]


def skip_arrows(cx, cy, s):
    """Two chevrons running into a bar: go on to the next level."""
    items = []
    for dx in (-14, 4):
        tri = [(cx + dx * s - 10 * s, cy - 14 * s), (cx + dx * s + 8 * s, cy), (cx + dx * s - 10 * s, cy + 14 * s)]
        items.append(polygon(tri, P.WHITE, P.INK, 3))
    items.append(rect(cx + 14 * s, cy - 14 * s, 6 * s, 28 * s, P.WHITE, rx=2, stroke=P.INK, width=3))
    return items


def circle_arrow(cx, cy, r, width):
    """A round arrow, turning clockwise: try again."""
    d = arc_path(cx, cy, r, -50, 235)
    tip_x, tip_y = cx + r * 0.64, cy - r * 0.77
    head = [(tip_x - width * 1.1, tip_y - width * 1.25), (tip_x + width * 1.45, tip_y + width * 0.1),
            (tip_x - width * 0.55, tip_y + width * 1.5)]
    return [path(d, None, P.INK, width + 6), path(d, None, P.WHITE, width),
            polygon(head, P.WHITE, P.INK, 3)]


def right_arrow(cx, cy, s):
    d = f"M{num(cx - 22 * s)},{num(cy)} L{num(cx + 16 * s)},{num(cy)} M{num(cx + 2 * s)},{num(cy - 16 * s)} " \
        f"L{num(cx + 20 * s)},{num(cy)} L{num(cx + 2 * s)},{num(cy + 16 * s)}"
    return [path(d, None, P.INK, 10 * s + 7), path(d, None, P.WHITE, 10 * s)]


def grid_icon(cx, cy):
    """Three by three tiles: the level list."""
    items = []
    for r in range(3):
        for c in range(3):
            items.append(rect(cx - 27 + 19 * c, cy - 27 + 19 * r, 16, 16, P.WHITE, rx=3, stroke=P.INK, width=2.5))
    return items


def star(cx, cy, r, lit):
    pts = star_points(cx, cy, r, r * 0.46)
    if not lit:
        return [polygon(pts, P.INK, opacity=0.35), polygon(pts, None, P.INK, P.OUTLINE)]
    return [polygon(pts, P.EGG_GOLD), polygon(star_points(cx - r * 0.1, cy - r * 0.12, r * 0.45, r * 0.2),
                                              P.light(P.EGG_GOLD), opacity=0.8),
            polygon(pts, None, P.INK, P.OUTLINE)]


def video_symbol(cx, cy):
    """A video: a red screen with a white play mark."""
    return [rect(cx - 21, cy - 15, 42, 30, VIDEO, rx=7, stroke=P.INK, width=2.5),
            rect(cx - 16, cy - 11, 32, 4, P.light(VIDEO), rx=2, opacity=0.6),
            polygon([(cx - 6, cy - 8), (cx - 6, cy + 8), (cx + 9, cy)], P.WHITE, P.INK, 1.5)]


# ---------------------------------------------------------------- first frame and the swipe hint

def cover():
    return [rect(0, 0, 128, 72, P.INK)]


def swipe_hint():
    """A fingertip dragged to the right along a fading trail, with the arrow it makes."""
    items = []
    for k, x in enumerate((28, 52, 76)):
        items.append(circle(x, 60, 9 - k * 1.5, P.WHITE, opacity=0.25 + 0.12 * k))
    items += right_arrow(140, 60, 1.3)
    items += [circle(96, 62, 21, P.INK, opacity=0.25),
              circle(94, 58, 20, P.WHITE, P.INK, 3),
              circle(94, 58, 11, None, P.ARROW_TILE, 4, opacity=0.8)]
    return items


# ---------------------------------------------------------------- top bar

def top_button(t, icon):
    base = style_colour(t)
    return [rect(6, 8, 76, 76, P.INK, rx=20, opacity=0.3)] + sticker(3, 3, 76, 76, base, 20, 3) + icon


def shop_plate(t):
    """The egg count's dark plate with the shop button at its right end, 336 x 84."""
    base = P.mix(P.dark(style_colour(t)), P.INK, 0.4)
    items = [rect(4, 12, 328, 68, P.INK, rx=32, opacity=0.3), rect(2, 10, 322, 64, base, rx=32),
             rect(22, 16, 200, 5, P.WHITE, rx=2.5, opacity=0.12),
             rect(2, 10, 322, 64, None, rx=32, stroke=P.INK, width=3)]
    button = [rect(256, 8, 76, 76, P.INK, rx=20, opacity=0.3)] + sticker(252, 3, 78, 78, SHOP, 20, 3) + \
        [bag(291, 43, 0.55, P.WHITE)]
    return items + button


def star_row(n_lit, count, w, h, r):
    items = []
    step = w / count
    for k in range(count):
        items += star(step * (k + 0.5), h / 2, r, k < n_lit)
    return items


# ---------------------------------------------------------------- pause menu

def pause_button(base, icon, pressed, size=130):
    colour = P.shade(base) if pressed else base
    c = size / 2
    r = c - 10
    return [circle(c + 3, c + 5, r, P.INK, opacity=0.28), circle(c, c, r, colour),
            path(f"M{num(c - r * 0.74)},{num(c - r * 0.3)} A{num(r * 0.8)},{num(r * 0.8)} 0 0 1 "
                 f"{num(c - r * 0.3)},{num(c - r * 0.74)}", None, P.WHITE, size * 0.06, opacity=0.5),
            circle(c, c, r, None, P.INK, 4)] + icon


def scaled(items, cx, cy, s):
    return group(items, f"translate({num(cx)} {num(cy)}) scale({num(s)}) translate({num(-cx)} {num(-cy)})")


def toggle_frames(base, icon):
    """Off, off pressed, on, on pressed."""
    frames = []
    for on in (False, True):
        for pressed in (False, True):
            if on:
                frames.append(pause_button(base, [scaled(icon, 65, 65, 1.6)], pressed))
            else:
                frames.append(pause_button(P.STEEL, [scaled(icon, 65, 65, 1.6)] + slashed(65, 65), pressed))
    return frames


def slashed(cx, cy):
    return [line(cx - 30, cy + 30, cx + 30, cy - 30, P.INK, 13), line(cx - 30, cy + 30, cx + 30, cy - 30, RED, 7)]


# ---------------------------------------------------------------- popups

def panel_shadow(w=900, h=520):
    return [path(rrect(2, 2, w - 4, h - 4, (30, 30, 30, 30)), P.INK, opacity=0.35)]


def skip_panel():
    """The skip popup, 900 x 520: a cream card with a band in the skip colour along the top."""
    w, h = 900, 520
    band = P.LINK[4]
    return [path(rrect(2, 2, w - 4, h - 4, (30, 30, 30, 30)), CREAM),
            path(rrect(2, 2, w - 4, 24, (30, 30, 0, 0)), band),
            rect(2, 24, w - 4, 5, P.shade(band)),
            path(rrect(2, 2, w - 4, h - 4, (30, 30, 30, 30)), None, P.INK, 4)]


def rating_picture():
    """Five stars on a smiling arc: rate the game. 300 x 40, low in the panel's body."""
    items = [path("M40,30 C110,44 190,44 260,30", None, P.INK, 6, opacity=0.25)]
    for k in range(5):
        lift = [5, 2, 0, 2, 5][k]
        items += star(30 + 60 * k, 18 + lift, 15, True)
    items += [sparkle(292, 10, 5), sparkle(8, 14, 3.5)]
    return items


# ---------------------------------------------------------------- level-over panel

def divider():
    return [rect(2, 1, 556, 6, P.mix(HEADER, P.INK, 0.3), rx=3, opacity=0.45)]


# narrower than the offer's 172 px press area, so a three-digit total beside it stays clear
PLATE_W = 152


def video_plate(w=PLATE_W, h=66, ox=0, oy=0):
    return [rect(ox + 3, oy + 5, w - 4, h - 4, P.INK, rx=20, opacity=0.25),
            rect(ox + 1, oy + 1, w - 4, h - 4, PLATE, rx=20),
            rect(ox + 14, oy + 6, w - 32, 5, P.WHITE, rx=2.5, opacity=0.6),
            rect(ox + 1, oy + 1, w - 4, h - 4, None, rx=20, stroke=P.INK, width=3)]


def glowing_plate(k):
    """The plate in a pulsing gold glow, frame k of 7 (PLATE_W + 24 x 90; the plate sits in the middle)."""
    t = [0.15, 0.35, 0.6, 0.85, 0.6, 0.35, 0.15][k]
    grow = 1 + 4 * t
    items = [rect(12 - grow, 12 - grow, PLATE_W + 2 * grow - 4, 66 + 2 * grow - 4, GLOW, rx=20 + grow,
                  opacity=0.25 + 0.45 * t),
             rect(12 - grow / 2, 12 - grow / 2, PLATE_W + grow - 4, 66 + grow - 4, None, rx=20 + grow / 2,
                  stroke=P.WHITE, width=2, opacity=0.3 + 0.5 * t)]
    items += video_plate(ox=11, oy=11)
    items += [sparkle(24 + (PLATE_W - 24) * (k % 2), 14 + 60 * ((k // 2) % 2), 4 + 3 * t)]
    return items


def over_button(base, pressed, w=422, h=108):
    colour = P.shade(base) if pressed else base
    dy = 3 if pressed else 0
    items = [rect(5, 9, w - 10, h - 12, P.INK, rx=28, opacity=0.3)]
    items += [group(sticker(3, 3, w - 10, h - 12, colour, 28, 3.5), f"translate(0 {dy})")]
    return items


def build():
    strips = [Strip("spr_delay", 128, 72).add(cover()),
              Strip("spr_swipeIcon", 180, 120).add(swipe_hint())]

    icons = {
        "spr_in0": pause_bars(42, 42, 34),
        "spr_in1": skip_arrows(40, 42, 1.05),
        "spr_in2": circle_arrow(42, 43, 19, 7),
    }
    for name, icon in icons.items():
        s = Strip(name, 84, 84)
        for t in range(len(P.STYLES)):
            s.add(top_button(t, icon))
        strips.append(s)
    plate = Strip("spr_in3", 336, 84)
    for t in range(len(P.STYLES)):
        plate.add(shop_plate(t))
    strips.append(plate)
    indicator = Strip("spr_in4", 96, 34)
    for lit in (3, 2, 1):
        indicator.add(star_row(lit, 3, 96, 34, 14))
    strips.append(indicator)

    def pair(name, base, icon, size=130):
        return Strip(name, size, size).add(pause_button(base, icon, False, size)).add(pause_button(base, icon, True, size))

    strips += [pair("spr_pause0", HEADER, grid_icon(65, 65)),
               pair("spr_pause2", P.LINK[0], globe(65, 65, 34)),
               pair("spr_pause3", P.STEEL_DARK, gear(65, 65, 24)),
               pair("spr_pause4", RED, cross(50, 50, 14), 100),
               pair("spr_pause5", SHOP, [bag(65, 67, 0.72, P.WHITE)])]
    for name, base, icon in (("spr_pause1", P.LINK[1], speaker(68, 65)), ("spr_pause6", P.LINK[6], note(65, 65))):
        s = Strip(name, 130, 130)
        for frame in toggle_frames(base, icon):
            s.add(frame)
        strips.append(s)

    strips += [Strip("spr_skip0", 64, 50).add(skip_arrows(32, 25, 1.2)),
               Strip("spr_skip1", 360, 102).add(wide_button(360, 102, SHOP)),
               Strip("spr_skip2", 900, 520).add(skip_panel()),
               Strip("spr_skip8", 900, 520).add(panel_shadow())]
    for t in range(len(P.STYLES)):
        strips.append(Strip(f"spr_skipBut{t}", 360, 102).add(wide_button(360, 102, style_colour(t))))
    strips.append(Strip("spr_rev0", 300, 40).add(rating_picture()))

    stars = Strip("spr_comp7", 184, 60)
    for lit in (1, 2, 3):
        stars.add(star_row(lit, 3, 184, 60, 26))
    strips += [stars,
               Strip("spr_comp1", 560, 8).add(divider()),
               Strip("spr_comp2", PLATE_W, 66).add(video_plate()),
               Strip("spr_comp3", 48, 36).add(video_symbol(24, 18)),
               Strip("spr_comp10", 422, 108).add(over_button(PLAY, False)),
               Strip("spr_comp12", 422, 108).add(over_button(PLAY, True)),
               Strip("spr_comp11", 422, 108).add(over_button(REPLAY, False)),
               Strip("spr_comp13", 422, 108).add(over_button(REPLAY, True)),
               Strip("spr_comp14", 80, 80).add(circle_arrow(40, 41, 22, 9)),
               Strip("spr_comp15", 96, 80).add(right_arrow(48, 40, 1.5))]
    glow = Strip("spr_comp16", PLATE_W + 24, 90)
    for k in range(7):
        glow.add(glowing_plate(k))
    strips.append(glow)
    return strips
