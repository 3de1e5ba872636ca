"""The level editor's own sprites: its floor, a light checker whose cells keep a faint edge so
that the designer sees where each cell ends."""

import palette as P
from svg import Strip, rect

# light, middle and dark tiles (frame = row parity + column parity)
EDITOR_FLOOR = ["#f2f1ec", "#e7e5de", "#dcd9d0"]


def build():
    floor = Strip("spr_bgLight")
    for tone in EDITOR_FLOOR:
        floor.add([rect(0, 0, 36, 36, tone),
                   rect(0.5, 0.5, 35, 35, "none", stroke=P.INK, width=1, opacity=0.12)])
    return [floor]
