#!/usr/bin/env python3
"""Kills during saves: the built game runs headless on one data folder with a script that saves
again and again (the pause menu's settings page opened and left, the level finished and
replayed) and is killed with SIGKILL after a random delay. After every kill the save file on
disk must be whole, hold at least what the last save read before the kill held, and the next
launch must load exactly it: nothing set aside, no backup taken instead.

Usage: save_kill_e2e.py QUILLOP SAVE_FILE_TOOL ROUNDS SEED
Prints the figures: rounds, the kills that caught a save in flight (a SAVE.bin.tmp left)."""

import json
import os
import random
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from quillop_run import expect, fail, headless, kinds, load_json, services_settings, write_save, write_text  # noqa: E402

SHORTEST = "DLDRURDR"   # episode I, level 1
SWIPES = {"U": "up", "R": "right", "D": "down", "L": "left"}
# the pause menu, its music button, its settings page opened and left by the back key ten times
# (a save each), the pause closed; the level played to its end (a save) and replayed
CYCLE = ("tap 100 53\nwait 2\ntap 490 451\nwait 1\n" + "tap 640 301\nwait 1\nkey back\nwait 1\n" * 10 + "key back\nwait 2\n" +
         "".join(f"swipe {SWIPES[m]}\nwait 20\n" for m in SHORTEST) + "wait 140\ntap 426 548\nwait 10\n")
# keys whose values only grow while the script runs
GROWING = ("launched", "stMoves", "eggs", "stars", "stLevels", "st3Star", "stBaskets", "stSize", "stBends",
           "starsGroup0Level0", "collectGroup0Level0")
# keys the script sets back and forth, or that a finish improves
MOVING = ("music", "sound", "movesGroup0Level0", "timeGroup0Level0")


def decode(tool, path):
    done = subprocess.run([tool, "--json", path], capture_output=True, text=True)
    if done.returncode != 0:
        fail(f"{path} is not a whole save after a kill: {done.stderr.strip()}")
    return json.loads(done.stdout)


def later_or_same(before, after, round_no):
    """`after` is the map a save wrote at or after the one that wrote `before`."""
    for key, value in before.items():
        expect(key in after, f"round {round_no}: {key} is gone from the save")
        if key in GROWING or key.startswith("achComp"):
            expect(after[key] >= value, f"round {round_no}: {key} went from {value} back to {after[key]}")
        elif key in MOVING:
            pass
        else:
            expect(after[key] == value, f"round {round_no}: {key} changed from {value} to {after[key]}")


def kill_rounds(game, tool, rounds, seed, folder):
    rng = random.Random(seed)
    data = os.path.join(folder, "data")
    save_path = os.path.join(data, "SAVE.bin")
    # no interstitial comes between the finish and the replay button
    settings = services_settings(os.path.join(folder, "services.json"),
                                 lambda s: s["ads"].update(interstitial_fill=False))
    script = os.path.join(folder, "saves.txt")
    write_text(script, "wait 5\n" + CYCLE * 400 + "quit\n")
    check = os.path.join(folder, "check.txt")
    write_text(check, f"dump save {folder}/loaded.json\ndump log {folder}/log.json\nquit\n")
    base = headless(game, data) + ["--settings", settings]
    # a save past the 50th launch, so that no launch grants the achievement of that launch
    subprocess.run(base + ["--level", "0", "0", "--script", check], check=True, capture_output=True, timeout=120)
    first = load_json(os.path.join(folder, "loaded.json"))
    first.update(launched=100, achComp51=1)
    write_save(first, os.path.join(folder, "first.json"), tool, data)
    in_flight = 0
    for round_no in range(1, rounds + 1):
        run = subprocess.Popen(base + ["--level", "0", "0", "--script", script],
                               stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        time.sleep(rng.uniform(0.02, 1.5))
        # the last save that was whole before the kill
        try:
            with open(save_path, "rb") as f:
                last = f.read()
        except FileNotFoundError:
            last = None
        run.send_signal(signal.SIGKILL)
        _, err = run.communicate()
        if run.returncode != -signal.SIGKILL:
            fail(f"round {round_no}: the game ended by itself ({run.returncode}) before the kill: {err[-2000:]}")
        if os.path.exists(save_path + ".tmp"):
            in_flight += 1
        if last is None and not os.path.exists(save_path):
            continue   # killed before the first launch's first save
        on_disk = decode(tool, save_path)
        if last is not None:
            before = os.path.join(folder, "before.bin")
            with open(before, "wb") as f:
                f.write(last)
            later_or_same(decode(tool, before), on_disk, round_no)

        # started at the level, so that no menu opens the daily wheel, which would change the map
        done = subprocess.run(base + ["--level", "0", "0", "--script", check], capture_output=True, text=True,
                              timeout=120)
        expect(done.returncode == 0, f"round {round_no}: the launch after the kill ended with {done.returncode}: "
                                     f"{done.stderr[-2000:]}")
        notes = [e["text"] for e in kinds(load_json(os.path.join(folder, "log.json")), "debug")
                 if e.get("text", "").startswith("save map:")]
        expect(not notes, f"round {round_no}: the save was not loaded as it was: {notes}")
        aside = [n for n in os.listdir(data) if ".damaged-" in n]
        expect(not aside, f"round {round_no}: files set aside: {aside}")
        loaded = load_json(os.path.join(folder, "loaded.json"))
        expected = dict(on_disk, launched=on_disk["launched"] + 1)
        differ = sorted(k for k in set(expected) | set(loaded) if expected.get(k) != loaded.get(k))
        expect(not differ, f"round {round_no}: the launch loaded something else than the file held: {differ}")

    final = load_json(os.path.join(folder, "loaded.json"))
    print(f"{rounds} kill rounds, {in_flight} with a save in flight (SAVE.bin.tmp left); nothing lost or "
          f"damaged; the save ends at launch {int(final['launched'])} with {int(final['stMoves'])} moves")


def main(argv):
    if len(argv) != 5 or not argv[3].isdigit() or not argv[4].isdigit():
        print(__doc__, file=sys.stderr)
        return 2
    with tempfile.TemporaryDirectory(prefix="quillop-kill-") as folder:
        kill_rounds(argv[1], argv[2], int(argv[3]), int(argv[4]), folder)
    print("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
