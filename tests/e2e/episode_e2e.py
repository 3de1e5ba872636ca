#!/usr/bin/env python3
"""One whole episode played through the built game, headless, from its stored all-egg
solutions: level 0 is started from the command line, every later one by the level-over
panel's next-level button, and the save after each finish must show three stars and every
egg of the level. The episode's last-level, 45-stars and all-eggs achievements must be
still open before the last finish and granted by it.

Usage: episode_e2e.py EPISODE QUILLOP LEVELS_DIR SOLUTIONS_DIR"""

import os
import re
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from quillop_run import expect, headless, load_json, run_game, services_settings, write_text  # noqa: E402

LEVELS = 15
SWIPE = {"U": "up", "R": "right", "D": "down", "L": "left"}
# Frames after a swipe before the next one: the longest slide of the shipped solutions is
# under 25 frames, so the snake stands again well within this.
MOVE_WAIT = 32
# Frames from the finishing swipe until the panel's buttons answer: the drain, the stars,
# the eggs flying to the top bar.
OVER_WAIT = 240
NEXT_BUTTON = (854, 548)   # the middle of the panel's right button in the 1280 x 720 view


def all_egg_solution(solutions, episode, level):
    with open(os.path.join(solutions, f"group{episode}level{level}.txt")) as f:
        for line in f:
            if line.startswith("alleggs "):
                return line.split()[1]
    raise SystemExit(f"no all-egg solution for group{episode}level{level}")


def egg_count(levels, episode, level):
    with open(os.path.join(levels, f"group{episode}level{level}.txt")) as f:
        return int(re.search(r"collectibles=(\d+);", f.read()).group(1))


def script(episode, solutions, folder):
    lines = ["wait 30"]
    for level in range(LEVELS):
        for letter in all_egg_solution(solutions, episode, level):
            lines += [f"swipe {SWIPE[letter]}", f"wait {MOVE_WAIT}"]
        lines += [f"wait {OVER_WAIT}", f"dump save {folder}/save{level}.json"]
        if level < LEVELS - 1:
            lines += [f"tap {NEXT_BUTTON[0]} {NEXT_BUTTON[1]}", "wait 30"]
    return "\n".join(lines + ["quit"]) + "\n"


def main():
    episode, game, levels, solutions = int(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4]
    with tempfile.TemporaryDirectory() as folder:
        # no interstitial comes between the panel and the next level's swipes
        settings = services_settings(os.path.join(folder, "services.json"),
                                     lambda s: s["ads"].update(interstitial_fill=False))
        path = os.path.join(folder, "script.txt")
        write_text(path, script(episode, solutions, folder))
        run_game(headless(game, os.path.join(folder, "data")) +
                 ["--settings", settings, "--level", str(episode), "0", "--script", path], timeout=300)
        granted = [f"achComp{episode + 1}", f"achComp{episode + 15}", f"achComp{episode + 30}"]
        for level in range(LEVELS):
            save = load_json(os.path.join(folder, f"save{level}.json"))
            where = f"after level {level} of episode {episode}"
            expect(save[f"starsGroup{episode}Level{level}"] == 3, f"{where}: not three stars")
            eggs = egg_count(levels, episode, level)
            expect(save[f"collectGroup{episode}Level{level}"] == eggs, f"{where}: not all {eggs} eggs delivered")
            if level == LEVELS - 2:
                expect(all(save[key] == 0 for key in granted), f"{where}: {granted} granted too early")
        last = load_json(os.path.join(folder, f"save{LEVELS - 1}.json"))
        for key in granted:
            expect(last[key] == 1, f"the episode's last finish does not grant {key}")


if __name__ == "__main__":
    main()
