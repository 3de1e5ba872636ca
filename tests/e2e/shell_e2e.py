#!/usr/bin/env python3
"""Start-up checks on the built game, run headless in a fresh user data folder.

Usage: shell_e2e.py CHECK QUILLOP SAVE_FILE_TOOL
  CHECK is first_launch, fiftieth_launch, damaged_save, damaged_saves or earlier_data_folder."""

import json
import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from quillop_run import expect, headless, load_json, run_game, sounds, write_save, write_text  # noqa: E402

SCRIPT = """wait {frames}
dump save {folder}/save.json
dump log {folder}/log.json
quit
"""


class Run:
    def __init__(self, game, tool, folder):
        self.game = game
        self.tool = tool
        self.folder = folder
        self.data = os.path.join(folder, "data")

    def launch(self, frames=5):
        script = os.path.join(self.folder, "script.txt")
        write_text(script, SCRIPT.format(frames=frames, folder=self.folder))
        run_game(headless(self.game, self.data) + ["--script", script], timeout=60)
        return load_json(os.path.join(self.folder, "save.json")), load_json(os.path.join(self.folder, "log.json"))

    def write_save(self, save):
        os.makedirs(self.data, exist_ok=True)
        write_save(save, os.path.join(self.folder, "edited.json"), self.tool, self.data)

    def file(self, name):
        return os.path.join(self.data, name)

    def analytics(self):
        with open(self.file("analytics.jsonl")) as f:
            return [(e["category"], e["action"]) for e in map(json.loads, f)]


def first_launch(run):
    save, log = run.launch()
    expect(os.path.isfile(run.file("SAVE.bin")), "no SAVE.bin in the data folder")
    expect(run.analytics() == [("GAME LAUNCH", "STARTUP LANG = 'en'"), ("GAME LAUNCH", "LAUNCH # 1")],
           f"analytics of a first launch: {run.analytics()}")
    expect(len(save) == 837, f"{len(save)} keys in the first save map")
    expect(save["launched"] == 1 and save["language"] == "en" and save["eggs"] == 0, "first-launch values")
    online = [e.get("call") for e in log if e["kind"] == "online"]
    expect("signIn" in online, "a first launch signs in")
    # the second launch counts on and sends no language event
    save, _ = run.launch()
    expect(save["launched"] == 2, "the second launch is numbered 2")
    expect(run.analytics()[2:] == [("GAME LAUNCH", "LAUNCH # 2")], f"second launch analytics: {run.analytics()}")


def fiftieth_launch(run):
    save, _ = run.launch()
    save["launched"] = 49
    run.write_save(save)
    save, log = run.launch(frames=3)
    expect(save["launched"] == 50, "launch 50")
    expect(save["achComp51"] == 1, "the 50th launch grants achievement 51")
    reward = save["eggs"]
    expect(reward > 0, "achievement 51 pays its reward")
    expect(len(sounds(log, "snd_achievement")) == 1, "one achievement jingle")
    # the pop-up's eggs reach the menu
    _, log = run.launch(frames=3)
    save, log = run.launch(frames=130)
    expect(save["launched"] == 52 and save["eggs"] == reward, "no second grant on later launches")
    expect(not sounds(log, "snd_achievement"), "no jingle on later launches")
    # a save carried over with the flag still 0 gets it at its launch
    save["launched"] = 70
    save["achComp51"] = 0
    save["eggs"] = 5
    run.write_save(save)
    save, _ = run.launch(frames=3)
    expect(save["achComp51"] == 1 and save["eggs"] == 5 + reward, "a carried-over save at launch 71")


def damaged_save(run):
    # nothing good to fall back on: a first launch, the damaged bytes kept aside
    os.makedirs(run.data)
    garbage = b"\x00not a save file\xff" * 7
    with open(run.file("SAVE.bin"), "wb") as f:
        f.write(garbage)
    save, log = run.launch()
    expect(save["launched"] == 1 and len(save) == 837, "a damaged save starts afresh")
    kept = [n for n in os.listdir(run.data) if n.startswith("SAVE.bin.damaged")]
    expect(kept, f"the damaged file is kept aside: {os.listdir(run.data)}")
    with open(run.file(kept[0]), "rb") as f:
        expect(f.read() == garbage, "the copy aside holds the damaged bytes")
    expect(any(e["kind"] == "debug" and "save map" in e.get("text", "") for e in log), "the debug log names it")

    # a good backup is taken instead of starting afresh
    run.launch()
    run.launch()
    with open(run.file("SAVE.bin"), "r+b") as f:
        data = f.read()
        f.seek(len(data) // 2)
        f.write(b"\x55\xaa\x55\xaa")
    save, _ = run.launch()
    expect(save["launched"] == 3, f"launch after a damaged file with a good backup: {save['launched']}")

    # a truncated file does not crash either
    with open(run.file("SAVE.bin"), "r+b") as f:
        f.truncate(10)
    save, _ = run.launch()
    expect(save["launched"] >= 1, "a truncated save")


# What a save file can turn into: each is set aside, with the backup taking over where there is
# one and a first launch where there is none.
DAMAGES = {
    "empty": lambda good: b"",
    "cut to its header": lambda good: good[:12],
    "last byte lost": lambda good: good[:-1],
    "one byte changed": lambda good: good[:40] + bytes([good[40] ^ 0x20]) + good[41:],
    "foreign (a JSON save)": lambda good: b'{"eggs": 100000, "launched": 3}',
    "foreign (a picture)": lambda good: b"\x89PNG\r\n\x1a\n" + good[8:200],
}


def damaged_saves(run):
    for name, damage in DAMAGES.items():
        for with_backup in (True, False):
            case = f"{name}, {'with' if with_backup else 'without'} a backup"
            if os.path.isdir(run.data):
                shutil.rmtree(run.data)
            run.launch()
            run.launch()
            if not with_backup:
                os.remove(run.file("SAVE.bin.bak"))
            with open(run.file("SAVE.bin"), "rb") as f:
                bad = damage(f.read())
            with open(run.file("SAVE.bin"), "wb") as f:
                f.write(bad)
            save, log = run.launch()
            # the backup holds the first launch's map, and this launch counts on from it
            wanted = 2 if with_backup else 1
            expect(save["launched"] == wanted and len(save) == 837, f"{case}: launch {save['launched']}")
            kept = [n for n in os.listdir(run.data) if n.startswith("SAVE.bin.damaged")]
            expect(len(kept) == 1, f"{case}: set aside {kept}")
            with open(run.file(kept[0]), "rb") as f:
                expect(f.read() == bad, f"{case}: the copy aside is not the damaged file")
            notes = [e["text"] for e in log if e["kind"] == "debug" and e.get("text", "").startswith("save map:")]
            expect(notes, f"{case}: the debug log does not name it")
            # the file written at this launch is whole again
            again, log = run.launch()
            expect(again["launched"] == wanted + 1, f"{case}: the launch after it")
            expect(not [e for e in log if e["kind"] == "debug" and e.get("text", "").startswith("save map:")],
                   f"{case}: the save written after the damage was not whole")


def earlier_data_folder(run):
    # an earlier version kept its default folder one level deeper: its save moves up
    share = os.path.join(run.folder, "share")
    earlier = os.path.join(share, "quillop", "quillop")
    run.data = earlier
    run.launch()
    expect(os.path.isfile(os.path.join(earlier, "SAVE.bin")), "no save in the earlier folder")
    env = dict(os.environ, XDG_DATA_HOME=share)
    env.pop("QUILLOP_DATA_DIR", None)
    script = os.path.join(run.folder, "script.txt")
    write_text(script, SCRIPT.format(frames=5, folder=run.folder))
    run_game([run.game, "--headless", "--seed", "1", "--script", script], timeout=60, env=env)
    save = load_json(os.path.join(run.folder, "save.json"))
    expect(save["launched"] == 2, f"the earlier save was not carried on: launch {save['launched']}")
    folder = os.path.join(share, "quillop")
    expect(os.path.isfile(os.path.join(folder, "SAVE.bin")), "the save did not move to the XDG data folder")
    expect(not os.path.exists(earlier), f"the earlier folder is left: {os.listdir(folder)}")
    with open(os.path.join(folder, "debug.log")) as f:
        expect("data folder: moved" in f.read(), "the debug log does not say what moved")


CHECKS = {"first_launch": first_launch, "fiftieth_launch": fiftieth_launch, "damaged_save": damaged_save,
          "damaged_saves": damaged_saves, "earlier_data_folder": earlier_data_folder}


def main(argv):
    if len(argv) != 4 or argv[1] not in CHECKS:
        print(__doc__, file=sys.stderr)
        return 2
    folder = tempfile.mkdtemp(prefix="quillop-e2e-")
    try:
        CHECKS[argv[1]](Run(argv[2], argv[3], folder))
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    print("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
