"""Effect sprites: the blood splat (played once, then lies still) and the brick break."""

import palette as P
from svg import Strip, circle, ellipse, group, num, polar, polygon, rect

BLOOD_FRAMES = 6
BREAK_FRAMES = 10

# radius factors of the splat's outline, fixed so the output never changes
SPLAT = [1.0, 0.78, 0.95, 0.7, 1.05, 0.82, 0.92, 0.66, 1.0, 0.8, 0.9, 0.72]
DROPS = [(-30, 14.5, 1.9), (40, 13, 1.4), (110, 15, 2.1), (165, 12.5, 1.3), (220, 14, 1.7), (300, 15.5, 1.5)]


def blood(frame):
    grow = [0.35, 0.6, 0.8, 0.92, 1.0, 1.0][frame]
    r = 9.5 * grow
    pts = [polar(18, 18, r * k, 360 * i / len(SPLAT)) for i, k in enumerate(SPLAT)]
    items = [polygon(pts, P.BLOOD)]
    for i, (a, dist, dr) in enumerate(DROPS):
        if frame >= 1 + i % 3:
            x, y = polar(18, 18, dist * (0.75 + 0.25 * grow), a)
            items.append(circle(x, y, dr, P.BLOOD))
    items.append(ellipse(15.5, 15.5, 2.6 * grow, 1.6 * grow, P.light(P.BLOOD), opacity=0.7))
    return items


SHARDS = [(-60, 1.0, 25), (-10, 0.8, -40), (40, 1.1, 60), (100, 0.9, -30), (150, 1.0, 45),
          (200, 0.85, -55), (250, 1.05, 30), (310, 0.95, -20)]


def brick_break(frame):
    p = (frame + 1) / BREAK_FRAMES
    items = []
    # dust puffs grow and fade
    for i, a in enumerate((20, 140, 260)):
        x, y = polar(27, 27, 6 + 10 * p, a)
        items.append(circle(x, y, 3 + 6 * p, P.light(P.BRICK), opacity=max(0.0, 0.45 * (1 - p))))
    fade = 1.0 if p < 0.6 else max(0.0, 1 - (p - 0.6) / 0.4)
    for a, speed, spin in SHARDS:
        dist = 3 + 19 * speed * p
        x, y = polar(27, 27, dist, a)
        y += 10 * p * p          # they fall a little
        w, h = 7 * (1 - 0.3 * p), 4.5 * (1 - 0.3 * p)
        shard = [rect(-w / 2, -h / 2, w, h, P.BRICK, rx=0.8, stroke=P.INK, width=1.2),
                 rect(-w / 2, -h / 2, w, 1.2, P.light(P.BRICK))]
        items.append(group(shard, f"translate({num(x)} {num(y)}) rotate({num(spin * p * 3)})", fade))
    return items


def build():
    b = Strip("spr_blood")
    for f in range(BLOOD_FRAMES):
        b.add(blood(f))
    k = Strip("spr_brickBreak", 54, 54)
    for f in range(BREAK_FRAMES):
        k.add(brick_break(f))
    return [b, k]
