"""Sprites of the cells that the board pass draws: food, eggs, blocks, the reverser, saw
blades, laser beams and their burn marks."""

import math

import palette as P
from svg import Strip, arc_path, circle, ellipse, group, line, num, path, polar, polygon, polyline, rect, rotated


def shadow(cx=18, cy=31, rx=9, ry=2.6):
    return ellipse(cx, cy, rx, ry, P.SHADOW, opacity=P.SHADOW_OPACITY)


def apple(frame):
    ph = 2 * math.pi * frame / 12
    dy = -1.5 * math.sin(ph)
    body = ("M18,13 C22,10 28.5,12 28.5,19.5 C28.5,26 23.5,30 18,30 "
            "C12.5,30 7.5,26 7.5,19.5 C7.5,12 14,10 18,13 Z")
    leaf_turn = 12 * math.sin(ph)
    items = [shadow(18, 31.5, 8.5 + 0.5 * math.sin(ph), 2.4)]
    fruit = [path(body, P.APPLE),
             path("M26.8,21 C26,26 22.5,28.6 18,28.6 C21.8,27 24.6,24.6 26.8,21 Z", P.shade(P.APPLE)),
             ellipse(13.2, 17.5, 2.0, 3.2, P.light(P.APPLE), extra='transform="rotate(20 13.2 17.5)"'),
             path(body, None, P.INK, P.OUTLINE),
             path("M18,13 C18.2,11 18.8,9.6 20,8.2", None, P.STEM, 2.2),
             group([path("M19.6,9.6 C21.5,6 25,5.6 26.5,6.6 C25.6,9.6 22.6,11 19.6,9.6 Z", P.LEAF,
                         P.INK, P.DETAIL)],
                   f"rotate({num(leaf_turn)} 19.6 9.6)")]
    items.append(group(fruit, f"translate(0 {num(dy)})"))
    return items


FOOD_EGG_D = ("M18,5.5 C24,5.5 28.2,14.5 28.2,20.5 C28.2,26.6 23.6,30.5 18,30.5 "
              "C12.4,30.5 7.8,26.6 7.8,20.5 C7.8,14.5 12,5.5 18,5.5 Z")


def food_egg(frame):
    tilt = 9 * math.sin(2 * math.pi * frame / 12)
    speckles = [(14, 14, 1.3), (21.5, 12.5, 1.0), (23.5, 19.5, 1.5), (12, 22, 1.1), (18, 25.5, 1.4),
                (17.5, 18.5, 0.9)]
    egg = [path(FOOD_EGG_D, P.FOOD_EGG),
           path("M27,22.5 C26,27 22.5,29.2 18,29.2 C22.5,27.5 25.6,25.5 27,22.5 Z", P.shade(P.FOOD_EGG)),
           ellipse(13.8, 13, 1.8, 3.4, P.WHITE, extra='transform="rotate(25 13.8 13)"')]
    egg += [circle(x, y, r, P.FOOD_SPECKLE) for x, y, r in speckles]
    egg.append(path(FOOD_EGG_D, None, P.INK, P.OUTLINE))
    return [shadow(18, 31.5, 9, 2.4), group(egg, f"rotate({num(tilt)} 18 30)")]


GOLD_EGG_D = ("M18,7 C23,7 26.5,14.5 26.5,19.8 C26.5,25 22.8,28.5 18,28.5 "
              "C13.2,28.5 9.5,25 9.5,19.8 C9.5,14.5 13,7 18,7 Z")


def sparkle(cx, cy, r, colour=P.WHITE, opacity=None):
    k = r * 0.28
    pts = [(cx, cy - r), (cx + k, cy - k), (cx + r, cy), (cx + k, cy + k),
           (cx, cy + r), (cx - k, cy + k), (cx - r, cy), (cx - k, cy - k)]
    return polygon(pts, colour, opacity=opacity)


def collectible(frame):
    ph = 2 * math.pi * frame / 8
    halo = 13.5 + 1.2 * math.sin(ph)
    items = [circle(18, 18.5, halo, P.EGG_GOLD, opacity=0.22 + 0.08 * math.sin(ph)),
             shadow(18, 29.5, 7.5, 2.0),
             path(GOLD_EGG_D, P.EGG_GOLD),
             path("M25.5,21.5 C24.6,25.5 21.6,27.4 18,27.4 C21.8,25.8 24.3,24 25.5,21.5 Z", P.shade(P.EGG_GOLD)),
             ellipse(14.3, 14.3, 1.8, 3.4, P.light(P.EGG_GOLD), extra='transform="rotate(25 14.3 14.3)"'),
             path(GOLD_EGG_D, None, P.INK, P.OUTLINE)]
    # one sparkle travels around the egg, a second blinks opposite it
    sx, sy = polar(18, 18, 12.5, -90 + 45 * frame)
    items.append(sparkle(sx, sy, 3.2))
    if frame % 2 == 0:
        items.append(sparkle(36 - sx, 36 - sy, 1.8, opacity=0.8))
    return items


def block():
    return [shadow(18, 33, 14, 2),
            rect(3, 3, 30, 30, P.WOOD, rx=3),
            rect(8, 8, 20, 20, P.shade(P.WOOD)),
            polygon([(8, 24), (24, 8), (28, 8), (28, 12), (12, 28), (8, 28)], P.WOOD, P.INK, P.DETAIL),
            rect(3, 3, 30, 3, P.light(P.WOOD), rx=1.5),
            rect(8, 8, 20, 20, None, stroke=P.INK, width=P.DETAIL),
            rect(3, 3, 30, 30, None, rx=3, stroke=P.INK, width=P.OUTLINE),
            circle(5.8, 5.8, 1, P.INK), circle(30.2, 5.8, 1, P.INK),
            circle(5.8, 30.2, 1, P.INK), circle(30.2, 30.2, 1, P.INK)]


CRACKS = [
    [(12, 3.5), (14.5, 10), (12.5, 14), (15, 19)],
    [(32.5, 16), (26, 18.5), (23.5, 24), (19, 25.5)],
    [(4, 22), (9.5, 24.5), (11, 30), (9.5, 32.5)],
    [(25, 3.5), (23, 8.5), (26.5, 12.5), (24.5, 16)],
]


def break_block(frame):
    """frame + 1 is the number of hits the block still takes; fewer hits, more cracks."""
    dark_mortar = P.shade(P.BRICK)
    items = [shadow(18, 33, 14, 2), rect(3, 3, 30, 30, P.BRICK, rx=3),
             rect(3, 3, 30, 3, P.light(P.BRICK), rx=1.5)]
    for y in (12.5, 22.5):
        items.append(line(3.5, y, 32.5, y, dark_mortar, P.DETAIL))
    for x, y0, y1 in ((18, 3.5, 12.5), (11, 12.5, 22.5), (25, 12.5, 22.5), (18, 22.5, 32.5)):
        items.append(line(x, y0, x, y1, dark_mortar, P.DETAIL))
    for crack in CRACKS[:4 - frame]:
        items.append(polyline(crack, P.INK, P.DETAIL))
    items.append(rect(3, 3, 30, 30, None, rx=3, stroke=P.INK, width=P.OUTLINE))
    # pips: the hits left
    n = frame + 1
    for i in range(n):
        x = 18 + (i - (n - 1) / 2) * 5
        items.append(circle(x, 17.5, 1.7, P.WHITE, P.INK, P.HAIR))
    return items


def reverser(frame):
    turn = 15 * frame   # arrows keep a half-turn symmetry: twelve frames make half a turn
    items = [shadow(18, 32, 12, 2.2), circle(18, 18, 14, P.REVERSER),
             path(arc_path(18, 18, 11.5, 100, 260), None, P.shade(P.REVERSER), 3.5),
             circle(13.5, 12.5, 2.5, P.light(P.REVERSER), opacity=0.8),
             circle(18, 18, 14, None, P.INK, P.OUTLINE)]
    arrows = []
    for k in (0, 180):
        a0, a1 = k + 20, k + 140
        arrows.append(path(arc_path(18, 18, 8, a0, a1), None, P.WHITE, 3.2))
        tip = polar(18, 18, 8, a1 + 18)
        b1 = polar(18, 18, 4.6, a1 - 6)
        b2 = polar(18, 18, 11.4, a1 - 6)
        arrows.append(polygon([tip, b1, b2], P.WHITE))
    items.append(rotated(arrows, turn))
    return items


def blade(bloody):
    teeth = 9
    pts = []
    for i in range(teeth):
        a = 360 * i / teeth
        pts += [polar(18, 18, 11.5, a), polar(18, 18, 17, a + 30), polar(18, 18, 13.5, a + 40)]
    metal = "#c3ccd4"
    items = [polygon(pts, metal, P.INK, P.OUTLINE),
             circle(18, 18, 9.5, P.STEEL, P.INK, P.DETAIL),
             path(arc_path(18, 18, 7.5, 200, 290), None, P.light(P.STEEL), 2),
             circle(18, 18, 3.2, P.STEEL_DARK, P.INK, P.DETAIL),
             circle(22.5, 18, 1.3, P.INK), circle(14.2, 21, 1.0, P.INK)]
    if bloody:
        for i in (0, 3, 4, 7):
            a = 360 * i / teeth
            items.append(polygon([polar(18, 18, 12.3, a + 4), polar(18, 18, 16, a + 30),
                                  polar(18, 18, 13.4, a + 38)], P.BLOOD))
        items += [ellipse(13, 14, 3, 2, P.BLOOD, extra='transform="rotate(-30 13 14)"'),
                  circle(22, 23.5, 1.8, P.BLOOD), circle(24.5, 12.5, 1.2, P.BLOOD)]
    return items


def beam(frame, end):
    """A vertical beam cell; end 'start' has the flare at the top edge (its head is above),
    'end' at the bottom edge. Dashes run from top to bottom, 12 px apart, seamless across cells."""
    ph = 2 * math.pi * frame / 8
    glow = 6.5 + 0.8 * math.sin(ph)
    items = [rect(18 - glow, 0, 2 * glow, 36, P.BEAM, opacity=0.28),
             rect(14.5, 0, 7, 36, P.BEAM, opacity=0.9),
             rect(16.5, 0, 3, 36, P.BEAM_CORE)]
    off = 12 * frame / 8
    y = off - 12
    while y < 36:
        y0, y1 = max(0.0, y), min(36.0, y + 4)
        if y1 > y0:
            items.append(rect(15.5, y0, 5, y1 - y0, P.WHITE, opacity=0.85))
        y += 12
    if end in ("start", "end"):
        fy = 0 if end == "start" else 36
        items += [ellipse(18, fy, 10 + 0.8 * math.sin(ph), 5.5, P.BEAM, opacity=0.45),
                  ellipse(18, fy, 5.5, 3.2, P.BEAM_CORE)]
    return items


def burn(end):
    items = [rect(12.5, 0, 11, 36, P.INK, opacity=0.1), rect(15.5, 0, 5, 36, P.INK, opacity=0.14)]
    spots = [(15, 7, 1.6), (21, 15, 1.2), (14.5, 24, 1.3), (20.5, 31, 1.5)]
    items += [circle(x, y, r, P.INK, opacity=0.16) for x, y, r in spots]
    if end in ("start", "end"):
        fy = 1.5 if end == "start" else 34.5
        items.append(ellipse(18, fy, 8.5, 3.5, P.INK, opacity=0.16))
    return items


def build():
    strips = []
    s = Strip("spr_apple")
    for f in range(12):
        s.add(apple(f))
    strips.append(s)
    s = Strip("spr_egg")
    for f in range(12):
        s.add(food_egg(f))
    strips.append(s)
    s = Strip("spr_collectible")
    for f in range(8):
        s.add(collectible(f))
    strips.append(s)
    strips.append(Strip("spr_block").add(block()))
    s = Strip("spr_breakBlock")
    for f in range(5):
        s.add(break_block(f))
    strips.append(s)
    s = Strip("spr_reverse")
    for f in range(12):
        s.add(reverser(f))
    strips.append(s)
    strips.append(Strip("spr_blade").add(blade(False)))
    strips.append(Strip("spr_blade2").add(blade(True)))
    for name, end in (("spr_laserStart", "start"), ("spr_laser", "middle"), ("spr_laserEnd", "end")):
        s = Strip(name)
        for f in range(8):
            s.add(beam(f, end))
        strips.append(s)
    for name, end in (("spr_laserBurnStart", "start"), ("spr_laserBurnMiddle", "middle"),
                      ("spr_laserBurnEnd", "end")):
        strips.append(Strip(name).add(burn(end)))
    return strips
