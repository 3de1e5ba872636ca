// Every button of the menu's screens: the analytics event its action sends, and the button rule.
#include <functional>

#include "menu_fixture.h"
#include "save/key_rules.h"
#include "save/save_keys.h"
#include "screens/level_progress.h"
#include "shell/globals.h"
#include "shell/languages.h"
#include "shell/save_info.h"

namespace screens_test {
namespace {

using screens::Menu;

// The setups and the helpers below get the running test as a Buttons& and drive the menu through
// it, so a table row can hold its steps as a function.
class Buttons : public MenuFixture {};

// The menu shows the screen, or the screen with no popup over it.
std::function<bool(const Menu&)> shows(MenuScreen s) {
    // The screen is captured by value, because the predicate is run long after this call has
    // returned. It ignores overlays; bare() is the stricter form.
    return [s](const Menu& m) { return m.screen == s; };
}
std::function<bool(const Menu&)> bare(MenuScreen s) {
    return [s](const Menu& m) { return m.screen == s && m.overlay == MenuOverlay::None; };
}
// The shop shows on the tab, and will return to `prevMenu`.
std::function<bool(const Menu&)> inShop(int tab, int prevMenu) {
    // prevMenu is read from the globals when the predicate runs, after the tap, and compared with
    // the captured number: 0 for the main menu, 1 for the episode select, 2 for the level select.
    return [tab, prevMenu](const Menu& m) {
        return m.screen == MenuScreen::Shop && m.shop.shopTab == tab && game::globals().prevMenu == prevMenu;
    };
}

void toEpisodes(Buttons& t) { t.tap(640, 360); }
// Goes through the first card, so the level select it opens is that of episode 0.
void toLevels(Buttons& t) {
    toEpisodes(t);
    t.tap(185, 360);
}

TEST_F(Buttons, EachActionSendsItsEvent) {
    struct Case {
        const char* name;
        std::function<void(Buttons&, Menu&)> setup;
        // The single tap under test. Rows of a popup are hit at an even pitch: the settings rows
        // at y 273, 369 and 465 are 96 apart and report CLICKED 0, 1 and 2.
        double x, y;
        // The complete list of events expected, in order. An empty list is a check as well: the
        // tap must send nothing.
        std::vector<Event> sent;
        // May be nullptr, for rows where the event alone is checked.
        std::function<bool(const Menu&)> after;
    };
    const auto none = [](Buttons&, Menu&) {};
    // The second play row taps 97 px right of and 97 px below the center, about 137 px away from
    // it (the root of 97² + 97²), and must still count as a hit. In the shop rows, inShop's first
    // number tells the entrances apart: shop buttons open tab 0, the egg counter and a purchase
    // short of eggs open tab 1.
    const Case cases[] = {
        // main menu
        {"play", none, 640, 360, {{"MAIN MENU", "PLAY SELECT"}}, shows(MenuScreen::EpisodeSelect)},
        {"play, at the circle's edge", none, 640 + 97, 360 + 97, {{"MAIN MENU", "PLAY SELECT"}},
         shows(MenuScreen::EpisodeSelect)},
        {"achievements", none, 163, 360, {{"MAIN MENU", "ACH MENU SELECT"}}, shows(MenuScreen::Achievements)},
        {"leaderboards offline", none, 381, 360, {}, shows(MenuScreen::Main)},
        {"leaderboards online, signed out", [](Buttons& t, Menu&) { t.device.online = true; }, 381, 360,
         {{"MAIN MENU", "LEADERBOARD LOGIN"}}, nullptr},
        {"leaderboards signed in",
         [](Buttons& t, Menu&) {
             // The same button has three outcomes: offline it sends nothing, online but signed out
             // it asks for a login, and with both flags set it sends STORE LEADERBOARDS.
             t.device.online = true;
             t.online.signed_ = true;
         },
         381, 360, {{"MAIN MENU", "STORE LEADERBOARDS"}}, nullptr},
        {"shop", none, 899, 360, {{"MAIN MENU", "SHOP MENU SELECT"}},
         inShop(0, 0)},
        {"statistics", none, 1117, 360, {{"MAIN MENU", "STATS MENU SELECT"}}, shows(MenuScreen::Statistics)},
        // bottom bar
        {"settings", none, 70, 650, {{"MAIN MENU", "CONFIG SELECT"}}, [](const Menu& m) { return m.settingsOpen(); }},
        {"language", none, 170, 650, {{"MAIN MENU", "LANG SELECT"}},
         [](const Menu& m) { return m.overlay == MenuOverlay::Language && m.lang == 0; }},
        {"egg counter on the main menu", none, 1210, 650, {{"MAIN MENU", "SHOP MENU SELECT"}},
         inShop(1, 0)},
        {"egg counter on the episode select", [](Buttons& t, Menu&) { toEpisodes(t); }, 1210, 650,
         {{"MAIN MENU", "SHOP MENU SELECT"}},
         inShop(1, 1)},
        {"egg counter on the level select", [](Buttons& t, Menu&) { toLevels(t); }, 1210, 650,
         {{"MAIN MENU", "SHOP MENU SELECT"}},
         [](const Menu& m) {
             // Entered from the level select, the shop must have the backdrop shown and remember 2
             // as the way back. The tab isn't checked in this row.
             return m.screen == MenuScreen::Shop && m.backdropShown && game::globals().prevMenu == 2;
         }},
        // quit popup
        {"quit popup cancel", [](Buttons& t, Menu&) { t.back(); }, 442, 420, {{"EXIT MENU", "CANCEL"}},
         [](const Menu& m) { return m.overlay != MenuOverlay::Quit; }},
        {"quit popup quit", [](Buttons& t, Menu&) { t.back(); }, 838, 420, {{"EXIT MENU", "QUIT"}}, nullptr},
        {"quit popup review", [](Buttons& t, Menu&) { t.back(); }, 640, 550, {{"EXIT MENU", "LEAVE REVIEW"}},
         [](const Menu& m) { return m.menuReward == 1; }},
        // episode select
        {"episode select back", [](Buttons& t, Menu&) { toEpisodes(t); }, 70, 70, {{"EPISODE SELECT", "BACK"}},
         shows(MenuScreen::Main)},
        {"episode select shop", [](Buttons& t, Menu&) { toEpisodes(t); }, 1210, 70, {{"EPISODE SELECT", "SHOP BUTTON"}},
         inShop(0, 1)},
        {"open card", [](Buttons& t, Menu&) { toEpisodes(t); }, 185, 360, {{"EPISODE SELECT", "EPISODE 0"}},
         [](const Menu& m) { return m.screen == MenuScreen::LevelSelect && game::globals().group == 0; }},
        {"second open card", [](Buttons& t, Menu&) { toEpisodes(t); }, 510, 360, {{"EPISODE SELECT", "EPISODE 1"}},
         [](const Menu& m) {
             // The second card must set group to 1 and the background must follow it; checking the
             // sprite as well catches a level select that still shows episode 0.
             return m.screen == MenuScreen::LevelSelect && game::globals().group == 1 &&
                    m.levelSelect.bgSprite == "spr_levelBg1";
         }},
        {"locked card", [](Buttons& t, Menu&) { toEpisodes(t); }, 1160, 360, {},
         [](const Menu& m) { return m.overlay == MenuOverlay::EpisodeBuy && m.episodeSelect.episodeBuy == -1; }},
        // episode buy popup
        {"buy popup close",
         [](Buttons& t, Menu&) {
             toEpisodes(t);
             t.tap(1160, 360);
         },
         442, 480, {{"EPISODE SELECT", "BUY EPISODE CLOSE"}}, bare(MenuScreen::EpisodeSelect)},
        {"buy popup, eggs short",
         [](Buttons& t, Menu&) {
             // The eggs are left as the fresh run set them, too few for the card, so the confirm
             // button leads to the shop instead of buying.
             toEpisodes(t);
             t.tap(1160, 360);
         },
         838, 480, {{"EPISODE SELECT", "BUY EPISODE GO SHOP"}},
         inShop(1, 1)},
        {"buy popup, exactly enough eggs",
         [](Buttons& t, Menu&) {
             // The boundary of the price check: a balance equal to the price must be enough. It is
             // set before the popup opens, and after the loop's freshRun, which would otherwise
             // come between.
             game::saveInfo().set("eggs", rt::Value(1000));
             toEpisodes(t);
             t.tap(1160, 360);
         },
         838, 480, {{"EPISODE SELECT", "BUY EPISODE 3"}},
         [](const Menu& m) {
             // All 1000 eggs must be gone, which fixes the price at 1000, and episode 3 must be
             // open, with the popup closed and the episode select still showing.
             return m.screen == MenuScreen::EpisodeSelect && m.overlay == MenuOverlay::None &&
                    screens::episodeUnlocked(3) && game::saveInfo().num("eggs") == 0;
         }},
        // level select
        {"level select back", [](Buttons& t, Menu&) { toLevels(t); }, 70, 70, {{"LEVEL SELECT", "BACK"}},
         shows(MenuScreen::EpisodeSelect)},
        {"level select shop", [](Buttons& t, Menu&) { toLevels(t); }, 1210, 70, {{"LEVEL SELECT", "SHOP"}},
         [](const Menu& m) {
             return m.screen == MenuScreen::Shop && m.backdropShown && game::globals().prevMenu == 2;
         }},
        {"open tile", [](Buttons& t, Menu&) { toLevels(t); }, 304, 226, {{"LEVEL SELECT", "EPISODE 0 LEVEL 0"}},
         [](const Menu&) { return game::globals().level == 0; }},
        {"locked tile", [](Buttons& t, Menu&) { toLevels(t); }, 472, 226, {}, shows(MenuScreen::LevelSelect)},
        // settings popup
        {"settings sign-in row", [](Buttons& t, Menu&) { t.tap(70, 650); }, 640, 273, {{"CONFIG SELECT", "CLICKED 0"}},
         nullptr},
        {"settings music row", [](Buttons& t, Menu&) { t.tap(70, 650); }, 640, 369, {{"CONFIG SELECT", "CLICKED 1"}},
         [](const Menu&) { return game::saveInfo().num("music") == 0; }},
        {"settings sound row", [](Buttons& t, Menu&) { t.tap(70, 650); }, 640, 465, {{"CONFIG SELECT", "CLICKED 2"}},
         [](const Menu&) { return game::saveInfo().num("sound") == 0; }},
        {"settings close", [](Buttons& t, Menu&) { t.tap(70, 650); }, 259, 162, {{"CONFIG SELECT", "CLOSE"}},
         [](const Menu& m) { return !m.settingsOpen(); }},
        {"settings, press outside", [](Buttons& t, Menu&) { t.tap(70, 650); }, 640, 690, {{"CONFIG SELECT", "CLOSE"}},
         [](const Menu& m) { return !m.settingsOpen(); }},
        {"credits close",
         [](Buttons& t, Menu& m) {
             // Settings is opened by a real tap first, so the popup is there, and only then is the
             // overlay switched to the credits page. Its close button goes back one step, to
             // Settings.
             t.tap(70, 650);
             m.overlay = MenuOverlay::Credits;
         },
         259, 162, {{"CONFIG SELECT", "CREDITS CLOSE"}},
         [](const Menu& m) { return m.overlay == MenuOverlay::Settings; }},
        {"credits, press outside",
         [](Buttons& t, Menu& m) {
             // Same start as the row above, but a press outside the panel closes the whole popup
             // and sends the plain CLOSE, not CREDITS CLOSE.
             t.tap(70, 650);
             m.overlay = MenuOverlay::Credits;
         },
         640, 690, {{"CONFIG SELECT", "CLOSE"}}, [](const Menu& m) { return !m.settingsOpen(); }},
        // language popup
        {"language row", [](Buttons& t, Menu&) { t.tap(170, 650); }, 640, 467, {{"LANGUAGE", "LANG 2"}},
         [](const Menu& m) { return m.lang == 2 && game::saveInfo().text("language") == "pt"; }},
        {"the current language's row", [](Buttons& t, Menu&) { t.tap(170, 650); }, 640, 275, {},
         [](const Menu& m) { return m.lang == 0 && game::saveInfo().text("language") == "en"; }},
        {"language close", [](Buttons& t, Menu&) { t.tap(170, 650); }, 259, 162, {{"LANG SELECT", "CLOSE"}},
         [](const Menu& m) { return m.overlay != MenuOverlay::Language; }},
        // the shop's, statistics' and achievements' frames
        {"shop back", [](Buttons& t, Menu&) { t.tap(899, 360); }, 70, 70, {{"SHOP SELECT", "BACK"}},
         shows(MenuScreen::Main)},
        {"statistics back", [](Buttons& t, Menu&) { t.tap(1117, 360); }, 70, 70, {{"STATS SELECT", "BACK"}},
         shows(MenuScreen::Main)},
        {"achievements back", [](Buttons& t, Menu&) { t.tap(163, 360); }, 70, 70, {{"ACHIEVEMENT MENU", "BACK"}},
         shows(MenuScreen::Main)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshRun();
        // The leaderboards rows switch these on, and the fixture object lives through the whole
        // loop, so they are put back before each row. Otherwise the rows after them would run
        // online and signed in.
        device.online = false;
        online.signed_ = false;
        Menu& m = openMenu();
        c.setup(*this, m);
        // Throws away the events of the setup's own taps; without this they would stand in front
        // of the one under test.
        takeEvents();
        tap(c.x, c.y);
        // Whole lists are compared, so no element is read by index and a failure can be an EXPECT:
        // the remaining rows still run.
        EXPECT_EQ(takeEvents(), c.sent);
        // An empty std::function tests false here; calling one would throw std::bad_function_call.
        if (c.after) {
            EXPECT_TRUE(c.after(m));
        }
    }
}

// A button acts on release, and only if the press began on it and never left it. Both halves end
// with a release on the play button, and neither may send an event or change the screen.
TEST_F(Buttons, LeavingTheButtonCancelsThePress) {
    Menu& m = openMenu();
    press(640, 360);
    EXPECT_EQ(m.mainScreen.playButton.pressed, 1);
    move(640, 600);
    // Leaving clears pressed at once, and coming back doesn't set it again, which is why the
    // release that follows has no effect.
    EXPECT_EQ(m.mainScreen.playButton.pressed, 0);
    move(640, 360);
    release(640, 360);
    EXPECT_TRUE(takeEvents().empty());
    EXPECT_EQ(m.screen, MenuScreen::Main);
    // pressed outside every button and released on one
    press(640, 600);
    move(640, 360);
    release(640, 360);
    EXPECT_TRUE(takeEvents().empty());
    EXPECT_EQ(m.screen, MenuScreen::Main);
}

// One tap does two things here, and the order of the events shows how: the popup closes first,
// then the button under the finger acts on the release.
TEST_F(Buttons, APressOutsideAPopupAlsoReachesTheScreenBelow) {
    Menu& m = openMenu();
    tap(70, 650);
    ASSERT_TRUE(m.settingsOpen());
    // Removes the CONFIG SELECT event sent by opening the popup.
    takeEvents();
    // the press outside the panel closes the popup and arms the achievements button below it
    tap(163, 360);
    EXPECT_EQ(takeEvents(), (std::vector<Event>{{"CONFIG SELECT", "CLOSE"}, {"MAIN MENU", "ACH MENU SELECT"}}));
    EXPECT_EQ(m.screen, MenuScreen::Achievements);
}

// The counterpart of the test before: a press outside the panel closes the popup here too, but the
// back button under it stays unarmed. If it took the press, a BACK event would follow and the main
// menu would show.
TEST_F(Buttons, TheEpisodeSelectsTopButtonsDoNotTakeAPressThatClosedAPopup) {
    Menu& m = openMenu();
    tap(640, 360);
    tap(170, 650);
    ASSERT_EQ(m.overlay, MenuOverlay::Language);
    takeEvents();
    tap(70, 70);   // over the back button, outside the panel
    EXPECT_EQ(takeEvents(), (std::vector<Event>{{"LANG SELECT", "CLOSE"}}));
    EXPECT_EQ(m.screen, MenuScreen::EpisodeSelect);
}

TEST_F(Buttons, ActingButtonsClickAndBackButtonsEscape) {
    openMenu();
    // Baselines for the whole test; the counts below are measured from here and not from the
    // previous tap.
    const int clicks = soundsPlayed("snd_menuClick"), escapes = soundsPlayed("snd_escape");
    tap(640, 360);
    EXPECT_EQ(soundsPlayed("snd_menuClick"), clicks + 1);
    tap(70, 70);
    EXPECT_EQ(soundsPlayed("snd_escape"), escapes + 1);
    // the leaderboards button clicks even when nothing else happens
    tap(381, 360);
    // Two clicks in all, from play and leaderboards, so this also shows that the back button's tap
    // in between played no click of its own.
    EXPECT_EQ(soundsPlayed("snd_menuClick"), clicks + 2);
}

}  // namespace
}  // namespace screens_test
