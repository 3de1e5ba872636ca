#!/usr/bin/env python3
"""The shop, the daily wheel and the statistics and achievements screens of the built game,
run headless in fresh user data folders, from saves prepared through the platform's store.

Usage: shop_wheel_walk.py CHECK QUILLOP SAVE_FILE_TOOL SHOT_DIR
  shop_purchases  skins bought, equipped and refused for too few eggs; the ad removal; the
                  balance in the save file after each
  bonus_rows      a bonus row pays its 200 eggs once, also when the game ends during the flight;
                  a rewarded video pays on the skins tab and the shop takes presses again
  daily_wheel     the wheel's opening rule across a day boundary (clock set by --now), its
                  payout and the next evening's reminder; no wheel offline
  screenshots     the shop, its popups, the wheel, statistics and achievements as PNG in SHOT_DIR"""

import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from quillop_run import (analytics, expect, expect_pngs, headless, kinds, load_json, run_check, run_game,  # noqa: E402
                         services_settings, write_save, write_text)

# the menu's design layout: 1280 x 720, centre (640, 360)
MAIN_SHOP = (899, 360)
MAIN_STATS = (1117, 360)
MAIN_ACH = (163, 360)
EGG_COUNTER = (1210, 650)
BACK = (70, 70)
SKINS_TAB, EGGS_TAB = (328, 187), (952, 187)
AD_ROW = (455, 285)
BUY_LEFT, BUY_RIGHT = (442, 480), (837, 480)


def card(n):
    return (275 + 360 * (n % 3), 220 + 240 + 264 * (n // 3))


def bonus_row(i):
    return (395, 295 + 73 * i)


class Game:
    """One user data folder; each launch runs a script in it."""

    def __init__(self, game, tool, folder, name):
        self.game = game
        self.tool = tool
        self.folder = os.path.join(folder, name)
        self.data = os.path.join(self.folder, "data")
        os.makedirs(self.data, exist_ok=True)
        self.runs = 0

    def launch(self, script, now="2024-05-01T12:00:00", settings=None, tz=None):
        self.runs += 1
        out = os.path.join(self.folder, f"run{self.runs}")
        os.makedirs(out, exist_ok=True)
        path = os.path.join(out, "script.txt")
        write_text(path, script.format(out=out) + f"\ndump save {out}/save.json\ndump log {out}/log.json\nquit\n")
        self.run(path, now, settings, env=dict(os.environ, TZ=tz) if tz else None)
        return load_json(os.path.join(out, "save.json")), load_json(os.path.join(out, "log.json"))

    def run(self, script, now, settings, env=None):
        args = headless(self.game, self.data) + ["--now", now, "--script", script]
        if settings:
            args += ["--settings", settings]
        run_game(args, timeout=120, env=env)

    def prepare(self, **keys):
        """A save of a player who has launched before (no daily wheel pending), changed by keys."""
        save, _ = self.launch("wait 3")
        save.update({"todaysDaily": 1, "dailyTime": 1e9})
        save.update(keys)
        write_save(save, os.path.join(self.folder, "prepared.json"), self.tool, self.data)

    def saved_file(self):
        """The save file as the next launch reads it, before it counts that launch."""
        save, _ = self.launch("wait 1")
        return save


def taps(*points, wait=2):
    return "\n".join(f"tap {x} {y}\nwait {wait}" for x, y in points)


# ---------------------------------------------------------------- shop purchases and refusals

def check_shop_purchases(game, tool, folder):
    g = Game(game, tool, folder, "skins")
    g.prepare(eggs=2500)
    save, log = g.launch("wait 5\n" + taps(MAIN_SHOP, card(1)) + "\nwait 2\n" + taps(BUY_RIGHT) + "\nwait 80")
    events = analytics(log)
    expect(("SHOP SELECT", "CLICK BUY SKIN 1") in events, f"no buy popup for skin 1: {events}")
    expect(("SHOP SELECT", "BOUGHT SKIN 1") in events, f"skin 1 not bought: {events}")
    expect(save["skin1"] == 1 and save["eggs"] == 0, f"after the purchase skin1 {save['skin1']}, eggs {save['eggs']}")
    expect(save["snakeSkin"] == 0, "a bought skin was equipped")
    expect(save["achComp58"] == 0, "skin 1 granted achievement 58")
    expect(any(e.get("name") == "snd_dailyGet" for e in kinds(log, "sound")), "the purchase played no snd_dailyGet")
    on_file = g.saved_file()
    expect(on_file["skin1"] == 1 and on_file["eggs"] == 0, "the purchase was not in the save file")

    # the owned card equips at once; with no eggs left skin 2 is refused and leads to the eggs tab
    save, log = g.launch("wait 5\n" + taps(MAIN_SHOP, card(1), card(2)) + "\nwait 2\n" + taps(BUY_RIGHT))
    events = analytics(log)
    expect(("SHOP SELECT", "EQUIP SKIN 1") in events, f"skin 1 not equipped: {events}")
    expect(("SHOP SELECT", "NOT ENOUGH EGGS SKIN 2") in events, f"skin 2 not refused: {events}")
    expect(("SHOP SELECT", "BUY SKIN GO SHOP") in events, f"the refusal did not lead to the eggs tab: {events}")
    expect(save["snakeSkin"] == 1 and save["skin2"] == 0 and save["eggs"] == 0, "the refusal changed the save")
    expect(g.saved_file()["snakeSkin"] == 1, "equipping was not saved")

    # the equipped card takes no press: no event, no banner
    save, log = g.launch("wait 5\n" + taps(MAIN_SHOP, card(1)))
    expect(not [e for e in analytics(log) if e[0] == "SHOP SELECT"], "the equipped card reacted")

    # the ad removal with exactly 20000: the row goes, the banner goes for good
    a = Game(game, tool, folder, "adfree")
    a.prepare(eggs=20000)
    save, log = a.launch("wait 5\n" + taps(MAIN_SHOP, AD_ROW) + "\nwait 2\n" + taps(BUY_RIGHT) + "\nwait 80")
    events = analytics(log)
    expect(("SHOP SELECT", "BOUGHT AD FREE EGGS") in events, f"the ad removal was not bought: {events}")
    expect(save["adFree"] == 1 and save["achComp64"] == 1, "adFree or achievement 64 not set")
    expect(save["eggs"] < 20000, "the ad removal cost nothing")
    expect(any(e.get("call") == "removeBanner" for e in kinds(log, "ads")),
           f"the banner was not removed: {kinds(log, 'ads')}")
    on_file = a.saved_file()
    expect(on_file["adFree"] == 1 and on_file["eggs"] == save["eggs"], "the ad removal was not in the save file")
    # one egg short: the refusal, nothing spent
    b = Game(game, tool, folder, "adfree_short")
    b.prepare(eggs=19999)
    save, log = b.launch("wait 5\n" + taps(MAIN_SHOP, AD_ROW) + "\nwait 2\n" + taps(BUY_RIGHT))
    expect(("SHOP SELECT", "AD FREE NOT ENOUGH EGGS") in analytics(log), "19999 eggs were not refused")
    expect(save["adFree"] == 0 and save["eggs"] == 19999, "the refusal spent eggs")


# ---------------------------------------------------------------- bonus rows

def check_bonus_rows(game, tool, folder):
    g = Game(game, tool, folder, "bonus")
    g.prepare(eggs=0)
    # the game ends 5 frames after the release, long before the flight lands
    save, log = g.launch("wait 5\n" + taps(MAIN_SHOP, EGGS_TAB, bonus_row(1), wait=1) + "\nwait 4")
    links = [e.get("url") for e in kinds(log, "link")]
    expect(links == ["https://quillop.example/maker"], f"the maker's page was not opened: {links}")
    on_file = g.saved_file()
    expect(on_file["eggs"] == 200 and on_file["bonus1"] == 1,
           f"the reward and its flag were not saved together: eggs {on_file['eggs']}, bonus1 {on_file['bonus1']}")
    # the next run: the row opens the page again and pays nothing
    save, log = g.launch("wait 5\n" + taps(MAIN_SHOP, EGGS_TAB, bonus_row(1)) + "\nwait 100\n" + taps(BACK))
    expect(len(kinds(log, "link")) == 1, "the done row did not open its page again")
    expect(save["eggs"] == 200, f"the row paid twice: {save['eggs']}")
    expect(("SHOP SELECT", "BACK") in analytics(log), "the shop took no presses after the row")

    # the other rows: the store page, the share sheet with the store link, then the info popup
    save, log = g.launch("wait 5\n" + taps(MAIN_SHOP, EGGS_TAB, bonus_row(2)) + "\nwait 90\n" +
                         taps(bonus_row(3)) + "\nwait 90\n" + taps(bonus_row(4)) + "\nwait 90\n" +
                         taps(bonus_row(5)) + "\nwait 90")
    links = [e.get("url") for e in kinds(log, "link")]
    expect(links == ["https://quillop.example/game", "https://quillop.example/maker/news",
                     "https://quillop.example/store/android"], f"links {links}")
    shared = [e.get("text") for e in kinds(log, "share")]
    expect(shared == ["https://quillop.example/store/android"], f"shared {shared}")
    expect(all(save[f"bonus{i}"] == 1 for i in range(1, 6)), "a row's flag is missing")
    # 200 a row, and the reward of achievement 60 for doing them all
    expect(save["achComp60"] == 1, "all five rows done did not grant achievement 60")
    expect(save["eggs"] > 1000, f"rows 2 to 5 paid {save['eggs'] - 200}")

    # row 0: a watched video pays 200 every time, and the shop is free again after the flight
    v = Game(game, tool, folder, "video")
    v.prepare(eggs=0)
    watch = taps(bonus_row(0)) + "\nwait 200\n" + taps((640, 360)) + "\nwait 90"
    save, log = v.launch("wait 120\n" + taps(MAIN_SHOP, EGGS_TAB) + "\n" + watch + "\n" + watch + "\n" + taps(BACK))
    events = analytics(log)
    expect([c for c in kinds(log, "ads") if c.get("call") == "showRewarded"], "no video was shown")
    expect(save["eggs"] == 400 and save["bonus0"] == 0, f"two videos paid {save['eggs']}")
    expect(("SHOP SELECT", "BACK") in events, "the shop took no presses after the video's flight")


# ---------------------------------------------------------------- daily wheel

PRIZES = {90, 250, 50, 150, 70, 120}
SPIN = "wait 5\npress 640 600\nwait 1\nrelease 640 600\nwait 700"


def reminders(g):
    path = os.path.join(g.data, "notifications.json")
    if not os.path.exists(path):
        return []
    return load_json(path)


def expect_reminder(log, due):
    """One reminder pending, at `due` (local time) plus the seconds the run took."""
    scheduled = [e for e in kinds(log, "notify") if e.get("call") == "schedule"]
    expect(len(scheduled) == 1, f"expected one reminder, got {scheduled}")
    e = scheduled[0]
    expect(e.get("data") == "my_push" and e.get("title") == "Your daily reward is waiting!",
           f"the reminder is {e}")
    at = time.mktime(due + (0, 0, 0, -1))
    expect(0 <= e["when"] - at < 60, f"the reminder is due at {time.ctime(e['when'])}, not {time.ctime(at)}")


def check_daily_wheel(game, tool, folder):
    g = Game(game, tool, folder, "daily")
    # the first launch never shows it
    save, log = g.launch("wait 5", now="2024-05-01T10:00:00")
    expect(save["todaysDaily"] == 0, "the first launch opened the wheel")
    # the second launch on the same day does: a press spins it and it pays one prize
    save, log = g.launch(SPIN, now="2024-05-01T23:40:00")
    got = [a for c, a in analytics(log) if c == "DAILY MENU"]
    expect(len(got) == 1 and got[0].startswith("DAILY GET "), f"the wheel did not pay once: {got}")
    prize = int(got[0].split()[-1])
    expect(prize in PRIZES, f"prize {prize} is not in the table")
    expect(save["eggs"] == prize and save["todaysDaily"] == 1, "the prize is not in the balance")
    ticks = [e for e in kinds(log, "sound") if e.get("name") == "snd_moveBlockHit"]
    expect(len(ticks) >= 15, f"a spin of more than 900 degrees ticked {len(ticks)} times")
    expect_reminder(log, (2024, 5, 2, 19, 40))
    # later that day: no wheel
    save, log = g.launch(SPIN, now="2024-05-02T08:00:00")
    expect(not [a for c, a in analytics(log) if c == "DAILY MENU"], "the wheel opened twice within a day")
    expect(save["eggs"] == prize, "a press on the main menu paid again")
    # a day after the last opening: the wheel again
    save, log = g.launch(SPIN, now="2024-05-02T23:41:00")
    got = [a for c, a in analytics(log) if c == "DAILY MENU"]
    expect(len(got) == 1, f"the wheel did not open a day later: {got}")
    expect(save["eggs"] == prize + int(got[0].split()[-1]), "the second prize is not in the balance")

    # a wheel just after midnight reminds at 19:10 of the next calendar day
    early = Game(game, tool, folder, "after_midnight")
    early.launch("wait 3", now="2024-05-01T00:05:00")
    save, log = early.launch(SPIN, now="2024-05-01T00:10:00")
    expect_reminder(log, (2024, 5, 2, 19, 10))

    # the night the clocks go forward: still 19:40 on the clock, 19 hours later, not 20
    if os.path.exists("/usr/share/zoneinfo/Europe/Berlin"):
        dst = Game(game, tool, folder, "clock_change")
        dst.launch("wait 3", now="2024-03-30T20:00:00", tz="Europe/Berlin")
        save, log = dst.launch(SPIN, now="2024-03-30T23:40:00", tz="Europe/Berlin")
        before = os.environ.get("TZ")
        os.environ["TZ"] = "Europe/Berlin"
        time.tzset()
        expect_reminder(log, (2024, 3, 31, 19, 40))
        start = time.mktime((2024, 3, 30, 23, 40, 0, 0, 0, -1))
        if before is None:
            del os.environ["TZ"]
        else:
            os.environ["TZ"] = before
        time.tzset()
        when = [e["when"] for e in kinds(log, "notify") if e.get("call") == "schedule"][0]
        expect(19 * 3600 <= when - start < 19 * 3600 + 60, "the reminder is an hour off across the clock change")

    # offline: no wheel, and the day's spin is kept for later
    off = Game(game, tool, folder, "offline")
    off.launch("wait 3", now="2024-05-01T10:00:00")
    path = settings_file(off.folder, "offline", lambda s: s["network"].update(connected=False))
    save, log = off.launch(SPIN, now="2024-05-01T12:00:00", settings=path)
    expect(not [a for c, a in analytics(log) if c == "DAILY MENU"], "the wheel opened offline")
    expect(save["todaysDaily"] == 0, "an offline menu used up the day's spin")


# ---------------------------------------------------------------- screenshots

def drag(x, y0, y1, step=60):
    """A slow drag on a list, then a rest for the list to settle."""
    lines = [f"press {x} {y0}", "wait 1"]
    y = y0
    while y != y1:
        y = max(y1, y - step) if y1 < y0 else min(y1, y + step)
        lines += [f"move {x} {y}", "wait 1"]
    return "\n".join(lines + ["wait 2", f"release {x} {y1}", "wait 60"])


SHOTS = "\n".join([
    "wait 5", taps(MAIN_SHOP, wait=3), "shot {shots}/shop_skins.png",
    drag(640, 680, 260), "shot {shots}/shop_skins_scrolled.png",
    drag(640, 260, 680), taps(card(1)), "shot {shots}/shop_buy_skin.png",
    taps(BUY_LEFT, AD_ROW), "shot {shots}/shop_buy_short.png",
    taps(BUY_RIGHT), "shot {shots}/shop_eggs.png",
    taps(bonus_row(1), wait=12), "shot {shots}/shop_bonus_flight.png",
    "wait 90", "shot {shots}/shop_eggs_done.png",
    taps(bonus_row(0)), "shot {shots}/shop_info.png",
    taps((640, 690), BACK, MAIN_STATS), "shot {shots}/statistics_top.png",
    drag(640, 690, 150), drag(640, 690, 150), "shot {shots}/statistics_bottom.png",
    taps(BACK, MAIN_ACH, wait=3), "shot {shots}/achievements_tab0.png",
    taps((640, 184)), "shot {shots}/achievements_tab1.png",
    taps((1057, 184)), "shot {shots}/achievements_tab2.png",
    "quit"])

ADFREE_SHOTS = "\n".join(["wait 5", taps(MAIN_SHOP, AD_ROW), "shot {shots}/shop_buy_adfree.png", "quit"])

WHEEL_SHOTS = """wait 5
shot {shots}/daily_waiting.png
press 640 600
wait 1
release 640 600
wait 20
shot {shots}/daily_spinning.png
wait 120
shot {shots}/daily_paying.png
quit
"""

SHOT_NAMES = ["shop_skins", "shop_skins_scrolled", "shop_buy_skin", "shop_buy_adfree", "shop_buy_short", "shop_eggs",
              "shop_bonus_flight", "shop_eggs_done", "shop_info", "statistics_top", "statistics_bottom",
              "achievements_tab0", "achievements_tab1", "achievements_tab2", "daily_waiting", "daily_spinning",
              "daily_paying"]


def settings_file(folder, name, change):
    """The shipped services settings with a change, as a file of its own."""
    return services_settings(os.path.join(folder, name + ".json"), change)


def shoot(g, script_text, shots, now="2024-05-01T12:00:00", settings=None):
    script = os.path.join(g.folder, "shots.txt")
    write_text(script, script_text.format(shots=shots))
    g.run(script, now, settings)


def check_shots(game, tool, folder, shots):
    os.makedirs(shots, exist_ok=True)
    g = Game(game, tool, folder, "shots")
    g.prepare(eggs=3000, skin2=1, stLevels=34, st3Star=12, stMoves=2150, stBends=7, stSize=14, stSwitches=51,
              stBaskets=20, stars=71, stSaw=9, stLaser=4, stRetry=23, achComp0=1, achComp13=1, bonus2=1)
    # no video ready: the info popup
    no_video = settings_file(folder, "no_video", lambda s: s["ads"].update(rewarded_fill=False))
    shoot(g, SHOTS, shots, settings=no_video)
    a = Game(game, tool, folder, "adfree_shots")
    a.prepare(eggs=20000)
    shoot(a, ADFREE_SHOTS, shots)
    w = Game(game, tool, folder, "wheel_shots")
    w.launch("wait 3", now="2024-05-01T10:00:00")
    shoot(w, WHEEL_SHOTS, shots)
    expect_pngs(shots, SHOT_NAMES)


CHECKS = {"shop_purchases": lambda folder, game, tool, shots: check_shop_purchases(game, tool, folder),
          "bonus_rows": lambda folder, game, tool, shots: check_bonus_rows(game, tool, folder),
          "daily_wheel": lambda folder, game, tool, shots: check_daily_wheel(game, tool, folder),
          "screenshots": lambda folder, game, tool, shots: check_shots(game, tool, folder, shots)}


def main(argv):
    return run_check(__doc__, argv, 5, "quillop-shop-", CHECKS)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
