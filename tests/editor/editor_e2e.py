#!/usr/bin/env python3
"""The level editor in the built game through the headless driver: --editor, the second
button, held modifiers, the editor's own view in the pointer commands, `dump board` on the
editor's board, and Backspace back to the main menu.

Usage: editor_e2e.py QUILLOP"""

import os
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from editor_script import BLOCK, DOOR, HEAD, STRAIGHT, SWITCH, cell, drag, run_editor  # noqa: E402
from quillop_run import expect, load_json  # noqa: E402


def main(game):
    with tempfile.TemporaryDirectory() as folder:
        data = os.path.join(folder, "data")
        board = os.path.join(folder, "board.json")
        after = os.path.join(folder, "after.json")
        log = os.path.join(folder, "log.json")
        lines = ["wait 2"]
        lines += drag(HEAD, 5, 5)
        lines += drag(HEAD, 8, 8)            # a second head is refused (a lone head takes no swipe)
        lines += drag(STRAIGHT, 4, 5)        # straight pieces follow the heading
        lines += drag(STRAIGHT, 3, 5)
        lines += drag(SWITCH, 3, 3)          # a one-shot switch
        lines += drag(DOOR, 6, 3)            # a closed regular door
        lines += [f"tap {cell(3, 3)} right", f"tap {cell(6, 3)} right"]   # linked
        lines += ["hold alt", f"tap {cell(0, 2)} right", "letgo alt"]     # the ring wall's next family
        lines += ["hold ctrl", f"press {cell(4, 10)} right", "wait 1", f"move {cell(4, 0)}", "wait 1",
                  f"release {cell(4, 0)} right", "letgo ctrl", "wait 1"]    # the delete drag opens the ring
        lines += ["press %d %d" % BLOCK, "wait 1", f"move {cell(12, 12)}", "wait 2",
                  f"dump board {board}", f"release {cell(12, 12)}", "wait 1"]
        lines += ["key Backspace", "wait 2", f"dump board {after}", f"dump log {log}"]
        run_editor(game, data, os.path.join(folder, "script.txt"), lines)

        b = load_json(board)
        grid = b["gameGrid"]
        expect(b["gameSizeX"] == 34 and b["gameSizeY"] == 18, f"the editor's board is 34 x 18, not {b['gameSizeX']}")
        expect([grid[5][5], grid[5][4], grid[5][3]] == [1, 74, 75], f"snake cells {grid[5][3:6]}")
        expect(b["length"] == 3 and b["myX"] == [5, 4, 3], f"snake {b['length']} {b['myX']}")
        expect(grid[8][8] == 0, "a second head was placed")
        expect(grid[3][6] == 161, "the regular door's cell")
        expect(grid[2][0] == 109, f"Alt + right press on the ring wall gave {grid[2][0]}")
        expect(all(grid[r][4] == 0 for r in range(0, 11) if r != 5), f"the delete drag left {[grid[r][4] for r in range(11)]}")
        expect(grid[5][4] == 74, "the delete drag took a snake piece")
        expect(b["mouse"] == 40, f"the hand holds {b['mouse']}, not the block")
        expect(b["collectiblesPlaced"] == 0 and b["moveSet"] == 0 and b["growMode"] == 0, "the editor's counters")
        expect(b["slots"] == ["open"] * 5, f"slots {b['slots']}")
        expect(load_json(after) == {}, "after Backspace no board is owned")
    print("editor e2e: passed")
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    sys.exit(main(sys.argv[1]))
