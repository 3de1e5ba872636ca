// The statistics screen's values and the achievements screen's rows, tabs and texts.
#include <algorithm>

#include "menu_fixture.h"
#include "save/save_keys.h"
#include "screens/stat_display.h"
#include "shell/achievement_tables.h"
#include "shell/globals.h"
#include "shell/save_info.h"
#include "shell/xlt.h"

namespace screens_test {
namespace {

using screens::Menu;

constexpr double kStatsX = 1117, kAchX = 163, kMenuY = 360;   // the main menu's buttons

class Records : public MenuFixture {
protected:
    // The live map of the current run: values set before openMenu() are what the menu finds.
    save::SaveMap& save() { return game::saveInfo(); }
};

TEST_F(Records, StatisticsRowsShowTheirSaveKeys) {
    const char* keys[] = {"stBends", "stSize",    "stMoves",  "stLaserCut", "stSwitches", "stPortals",
                          "stPortalsBlock", "stSwitchesBlock", "stLevels", "st3Star", "stSkips",
                          "stBaskets", "launched", "stars", "stSaw", "stLaser", "stRetry"};
    // a fresh save: all 0 but the launches
    for (int i = 0; i < screens::kStatRows; ++i) EXPECT_EQ(*screens::statDisplay(i), i == 12 ? 1 : 0) << i;
    // A different value per row, so two rows with exchanged keys would show.
    for (int i = 0; i < screens::kStatRows; ++i) save().set(keys[i], rt::Value(100 + i));
    for (int i = 0; i < screens::kStatRows; ++i) {
        EXPECT_STREQ(screens::statKey(i), keys[i]);
        EXPECT_EQ(*screens::statDisplay(i), 100 + i) << i;
    }
    // There are 17 rows, 0 to 16; the first index beyond either end gives no value.
    EXPECT_EQ(screens::statDisplay(-1), std::nullopt);
    EXPECT_EQ(screens::statDisplay(17), std::nullopt);
}

TEST_F(Records, TheStatisticsScreenOpensAndScrollsBackFromBelow) {
    Menu& m = openMenu();
    tap(kStatsX, kMenuY);
    ASSERT_EQ(m.screen, MenuScreen::Statistics);
    EXPECT_EQ(game::globals().prevMenu, 0);
    // dragged far up and let go, it settles at its far end
    press(640, 690);
    for (int y = 640; y >= 140; y -= 50) move(640, y);
    // The pointer goes on far past the screen's top, to 140 - 1200 = -1060, so the list is pulled
    // well beyond its end.
    for (int k = 0; k < 20; ++k) move(640, 140 - 60 * (k + 1));
    release(640, 140 - 60 * 20);
    // Time for the list to spring back; the exact comparison needs it to be at rest.
    frames(150);
    EXPECT_EQ(m.list.offset, -860);
    tap(70, 70);
    EXPECT_NE(m.screen, MenuScreen::Statistics);
    EXPECT_EQ(m.screen, MenuScreen::Main);
    // The events since the menu opened are still held, so the back button's is the last of
    // several.
    EXPECT_EQ(takeEvents().back(), (Event{"STATS SELECT", "BACK"}));
}

TEST_F(Records, AchievementRowsCountTheirProgressAndPutTheDoneOnesLast) {
    save().set("st3Star", rt::Value(12));      // 13 done (10), 14 at 12/30
    save().set("stBaskets", rt::Value(20));    // 27, 28 done; 29 at 20/80
    save().set("stSize", rt::Value(25));       // 55, 56 done; 57 at 25/30
    save().set(save::skinKey(3), rt::Value(1));
    Menu& m = openMenu();
    tap(kAchX, kMenuY);
    ASSERT_EQ(m.screen, MenuScreen::Achievements);
    const game::AchievementLists& l = m.achievements.achLists;
    // One size per tab, 66 achievements in all.
    const std::array<std::size_t, 3> sizes{42, 18, 6};
    for (std::size_t t = 0; t < 3; ++t) {
        ASSERT_EQ(l.ach[t].size(), sizes[t]);
        EXPECT_EQ(m.achievements.iTotal[t], static_cast<int>(sizes[t]));
        // ordered by progress, the done ones last
        for (std::size_t i = 1; i < l.ach[t].size(); ++i) EXPECT_GE(l.ach[t][i - 1].key, l.ach[t][i].key) << t;
        // A finished row has the key -1, below the others, so the falling order puts it at the
        // end.
        const int done = static_cast<int>(std::count_if(l.ach[t].begin(), l.ach[t].end(),
                                                        [](const game::AchievementRow& r) { return r.key == -1; }));
        EXPECT_EQ(l.achCompNum[t], done);
    }
    EXPECT_EQ(l.achCompNum[0], 3);   // 13, 27, 28
    EXPECT_EQ(l.achCompNum[1], 2);   // 55, 56
    EXPECT_EQ(l.ach[1].front().n, 57) << "25/30 is the closest in its tab";
    EXPECT_EQ(l.achStat[14], 12);
    // 12 of 30 is 40 percent. The ring has 16 steps of 6.25 percent, so it stands at 6.4 here and
    // a full one at 16.
    EXPECT_EQ(l.achPerc[14], 40 / 6.25);
    EXPECT_EQ(l.achPerc[13], 16) << "a full ring shows no progress text";
    // the hidden one keeps its placeholder until it is done
    const auto hidden = std::find_if(l.ach[2].begin(), l.ach[2].end(), [](const auto& r) { return r.n == 65; });
    ASSERT_NE(hidden, l.ach[2].end());
    EXPECT_EQ(hidden->hidden, 1);
    // Below 16 means that it is not done yet, which is why it is still hidden.
    EXPECT_LT(l.achPerc[65], 16);
    // the screen's texts are there while it is open
    EXPECT_TRUE(game::xlt("achD0").has_value());
    EXPECT_TRUE(game::xlt("achT").has_value());
}

TEST_F(Records, TabsStartAtTheirTopAndTheCurrentOneDoesNothing) {
    Menu& m = openMenu();
    tap(kAchX, kMenuY);
    // Set by hand, so that the 0 after the tab change proves a reset.
    m.list.offset = -600;
    takeEvents();
    tap(640 + 417, 184);
    EXPECT_EQ(m.achievements.achTab, 2);
    EXPECT_EQ(m.list.offset, 0);
    // The row count follows the tab: 6 in tab 2 and 18 in tab 1.
    EXPECT_EQ(m.listGeometry.rows, 6);
    EXPECT_EQ(takeEvents(), (std::vector<Event>{{"ACHIEVEMENT MENU", "ACH TAB 2"}}));
    const int clicks = soundsPlayed("snd_menuClick");
    tap(640 + 417, 184);
    EXPECT_TRUE(takeEvents().empty());
    EXPECT_EQ(soundsPlayed("snd_menuClick"), clicks);
    tap(640, 184);
    EXPECT_EQ(m.achievements.achTab, 1);
    EXPECT_EQ(m.listGeometry.rows, 18);
}

TEST_F(Records, TheOnlineButton) {
    Menu& m = openMenu();
    tap(kAchX, kMenuY);
    takeEvents();
    tap(1210, 70);   // offline, signed out: only the click
    EXPECT_TRUE(takeEvents().empty());
    EXPECT_EQ(online.signIns, 0);
    device.online = true;
    tap(1210, 70);
    // Once online, the same button asks for a sign-in. The fake stays signed out until the flag is
    // set below, and then the button sends the event for showing the achievements instead.
    EXPECT_EQ(online.signIns, 1);
    EXPECT_EQ(takeEvents(), (std::vector<Event>{{"ACHIEVEMENT MENU", "STORE LOGIN"}}));
    online.signed_ = true;
    tap(1210, 70);
    EXPECT_EQ(takeEvents(), (std::vector<Event>{{"ACHIEVEMENT MENU", "SHOW STORE ACH"}}));
    EXPECT_EQ(m.screen, MenuScreen::Achievements);
}

TEST_F(Records, LeavingDropsTheAchievementTexts) {
    struct Case {
        const char* name;
        bool byBackKey;
    };
    for (const Case c : {Case{"back button", false}, Case{"back key", true}}) {
        SCOPED_TRACE(c.name);
        Menu& m = openMenu();
        tap(kAchX, kMenuY);
        ASSERT_TRUE(game::xlt("achD3").has_value());
        if (c.byBackKey)
            back();
        else
            tap(70, 70);
        EXPECT_NE(m.screen, MenuScreen::Achievements);
        EXPECT_EQ(m.screen, MenuScreen::Main);
        // Leaving empties the lists along with the texts, so they hold nothing to read once the
        // screen is closed.
        EXPECT_TRUE(m.achievements.achLists.ach[0].empty());
        EXPECT_FALSE(game::xlt("achD3").has_value());
        EXPECT_TRUE(game::xlt("shop0").has_value()) << "the rebuilt language is current";
        // Both ways out end on the main screen with the menu alive, so it is removed before the
        // next case opens its own.
        world().destroyAll();
        frames(1);
    }
}

}  // namespace
}  // namespace screens_test
