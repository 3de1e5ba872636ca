// The back key on the menu: one row of its order of precedence per case.
#include <functional>

#include "menu_fixture.h"
#include "save/key_rules.h"
#include "save/save_keys.h"
#include "shell/globals.h"
#include "shell/save_info.h"

namespace screens_test {
namespace {

using screens::Menu;

// The main menu's play button, the first episode card, a locked card, the bottom bar.
constexpr double kPlay[] = {640, 360};
constexpr double kCard0[] = {185, 360};
constexpr double kCard3[] = {1160, 360};
constexpr double kSettings[] = {70, 650};
constexpr double kLanguage[] = {170, 650};
// These three lie on the main menu's middle row, at y 360. kReview belongs to the quit popup, so a
// setup has to press back before it taps there.
constexpr double kStats[] = {1117, 360};
constexpr double kAch[] = {163, 360};
constexpr double kShop[] = {899, 360};
constexpr double kReview[] = {640, 550};

// Names the suite and gives the tables a type to work through: a setup is a captureless lambda, so
// it receives the running test as a BackKey& and taps, presses back or steps frames on it.
class BackKey : public MenuFixture {};

TEST_F(BackKey, TableOfPrecedence) {
    // setup brings the menu to the state under test, then the loop presses back once. action is
    // the second half of the one BACK BUT event expected. saves tells whether that press must
    // write the save file, which only the language popup and settings popup rows ask for.
    struct Case {
        const char* name;
        std::function<void(BackKey&, Menu&)> setup;
        const char* action;   // nullptr: nothing happens
        std::function<bool(const Menu&)> after;
        bool saves = false;
    };
    const Case cases[] = {
        {"language popup", [](BackKey& t, Menu&) { t.tap(kLanguage[0], kLanguage[1]); }, "LANG",
         [](const Menu& m) {
             return m.overlay == MenuOverlay::None && !m.popup.isOpen() && m.screen == MenuScreen::Main;
         },
         true},
        {"episode buy popup over the episode select",
         [](BackKey& t, Menu&) {
             // Play leads to the episode select and the locked card puts the buy popup over it.
             // Back must close the popup alone and leave the screen below.
             t.tap(kPlay[0], kPlay[1]);
             t.tap(kCard3[0], kCard3[1]);
         },
         "BUY EPI",
         [](const Menu& m) { return m.overlay == MenuOverlay::None && m.screen == MenuScreen::EpisodeSelect; }},
        {"skin buy popup over the shop",
         [](BackKey& t, Menu& m) {
             t.tap(kShop[0], kShop[1]);
             // The overlay is set by hand, so the row needs no tap on a skin.
             m.overlay = MenuOverlay::SkinBuy;
         },
         "BUY SKIN", [](const Menu& m) { return m.overlay == MenuOverlay::None && m.screen == MenuScreen::Shop; }},
        {"settings on its credits page",
         [](BackKey& t, Menu& m) {
             t.tap(kSettings[0], kSettings[1]);
             // Credits takes the place of Settings as the overlay while the popup itself stays
             // open. Back therefore goes one step, to Settings with popup.isOpen() still true; the
             // next row starts from Settings and closes the popup.
             m.overlay = MenuOverlay::Credits;
         },
         "CREDITS", [](const Menu& m) { return m.overlay == MenuOverlay::Settings && m.popup.isOpen(); }},
        {"settings popup", [](BackKey& t, Menu&) { t.tap(kSettings[0], kSettings[1]); }, "CONFIG",
         [](const Menu& m) { return !m.settingsOpen() && !m.popup.isOpen(); }, true},
        {"statistics", [](BackKey& t, Menu&) { t.tap(kStats[0], kStats[1]); }, "STATS",
         [](const Menu& m) { return m.screen == MenuScreen::Main && m.area_surface == rt::kNoSurface; }},
        {"achievements", [](BackKey& t, Menu&) { t.tap(kAch[0], kAch[1]); }, "ACH",
         [](const Menu& m) { return m.screen == MenuScreen::Main && m.area_surface == rt::kNoSurface; }},
        {"shop while its egg flight runs",
         [](BackKey& t, Menu& m) {
             t.tap(kShop[0], kShop[1]);
             // A running reward blocks the key: no event, no escape sound, and the shop stays.
             // Without the flag the same screen answers with SHOP, as a later row shows.
             m.menuReward = 1;
         },
         nullptr, [](const Menu& m) { return m.screen == MenuScreen::Shop; }},
        {"shop with its info popup",
         [](BackKey& t, Menu& m) {
             t.tap(kShop[0], kShop[1]);
             m.overlay = MenuOverlay::ShopInfo;
         },
         "INFO MENU", [](const Menu& m) { return m.overlay == MenuOverlay::None && m.screen == MenuScreen::Shop; }},
        {"shop opened from the main menu", [](BackKey& t, Menu&) { t.tap(kShop[0], kShop[1]); }, "SHOP",
         [](const Menu& m) { return m.screen == MenuScreen::Main; }},
        {"level select",
         [](BackKey& t, Menu&) {
             // Two screens deep, of which back undoes one: the episode select must show again,
             // with its backdrop.
             t.tap(kPlay[0], kPlay[1]);
             t.tap(kCard0[0], kCard0[1]);
         },
         "LEVEL", [](const Menu& m) { return m.screen == MenuScreen::EpisodeSelect && m.backdropShown; }},
        {"episode select", [](BackKey& t, Menu&) { t.tap(kPlay[0], kPlay[1]); }, "EPISODE",
         [](const Menu& m) { return m.screen == MenuScreen::Main; }},
        {"quit popup while the review reward flies",
         [](BackKey& t, Menu&) {
             // This back belongs to the setup: it opens the quit popup, and the review button then
             // starts the reward. The back under test must leave the popup up, and menuReward is
             // checked too, so that the row can't pass after the reward has already ended.
             t.back();
             t.tap(kReview[0], kReview[1]);
             t.frames(2);
         },
         nullptr, [](const Menu& m) { return m.overlay == MenuOverlay::Quit && m.menuReward; }},
        {"quit popup", [](BackKey& t, Menu&) { t.back(); }, "EXIT",
         [](const Menu& m) { return m.overlay == MenuOverlay::None; }},
        {"the bare main menu", [](BackKey&, Menu&) {}, "MAIN",
         [](const Menu& m) {
             // Back opens the quit popup here, and it must come up with none of its three buttons
             // held down.
             return m.overlay == MenuOverlay::Quit && !m.quitCancel.pressed && !m.quitConfirm.pressed &&
                    !m.quitReview.pressed;
         }},
        {"daily wheel open",
         [](BackKey&, Menu& m) { m.overlay = MenuOverlay::DailyWheel; }, nullptr,
         [](const Menu& m) { return m.overlay == MenuOverlay::DailyWheel && m.screen == MenuScreen::Main; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one fixture, so each pass clears the objects and sounds of the one before
        // and puts the save data back to a first launch before a new menu is opened. The Menu
        // reference is taken anew each time for the same reason.
        world().destroyAll();
        world().audio().stopAll();
        frames(1);
        game::saveInfo().map() = save::firstLaunchMap("en", 0);
        Menu& m = openMenu();
        c.setup(*this, m);
        // Drops what the setup's own taps sent, and the file is removed next, so that events and a
        // save file found later come from the back press alone.
        takeEvents();
        removeSaveFile();
        // Counted after the setup, since a setup may press back itself, as the quit popup rows do.
        const int escapes = soundsPlayed("snd_escape");
        back();
        const std::vector<Event> got = takeEvents();
        if (c.action) {
            // Must be an ASSERT: got[0] is read next and would be out of range on an empty list. A
            // failure here also ends the test, so the remaining rows don't run.
            ASSERT_EQ(got.size(), 1u);
            EXPECT_EQ(got[0], Event("BACK BUT", c.action));
            EXPECT_EQ(soundsPlayed("snd_escape"), escapes + 1);
        } else {
            EXPECT_TRUE(got.empty());
            EXPECT_EQ(soundsPlayed("snd_escape"), escapes);
        }
        EXPECT_TRUE(c.after(m));
        EXPECT_EQ(saveFileExists(), c.saves);
    }
}

// The events are taken once, at the end, so the comparison also fixes their order: MAIN for the
// press that opened the popup, then EXIT for the one that closed it.
TEST_F(BackKey, LeavingBySecondBackKeyClosesTheQuitPopupAgain) {
    Menu& m = openMenu();
    back();
    EXPECT_EQ(m.overlay, MenuOverlay::Quit);
    back();
    EXPECT_NE(m.overlay, MenuOverlay::Quit);
    EXPECT_EQ(takeEvents(), (std::vector<Event>{{"BACK BUT", "MAIN"}, {"BACK BUT", "EXIT"}}));
}

// The shop can be entered from three screens, and prevMenu holds which: 1 for the episode select,
// 2 for the level select. Each row opens it by a different button, and one back press must lead to
// the screen it came from.
TEST_F(BackKey, ShopReturnsWhereItWasOpened) {
    struct Case {
        const char* name;
        std::function<void(BackKey&)> open;
        std::function<bool(const Menu&)> back;
    };
    const Case cases[] = {
        {"main menu", [](BackKey& t) { t.tap(kShop[0], kShop[1]); },
         [](const Menu& m) { return m.screen == MenuScreen::Main && m.mainScreen.taps == 0; }},
        {"episode select's shop button",
         [](BackKey& t) {
             t.tap(kPlay[0], kPlay[1]);
             t.tap(1210, 70);
         },
         [](const Menu& m) { return m.screen == MenuScreen::EpisodeSelect && game::globals().prevMenu == 1; }},
        {"level select's egg counter",
         [](BackKey& t) {
             t.tap(kPlay[0], kPlay[1]);
             t.tap(kCard0[0], kCard0[1]);
             t.tap(1210, 650);
         },
         [](const Menu& m) {
             return m.screen == MenuScreen::LevelSelect && !m.backdropShown && game::globals().prevMenu == 2;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world().destroyAll();
        frames(1);
        Menu& m = openMenu();
        c.open(*this);
        // Proves the open steps reached the shop; otherwise the back press would be tried on some
        // other screen.
        ASSERT_EQ(m.screen, MenuScreen::Shop);
        back();
        EXPECT_NE(m.screen, MenuScreen::Shop);
        EXPECT_TRUE(c.back(m));
    }
}

TEST_F(BackKey, EpisodeSelectLeftForTheShopComesBackWhereItWas) {
    Menu& m = openMenu();
    tap(kPlay[0], kPlay[1]);
    // drag the row by 200 px
    press(700, 360);
    move(680, 360);
    move(500, 360);
    move(500, 360);   // still in the last frame: no coast after the release
    release(500, 360);
    // Gives the row time to move on if it were still coasting, so the offset read next is a
    // settled one.
    frames(3);
    const double offset = m.episodeSelect.cardRow.offset;
    // The finger travels 200 px but the row is expected at -130. An offset other than 0 matters
    // here: had the row not moved, the last check would pass even if the return reset it.
    ASSERT_EQ(offset, -130);
    tap(1210, 70);
    ASSERT_EQ(m.screen, MenuScreen::Shop);
    back();
    EXPECT_EQ(m.screen, MenuScreen::EpisodeSelect);
    EXPECT_EQ(m.episodeSelect.cardRow.offset, offset);
}

}  // namespace
}  // namespace screens_test
