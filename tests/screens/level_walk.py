#!/usr/bin/env python3
"""The built game playing levels headless, in a fresh user data folder each.

Usage: level_walk.py CHECK QUILLOP SHOT_DIR FIXTURES
  finish_replay_next  episode I level 1 played to its finish by swipes, replayed, played again
                      and left for the next level
  death_restart       a fixture level whose first swipe runs into a saw: the level restarts
  skip_short          the skip popup with too few eggs and no video: nothing paid, the shop
                      opens over the paused level and gives it back
  skip_video_pay      the skip popup's video pays 200 eggs, which then pay the skip
  level_shop          the top bar's shop and back, and the back key's pause after it
  screenshots         the top bar and every popup of the level screen written as PNG"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import quillop_run  # noqa: E402
from quillop_run import expect_pngs, fail, headless, kinds, load_json, run_check, run_game, services_settings, write_text  # noqa: E402

SHORTEST = "DLDRURDR"   # episode I, level 1 (tests/levels/solutions/group0level0.txt)
SWIPES = {"U": "up", "R": "right", "D": "down", "L": "left"}


def settings_file(folder, **ads):
    """The shipped settings with some advert settings changed."""
    return services_settings(os.path.join(folder, "services.json"), lambda settings: settings["ads"].update(ads))


def run(game, folder, script_text, level=("0", "0"), level_file=None, settings=None):
    script = os.path.join(folder, "script.txt")
    write_text(script, script_text.format(folder=folder))
    data = os.path.join(folder, "data")
    args = headless(game, data) + ["--script", script]
    args += ["--level-file", level_file] if level_file else ["--level", *level]
    if settings:
        args += ["--settings", settings]
    run_game(args, timeout=100)


def load(folder, name):
    return load_json(os.path.join(folder, name))


def analytics(folder):
    return quillop_run.analytics(load(folder, "log.json"))


def ads_calls(folder):
    return [e["call"] for e in kinds(load(folder, "log.json"), "ads") if "call" in e]


def play(moves):
    return "".join(f"swipe {SWIPES[m]}\nwait 20\n" for m in moves)


def expect_in_order(got, wanted):
    """Every wanted event appears in got, in this order."""
    at = 0
    for w in wanted:
        try:
            at = got.index(w, at) + 1
        except ValueError:
            fail(f"missing {w} (in order) in {got}")


def expect_absent(got, events):
    for e in events:
        if e in got:
            fail(f"unexpected {e} in {got}")


# the level's skip popup opened after its button has come, and its video watched and closed
WATCH_SKIP_VIDEO = """wait 200
tap 200 53
wait 2
tap 640 540
wait 190
tap 640 360
wait 5
"""

DUMP_LOG_SAVE_BOARD = """dump log {folder}/log.json
dump save {folder}/save.json
dump board {folder}/board.json
quit
"""


FINISH = """wait 5
{play}wait 140
dump save {{folder}}/save_finished.json
tap 426 548
wait 10
dump board {{folder}}/board_replay.json
{play}wait 140
tap 854 548
wait 10
dump board {{folder}}/board_next.json
dump log {{folder}}/log.json
dump save {{folder}}/save.json
quit
"""


def check_finish(game, folder):
    run(game, folder, FINISH.format(play=play(SHORTEST)))
    events = analytics(folder)
    expect_in_order(events, [("LEVEL COMPLETE", "GROUP: 0 LEVEL: 0"), ("GAMEPLAY OVER", "REPLAY"),
                             ("LEVEL COMPLETE", "GROUP: 0 LEVEL: 0"), ("GAMEPLAY OVER", "NEXT LEVEL")])
    finished = load(folder, "save_finished.json")
    if finished["starsGroup0Level0"] != 3:
        fail(f"eight moves on a goal of ten gave {finished['starsGroup0Level0']} stars")
    # 60 for three new stars and 30 for the egg, saved at the finish
    if finished["eggs"] < 90:
        fail(f"the finish paid {finished['eggs']} eggs")
    replay = load(folder, "board_replay.json")
    if replay["level"] != 0 or replay["moves"] != 0 or replay["length"] != 4:
        fail(f"the replay did not start the level afresh: {replay}")
    nxt = load(folder, "board_next.json")
    if nxt["level"] != 1 or nxt["moves"] != 0:
        fail(f"next level did not open level 2: {nxt}")


DEATH = """wait 10
swipe right
wait 10
dump board {folder}/board_dead.json
wait 30
dump board {folder}/board.json
dump save {folder}/save.json
dump log {folder}/log.json
quit
"""


def check_death(game, folder, fixtures):
    run(game, folder, DEATH, level_file=os.path.join(fixtures, "blade_level.txt"))
    dead = load(folder, "board_dead.json")
    if dead["length"] != 0:
        fail(f"the saw did not kill the snake: {dead}")
    board = load(folder, "board.json")
    if board["length"] != 3 or board["moves"] != 0 or board["gameOver"] != 0 or board["myX"] != [3, 2, 1]:
        fail(f"the level did not restart: {board}")
    save = load(folder, "save.json")
    if save["stRetry"] != 1 or save["stMoves"] != 1:
        fail(f"the restart counted stRetry {save['stRetry']}, stMoves {save['stMoves']}")


SKIP_SHORT = """wait 200
tap 200 53
wait 2
tap 640 540
wait 2
tap 640 700
wait 2
tap 442 410
wait 2
tap 200 53
wait 2
tap 838 410
wait 10
tap 70 70
wait 1
key back
wait 8
key back
wait 2
""" + DUMP_LOG_SAVE_BOARD


def check_skip_short(game, folder):
    run(game, folder, SKIP_SHORT, settings=settings_file(folder, rewarded_fill=False))
    events = analytics(folder)
    expect_in_order(events, [("GAMEPLAY TOP MENU", "SKIP BUT"), ("SKIP MENU", "SKIP CLOSE"),
                             ("GAMEPLAY TOP MENU", "SKIP BUT"), ("SKIP MENU", "SKIP GO SHOP"),
                             ("SHOP SELECT", "BACK"), ("BACK BUT GAMEPLAY", "PAUSE")])
    expect_absent(events, [("SKIP MENU", "SKIP WATCH VIDEO CLICK"), ("LEVEL SKIP", "SKIP SUCCESSFUL - GROUP: 0 LEVEL: 0")])
    if events.count(("BACK BUT GAMEPLAY", "PAUSE")) != 1:
        fail("the back key acted right after the shop closed")
    save = load(folder, "save.json")
    if save["eggs"] != 0 or save["starsGroup0Level0"] != -1 or save["stSkips"] != 0:
        fail(f"a skip without eggs changed the save: eggs {save['eggs']}, stars {save['starsGroup0Level0']}")
    if load(folder, "board.json")["level"] != 0:
        fail("the level changed")


SKIP_VIDEO = WATCH_SKIP_VIDEO + """dump save {folder}/save_paid.json
tap 640 460
wait 10
""" + DUMP_LOG_SAVE_BOARD


def check_skip_video(game, folder):
    run(game, folder, SKIP_VIDEO, settings=settings_file(folder, interstitial_fill=False))
    events = analytics(folder)
    expect_in_order(events, [("GAMEPLAY TOP MENU", "SKIP BUT"), ("SKIP MENU", "SKIP WATCH VIDEO CLICK"),
                             ("LEVEL SKIP", "SKIP SUCCESSFUL - GROUP: 0 LEVEL: 0")])
    if "showRewarded" not in ads_calls(folder):
        fail("the video was never shown")
    if load(folder, "save_paid.json")["eggs"] != 200:
        fail("the video did not pay 200 eggs")
    save = load(folder, "save.json")
    if save["eggs"] != 0 or save["starsGroup0Level0"] != 0 or save["stSkips"] != 1:
        fail(f"the skip saved eggs {save['eggs']}, stars {save['starsGroup0Level0']}, skips {save['stSkips']}")
    if load(folder, "board.json")["level"] != 1:
        fail("the skip did not open the next level")


LEVEL_SHOP = """wait 10
tap 1181 53
wait 10
key back
wait 10
tap 790 451
wait 10
tap 70 70
wait 10
key back
wait 2
swipe down
wait 20
dump log {folder}/log.json
dump board {folder}/board.json
quit
"""


def check_level_shop(game, folder):
    run(game, folder, LEVEL_SHOP)
    events = analytics(folder)
    # the shop's own back key leaves it; the level's waits, then closes the pause
    expect_in_order(events, [("GAMEPLAY TOP MENU", "SHOP BUT"), ("BACK BUT", "SHOP"),
                             ("GAMEPLAY PAUSE MENU", "PAUSE SHOP BUT"),
                             ("SHOP SELECT", "BACK"), ("BACK BUT GAMEPLAY", "PAUSE")])
    board = load(folder, "board.json")
    if board["moves"] != 1:
        fail(f"the level did not run again after the shop: {board}")


SHOTS = """wait 40
shot {shots}/level_top_bar.png
tap 100 53
wait 2
shot {shots}/level_pause.png
tap 490 451
wait 2
shot {shots}/level_pause_music_off.png
tap 490 451
tap 640 301
wait 2
shot {shots}/level_settings.png
key back
tap 790 301
wait 2
shot {shots}/level_language.png
key back
key back
wait 2
tap 200 53
wait 2
shot {shots}/level_skip_short.png
tap 442 410
wait 2
{play}wait 20
shot {shots}/level_over_rows.png
wait 40
shot {shots}/level_over_counting.png
wait 120
shot {shots}/level_over_three_stars.png
quit
"""

SHOTS_PAY = WATCH_SKIP_VIDEO + """shot {shots}/level_skip_pay.png
quit
"""

SHOT_NAMES = ["level_top_bar", "level_pause", "level_pause_music_off", "level_settings", "level_language",
              "level_skip_short", "level_over_rows", "level_over_counting", "level_over_three_stars",
              "level_skip_pay"]


def check_shots(game, folder, shots):
    os.makedirs(shots, exist_ok=True)
    run(game, folder, SHOTS.replace("{play}", play(SHORTEST)).replace("{shots}", shots),
        settings=settings_file(folder, rewarded_fill=False))
    os.makedirs(os.path.join(folder, "pay"), exist_ok=True)
    run(game, os.path.join(folder, "pay"), SHOTS_PAY.replace("{shots}", shots),
        settings=settings_file(folder, interstitial_fill=False))
    expect_pngs(shots, SHOT_NAMES)


CHECKS = {"finish_replay_next": lambda folder, game, shots, fixtures: check_finish(game, folder),
          "death_restart": lambda folder, game, shots, fixtures: check_death(game, folder, fixtures),
          "skip_short": lambda folder, game, shots, fixtures: check_skip_short(game, folder),
          "skip_video_pay": lambda folder, game, shots, fixtures: check_skip_video(game, folder),
          "level_shop": lambda folder, game, shots, fixtures: check_level_shop(game, folder),
          "screenshots": lambda folder, game, shots, fixtures: check_shots(game, folder, shots)}


def main(argv):
    return run_check(__doc__, argv, 5, "quillop-level-", CHECKS)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
