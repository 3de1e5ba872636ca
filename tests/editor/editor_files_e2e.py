#!/usr/bin/env python3
"""The editor's files in the built game through the headless driver: the layout slot keys
(5 to 9, F5 to F9, F12), the level export (4) and Esc, damaged slot files, and a level built
by pointer presses alone, exported, solved by quillop-solve and finished in the game.

Usage: editor_files_e2e.py CHECK QUILLOP QUILLOP_SOLVE
  CHECK is slots, exports, failed_writes, damaged or built_level."""

import json
import os
import re
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from editor_script import (BLOCK, DOOR, EGG, EXIT, EXIT_SWITCH, HEAD, HELD_SWITCH, HOLE, LASER, STRAIGHT,  # noqa: E402
                           SWITCH, TAIL, drag, right, run_editor)
from quillop_run import expect, headless, load_json, run_check, run_game, sounds, write_text  # noqa: E402


class Editor:
    def __init__(self, game, folder):
        self.game, self.folder = game, folder
        self.data = os.path.join(folder, "data")
        os.makedirs(self.data, exist_ok=True)
        self.runs = 0

    def path(self, name):
        return os.path.join(self.folder, name)

    def data_file(self, name):
        return os.path.join(self.data, name)

    def run(self, lines):
        """Runs the editor on the script; `dump KIND NAME` writes into the check's folder."""
        self.runs += 1
        out = []
        for line in lines:
            words = line.split()
            out.append(f"dump {words[1]} {self.path(words[2])}" if words[0] == "dump" else line)
        script = self.path(f"script{self.runs}.txt")
        run_editor(self.game, self.data, script, ["wait 2"] + out + ["quit"])

    def json(self, name):
        return load_json(self.path(name))

    def notices(self, log):
        return [e["text"] for e in self.json(log) if e.get("kind") == "dialog" and e.get("type") == "notice"]


def slots(folder, game, solve):
    """The save order, the full slots, F12 by number and cancelled, and F5 on an open slot."""
    e = Editor(game, folder)
    e.run(["key 6", "key 5", "key 5", "key 6", "dump log log.json"])
    expect(e.notices("log.json") == ["SAVE TO SLOT 1 FIRST", "SLOT 1 FULL, DELETE OR PICK OTHER"],
           f"the refusals: {e.notices('log.json')}")
    expect(sorted(os.listdir(e.data)) == ["SAVE.bin", "analytics.jsonl", "levelCreator1.txt", "levelCreator2.txt"],
           f"files {os.listdir(e.data)}")
    # F12: a cancelled prompt deletes nothing; then slot 1 goes and its successor can still save
    e.run(["answer cancel", "key F12", "wait 1", "dump board kept.json",
           "answer 1", "key F12", "wait 1", "key 7",
           *drag(BLOCK, 10, 10), "dump board before.json", "key F5", "wait 1", "dump board after.json",
           "dump log log.json"])
    expect(e.json("kept.json")["slots"] == ["saved", "saved", "open", "open", "open"], "F12 cancelled deleted a slot")
    expect(e.json("after.json")["slots"] == ["open", "saved", "saved", "open", "open"],
           f"slots {e.json('after.json')['slots']}")
    expect(e.notices("log.json") == ["NO FILE TO LOAD"], f"F5 on an open slot: {e.notices('log.json')}")
    expect(e.json("after.json") == e.json("before.json"), "F5 on an open slot changed the board")
    # F12 with a number that names no slot deletes that file only
    write_text(e.data_file("levelCreator7.txt"), "not a slot\n")
    e.run(["answer 7", "key F12", "wait 1"])
    expect(not os.path.exists(e.data_file("levelCreator7.txt")), "F12 answered 7")
    expect(os.path.exists(e.data_file("levelCreator2.txt")), "F12 answered 7 touched a slot")


def exports(folder, game, solve):
    """The first free number, files that are never written over, and Esc up to the first gap."""
    e = Editor(game, folder)
    for n in (0, 1, 3):
        write_text(e.data_file(f"levelInfo{n}.txt"), f"kept {n}")
    e.run(["key 4", "key 4"])
    for n in (0, 1, 3):
        with open(e.data_file(f"levelInfo{n}.txt")) as f:
            expect(f.read() == f"kept {n}", f"levelInfo{n}.txt was written over")
    for n in (2, 4):
        with open(e.data_file(f"levelInfo{n}.txt")) as f:
            text = f.read()
        expect(text.startswith("switch phase {\n") and text.endswith("\n}"), f"levelInfo{n}.txt: {text[:40]!r}")
    e.run(["key Escape"])
    expect(not any(n.startswith("levelInfo") for n in os.listdir(e.data)), f"after Esc: {os.listdir(e.data)}")
    for n in (0, 1, 3):
        write_text(e.data_file(f"levelInfo{n}.txt"), "x")
    e.run(["key Escape"])
    expect(sorted(n for n in os.listdir(e.data) if n.startswith("levelInfo")) == ["levelInfo3.txt"],
           "Esc stops at the first gap")


def failed_writes(folder, game, solve):
    """A slot or an export that cannot be written shows a message and changes nothing."""
    e = Editor(game, folder)
    for name in ("levelCreator1.txt.tmp", "levelInfo1.txt.tmp"):
        os.makedirs(os.path.join(e.data, name, "in the way"))
    e.run(drag(SWITCH, 4, 4) + ["key 5", "key 4", "key 4", "dump board board.json", "dump log log.json"])
    expect(e.notices("log.json") == ["SLOT 1 NOT SAVED, THE FILE CANNOT BE WRITTEN",
                                     "LEVEL NOT EXPORTED, THE FILE CANNOT BE WRITTEN"],
           f"messages: {e.notices('log.json')}")
    expect(e.json("board.json")["slots"][0] == "open", "a failed save left a saved slot")
    expect(not os.path.exists(e.data_file("levelInfo1.txt")), "a failed export left a file")
    with open(e.data_file("levelInfo0.txt")) as f:
        # the switch that drives nothing is still on the board: the failed save dropped nothing
        expect("case 2:return(1);" in f.read().splitlines(), "the unlinked switch went with the failed save")


def build_level():
    """The script lines that build the level by pointer presses: R over a one-shot switch that
    opens the door ahead, U over the egg and the exit switch, L into the exit. Off the way: a
    laser pair on a held switch and a hole pair."""
    lines = drag(HEAD, 3, 16) + drag(STRAIGHT, 2, 16) + drag(TAIL, 1, 16)
    lines += drag(SWITCH, 10, 16) + drag(DOOR, 32, 5) + right(10, 16) + right(32, 5)
    lines += drag(EGG, 32, 12) + drag(EXIT_SWITCH, 32, 10) + drag(EXIT, 20, 1)
    lines += drag(LASER, 5, 5) + drag(LASER, 9, 5) + right(5, 5) + right(9, 5) * 3
    lines += right(5, 5, shift=True) + right(9, 5, shift=True)
    lines += drag(HELD_SWITCH, 5, 8) + right(5, 8) + right(5, 5)
    lines += drag(HOLE, 15, 8) + drag(HOLE, 18, 8) + right(15, 8) + right(18, 8)
    return lines


def good_slot(e):
    """A saved slot with every device of the built level."""
    e.run(build_level() + ["key 5"])
    with open(e.data_file("levelCreator1.txt")) as f:
        return f.read().splitlines()


def damaged(folder, game, solve):
    """A slot file that cannot be what the editor writes is refused whole: the board stays."""
    e = Editor(game, folder)
    good = good_slot(e)
    grid_end = 5 + 2 * int(good[2]) + 2 * 34 * 18
    switches = int(good[grid_end])
    expect(switches == 3, f"the slot holds {switches} switches")
    first = grid_end + 1            # the first switch record: x, y, links, its ids, id, type, colour
    links = int(good[first + 2])
    colour = first + 3 + links + 2
    door_id = good[first + 3]

    def changed(i, v):
        lines = list(good)
        lines[i] = v
        return lines

    cases = [
        ("truncated", good[:900], "SLOT 1 NOT LOADED, LINE 901: THE FILE ENDS"),
        ("text", changed(30, "wall"), "SLOT 1 NOT LOADED, LINE 31: \"WALL\" IS NOT A WHOLE NUMBER"),
        ("links 9", changed(first + 2, "9"), "LINKS 9 OUT OF RANGE 0 TO 5"),
        ("size 0", changed(1, "0"), "A BOARD OF 0 X 18"),
        ("link number 12", changed(colour, "12"), "LINK NUMBER 12 OUT OF RANGE -1 TO 10"),
        ("a switch naming a missing id", changed(first + 3, "424242"), "DRIVES 424242"),
    ]
    expect(door_id != "424242", "the fixture's id")
    for what, lines, message in cases:
        write_text(e.data_file("levelCreator1.txt"), "\n".join(lines) + "\n")
        e.run(drag(BLOCK, 12, 12) + ["dump board before.json", "key F5", "wait 2", "dump board after.json",
                                     "dump log log.json"])
        expect(e.json("after.json") == e.json("before.json"), f"{what}: the board changed")
        notices = e.notices("log.json")
        expect(len(notices) == 1 and message in notices[0], f"{what}: {notices}")


def renumbered(text):
    """The export with its six-digit ids numbered by first appearance."""
    ids = {}
    return re.sub(r"\b1\d{5}\b", lambda m: "id%d" % ids.setdefault(m.group(0), len(ids)), text)


def board_fields(b):
    return {k: b[k] for k in ("gameSizeX", "gameSizeY", "gameGrid", "bgGrid", "length", "myX", "myY", "myDirection")}


def built_level(folder, game, solve):
    """Built by pointer presses, saved and loaded back, exported into a scratch levels/ folder,
    solved by quillop-solve and finished in the game by that solution."""
    e = Editor(game, folder)
    e.run(build_level() + ["key 5", "key 4", "dump board built.json",
                           *drag(BLOCK, 25, 12), "key F5", "wait 2", "key 4", "dump board loaded.json",
                           "shot " + e.path("loaded.png"), "dump log log.json"])
    built, loaded = e.json("built.json"), e.json("loaded.json")
    expect(e.notices("log.json") == [], f"messages: {e.notices('log.json')}")
    expect(board_fields(loaded) == board_fields(built), "the loaded slot differs from the saved board")
    expect(loaded["collectiblesPlaced"] == 1, "the egg count")
    with open(e.data_file("levelInfo0.txt")) as f:
        exported = f.read()
    with open(e.data_file("levelInfo1.txt")) as f:
        reexported = f.read()
    expect(renumbered(reexported) == renumbered(exported), "the loaded slot exports another level")

    levels = os.path.join(folder, "levels")
    os.makedirs(levels)
    level_file = os.path.join(levels, "group0level0.txt")
    shutil.copyfile(e.data_file("levelInfo0.txt"), level_file)
    solved = subprocess.run([solve, "--json", "--threads", "2", "--file", level_file], capture_output=True, text=True,
                            timeout=120)
    expect(solved.returncode == 0, f"quillop-solve: {solved.returncode} {solved.stderr}")
    answer = json.loads(solved.stdout)
    expect(answer["sequence"] == "RUL" and answer["allEggsPossible"], f"the solver found {answer}")

    names = {"U": "up", "R": "right", "D": "down", "L": "left"}
    play = ["wait 3", f"dump board {e.path('start.json')}"]
    for letter in answer["sequence"]:
        play += [f"swipe {names[letter]}", "wait 60"]
    play += [f"dump board {e.path('over.json')}", f"dump log {e.path('play_log.json')}", "quit"]
    script = e.path("play.txt")
    write_text(script, "\n".join(play) + "\n")
    run_game(headless(game, os.path.join(folder, "play")) + ["--level-file", level_file, "--script", script],
             timeout=90)
    start = e.json("start.json")
    expect(board_fields(start) == board_fields(built), "the game built another board from the export")
    over = e.json("over.json")
    expect((over["length"], over["moves"]) == (0, 3), f"after the solution: length {over['length']}, moves {over['moves']}")
    expect(len(sounds(e.json("play_log.json"), "snd_levelPass")) == 1, "the exit was not passed")


CHECKS = {f.__name__: f for f in (slots, exports, failed_writes, damaged, built_level)}

if __name__ == "__main__":
    sys.exit(run_check(__doc__, sys.argv, 4, "quillop-editor-files-", CHECKS))
