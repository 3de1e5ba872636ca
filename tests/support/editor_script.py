"""What the scripts that drive the level editor share: its cells in the pointer commands'
coordinates, where its palette entries stand, drags from them and second-button taps on the
cells, and a run of the game in the editor on a script."""

from quillop_run import headless, run_game, write_text

# palette entries, as (x, y) of the editor's view
HEAD, STRAIGHT, TAIL = (100, 737), (140, 737), (100, 772)
SWITCH, HELD_SWITCH, EXIT_SWITCH = (180, 737), (180, 772), (220, 772)
EXIT, DOOR, BLOCK, HOLE, EGG, LASER = (220, 737), (260, 737), (340, 737), (380, 737), (700, 737), (460, 737)


def cell(c, r):
    """The pointer over cell (c, r)."""
    return f"{c * 36} {r * 36}"


def drag(palette, c, r):
    """A palette entry (its x, y) dragged onto cell (c, r)."""
    x, y = palette
    return [f"press {x} {y}", "wait 1", f"move {cell(c, r)}", "wait 1", f"release {cell(c, r)}", "wait 1"]


def right(c, r, shift=False):
    """A second-button tap on cell (c, r), with Shift held if asked."""
    tap = [f"tap {cell(c, r)} right", "wait 1"]
    return ["hold shift"] + tap + ["letgo shift"] if shift else tap


def run_editor(game, data, script, lines):
    """Writes the lines to the file `script` and runs the game on it headless, in the editor,
    with the user data folder `data`."""
    write_text(script, "\n".join(lines) + "\n")
    run_game(headless(game, data) + ["--editor", "--script", script], timeout=90)
