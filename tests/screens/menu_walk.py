#!/usr/bin/env python3
"""The built game's menus, walked headless in a fresh user data folder.

Usage: menu_walk.py CHECK QUILLOP SHOT_DIR
  menu_walk    main menu -> episode select -> level select and back, by taps and the back key;
               the analytics log and the save map are checked at the end
  screenshots  every screen and popup of the menu written as PNG into SHOT_DIR"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from quillop_run import analytics, expect_pngs, fail, headless, kinds, load_json, run_check, run_game, write_text  # noqa: E402


def run(game, folder, script_text):
    script = os.path.join(folder, "script.txt")
    write_text(script, script_text)
    data = os.path.join(folder, "data")
    run_game(headless(game, data) + ["--script", script], timeout=90)
    return data


def sounds(log):
    return [e["name"] for e in kinds(log, "sound")]


def drag(points):
    """Pressed at the first point, moved through the others a frame apart, released two frames
    after the last move."""
    x, y = points[0]
    lines = [f"press {x} {y}"]
    for x, y in points[1:]:
        lines += ["wait 1", f"move {x} {y}"]
    return "\n".join(lines + ["wait 2", f"release {x} {y}"])


WALK = """wait 5
# main menu -> episode select -> level select of episode I
tap 640 360
wait 2
tap 185 360
wait 2
dump save {folder}/save_levels.json
# back to the episode select by the on-screen button, into episode II, back by the back key
tap 70 70
wait 2
tap 510 360
wait 2
key back
wait 2
key back
wait 2
# the main menu's back key opens the quit popup; cancel closes it
key back
wait 2
tap 442 420
wait 2
dump log {folder}/log.json
dump save {folder}/save.json
quit
"""


def check_walk(game, folder):
    run(game, folder, WALK.format(folder=folder))
    log = load_json(os.path.join(folder, "log.json"))
    save = load_json(os.path.join(folder, "save.json"))
    got = [e for e in analytics(log) if e[0] != "GAME LAUNCH"]
    want = [("MAIN MENU", "PLAY SELECT"), ("EPISODE SELECT", "EPISODE 0"), ("LEVEL SELECT", "BACK"),
            ("EPISODE SELECT", "EPISODE 1"), ("BACK BUT", "LEVEL"), ("BACK BUT", "EPISODE"), ("BACK BUT", "MAIN"),
            ("EXIT MENU", "CANCEL")]
    if got != want:
        fail(f"analytics {got}, expected {want}")
    if "snd_menuMusic" not in sounds(log):
        fail("the menu music never started")
    if sounds(log).count("snd_escape") != 5:
        fail(f"expected 5 escape sounds, heard {sounds(log).count('snd_escape')}")
    # the walk changes nothing that is kept
    for key in ("eggs", "episode3", "starsGroup0Level0", "bonus4"):
        if key not in save:
            fail(f"save map has no {key}")
    if save["eggs"] != 0 or save["episode3"] != 0 or save["starsGroup0Level0"] != -1:
        fail("the walk changed the progress in the save map")
    if save["episode0"] != 1 or save["episode2"] != 1:
        fail("episodes 0 to 2 are not open on a fresh save")


SHOTS = """wait 5
shot {shots}/main_menu.png
press 640 360
wait 1
shot {shots}/main_menu_play_pressed.png
release 640 360
wait 2
shot {shots}/episode_select.png
press 1160 360
wait 1
shot {shots}/episode_select_locked_pressed.png
release 1160 360
wait 2
shot {shots}/episode_buy_short.png
tap 442 480
wait 2
tap 185 360
wait 2
shot {shots}/level_select.png
press 304 226
wait 1
shot {shots}/level_select_tile_pressed.png
move 304 600
wait 1
release 304 600
wait 1
key back
wait 2
# drag the card row by 9 x 130 px: episode VI comes to the middle
""" + drag([(1250, 360), (1230, 360)] + [(x, 360) for x in range(1100, 59, -130)]) + """
wait 2
shot {shots}/episode_select_scrolled.png
wait 120
key back
wait 2
tap 70 650
wait 2
shot {shots}/settings.png
""" + drag([(640, 500)] + [(640, y) for y in range(480, 399, -40)]) + """
wait 2
shot {shots}/settings_scrolled.png
tap 640 481
wait 2
shot {shots}/credits.png
key back
key back
wait 2
tap 170 650
wait 2
shot {shots}/language.png
""" + drag([(640, 500)] + [(640, y) for y in range(480, 239, -40)]) + """
wait 30
shot {shots}/language_scrolled.png
key back
wait 2
key back
wait 2
shot {shots}/quit_popup.png
tap 640 550
wait 15
shot {shots}/quit_review_flight.png
wait 90
shot {shots}/quit_after_review.png
tap 442 420
wait 2
tap 1117 360
wait 2
shot {shots}/statistics_frame.png
tap 70 70
wait 2
tap 899 360
wait 2
shot {shots}/shop_frame.png
quit
"""

SHOT_NAMES = ["main_menu", "main_menu_play_pressed", "episode_select", "episode_select_locked_pressed",
              "episode_buy_short", "level_select", "level_select_tile_pressed", "episode_select_scrolled", "settings", "settings_scrolled",
              "credits", "language", "language_scrolled", "quit_popup", "quit_review_flight", "quit_after_review",
              "statistics_frame", "shop_frame"]


def check_shots(game, folder, shots):
    os.makedirs(shots, exist_ok=True)
    run(game, folder, SHOTS.format(shots=shots))
    expect_pngs(shots, SHOT_NAMES)


def main(argv):
    return run_check(__doc__, argv, 4, "quillop-menu-",
                     {"menu_walk": lambda folder, game, shots: check_walk(game, folder),
                      "screenshots": lambda folder, game, shots: check_shots(game, folder, shots)})


if __name__ == "__main__":
    sys.exit(main(sys.argv))
