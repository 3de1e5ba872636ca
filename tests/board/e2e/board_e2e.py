#!/usr/bin/env python3
"""The board through the headless driver: fixture levels started with --level-file (or a
shipped one with --level), swiped by script and read back with `dump board`, `dump save`,
`dump log` and `shot`.

Usage: board_e2e.py CHECK QUILLOP
  CHECK is swipes, death, laser_death, finish, picture, options or daily_wheel."""

import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
import level_writer  # noqa: E402
from png_pixels import read_png  # noqa: E402
from quillop_run import expect, headless, load_json, run_game, sounds, write_text  # noqa: E402


class Run:
    def __init__(self, game, folder):
        self.game, self.folder = game, folder
        self.data = os.path.join(folder, "data")

    def path(self, name):
        return os.path.join(self.folder, name)

    def play(self, level, script, options=None):
        """Runs the script on the level (a Level, or the options that start one); every
        `dump KIND NAME` and `shot NAME` of the script writes into the run's folder."""
        args = headless(self.game, self.data)
        if isinstance(level, level_writer.Level):
            write_text(self.path("level.txt"), level.text())
            args += ["--level-file", self.path("level.txt")]
        else:
            args += level
        lines = []
        for line in script.strip().splitlines():
            words = line.split()
            if words[0] == "dump":
                line = f"dump {words[1]} {self.path(words[2])}"
            elif words[0] == "shot":
                line = f"shot {self.path(words[1])}"
            lines.append(line)
        write_text(self.path("script.txt"), "\n".join(lines) + "\nquit\n")
        run_game(args + ["--script", self.path("script.txt")] + (options or []), timeout=120)

    def json(self, name):
        return load_json(self.path(name))


def cells(board, *where):
    return [board["gameGrid"][r][c] for (r, c) in where]


def swipes(run):
    level = level_writer.fixture_a()
    level.cell(3, 5, 10)
    run.play(level, """
        wait 3
        dump board start.json
        swipe right
        wait 15
        dump board right.json
        swipe up
        wait 15
        dump board up.json
    """)
    start = run.json("start.json")
    expect(start["gameSizeX"] == 10 and start["gameSizeY"] == 7, f"size {start['gameSizeX']} x {start['gameSizeY']}")
    expect(start["gameGrid"] == level.grid, f"the loaded grid: {start['gameGrid']}")
    expect(start["bgGrid"] == level.bg, f"the loaded background grid: {start['bgGrid']}")
    expect((start["length"], start["myX"], start["myY"], start["myDirection"]) == (3, [3, 2, 1], [3, 3, 3], 1),
           "the loaded snake")
    expect((start["moves"], start["mySpeed"], start["gameOver"], start["finished"]) == (0, 0, 0, 0), "a fresh attempt")
    expect((start["group"], start["level"]) == (0, 0), "a level file plays as episode 0")

    # the food on the way grows the snake by one
    right = run.json("right.json")
    expected = [row[:] for row in level.grid]
    for c in range(1, 9):
        expected[3][c] = 0
    expected[3][8], expected[3][7], expected[3][6], expected[3][5] = 1, 74, 75, 96
    expect(right["gameGrid"] == expected, f"after the swipe right: {right['gameGrid']}")
    expect((right["length"], right["myX"], right["myY"]) == (4, [8, 7, 6, 5], [3, 3, 3, 3]), "the grown snake")
    expect((right["moves"], right["mySpeed"], right["myDirection"]) == (1, 0, 1), "one move, standing")

    up = run.json("up.json")
    expect((up["myX"], up["myY"], up["myDirection"], up["moves"]) == ([8, 8, 8, 7], [1, 2, 3, 3], 0, 2),
           f"after the swipe up: {up['myX']} {up['myY']}")
    expect(cells(up, (1, 8), (2, 8), (3, 8), (3, 7)) == [1, 70, 85, 96], f"the bend: {up['gameGrid']}")


def death(run):
    level = level_writer.fixture_a()
    level.cell(3, 7, 130)
    run.play(level, """
        wait 3
        swipe right
        wait 4
        dump board dead.json
        wait 30
        dump board again.json
        dump save save.json
        dump log log.json
    """)
    dead = run.json("dead.json")
    expect((dead["length"], dead["gameOver"]) == (0, 1), f"the snake died: {dead['length']}, {dead['gameOver']}")
    expect(cells(dead, (3, 7), (3, 6), (3, 5)) == [131, 0, 0], "the blade is bloody and the board empty")
    again = run.json("again.json")
    expect(again["gameGrid"] == level.grid, f"the level restarted: {again['gameGrid']}")
    expect((again["length"], again["moves"], again["gameOver"], again["mySpeed"]) == (3, 0, 0, 0), "a fresh attempt")
    save = run.json("save.json")
    expect((save["stSaw"], save["stRetry"], save["stMoves"], save["achComp52"]) == (1, 1, 1, 1),
           f"statistics: stSaw {save['stSaw']}, stRetry {save['stRetry']}, stMoves {save['stMoves']}")
    log = run.json("log.json")
    expect(len(sounds(log, "snd_death")) == 1, "one death sound")


def laser_death(run):
    # fixture L1: pushing the block out of a lit beam lights it through the snake
    level = level_writer.Level(7, 10)
    ia, ib = level.add_laser_pair((2, 0), (2, 9), 1, 3)
    for c, code in zip(range(1, 9), [143, 144, 144, 40, 144, 144, 144, 145]):
        level.cell(2, c, code)
        level.bg[2][c] = 423 if c == 1 else 425 if c == 8 else 424
    level.set_snake([(3, 4), (4, 4), (5, 4)], [70, 95], 0)
    run.play(level, """
        wait 3
        swipe up
        dump board lit.json
        wait 30
        dump board again.json
    """)
    lit = run.json("lit.json")
    expect((lit["length"], lit["gameOver"], lit["mySpeed"]) == (0, 0, 0), "the beam took the whole snake")
    expect(lit["gameGrid"][2] == [241, 143, 144, 144, 144, 144, 144, 144, 145, 243], f"row 2: {lit['gameGrid'][2]}")
    expect(lit["gameGrid"][1][4] == 40, "the block went up")
    again = run.json("again.json")
    expect(again["gameGrid"] == level.grid and again["length"] == 3, "the level restarted after the beam")


def finish(run):
    # fixture E: the exit in the ring, its switch under the snake
    level = level_writer.Level(7, 10, moves_goal=2, collectibles=1, exit_cell=(1, 9), exit_switch=(3, 2))
    level.set_snake([(3, 3), (3, 2), (3, 1)], [74, 97], 1)
    level.cell(5, 5, 45)
    run.play(level, """
        wait 3
        dump save before.json
        swipe up
        wait 10
        swipe right
        wait 20
        dump board over.json
        swipe left
        wait 10
        dump board still.json
        dump save after.json
        dump log log.json
    """)
    over = run.json("over.json")
    expect((over["length"], over["finished"], over["moves"]) == (0, 0, 2), "the snake left and the level was scored")
    expect(over["gameGrid"][1][9] == 0, "the exit cell is empty after the drain")
    still = run.json("still.json")
    expect(still["moves"] == 2, "the finished level takes no more swipes")
    before, after = run.json("before.json"), run.json("after.json")
    # a level file is only tried out: the shipped level 0 keeps its record
    for key in ("starsGroup0Level0", "movesGroup0Level0", "eggs", "stLevels", "collectGroup0Level0"):
        expect(after[key] == before[key], f"{key} {before[key]} -> {after[key]}")
    log = run.json("log.json")
    expect(len(sounds(log, "snd_levelPass")) == 1 and sounds(log, "snd_exitOpen"), "the exit opened and was passed")


def picture(run):
    run.play(level_writer.showcase(), """
        wait 10
        shot board.png
    """)
    width, height, px = read_png(run.path("board.png"))
    expect((width, height) == (1280, 720), f"a {width} x {height} picture")

    def near(at, colour, what):
        x, y = at
        got = px[y][x][:3]
        want = tuple(int(colour[i:i + 2], 16) for i in (1, 3, 5))
        expect(all(abs(a - b) <= 3 for a, b in zip(got, want)), f"{what} at {at}: {got}, not {want}")

    # a 20 x 12 board: cell (r, c) is centred at (c * 36 + 299, r * 36 + 215)
    def cell(r, c, dx=0, dy=0):
        return (c * 36 + 299 + dx, r * 36 + 215 + dy)

    # the cells are drawn over the devices: a block on a switch looks like any block
    for dx, dy in ((0, 0), (-8, -8), (8, 8), (-8, 8)):
        x0, y0 = cell(4, 9, dx, dy)
        x1, y1 = cell(3, 11, dx, dy)
        expect(px[y0][x0][:3] == px[y1][x1][:3],
               f"the block on the switch at {(x1, y1)}: {px[y1][x1][:3]}, not the block's {px[y0][x0][:3]}")

    near((20, 300), "#4f8f5a", "the garden style's background")
    near((20, 50), "#3e5e49", "its top bar")
    near(cell(0, 5), "#4f8f5a", "the wall ring")
    near(cell(2, 2), "#f1e6cc", "the light floor tile")
    near(cell(1, 2), "#eadcbc", "the middle floor tile")
    near(cell(2, 3), "#eadcbc", "the middle floor tile")
    near(cell(1, 3), "#e2d1ad", "the dark floor tile")
    near(cell(1, 1, -17, -17), "#4f8f5a", "the rounded corner of the floor")
    near(cell(1, 1, 4, 4), "#e2d1ad", "inside the rounded corner")
    near(cell(6, 12), "#4f8f5a", "a wall island")


def options(run):
    # a shipped level by its numbers
    run.play(["--level", "0", "0"], """
        wait 3
        dump board board.json
    """)
    board = run.json("board.json")
    expect((board["group"], board["level"]) == (0, 0) and board["gameSizeX"] > 0, "--level 0 0 starts group0level0")

    def refused(args, words):
        done = subprocess.run([run.game, "--headless", "--data-dir", run.data] + args,
                              capture_output=True, text=True, timeout=60)
        expect(done.returncode == 2, f"{args} exits with {done.returncode}, not 2")
        expect(words in done.stderr, f"{args}: '{done.stderr.strip()}' does not say '{words}'")

    refused(["--level", "99", "3"], "no level definition group99level3")
    refused(["--level", "one", "2"], "whole numbers")
    refused(["--level-file", run.path("missing.txt")], "cannot read")
    with open(run.path("broken.txt"), "w") as f:
        f.write("switch phase {\ncase 0:growMode=0;gameSizeY=banana;break;\n}")
    refused(["--level-file", run.path("broken.txt")], "broken.txt:2:")
    with open(run.path("a.txt"), "w") as f:
        f.write(level_writer.fixture_a().text())
    refused(["--level", "0", "0", "--level-file", run.path("a.txt")], "cannot be given together")


def daily_wheel(run):
    # a run started at a level or in the editor leaves the day's wheel for the next menu
    wait = """
        wait 3
        dump save save.json
    """
    run.play([], wait)
    first = run.json("save.json")
    expect(first["launched"] == 1 and first["todaysDaily"] == 0, "a first launch shows no wheel")
    for launch, start in ((2, ["--level", "0", "0"]), (3, ["--editor"])):
        run.play(start, wait)
        later = run.json("save.json")
        expect(later["launched"] == launch, f"launch {launch}")
        expect(later["todaysDaily"] == 0 and later["dailyTime"] == first["dailyTime"],
               f"a run started with {start[0]} used up the daily wheel without showing it")
    run.play([], wait)
    expect(run.json("save.json")["todaysDaily"] == 1, "the next menu shows the wheel that was left")


CHECKS = {f.__name__: f for f in (swipes, death, laser_death, finish, picture, options, daily_wheel)}

if __name__ == "__main__":
    if len(sys.argv) != 3 or sys.argv[1] not in CHECKS:
        print(__doc__)
        sys.exit(2)
    with tempfile.TemporaryDirectory(prefix="quillop-board-") as folder:
        CHECKS[sys.argv[1]](Run(sys.argv[2], folder))
    print("ok")
