#!/usr/bin/env python3
"""Saves on a real file system that has run full: the game is started on a data folder on a
small tmpfs whose space a filler file has taken. Its saves fail, are logged and leave SAVE.bin
and its backup as they were; the game plays on with the map in memory, and once there is room
again the next save writes everything.

Usage: full_disk_e2e.py QUILLOP
The tmpfs is mounted in a mount namespace of the test's own (unshare); where none can be made
(no privileges, no user namespaces) the test is skipped with exit status 77."""

import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from quillop_run import expect, fail, headless, kinds, load_json, run_game, write_text  # noqa: E402

SKIP = 77
INSIDE = "QUILLOP_FULL_DISK_INSIDE"
SHORTEST = "DLDRURDR"   # episode I, level 1
SWIPES = {"U": "up", "R": "right", "D": "down", "L": "left"}


def play():
    return "".join(f"swipe {SWIPES[m]}\nwait 20\n" for m in SHORTEST)


def fill(folder):
    """Writes a filler file until the file system refuses more."""
    path = os.path.join(folder, "filler")
    block = b"\0" * 4096
    with open(path, "wb", buffering=0) as f:
        try:
            while True:
                f.write(block)
        except OSError:
            pass
    # the last bytes a block would not take
    with open(path, "ab", buffering=0) as f:
        try:
            while True:
                f.write(b"\0")
        except OSError:
            pass
    return path


def save_notes(log):
    return [e["text"] for e in kinds(log, "debug") if e.get("text", "").startswith("save map:")]


def full_disk(game, folder):
    small = os.path.join(folder, "small")
    os.makedirs(small)
    mounted = subprocess.run(["mount", "-t", "tmpfs", "-o", "size=256k", "tmpfs", small], capture_output=True, text=True)
    if mounted.returncode != 0:
        print(f"skipped: cannot mount a small tmpfs: {mounted.stderr.strip()}")
        sys.exit(SKIP)
    try:
        check(game, folder, os.path.join(small, "data"))
    finally:
        subprocess.run(["umount", "-l", small])


def check(game, folder, data):
    os.makedirs(data)
    script = os.path.join(folder, "start.txt")
    write_text(script, "wait 3\nquit\n")
    run_game(headless(game, data) + ["--script", script], timeout=60)
    run_game(headless(game, data) + ["--script", script], timeout=60)   # now with a backup
    save_path = os.path.join(data, "SAVE.bin")
    save, backup = open(save_path, "rb").read(), open(save_path + ".bak", "rb").read()
    filler = fill(os.path.dirname(data))

    # the level finished on the full disk, the log dumped, then a wait in which the test makes
    # room, and the level finished again
    script = os.path.join(folder, "play.txt")
    write_text(script, f"""wait 5
{play()}wait 140
dump log {folder}/full.json
dump save {folder}/full_save.json
wait 3000
tap 426 548
wait 10
{play()}wait 140
dump log {folder}/log.json
quit
""")
    game_run = subprocess.Popen(headless(game, data) + ["--level", "0", "0", "--script", script],
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    deadline = time.monotonic() + 120
    full_log = os.path.join(folder, "full.json")
    while not os.path.exists(os.path.join(folder, "full_save.json")):
        if game_run.poll() is not None or time.monotonic() > deadline:
            game_run.kill()
            fail(f"the game ended before the first finish was logged: {game_run.communicate()[1][-2000:]}")
        time.sleep(0.01)
    # still on the full disk: nothing of the save has changed, nothing half-written is left
    expect(open(save_path, "rb").read() == save, "SAVE.bin changed on the full disk")
    expect(open(save_path + ".bak", "rb").read() == backup, "SAVE.bin.bak changed on the full disk")
    expect(not os.path.exists(save_path + ".tmp"), "a half-written SAVE.bin.tmp was left")
    os.remove(filler)
    _, err = game_run.communicate(timeout=300)
    expect(game_run.returncode == 0, f"the game ended with {game_run.returncode} on the full disk: {err[-2000:]}")

    time.sleep(0.05)
    notes = save_notes(load_json(full_log))
    # the launch's save and the finish's
    expect(len(notes) >= 2, f"the failed saves were not logged: {notes}")
    expect(all("No space left on device" in n for n in notes), f"the log does not say why: {notes}")
    in_memory = load_json(os.path.join(folder, "full_save.json"))
    expect(in_memory["stMoves"] == 8 and in_memory["starsGroup0Level0"] == 3,
           "the finish on the full disk did not reach the map in memory")
    expect(not save_notes(load_json(os.path.join(folder, "log.json")))[len(notes):],
           "the save after room was made failed too")

    # the next launch loads what the save after the room came back wrote: both finishes
    check_script = os.path.join(folder, "check.txt")
    write_text(check_script, f"dump save {folder}/after.json\ndump log {folder}/after_log.json\nquit\n")
    run_game(headless(game, data) + ["--script", check_script], timeout=60)
    after = load_json(os.path.join(folder, "after.json"))
    expect(not save_notes(load_json(os.path.join(folder, "after_log.json"))), "the save was not taken as it was")
    expect(after["stMoves"] == 16 and after["starsGroup0Level0"] == 3, f"the saved map lacks a finish: {after['stMoves']}")
    expect(after["launched"] == 4, f"launch {after['launched']}: the full disk's launch was lost")


def main(argv):
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    if os.environ.get(INSIDE) != "1":
        # a mount namespace of our own: the tmpfs goes when the test ends, however it ends
        env = dict(os.environ, **{INSIDE: "1"})
        for unshare in (["unshare", "--mount", "--propagation", "private"],
                        ["unshare", "--user", "--map-root-user", "--mount", "--propagation", "private"]):
            if not shutil.which(unshare[0]):
                break
            probe = subprocess.run(unshare + ["true"], capture_output=True)
            if probe.returncode == 0:
                return subprocess.run(unshare + [sys.executable] + argv, env=env).returncode
        print("skipped: no mount namespace can be made here (unshare needs privileges or user namespaces)")
        return SKIP
    with tempfile.TemporaryDirectory(prefix="quillop-full-disk-") as folder:
        full_disk(argv[1], folder)
    print("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
