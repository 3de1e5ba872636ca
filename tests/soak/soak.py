#!/usr/bin/env python3
"""The random-input soak of the built game, headless.

Usage: soak.py soak QUILLOP FRAMES SEED
         `monkey FRAMES SEED` from the main menu of a first launch. Under the sanitizers the run
         must end with no report (LeakSanitizer on); the monkey itself checks the way home every
         10,000 frames and at the end. A second launch then finds the save as the soak left it,
         with nothing set aside.
       soak.py way_home QUILLOP
         the monkey's way home from the two screens whose back key does not lead there: a
         running level (through its pause menu) and the daily wheel"""

import os
import re
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from quillop_run import expect, fail, headless, kinds, load_json, write_text  # noqa: E402

SANITIZER_REPORTS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:", "LeakSanitizer has encountered")


def sanitizer_env():
    env = dict(os.environ)
    # leaks are looked for here, unlike in the other tests
    env["ASAN_OPTIONS"] = "detect_leaks=1:halt_on_error=1"
    env["UBSAN_OPTIONS"] = "print_stacktrace=1:halt_on_error=1"
    return env


def soak(game, frames, seed, folder):
    data = os.path.join(folder, "data")
    script = os.path.join(folder, "soak.txt")
    write_text(script, f"monkey {frames} {seed}\ndump log {folder}/log.json\ndump save {folder}/save.json\nquit\n")
    started = time.monotonic()
    done = subprocess.run(headless(game, data) + ["--script", script], capture_output=True, text=True,
                          env=sanitizer_env(), timeout=3600)
    seconds = time.monotonic() - started
    reports = [line for line in done.stderr.splitlines() if any(r in line for r in SANITIZER_REPORTS)]
    if reports or done.returncode != 0:
        print(done.stderr[-6000:])
        fail(f"the soak ended with status {done.returncode}" + (f": {reports[0]}" if reports else ""))
    figures = re.search(r"^monkey: (\d+) frames.*$", done.stderr, re.M)
    expect(figures and int(figures.group(1)) == frames, f"the monkey did not report {frames} frames: {done.stderr}")
    print(f"{figures.group(0)}; {seconds:.0f} s")

    # what the soak saved loads as it is at the next launch
    check = os.path.join(folder, "check.txt")
    write_text(check, f"wait 2\ndump save {folder}/after.json\ndump log {folder}/after_log.json\nquit\n")
    again = subprocess.run(headless(game, data) + ["--script", check], capture_output=True, text=True,
                           env=sanitizer_env(), timeout=300)
    expect(again.returncode == 0, f"the launch after the soak ended with {again.returncode}: {again.stderr[-3000:]}")
    save_notes = [e["text"] for e in kinds(load_json(os.path.join(folder, "after_log.json")), "debug")
                  if e.get("text", "").startswith("save map:")]
    expect(not save_notes, f"the save the soak left was not taken as it was: {save_notes}")
    aside = [n for n in os.listdir(data) if ".damaged-" in n]
    expect(not aside, f"files set aside: {aside}")
    before, after = load_json(os.path.join(folder, "save.json")), load_json(os.path.join(folder, "after.json"))
    expect(after["launched"] == before["launched"] + 1, "the next launch did not count on from the soak's save")
    for key in ("eggs", "stars", "stLevels", "stMoves"):
        expect(after[key] == before[key], f"{key} was {before[key]} at the end of the soak and {after[key]} after it")


def short_monkey(game, data, folder, extra):
    """One random frame and the way-home check after it; the presses the check needed."""
    script = os.path.join(folder, "one.txt")
    write_text(script, "wait 10\nmonkey 1 1\nquit\n")
    done = subprocess.run(headless(game, data) + extra + ["--script", script], capture_output=True, text=True,
                          env=sanitizer_env(), timeout=300)
    expect(done.returncode == 0, f"{' '.join(extra)}: the way home failed: {done.stderr[-3000:]}")
    presses = re.search(r"the longest (\d+) presses", done.stderr)
    expect(presses, f"no figures from the monkey: {done.stderr}")
    return int(presses.group(1))


def way_home(game, folder):
    data = os.path.join(folder, "data")
    # back, the pause menu's level select, back to the episodes, back to the main menu
    presses = short_monkey(game, data, folder, ["--level", "0", "0", "--now", "2024-05-01T10:00:00"])
    expect(presses >= 4, f"from a running level the way home took {presses} presses")
    # a later launch on a later day opens the daily wheel, which only a press spins
    presses = short_monkey(game, data, folder, ["--now", "2024-05-03T10:00:00"])
    expect(presses >= 1, f"from the daily wheel the way home took {presses} presses")
    save = load_json_save(game, data, folder)
    expect(save["todaysDaily"] == 1 and save["eggs"] > 0, "the wheel did not spin and pay on the way home")


def load_json_save(game, data, folder):
    script = os.path.join(folder, "dump.txt")
    write_text(script, f"dump save {folder}/dumped.json\nquit\n")
    subprocess.run(headless(game, data) + ["--now", "2024-05-03T10:00:00", "--script", script], check=True,
                   capture_output=True, env=sanitizer_env(), timeout=300)
    return load_json(os.path.join(folder, "dumped.json"))


def main(argv):
    if len(argv) == 5 and argv[1] == "soak" and argv[3].isdigit() and argv[4].isdigit():
        check = lambda folder: soak(argv[2], int(argv[3]), int(argv[4]), folder)  # noqa: E731
    elif len(argv) == 3 and argv[1] == "way_home":
        check = lambda folder: way_home(argv[2], folder)  # noqa: E731
    else:
        print(__doc__, file=sys.stderr)
        return 2
    with tempfile.TemporaryDirectory(prefix="quillop-soak-") as folder:
        check(folder)
    print("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
