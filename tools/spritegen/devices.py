"""Sprites of the board devices: switches, laser heads, regular and moving doors, the exit,
one-way arrows and holes, with the colour variants of link numbers and hole pairs."""

import math

import palette as P
from svg import Strip, arc_path, circle, ellipse, line, path, polar, polygon, polyline, rect

SWITCH_FRAMES = 10   # 0 released .. 9 pressed


def plate(screws):
    items = [rect(3.5, 3.5, 29, 29, P.PLATE, rx=6),
             rect(3.5, 3.5, 29, 3, P.light(P.PLATE), rx=1.5),
             rect(3.5, 3.5, 29, 29, None, rx=6, stroke=P.INK, width=P.OUTLINE)]
    if screws:
        for x, y in ((8, 8), (28, 8), (8, 28), (28, 28)):
            items += [circle(x, y, 1.5, P.STEEL_DARK, P.INK, P.HAIR)]
    return items


def button(kind, colour, press, frame_colour=None):
    """kind 'round' (one-shot) or 'square' (held); press 0 raised .. 1 flush."""
    lift = 3.0 * (1 - press)
    top = P.mix(colour, P.INK, 0.22 * press)
    items = []
    if kind == "round":
        items += [circle(18, 19.5, 9.5, P.INK, opacity=0.35),
                  circle(18, 19.5, 9, P.shade(colour), P.INK, P.DETAIL),
                  circle(18, 19.5 - lift, 9, top, P.INK, P.DETAIL),
                  ellipse(15, 16 - lift, 3, 2, P.light(colour), opacity=0.9 - 0.5 * press)]
    else:
        items += [rect(9, 10.5, 18, 18, P.INK, rx=3.5, opacity=0.35),
                  rect(9.5, 10.5, 17, 17, P.shade(colour), rx=3, stroke=P.INK, width=P.DETAIL),
                  rect(9.5, 10.5 - lift, 17, 17, top, rx=3, stroke=P.INK, width=P.DETAIL),
                  rect(12, 13 - lift, 12, 2.5, P.light(colour), rx=1.2, opacity=0.9 - 0.5 * press),
                  line(13.5, 22.5 - lift, 22.5, 22.5 - lift, P.shade(colour), 2)]
    return items


def switch_frames(kind, colour):
    s = []
    for f in range(SWITCH_FRAMES):
        press = f / (SWITCH_FRAMES - 1)
        s.append(plate(kind == "square") + button(kind, colour, press))
    return s


def star(cx, cy, r_out, r_in, n=5):
    return [polar(cx, cy, r_out if i % 2 == 0 else r_in, -90 + 180 * i / n) for i in range(2 * n)]


def exit_switch(pressed):
    items = [rect(3.5, 3.5, 29, 29, P.GOLD, rx=6),
             rect(7, 7, 22, 22, P.PLATE, rx=4),
             rect(3.5, 3.5, 29, 3, P.light(P.GOLD), rx=1.5),
             rect(3.5, 3.5, 29, 29, None, rx=6, stroke=P.INK, width=P.OUTLINE),
             rect(7, 7, 22, 22, None, rx=4, stroke=P.INK, width=P.DETAIL)]
    press = 1.0 if pressed else 0.0
    colour = P.EXIT_GREEN if pressed else P.mix(P.EXIT_GREEN, P.STEEL, 0.55)
    items += button("round", colour, press)
    lift = 3.0 * (1 - press)
    items.append(polygon(star(18, 19.5 - lift, 5.5, 2.4), P.WHITE, P.INK, P.HAIR))
    return items


def laser_head(colour, on):
    """Drawn firing up; the lens meets the top edge, where the beam's start cell begins."""
    items = [rect(5, 15, 26, 18, P.STEEL, rx=5),
             rect(5, 21, 26, 6, colour),
             rect(5, 15, 26, 3, P.light(P.STEEL), rx=1.5),
             rect(5, 29, 26, 4, P.INK, rx=2, opacity=0.3),
             rect(5, 15, 26, 18, None, rx=5, stroke=P.INK, width=P.OUTLINE),
             line(5, 21, 31, 21, P.INK, P.HAIR), line(5, 27, 31, 27, P.INK, P.HAIR),
             rect(12, 3, 12, 14, P.STEEL_DARK, rx=2, stroke=P.INK, width=P.OUTLINE),
             rect(14, 5, 2.5, 10, P.light(P.STEEL_DARK), rx=1)]
    if on:
        items += [ellipse(18, 3, 8, 4.5, P.BEAM, opacity=0.45),
                  ellipse(18, 3.5, 5, 2.6, P.BEAM, P.INK, P.DETAIL),
                  ellipse(18, 3.2, 2.4, 1.2, P.BEAM_CORE)]
    else:
        items += [ellipse(18, 3.5, 5, 2.6, "#3a3346", P.INK, P.DETAIL)]
    return items


def regular_door(colour, is_open):
    if is_open:
        return [rect(3, 3, 30, 30, None, rx=4, stroke=colour, width=2.5, opacity=0.9),
                rect(3, 3, 3.5, 30, colour, rx=1.5, stroke=P.INK, width=P.HAIR),
                rect(29.5, 3, 3.5, 30, colour, rx=1.5, stroke=P.INK, width=P.HAIR)]
    return [rect(2.5, 2.5, 31, 31, colour, rx=4),
            rect(7.5, 7.5, 21, 21, P.shade(colour), rx=2),
            line(13, 8, 13, 28, P.INK, P.DETAIL), line(18, 8, 18, 28, P.INK, P.DETAIL),
            line(23, 8, 23, 28, P.INK, P.DETAIL),
            rect(2.5, 2.5, 31, 3, P.light(colour), rx=1.5),
            rect(7.5, 7.5, 21, 21, None, rx=2, stroke=P.INK, width=P.DETAIL),
            rect(2.5, 2.5, 31, 31, None, rx=4, stroke=P.INK, width=P.OUTLINE)]


DOOR_MOVE = "#f2b631"


def door_move(frame):
    """frame 0 closed .. 9 open: the two halves slide apart into the side posts."""
    gap = 14.5 * frame / 9
    items = [line(1.5, 2, 34.5, 2, P.INK, P.DETAIL), line(1.5, 34, 34.5, 34, P.INK, P.DETAIL)]
    w = 16 - gap
    for side in (-1, 1):
        x = 2 if side < 0 else 18 + gap
        if w > 0.3:
            items += [rect(x, 3, w, 30, DOOR_MOVE),
                      rect(x, 3, w, 3, P.light(DOOR_MOVE))]
            for y in (11, 19, 27):
                x0, x1 = x + 1.5, x + w - 1.5
                if x1 - x0 > 1:
                    items.append(line(x0, y, x1, y, P.shade(DOOR_MOVE), 2.5))
            items.append(rect(x, 3, w, 30, None, stroke=P.INK, width=P.DETAIL))
    items += [rect(0.5, 2, 2.5, 32, P.STEEL_DARK, rx=1, stroke=P.INK, width=P.HAIR),
              rect(33, 2, 2.5, 32, P.STEEL_DARK, rx=1, stroke=P.INK, width=P.HAIR)]
    return items


EXIT_FRAMES = 12


def exit_door(frame):
    """frame 0 closed .. 11 open: an iris hatch that opens onto a glowing pit."""
    p = frame / (EXIT_FRAMES - 1)
    items = [ellipse(18, 32.5, 13, 2.4, P.SHADOW, opacity=P.SHADOW_OPACITY),
             circle(18, 18, 15.5, P.GOLD),
             path(arc_path(18, 18, 14, 20, 160), None, P.shade(P.GOLD), 2.5),
             path(arc_path(18, 18, 14, 200, 290), None, P.light(P.GOLD), 2),
             circle(18, 18, 15.5, None, P.INK, P.OUTLINE),
             circle(18, 18, 11.5, P.STEEL, P.INK, P.DETAIL)]
    turn = 70 * p
    for k in range(6):
        a = 60 * k + turn
        x0, y0 = polar(18, 18, 11.5, a)
        cx, cy = polar(18, 18, 7, a + 35)
        items.append(path(f"M{x0:.1f},{y0:.1f} Q{cx:.1f},{cy:.1f} 18,18", None, P.INK, P.HAIR))
    r = 11.5 * p
    if r > 0.2:
        items += [circle(18, 18, r, P.PIT),
                  circle(18, 18, max(0.1, r - 1.5), None, P.EXIT_GREEN, 1.8, opacity=0.9)]
        if p > 0.6:
            items += [circle(18, 18, r * 0.55, P.EXIT_GREEN, opacity=0.25 * p),
                      circle(18, 18, r * 0.25, P.EXIT_GREEN, opacity=0.5 * p)]
    items.append(circle(18, 18, 11.5, None, P.INK, P.DETAIL))
    return items


ONEWAY_FRAMES = 8


def one_way(frame):
    """Points up: the only direction in which the cell may be entered. The lit chevron climbs."""
    items = [rect(3.5, 3.5, 29, 29, P.ARROW_TILE, rx=6),
             rect(3.5, 3.5, 29, 3, P.light(P.ARROW_TILE), rx=1.5),
             rect(3.5, 29.5, 29, 3, P.INK, rx=1.5, opacity=0.25),
             rect(3.5, 3.5, 29, 29, None, rx=6, stroke=P.INK, width=P.OUTLINE)]
    for k, y in enumerate((26, 18.5, 11)):
        phase = frame / ONEWAY_FRAMES - k / 3
        glow = 0.5 + 0.5 * math.cos(2 * math.pi * phase)
        op = 0.45 + 0.55 * glow
        pts = [(10.5, y + 5), (18, y - 2), (25.5, y + 5)]
        items += [polyline(pts, P.INK, 5.5, opacity=0.35), polyline(pts, P.WHITE, 3.2, opacity=op)]
    return items


def portal(colour):
    items = [circle(18, 18, 15, colour),
             path(arc_path(18, 18, 13.5, 200, 290), None, P.light(colour), 2),
             circle(18, 18, 15, None, P.INK, P.OUTLINE),
             circle(18, 18, 10.8, P.PIT, P.INK, P.DETAIL)]
    for k in range(3):
        a = 120 * k
        items.append(path(arc_path(18, 18, 7.2, a, a + 95), None, colour, 1.8, opacity=0.8))
        items.append(path(arc_path(18, 18, 3.8, a + 60, a + 140), None, colour, 1.5, opacity=0.6))
    items.append(circle(18, 18, 1.4, colour, opacity=0.8))
    return items


def build():
    strips = []
    for base, kind in (("spr_switch", "round"), ("spr_switch2", "square")):
        s = Strip(base)
        for fr in switch_frames(kind, P.LINK_NONE):
            s.add(fr)
        strips.append(s)
        for n, colour in enumerate(P.LINK):
            s = Strip(f"{base}_{n}")
            for fr in switch_frames(kind, colour):
                s.add(fr)
            strips.append(s)
    strips.append(Strip("spr_switch3").add(exit_switch(False)).add(exit_switch(True)))
    for suffix, colour in [("", P.STEEL_DARK)] + [(str(n), c) for n, c in enumerate(P.LINK)]:
        strips.append(Strip(f"spr_laserHead{suffix}").add(laser_head(colour, False)).add(laser_head(colour, True)))
        strips.append(Strip(f"spr_regularDoor{suffix}").add(regular_door(colour if suffix else P.STEEL, False))
                      .add(regular_door(colour if suffix else P.STEEL, True)))
    s = Strip("spr_doorMove")
    for f in range(10):
        s.add(door_move(f))
    strips.append(s)
    s = Strip("spr_exit")
    for f in range(EXIT_FRAMES):
        s.add(exit_door(f))
    strips.append(s)
    s = Strip("spr_oneWay")
    for f in range(ONEWAY_FRAMES):
        s.add(one_way(f))
    strips.append(s)
    strips.append(Strip("spr_portal").add(portal(P.PORTAL_NONE)))
    for k, colour in enumerate(P.PORTAL):
        strips.append(Strip(f"spr_portal{k}").add(portal(colour)))
    return strips
