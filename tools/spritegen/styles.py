"""The six board styles (wall, corner piece, level-screen background and top-bar swatches) and
the two checker floors (warm for even styles, cool for odd ones)."""

import palette as P
from svg import Strip, path, rect

ROUND = 10   # radius of every rounded wall corner and of the floor's rounded inner corners


def rounded_cell(colour, corners):
    """A full cell with the given corners rounded: corners is a set of 'tl', 'tr', 'br', 'bl'."""
    r = ROUND
    d = []
    d.append(f"M{r if 'tl' in corners else 0},0")
    if "tr" in corners:
        d.append(f"L{36 - r},0 A{r},{r} 0 0 1 36,{r}")
    else:
        d.append("L36,0")
    if "br" in corners:
        d.append(f"L36,{36 - r} A{r},{r} 0 0 1 {36 - r},36")
    else:
        d.append("L36,36")
    if "bl" in corners:
        d.append(f"L{r},36 A{r},{r} 0 0 1 0,{36 - r}")
    else:
        d.append("L0,36")
    if "tl" in corners:
        d.append(f"L0,{r} A{r},{r} 0 0 1 {r},0")
    d.append("Z")
    return path(" ".join(d), colour)


def notch(colour, corner):
    """The wall colour filling one corner of a floor cell outside a quarter circle."""
    r = ROUND
    shapes = {
        "tl": f"M0,0 L{r},0 A{r},{r} 0 0 0 0,{r} Z",
        "tr": f"M36,0 L36,{r} A{r},{r} 0 0 0 {36 - r},0 Z",
        "br": f"M36,36 L{36 - r},36 A{r},{r} 0 0 0 36,{36 - r} Z",
        "bl": f"M0,36 L0,{36 - r} A{r},{r} 0 0 0 {r},36 Z",
    }
    return path(shapes[corner], colour)


# frames 0..4 as drawn unturned; the board turns them for the other families
WALL_FRAMES = [set(), {"tl"}, {"tl", "tr"}, {"tl", "tr", "br"}, {"tl", "tr", "br", "bl"}]
CORNER_FRAMES = [["tl"], ["tl", "tr"], ["tl", "tr", "br"], ["tl", "tr", "br", "bl"], ["tl", "br"]]


def top_bar(colour):
    bar = P.dark(colour)
    return [rect(0, 0, 128, 108, bar), rect(0, 100, 128, 8, P.mix(bar, P.INK, 0.35)),
            rect(0, 98, 128, 2, P.light(bar), opacity=0.35)]


def build():
    strips = []
    for t, (_, colour) in enumerate(P.STYLES):
        wall = Strip(f"spr_wall{t}")
        for corners in WALL_FRAMES:
            wall.add([rounded_cell(colour, corners)])
        strips.append(wall)
        corner = Strip(f"spr_corner{t}")
        for notches in CORNER_FRAMES:
            corner.add([notch(colour, c) for c in notches])
        strips.append(corner)
        strips.append(Strip(f"spr_levelBg{t}", 128, 72).add([rect(0, 0, 128, 72, colour)]))
        strips.append(Strip(f"spr_topBar{t}", 128, 108).add(top_bar(colour)))
    for k, (_, tones) in enumerate(P.FLOORS):
        floor = Strip(f"spr_floor{k}")
        for tone in tones:
            floor.add([rect(0, 0, 36, 36, tone)])
        strips.append(floor)
    return strips
