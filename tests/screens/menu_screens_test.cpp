// The menu's screens: episode and level select, the title's bonus taps, the quit popup's
// review reward, the settings and language popups, the menu music.
#include <algorithm>

#include "menu_fixture.h"
#include "save/save_keys.h"
#include "screens/level_progress.h"
#include "screens/prices.h"
#include "shell/always_on.h"
#include "shell/globals.h"
#include "shell/save_info.h"
#include "shell/xlt.h"

namespace screens_test {
namespace {

using screens::Menu;

class Screens : public MenuFixture {
protected:
    // Matches any part of any line since the test began; debugLog is not emptied between steps, so
    // a hit can come from an earlier one.
    bool logged(const std::string& part) const {
        return std::any_of(debugLog.begin(), debugLog.end(),
                           [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }
};

TEST_F(Screens, TheEpisodeSelectCentresTheCurrentEpisode) {
    struct Case {
        int group;
        double offset;
    };
    // Cards are 325 px apart and twelve of them make 3900. Episode 0 rests at the near end, 11 at
    // the far end (1280 - 40 - 3900 = -2660), and 5 in between at 640 - 162 - 1625 = -1147.
    for (const Case c : {Case{0, 0}, Case{11, 1280 - 40 - 3900}, Case{5, 640 - 162 - 1625}}) {
        SCOPED_TRACE(c.group);
        // Removes the previous case's menu so that the tap reaches only the new one.
        world().destroyAll();
        frames(1);
        game::globals().group = c.group;
        Menu& m = openMenu();
        tap(640, 360);
        ASSERT_EQ(m.screen, MenuScreen::EpisodeSelect);
        EXPECT_EQ(m.episodeSelect.cardRow.offset, c.offset);
    }
    // with 5 the sixth card stands 23 px right of the view centre
    EXPECT_EQ(185 + 325 * 5 + (640 - 162 - 1625), 640 + 23);
}

TEST_F(Screens, AFreshSave) {
    Menu& m = openMenu();
    tap(640, 360);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(screens::episodeUnlocked(i), i < 3) << i;
        EXPECT_EQ(m.episodeSelect.groupStars[static_cast<std::size_t>(i)], 0) << i;
    }
    const int prices[] = {1000, 2000, 3000, 3000, 3000, 3000, 3000, 3000, 3000};
    // Episodes 0 to 2 have no price, hence the shift by 3: episode 3 costs prices[0] = 1000, and 5
    // to 11 cost 3000 each.
    for (int i = 3; i < 12; ++i) EXPECT_EQ(screens::episodeCosts(i), prices[i - 3]) << i;
    EXPECT_EQ(screens::episodeCosts(0), std::nullopt);
    EXPECT_EQ(screens::skinCost(1), 2500);
    EXPECT_EQ(screens::skinCost(5), 6500);
    EXPECT_EQ(screens::skinCost(0), std::nullopt);
    for (int l = 0; l < 15; ++l) EXPECT_EQ(screens::levelOpen(0, l), l == 0) << l;
}

TEST_F(Screens, ASaveWithKeysRemovedKeepsLockedLevelsLocked) {
    // an old or hand-edited save: one level finished, the rest of the progress keys gone
    game::saveInfo().map() = {{"launched", 4}, {"language", "en"}, {"eggs", 10}, {"starsGroup0Level0", 2}};
    Menu& m = openMenu();
    tap(640, 360);
    ASSERT_EQ(m.screen, MenuScreen::EpisodeSelect);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(screens::episodeUnlocked(i), i < 3) << i;
    EXPECT_EQ(m.episodeSelect.groupStars[0], 2);
    EXPECT_EQ(m.episodeSelect.groupStars[1], 0);
    for (int l = 0; l < 15; ++l) {
        // The two stars in level 0 open level 1. A missing key counts as not finished, so level 2
        // and episode 1's level 1 stay closed.
        EXPECT_EQ(screens::levelOpen(0, l), l <= 1) << l;
        EXPECT_EQ(screens::levelOpen(1, l), l == 0) << l;
    }
}

TEST_F(Screens, FinishingOrSkippingALevelOpensTheNext) {
    struct Case {
        const char* name;
        double stars;
        bool nextOpen;
        int counted;
    };
    // -1 stands for a level without a result, while 0 is a skipped one: it earns nothing but opens
    // the next. A stored 7 counts as 3.
    const Case cases[] = {{"never finished", -1, false, 0}, {"skipped", 0, true, 0}, {"two stars", 2, true, 2},
                          {"a stored value above three", 7, true, 3}};
    for (const Case& c : cases) {
        // The cases write the same key, so the episode's sum is that one level's count and nothing
        // carries over.
        game::saveInfo().set(save::starsKey(2, 4), rt::Value(c.stars));
        EXPECT_EQ(screens::levelOpen(2, 5), c.nextOpen) << c.name;
        EXPECT_EQ(screens::episodeStars(2), c.counted) << c.name;
    }
}

TEST_F(Screens, EggMarksFollowTheLevelDefinitions) {
    // the test library: episode 0 has 2, 0 and 1 eggs in levels 0 to 2; episode 1 has 3 in level 0
    Menu& m = openMenu();
    tap(640, 360);
    EXPECT_EQ(m.episodeSelect.groupEgg[0], 1);
    EXPECT_EQ(m.episodeSelect.groupEgg[1], 1);
    EXPECT_EQ(m.episodeSelect.groupEgg[2], 0);   // no definitions: no eggs
    // 185 is the first card's centre while the row's offset is 0.
    tap(185, 360);
    ASSERT_EQ(m.screen, MenuScreen::LevelSelect);
    EXPECT_EQ(m.levelSelect.levelEgg[0], 1);
    EXPECT_EQ(m.levelSelect.levelEgg[1], 0);   // a level without eggs
    EXPECT_EQ(m.levelSelect.levelEgg[2], 1);   // locked, drawn faintly
    EXPECT_EQ(m.levelSelect.levelEgg[3], 0);   // missing
    // all delivered: the episode's mark goes
    game::saveInfo().set(save::collectKey(0, 0), rt::Value(2));
    // With 2 of 2 and 1 of 1 delivered, and no eggs defined in level 1, nothing is left to collect
    // in episode 0.
    game::saveInfo().set(save::collectKey(0, 2), rt::Value(1));
    tap(70, 70);
    EXPECT_EQ(m.episodeSelect.groupEgg[0], 0);
    EXPECT_TRUE(logged("group0level3"));
}

TEST_F(Screens, AMissingLevelCannotBeStarted) {
    // Episode 11 is not among the free ones, so its key is set to open it.
    game::saveInfo().set(save::episodeKey(11), rt::Value(1));
    game::globals().group = 11;
    Menu& m = openMenu();
    tap(640, 360);
    // The row rests at its far end, -2660, which puts card 11 at 185 + 3575 - 2660 = 1100.
    tap(185 + 325 * 11 - 2660, 360);
    ASSERT_EQ(m.screen, MenuScreen::LevelSelect);
    ASSERT_EQ(game::globals().group, 11);
    // Drops what opening the card recorded, so the empty check below speaks for the level tap
    // alone.
    takeEvents();
    tap(304, 226);
    EXPECT_TRUE(takeEvents().empty());
    EXPECT_TRUE(m.alive());
    EXPECT_EQ(m.levelLoad, 0);
    EXPECT_TRUE(logged("group11level0"));
}

TEST_F(Screens, TheCardRowsDragThreshold) {
    Menu& m = openMenu();
    tap(640, 360);
    // 12 px: no drag, the card opens
    press(510, 360);
    // 510 is card 1's centre (185 + 325); 510 - 498 = 12 is still within the tolerance.
    move(498, 360);
    release(498, 360);
    EXPECT_EQ(m.screen, MenuScreen::LevelSelect);
    EXPECT_EQ(game::globals().group, 1);
    tap(70, 70);
    const double home = m.episodeSelect.cardRow.offset;
    // 13 px: a drag; the card opens nothing and the row follows
    press(510, 360);
    move(497, 360);
    EXPECT_EQ(m.episodeSelect.episodeSel, -1);
    move(497, 360);
    move(497, 360);   // still: no coast after the release
    release(497, 360);
    EXPECT_NE(m.screen, MenuScreen::LevelSelect);
    // The row moves by the whole 13 px, not only by the part beyond the threshold.
    EXPECT_EQ(m.episodeSelect.cardRow.offset, home - 13);
}

TEST_F(Screens, TheThirdPressOnTheTitleStartsTheBonusLevel) {
    Menu& m = openMenu();
    press(640, 150);
    release(640, 150);
    press(640, 150);
    release(640, 150);
    EXPECT_EQ(m.mainScreen.taps, 2);
    // the statistics' own back button keeps the count
    tap(1117, 360);
    tap(70, 70);
    EXPECT_EQ(m.mainScreen.taps, 2);
    press(640, 150);   // on the press itself
    // The library has no such level, so the log line is the trace of the attempt to start it.
    EXPECT_TRUE(logged("group100level0"));
}

TEST_F(Screens, TheBackKeyStartsTheTitleCountAgain) {
    Menu& m = openMenu();
    tap(640, 150);
    tap(640, 150);
    tap(1117, 360);
    // Leaving by the key clears the two taps counted so far; the later tap is the first of a new
    // count.
    back();
    EXPECT_EQ(m.mainScreen.taps, 0);
    tap(640, 150);
    EXPECT_EQ(m.mainScreen.taps, 1);
    EXPECT_FALSE(logged("group100level0"));
}

TEST_F(Screens, TheQuitPopupsReviewReward) {
    world().create<game::AlwaysOn>();
    // The other four bonus flags are set, so the review completes the five and brings achievement
    // 60 at the end.
    for (int i : {1, 2, 3, 5}) game::saveInfo().set(save::bonusKey(i), rt::Value(1));
    Menu& m = openMenu();
    game::AlwaysOn& on = *game::AlwaysOn::find(world());
    // The counter's own number, which lags behind the saved balance: the save has the 200 a frame
    // after the tap, while the counter has all of them by the end of the flight.
    const int shown = on.totalEggs;
    back();
    tap(640, 550);
    EXPECT_EQ(links.opened, (std::vector<std::string>{"https://store.example/android"}));
    EXPECT_EQ(game::saveInfo().num(save::bonusKey(4)), 1);
    frames(1);
    EXPECT_EQ(game::saveInfo().num("eggs"), 200);
    EXPECT_EQ(savedFile()["eggs"].number(), 200);
    EXPECT_EQ(savedFile()[save::bonusKey(4)].number(), 1);
    // its buttons and the back key are inert while the eggs fly
    tap(442, 420);
    back();
    EXPECT_EQ(m.overlay, MenuOverlay::Quit);
    // The limit of 200 frames turns a flight that does not end into a failed check instead of a
    // hang.
    int frame = 0;
    while (m.menuReward && frame < 200) {
        frames(1);
        ++frame;
    }
    EXPECT_EQ(m.menuReward, 0);
    EXPECT_LT(frame, 80);
    EXPECT_EQ(on.totalEggs, shown + 200);
    EXPECT_EQ(game::saveInfo().num(save::achCompKey(60)), 1);
    // the row is gone for good
    tap(640, 550);
    EXPECT_EQ(links.opened.size(), 1u);
    EXPECT_EQ(m.menuReward, 0);
}

TEST_F(Screens, QuittingEndsTheRunAndSavesNothing) {
    openMenu();
    back();
    // Removed after the popup is open, so a file found at the end could only come from quitting.
    removeSaveFile();
    tap(838, 420);
    EXPECT_TRUE(world().quitRequested());
    EXPECT_TRUE(device.ended);
    EXPECT_FALSE(saveFileExists());
}

TEST_F(Screens, SoundIsSilencedAtOnceAndSavedWhenThePopupCloses) {
    Menu& m = openMenu();
    // With no file at the start, its presence later shows when the popup saves.
    removeSaveFile();
    tap(70, 650);
    tap(640, 465);   // the sound row
    EXPECT_EQ(world().audio().groupGain(2), 0);
    EXPECT_EQ(game::saveInfo().num("sound"), 0);
    EXPECT_FALSE(saveFileExists());
    tap(640, 690);   // outside the panel
    EXPECT_FALSE(m.settingsOpen());
    EXPECT_EQ(savedFile()["sound"].number(), 0);
}

TEST_F(Screens, TheSignInRow) {
    Menu& m = openMenu();
    tap(70, 650);
    tap(640, 273);   // offline: nothing
    EXPECT_EQ(online.signIns, 0);
    device.online = true;
    tap(640, 273);
    EXPECT_EQ(online.signIns, 1);
    // signed in: out, "google" 0 written at once, the next answer not taken as a sign-in
    world().create<game::AlwaysOn>();
    // The fake only counts sign-ins and leaves this flag alone, so the test sets it by hand.
    online.signed_ = true;
    game::saveInfo().set("google", rt::Value(1));
    removeSaveFile();
    tap(640, 273);
    EXPECT_EQ(online.signOuts, 1);
    EXPECT_EQ(savedFile()["google"].number(), 0);
    EXPECT_EQ(game::AlwaysOn::find(world())->logout, 1);
    EXPECT_TRUE(m.settingsOpen());
}

TEST_F(Screens, ThePrivacyPolicyRowOpensItsAddress) {
    Menu& m = openMenu();
    tap(70, 650);
    // scroll the list up by a row's pitch so that row 4 shows, then release it
    m.popup.scroll.offset = -192;
    // Row 4's line is 235 + 38 + 384 = 657, below the list window; the scroll of two rows brings
    // it to 465.
    tap(640, 235 + 38 + 96 * 4 - 192);
    EXPECT_EQ(links.opened, (std::vector<std::string>{"https://quillop.example/privacy"}));
    tap(640, 235 + 38 + 96 * 3 - 192);
    EXPECT_EQ(m.overlay, MenuOverlay::Credits);
}

TEST_F(Screens, ChoosingALanguage) {
    Menu& m = openMenu();
    removeSaveFile();
    tap(170, 650);
    const std::string english = game::xlt("set").value_or("");
    // Row 2 of the list: 235 + 40 + 2 * 96 = 467. The texts and the save map change at once, the
    // file only when the popup closes.
    tap(640, 467);   // Portuguese
    EXPECT_EQ(game::saveInfo().text("language"), "pt");
    EXPECT_NE(game::xlt("set").value_or(""), english);
    EXPECT_FALSE(saveFileExists());
    const int clicks = soundsPlayed("snd_menuClick");
    tap(640, 467);   // now the current one: nothing
    EXPECT_EQ(soundsPlayed("snd_menuClick"), clicks);
    back();
    EXPECT_NE(m.overlay, MenuOverlay::Language);
    EXPECT_EQ(savedFile()["language"].text(), "pt");
}

TEST_F(Screens, TheMenuMusicStartsThreeFramesAfterCreation) {
    // Made directly, because openMenu() already runs a frame and would shift the count by one.
    world().create<Menu>();
    frames(2);
    EXPECT_EQ(soundsPlayed("snd_menuMusic"), 0);
    frames(1);
    EXPECT_EQ(soundsPlayed("snd_menuMusic"), 1);
}

TEST_F(Screens, TheLevelSelectFromALevel) {
    game::globals().group = 1;
    Menu* m = Menu::createOnLevelSelect(world());
    frames(1);
    EXPECT_EQ(m->screen, MenuScreen::LevelSelect);
    EXPECT_NE(m->screen, MenuScreen::Main);
    EXPECT_FALSE(m->backdropShown);
    EXPECT_EQ(m->levelSelect.bgSprite, "spr_levelBg1");
    EXPECT_EQ(m->levelSelect.levelEgg[0], 1);
}

TEST_F(Screens, TheShopOverALevelReturnsToIt) {
    int returned = 0;
    game::screenLinks().levelReturnFromShop = [&] { ++returned; };
    Menu* m = Menu::createOnShop(world(), 1);
    // The menu is destroyed on the way back, so it is looked up by id; the pointer is not usable
    // by then.
    const rt::InstanceId id = m->id();
    frames(1);
    EXPECT_EQ(game::globals().prevMenu, 3);
    EXPECT_EQ(m->shop.shopTab, 1);
    tap(70, 70);
    EXPECT_EQ(returned, 1);
    EXPECT_EQ(world().find(id), nullptr);
    EXPECT_EQ(soundsPlayed("snd_gameplayMusic"), 1);
}

}  // namespace
}  // namespace screens_test
