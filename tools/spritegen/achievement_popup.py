"""The achievement pop-up (panel, reward box, their shadows, the medal and the egg icon) and
the flying egg of every egg payout."""

import palette as P
from cells import GOLD_EGG_D, sparkle
from svg import Strip, circle, group, num, path, polar, polygon, rect

PANEL_W, PANEL_H = 576, 116     # spans the medal, the heading and two lines of the name
BOX_W, BOX_H = 136, 116         # the reward: egg icon and a number of up to three digits
PANEL = P.mix(P.INK, P.REVERSER, 0.38)
BOX = P.dark(P.GOLD)
RADIUS = 18


def panel(w, h, base):
    """A rounded panel with a highlight band along its top and a shade band along its foot."""
    return [rect(1.5, 1.5, w - 3, h - 3, base, rx=RADIUS),
            rect(8, 6, w - 16, 7, P.light(base), rx=3.5, opacity=0.55),
            rect(8, h - 12, w - 16, 5, P.shade(base), rx=2.5),
            rect(1.5, 1.5, w - 3, h - 3, None, rx=RADIUS, stroke=P.INK, width=3)]


def panel_shadow(w, h):
    return [rect(1.5, 1.5, w - 3, h - 3, P.INK, rx=RADIUS, opacity=0.35)]


def egg(cx, cy, scale):
    """The currency egg of the board, scaled about its own centre."""
    items = [path(GOLD_EGG_D, P.EGG_GOLD),
             path("M25.5,21.5 C24.6,25.5 21.6,27.4 18,27.4 C21.8,25.8 24.3,24 25.5,21.5 Z", P.shade(P.EGG_GOLD)),
             '<ellipse cx="14.3" cy="14.3" rx="1.8" ry="3.4" fill="%s" transform="rotate(25 14.3 14.3)"/>'
             % P.light(P.EGG_GOLD),
             path(GOLD_EGG_D, None, P.INK, P.OUTLINE)]
    return group(items, f"translate({num(cx)} {num(cy)}) scale({num(scale)}) translate(-18 -17.8)")


def medal():
    """A gold medal with a star on a two-tailed ribbon, 80 x 80."""
    ribbon_l = [(24, 2), (38, 2), (44, 34), (32, 40)]
    ribbon_r = [(56, 2), (42, 2), (36, 34), (48, 40)]
    items = [polygon(ribbon_l, P.LINK[0], P.INK, P.DETAIL),
             polygon(ribbon_r, P.LINK[7], P.INK, P.DETAIL),
             circle(40, 48, 27, P.GOLD),
             circle(40, 48, 20, P.shade(P.GOLD)),
             circle(40, 48, 27, None, P.INK, 3)]
    star = [polar(40, 49, 15 if k % 2 == 0 else 6.5, -90 + 36 * k) for k in range(10)]
    items.append(polygon(star, P.light(P.GOLD), P.INK, P.DETAIL))
    items.append(path("M20,36 A24,24 0 0 1 34,24", None, P.WHITE, 3, opacity=0.5))
    items.append(sparkle(63, 26, 5))
    return items


def build():
    return [
        Strip("spr_achGet", PANEL_W, PANEL_H).add(panel(PANEL_W, PANEL_H, PANEL)),
        Strip("spr_achGet3", PANEL_W, PANEL_H).add(panel_shadow(PANEL_W, PANEL_H)),
        Strip("spr_achGet2", BOX_W, BOX_H).add(panel(BOX_W, BOX_H, BOX)),
        Strip("spr_achGet4", BOX_W, BOX_H).add(panel_shadow(BOX_W, BOX_H)),
        Strip("spr_achSymbol", 80, 80).add(medal()),
        Strip("spr_achGet5", 36, 36).add([egg(18, 18, 1.3)]),
        Strip("spr_comp6", 32, 32).add([egg(16, 16, 1.15)]),
    ]
