#!/usr/bin/env python3
"""The level editor's play-test and commands in the built game through the headless driver.

  playtest  a board built by pointer presses alone, played to its exit by swipes
  commands  F1, 1, Space, F3, F2 and 2 with scripted answers, cancels and answers no board or
            level can take; Backspace leaves the files

Usage: editor_play_e2e.py CHECK QUILLOP"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from editor_script import EGG, EXIT, EXIT_SWITCH, HEAD, STRAIGHT, TAIL, drag, run_editor  # noqa: E402
from quillop_run import expect, kinds, load_json, run_check, sounds  # noqa: E402


def swipe(x, y, dx, dy, frames):
    """A drag from an empty spot, then frames for the slide."""
    return [f"press {x} {y}", "wait 1", f"move {x + dx} {y + dy}", "wait 1", f"release {x + dx} {y + dy}",
            f"wait {frames}"]


class Run:
    def __init__(self, folder, game):
        self.folder = folder
        self.game = game
        self.data = os.path.join(folder, "data")

    def path(self, name):
        return os.path.join(self.folder, name)

    def editor(self, lines):
        run_editor(self.game, self.data, self.path("script.txt"), lines)


def playtest(folder, game):
    run = Run(folder, game)
    # on the new editor's board: the snake on row 3 heading right, an egg on its way, the exit
    # switch where the first slide ends against the ring, the exit above it
    lines = ["wait 2"]
    lines += drag(HEAD, 4, 3)
    lines += drag(STRAIGHT, 3, 3)
    lines += drag(TAIL, 2, 3)
    lines += drag(EGG, 8, 3)
    lines += drag(EXIT_SWITCH, 32, 3)
    lines += drag(EXIT, 32, 1)
    lines += [f"dump board {run.path('built.json')}"]
    lines += swipe(180, 180, 70, 0, 5)    # 70 px: no move
    lines += [f"dump board {run.path('still.json')}"]
    lines += swipe(180, 180, 100, 0, 40)  # right, over the egg onto the switch
    lines += [f"dump board {run.path('right.json')}"]
    lines += ["key Left", "wait 2"]       # against the heading: refused
    lines += swipe(180, 180, 0, -100, 20)   # up into the open exit, and the drain
    lines += [f"dump board {run.path('out.json')}", f"dump log {run.path('log.json')}"]
    run.editor(lines)

    built = load_json(run.path("built.json"))
    grid = built["gameGrid"]
    expect([grid[3][4], grid[3][3], grid[3][2]] == [1, 74, 97] and built["length"] == 3, f"the snake {grid[3]}")
    expect(grid[3][8] == 45 and grid[1][32] == 210 and built["collectiblesPlaced"] == 1, "the egg and the exit")
    expect(load_json(run.path("still.json"))["moves"] == 0, "a drag of 70 px moved the snake")
    right = load_json(run.path("right.json"))
    expect(right["moves"] == 1 and right["myX"][0] == 32 and right["mySpeed"] == 0,
           f"after the swipe right: moves {right['moves']}, head {right['myX'][:1]}")
    expect(right["gameGrid"][1][32] == 30, "the exit switch opened the exit")
    out = load_json(run.path("out.json"))
    expect(out["moves"] == 2, f"moves {out['moves']}: the Left arrow was not refused")
    expect(out["finished"] == 1 and out["length"] == 0 and out["gameOver"] == 0, "the snake went out through the exit")
    expect(out["gameGrid"][1][32] == 0 and out["collectiblesPlaced"] == 1, "the exit cell and the egg count")
    log = load_json(run.path("log.json"))
    expect(len(sounds(log, "snd_eggPickup")) == 1, "the egg was taken with its sound")
    expect(not sounds(log, "snd_levelPass"), "the editor's exit entry is silent")


def commands(folder, game):
    run = Run(folder, game)
    lines = ["wait 2", "key 5", "wait 1", f"dump board {run.path('saved.json')}"]
    lines += ["answer 20", "answer 10", "key F1", "wait 3", f"dump board {run.path('small.json')}"]
    lines += ["answer 34", "answer 18", "key 1", "wait 3", f"dump board {run.path('large.json')}"]
    lines += ["move 0 0", "key Space", "wait 1", "move 1300 700", "key Space", "wait 1"]
    lines += ["answer 5", "answer 9", "key F3", "wait 3", f"dump board {run.path('level.json')}"]
    lines += ["answer 5", "answer 99", "key F3", "wait 3", f"dump board {run.path('missing.json')}"]
    lines += ["key 5", "wait 1"]
    # cancels and answers no board can take change nothing
    lines += ["answer cancel", "key 2", "wait 2", "answer -3", "key 2", "wait 2"]
    lines += ["answer cancel", "key F1", "wait 2", "answer 35", "answer 18", "key F1", "wait 2"]
    lines += ["answer 20", "answer cancel", "key 1", "wait 2", f"dump board {run.path('kept.json')}"]
    lines += ["key F2", "answer 7", "key 2", "wait 2", f"dump board {run.path('goal.json')}"]
    lines += ["key Backspace", "wait 2", f"dump log {run.path('log.json')}"]
    run.editor(lines)

    expect(load_json(run.path("saved.json"))["slots"][0] == "saved", "key 5 saved slot 1")
    small = load_json(run.path("small.json"))
    expect((small["gameSizeX"], small["gameSizeY"]) == (20, 10), "F1 answered 20 and 10")
    expect(small["slots"] == ["open"] * 5 and small["moveSet"] == 0, "F1 deletes the slots and the moves goal")
    large = load_json(run.path("large.json"))
    grid, bg = large["gameGrid"], large["bgGrid"]
    expect([grid[9][5], grid[5][19], grid[17][5], grid[5][33]] == [105] * 4, "the old ring stays inside the new")
    expect(bg[8][18] == 403, "the 20 x 10 board's corner decoration")
    level = load_json(run.path("level.json"))
    expect((level["gameSizeX"], level["gameSizeY"], level["moveSet"], level["collectiblesPlaced"]) == (27, 11, 15, 2),
           "F3 answered 5 and 9 loads episode 5's level 9")
    expect(load_json(run.path("missing.json")) == level, "F3 of a level that is not there changed the board")
    kept = load_json(run.path("kept.json"))
    expect(kept["moveSet"] == 15 and (kept["gameSizeX"], kept["gameSizeY"]) == (27, 11) and kept["slots"][0] == "saved",
           "a cancelled prompt or a size no board can take changed something")
    goal = load_json(run.path("goal.json"))
    expect(goal["moveSet"] == 7 and goal["growMode"] == 1, "the moves goal and the grow mode")
    expect(os.path.exists(os.path.join(run.data, "levelCreator1.txt")), "leaving the editor kept the slot file")

    dialogs = kinds(load_json(run.path("log.json")), "dialog")
    asked = [(d["caption"], d["initial"]) for d in dialogs if d.get("type") == "integer"]
    expect(asked[:6] == [("X Size", 34), ("Y Size", 18), ("X Size", 34), ("Y Size", 18), ("What Group?", 0),
                         ("What level?", 0)], f"the prompts and their defaults: {asked[:6]}")
    expect(("Total Moves - Lowest", 10) in asked, "the moves goal prompt")
    shown = [(d["type"], d["text"]) for d in dialogs if d.get("type") in ("alert", "notice")]
    expect(shown[:3] == [("alert", "105"), ("alert", "105"), ("notice", "NO GROUP 5 LEVEL 99 TO LOAD")],
           f"the messages: {shown}")


CHECKS = {f.__name__: f for f in (playtest, commands)}

if __name__ == "__main__":
    sys.exit(run_check(__doc__, sys.argv, 3, "quillop-editor-play-", CHECKS))
