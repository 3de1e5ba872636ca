"""The shared colours of every sprite. docs/art.md lists the same names and values."""

INK = "#2a2135"        # every outline and the darkest details
WHITE = "#ffffff"
PIT = "#1d1727"        # inside of holes and the open exit
SHADOW = INK           # contact shadows, drawn at SHADOW_OPACITY
SHADOW_OPACITY = 0.18

OUTLINE = 2.0          # outline of every object at 36 px cell scale
DETAIL = 1.5           # inner lines and seams
HAIR = 1.0             # the finest marks

STEEL = "#8e9aa6"      # metal parts, plain (unlinked) devices
STEEL_DARK = "#5d6773"
STEEL_LIGHT = "#c9d1d9"
PLATE = "#6f7a86"      # floor plates of switches
GOLD = "#e2b13c"       # exit family: exit door rim, exit switch
EXIT_GREEN = "#54d67a" # exit glow and the exit switch light
BEAM = "#ff3d5a"       # laser beams and lit laser lenses
BEAM_CORE = "#fff0f3"
BLOOD = "#b8243a"
WOOD = "#c58a4a"
BRICK = "#c8553d"
APPLE = "#e2453c"
LEAF = "#4fae3c"
STEM = "#6b4226"
EGG_GOLD = "#f5c542"   # the collectible egg, the game's currency
FOOD_EGG = "#f4ead2"   # the large food egg, speckled
FOOD_SPECKLE = "#6aa9a2"
REVERSER = "#7d4fd1"
ARROW_TILE = "#3aa6b9"

# Link numbers 0..10: the colour shared by a switch and the doors and laser heads it drives.
LINK = [
    "#3d7be0",  # 0 blue
    "#f28c1c",  # 1 orange
    "#37b24d",  # 2 green
    "#a45ee5",  # 3 purple
    "#f5d327",  # 4 yellow
    "#2ec5d3",  # 5 cyan
    "#f06aa9",  # 6 pink
    "#d93636",  # 7 red
    "#9bd13d",  # 8 lime
    "#94603a",  # 9 brown
    "#f4f4f6",  # 10 white
]
LINK_NONE = STEEL        # link number -1: the plain sprites

# Hole pairs 0..2, and the plain hole.
PORTAL = ["#27c4d8", "#f0629f", "#f5b623"]
PORTAL_NONE = STEEL

# Board styles 0..5 (episode mod 6): wall and background colour. Floors alternate warm/cool.
STYLES = [
    ("garden", "#4f8f5a"),
    ("lagoon", "#3f7fa6"),
    ("canyon", "#b5643c"),
    ("night", "#4a4675"),
    ("blossom", "#c0648e"),
    ("factory", "#5c6670"),
]
FLOORS = [
    ("warm", ["#f1e6cc", "#eadcbc", "#e2d1ad"]),   # even styles
    ("cool", ["#e4ebee", "#d9e2e7", "#ced9df"]),   # odd styles
]


def _rgb(hex_colour):
    h = hex_colour.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def mix(a, b, t):
    ra, rb = _rgb(a), _rgb(b)
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(ra, rb))


def light(c):
    """The one highlight tone of a colour."""
    return mix(c, WHITE, 0.38)


def shade(c):
    """The one shade tone of a colour."""
    return mix(c, INK, 0.3)


def dark(c):
    """Deeper tone for bars and frames (top bar)."""
    return mix(c, INK, 0.45)
