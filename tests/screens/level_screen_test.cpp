// The level screen in a running level: the top bar, the restart, the level-over count-up and
// its video, the skip popup, the review prompt, the in-level shop, the back key and the play
// clock across a pause.
#include "board/entities/blood.h"
#include "board/entities/level_start_sequence.h"
#include "board/level_library.h"
#include "level_fixture.h"
#include "platform/kv_store.h"
#include "save/save_keys.h"
#include "screens/menu.h"
#include "shell/adverts.h"
#include "shell/globals.h"
#include "shell/save_info.h"
#include "shell/save_load.h"
#include "shell/screen_links.h"

namespace screens_test {
namespace {

using screens::Bg;
using screens::Menu;

// Adds nothing to the fixture and gives the suite its name. The cases drive a real level through
// taps at screen positions, swipes and counted frames, then compare the screen, the board's
// `Main`, the globals and the save. `saveInfo()` is the map in memory, while `saved()` reads the
// file, so a check through `saved()` also proves that the value was written.
class Level : public LevelFixture {};

// Group and level count from zero and the title shows them from one, so group 1, level 3 reads
// "Episode II - 4". Saved stars of -1 mean unfinished and 0 means skipped, which is why the fifth
// column decides the button on otherwise equal levels.
TEST_F(Level, TheTitleAndTheSkipButtonFollowTheLevel) {
    struct Case {
        const char* name;
        int group, level;
        double savedStars;
        bool bonus, file;
        const char* title;
        bool skip;
    } const cases[] = {
        {"first level", 0, 0, -1, false, false, "Episode I - 1", true},
        {"the 15th level", 0, 14, -1, false, false, "Episode I - 15", false},
        {"a finished level", 1, 3, 2, false, false, "Episode II - 4", false},
        {"a skipped level", 1, 3, 0, false, false, "Episode II - 4", false},
        {"the bonus level", 0, 0, -1, true, false, " Bonus level", false},
        // its skip would pay for level 0-0, whose numbers it borrows
        {"a tried-out definition", 0, 0, -1, false, true, "Episode I - 1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshRun();
        // Stars and the bonus flag go in before the level starts, so the new screen finds them in
        // place.
        game::saveInfo().set(save::starsKey(c.group, c.level), rt::Value(c.savedStars));
        game::globals().bonus = c.bonus ? 1 : 0;
        if (c.file)
            startLevelFile(c.group, c.level);
        else
            startLevel(c.group, c.level);
        EXPECT_EQ(screen().leveltxt, c.title);
        EXPECT_EQ(screen().skipShown(), c.skip);
        // This is the skip button's place. In the rows without the button the tap must do nothing,
        // which shows that the button is inactive as well as hidden.
        tap(200, 53);
        EXPECT_EQ(screen().skipMenu, c.skip ? 1 : 0);
    }
}

// The 1000 eggs would cover the price of 200, so a lack of eggs can't be what blocks the skip. The
// stars have to stay at -1 and the balance untouched.
TEST_F(Level, ATriedOutDefinitionCannotSkipTheLevelWhoseNumbersItBorrows) {
    game::saveInfo().set(save::kEggs, rt::Value(1000));
    startLevelFile(0, 0);
    tap(200, 53);   // the skip button's place
    tap(640, 460);  // and the pay button's, had the popup opened
    frames(5);
    EXPECT_EQ(screen().skipMenu, 0);
    EXPECT_EQ(game::saveInfo().num(save::starsKey(0, 0)), -1);
    EXPECT_EQ(game::saveInfo().num(save::kEggs), 1000);
}

// The bonus level and the definition file both run with group 0 and level 0, so those numbers
// alone can't decide whether the tutorial shows.
TEST_F(Level, OnlyEpisodeZerosOwnLevelsShowTheTutorial) {
    struct Case {
        const char* name;
        int group, level;
        bool bonus, file;
        bool tutorial;
    } const cases[] = {
        {"first level", 0, 0, false, false, true},
        {"a later level of episode 0", 0, 2, false, false, true},
        {"episode 1", 1, 0, false, false, false},
        {"the bonus level", 0, 0, true, false, false},
        {"a tried-out definition", 0, 0, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row needs its own run. Otherwise the bonus flag, the save map and the previous
        // level's instances would carry over.
        freshRun();
        game::globals().bonus = c.bonus ? 1 : 0;
        if (c.file)
            startLevelFile(c.group, c.level);
        else
            startLevel(c.group, c.level);
        EXPECT_EQ(screen().tutorial, c.tutorial);
    }
}

TEST_F(Level, TheFirstFrameIsCoveredAndTheGeometryCopied) {
    game::globals().group = 0;
    game::globals().level = 0;
    // Calls the board's own start instead of the fixture's `startLevel`, which also runs the first
    // frames and would use up the delay checked on the next line.
    ASSERT_NE(board::entities::startLevel(world(), true), nullptr);
    EXPECT_EQ(screen().delay, 1);
    frames(1);
    EXPECT_EQ(screen().delay, 0);
    EXPECT_EQ(screen().movesGoal, main().board().movesGoal);
    // The 18 is half of the 36 that turns `gameSizeX` into a width below.
    EXPECT_EQ(screen().spotx, main().board().widthPlus - 18);
    EXPECT_EQ(screen().width, main().board().gameSizeX * 36);
}

// The button kills the snake at once, but the new board comes later. In between, the old level
// screen still exists and has to ignore presses.
TEST_F(Level, TheRestartButtonClearsTheSnakeAndRestartsLater) {
    startLevel(0, 0);
    swipe(2);
    const int moves = main().board().moves;
    ASSERT_EQ(moves, 1);
    // Kept to prove that the restart builds a new level screen instead of resetting this one.
    const rt::InstanceId before = screen().id();
    tap(834, 53);
    EXPECT_EQ(main().board().length, 0);
    EXPECT_EQ(main().board().gameOver, 1);
    // The snake starts with a length of four, so this asks for at least two blood instances for
    // each unit of length.
    EXPECT_GE(world().count<board::entities::Blood>(), 2 * 4);
    EXPECT_EQ(soundsPlayed("snd_death"), 1);
    // the top bar is inert until the new level screen exists
    tap(100, 53);
    EXPECT_EQ(screen().pause, 0);
    frames(18);
    EXPECT_NE(saved("stRetry"), 1);   // 21 frames after the button
    frames(1);
    EXPECT_EQ(saved("stRetry"), 1);
    // The move made before the restart goes into the statistics, although the attempt was given
    // up.
    EXPECT_EQ(saved("stMoves"), moves);
    EXPECT_NE(screen().id(), before);
    EXPECT_EQ(main().board().length, 4);
    // Read after the restart, because the count goes up within the four frames that follow it and
    // not in the restart itself.
    const int adCount = game::globals().adCount;
    frames(4);
    EXPECT_EQ(game::globals().adCount, adCount + 1);
}

// A laser death leaves `gameOver` at 0 while the restart waits: nothing may open meanwhile,
// or the new board would stay frozen under a popup that has gone.
TEST_F(Level, NothingOpensWhileARestartIsPending) {
    startLevel(0, 0);
    // Arms the restart directly, which leaves `gameOver` at 0 as a laser death does. A guard that
    // looked at `gameOver` alone would let the following presses through.
    screen().armRestart(20);
    // The pause button, the skip button, the shop button and the back key are tried in turn, and
    // the pause for the background follows below.
    tap(100, 53);
    tap(200, 53);
    tap(1181, 53);
    back();
    EXPECT_TRUE(takeEvents().empty());
    EXPECT_EQ(screen().pause, 0);
    EXPECT_EQ(screen().skipMenu, 0);
    EXPECT_EQ(Menu::find(world()), nullptr);
    game::screenLinks().pauseForBackground();
    EXPECT_EQ(main().pause, 0);
    frames(20);
    EXPECT_FALSE(main().frozen());
    // A counted move is the real proof that the new board runs, since a frozen one would ignore
    // the swipe.
    swipe(2);
    EXPECT_EQ(main().board().moves, 1);
}

TEST_F(Level, ARestartNeverLeavesTheBoardFrozen) {
    startLevel(0, 0);
    // the board froze itself (the application went to the background) with the restart pending
    main().pause = 1;
    // The pause is held twice, once by the screen for its menu and once by `Main` for the board.
    // The restart has to clear both: a leftover on either side would show a menu over a running
    // board or freeze a board with no menu.
    screen().pause = 1;
    screen().armRestart(2);
    frames(3);
    EXPECT_EQ(screen().pause, 0);
    EXPECT_EQ(main().pause, 0);
    swipe(2);
    EXPECT_EQ(main().board().moves, 1);
}

// The frames follow from the count-up's rates. For 20 eggs it takes 10 steps of 2, and for 250 it
// takes 7 steps of 10, 22 of 5 and 35 of 2, which is 64. In both cases 18 more frames pass before
// the buttons show, giving 28 and 82. With no eggs the buttons come with row 3.
TEST_F(Level, TheCountUpShowsTheButtonsWhenTheLastEggHasLanded) {
    struct Case {
        int total;
        int frames;   // after the hand-over; row 3 comes on the 55th
    } const cases[] = {{0, 55}, {20, 55 + 28}, {250, 55 + 82}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        freshRun();
        videoReady();
        startLevel(0, 0);
        // The egg count shown on screen is kept by the persistent controller, apart from the saved
        // balance, so it needs its own starting value.
        const int shown = alwaysOn().totalEggs;
        handOver(c.total);
        EXPECT_EQ(untilPanelActive(), c.frames);
        EXPECT_EQ(screen().eggsShow, c.total);
        EXPECT_EQ(alwaysOn().totalEggs, shown + c.total);
        // no eggs paid: no video offer even with one ready
        EXPECT_EQ(screen().canWatch, c.total > 0 ? 1 : 0);
    }
}

// Handing over no eggs leaves the bare timeline. The panel opens on frame 15, the rows come on
// frames 25, 40 and 55, and the last of them has its own sound.
TEST_F(Level, TheLevelOverTimelinePlaysItsSounds) {
    startLevel(0, 0);
    handOver(0);
    frames(14);
    EXPECT_EQ(screen().showOver, 0);
    frames(1);
    EXPECT_EQ(screen().showOver, 1);
    frames(10);
    EXPECT_EQ(screen().over1, 1);
    EXPECT_EQ(soundsPlayed("snd_over1"), 1);
    frames(15);
    EXPECT_EQ(soundsPlayed("snd_over1"), 2);
    frames(15);
    EXPECT_EQ(soundsPlayed("snd_over2"), 1);
    // the top bar takes no presses on a finished level
    takeEvents();
    // These are the places of the restart and pause buttons, which worked while the level was
    // running.
    tap(834, 53);
    tap(100, 53);
    EXPECT_TRUE(takeEvents().empty());
}

TEST_F(Level, APlayedLevelShowsThePanelWithItsEggs) {
    startLevel(0, 0);
    const double eggs = game::saveInfo().num("eggs");
    // Eight moves that finish the first level with two stars. The panel lists the eggs in two
    // parts, 60 and 30, and counts up to their sum of 90.
    play("DLDRURDR");
    EXPECT_EQ(main().showOver, 1);
    ASSERT_GT(untilPanelActive(), 0);
    EXPECT_EQ(screen().starsOver, 2);
    EXPECT_EQ(screen().eggsOver0, 60);
    EXPECT_EQ(screen().eggsOver1, 30);
    EXPECT_EQ(screen().eggsShow, 90);
    // At least 90 and not exactly 90, since achievements earned by the finish pay eggs into the
    // same balance.
    EXPECT_GE(saved("eggs"), eggs + 90);
    // The left button replays the same level and the right one, tapped further down, goes on to
    // the next.
    tap(426, 548);
    EXPECT_EQ(main().showOver, 0);
    EXPECT_EQ(main().board().moves, 0);
    EXPECT_EQ(game::globals().level, 0);
    play("DLDRURDR");
    ASSERT_GT(untilPanelActive(), 0);
    // Empties the event list, so that the comparison below sees nothing but the event of the next
    // button.
    takeEvents();
    tap(854, 548);
    EXPECT_EQ(takeEvents(), (std::vector<Event>{{"GAMEPLAY OVER", "NEXT LEVEL"}}));
    EXPECT_EQ(game::globals().level, 1);
    EXPECT_EQ(screen().leveltxt, "Episode I - 2");
}

// Level 14 is the last of its episode, so there is no next level to start. The button leaves the
// board for the level list of the same episode, which the background sprite's number confirms.
TEST_F(Level, NextOnTheFifteenthLevelOpensTheLevelList) {
    startLevel(1, 14);
    handOver(0);
    ASSERT_GT(untilPanelActive(), 0);
    tap(854, 548);
    EXPECT_EQ(takeEvents(), (std::vector<Event>{{"GAMEPLAY OVER", "LEVEL 15 DONE"}}));
    // The change to the menu takes effect a frame after the tap.
    frames(1);
    EXPECT_EQ(world().first<board::entities::Main>(), nullptr);
    Menu* m = Menu::find(world());
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->screen, MenuScreen::LevelSelect);
    EXPECT_EQ(m->levelSelect.bgSprite, "spr_levelBg1");
}

// The video raises the level's payout to `multiplier` times its eggs. The first 50 are already in
// the balance, so with a multiplier of 5 the payout adds 200 and the panel ends at 250.
TEST_F(Level, TheVideoMultipliesTheEggs) {
    videoReady();
    startLevel(0, 0);
    const int shown = alwaysOn().totalEggs;
    handOver(50);
    ASSERT_GT(untilPanelActive(), 0);
    // the finish's achievements have paid their eggs by now
    const double eggs = game::saveInfo().num("eggs");
    game::globals().multiplier = 5;
    tap(880, 426);
    EXPECT_EQ(ads.rewardedShown, 1);
    // The reward type records which offer the video was started from: 1 for the panel's eggs, 2
    // for the skip popup. The payout handler gets no other hint in this call.
    EXPECT_EQ(game::globals().rewardType, 1);
    EXPECT_EQ(screen().canWatch, 0);
    // The fake network just counts the showing, so the payout is sent by hand here.
    game::HeyZap_Get_Reward(alwaysOn(), true);
    // Going back to 0 lets the count-up run again from 50 to 250, which is why the buttons have to
    // be waited for a second time.
    EXPECT_EQ(screen().over4, 0);
    EXPECT_EQ(screen().eggsOver2, 250);
    EXPECT_EQ(saved("eggs"), eggs + 200);
    // The multiplier falls back to 2 once it has been used, so a raised offer holds for one video.
    EXPECT_EQ(game::globals().multiplier, 2);
    ASSERT_GT(untilPanelActive(), 0);
    EXPECT_EQ(screen().eggsShow, 250);
    EXPECT_EQ(alwaysOn().totalEggs, shown + 250);
    EXPECT_EQ(screen().canWatch, 0);
}

// The video's payout can come after its panel has gone: the balance and the shown count still
// get the eggs.
TEST_F(Level, AVideoThatPaysAfterItsPanelHasGoneStillCredits) {
    videoReady();
    startLevel(0, 0);
    handOver(50);
    ASSERT_GT(untilPanelActive(), 0);
    game::globals().multiplier = 3;
    tap(880, 426);
    ASSERT_EQ(ads.rewardedShown, 1);
    tap(854, 548);   // the next level replaces the panel
    ASSERT_EQ(game::globals().level, 1);
    // Both starting values are read after the next level has begun, so the differences below
    // belong to the late payout alone: 50 eggs times 3, less the 50 already paid, gives 100.
    const int shown = alwaysOn().totalEggs;
    const double eggs = game::saveInfo().num("eggs");
    game::HeyZap_Get_Reward(alwaysOn(), true);
    EXPECT_EQ(saved("eggs"), eggs + 100);
    EXPECT_EQ(alwaysOn().totalEggs, shown + 100);
    // The late payout must not open a panel over the new level.
    EXPECT_EQ(screen().showOver, 0);
}

// The price is 200, so 200 eggs give the paying popup, type 0, and 199 give the one that sends the
// player to the shop, type 1.
TEST_F(Level, TheSkipPopupPaysOrSendsToTheShop) {
    struct Case {
        double eggs;
        int type;
    } const cases[] = {{200, 0}, {199, 1}, {0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.eggs);
        freshRun();
        game::saveInfo().set("eggs", rt::Value(c.eggs));
        startLevel(0, 0);
        tap(200, 53);
        EXPECT_EQ(screen().skipType, c.type);
        // The screen draws the popup, while `Main` has its own copy of the flag to hold the board
        // still.
        EXPECT_EQ(main().skipMenu, 1);
        EXPECT_TRUE(main().frozen());
    }
}

TEST_F(Level, ASkipCostsTwoHundredEggsAndOpensTheNextLevel) {
    game::saveInfo().set("eggs", rt::Value(200));
    // The shown count is separate from the balance and has to be set as well, or there would be
    // nothing to run down at the end.
    alwaysOn().totalEggs = 200;
    startLevel(0, 0);
    // One move before the skip, to check that the abandoned attempt still adds its moves to the
    // statistics.
    swipe(2);
    tap(200, 53);
    tap(640, 460);
    EXPECT_EQ(saved("eggs"), 0);
    // Zero stars mark a skipped level, as against -1 for an unfinished one.
    EXPECT_EQ(saved("starsGroup0Level0"), 0);
    EXPECT_EQ(saved("stSkips"), 1);
    EXPECT_EQ(saved("stMoves"), 1);
    EXPECT_EQ(game::globals().level, 1);
    EXPECT_EQ(screen().leveltxt, "Episode I - 2");
    EXPECT_EQ(main().skipMenu, 0);
    EXPECT_FALSE(main().frozen());
    // the shown count runs down from 3 frames later
    frames(40);
    EXPECT_EQ(alwaysOn().totalEggs, 0);
}

// The skip is saved once: the file kept aside by that save is the one from before the skip,
// never one in which the eggs are paid and the level is not yet skipped.
TEST_F(Level, ASkipIsSavedInOneWrite) {
    game::saveInfo().set("eggs", rt::Value(200));
    startLevel(0, 0);
    tap(200, 53);
    // Writes the state before the skip to the file. The skip's own save then puts that file aside
    // as the `.bak`. With two writes, the copy would come from the first of them and show a
    // half-done skip.
    game::saveSave();
    tap(640, 460);
    ASSERT_EQ(game::globals().level, 1);
    const platform::KeyValueMap kept = platform::KeyValueStore::load(game::saveFilePath() + ".bak").map;
    EXPECT_EQ(kept.at("eggs").number(), 200);
    EXPECT_EQ(kept.at("starsGroup0Level0").number(), -1);
    EXPECT_EQ(saved("eggs"), 0);
    EXPECT_EQ(saved("starsGroup0Level0"), 0);
}

// The balance starts at zero, so the popup opens in its short form. The video pays exactly the
// price of 200, the open popup changes to the paying form, and the skip brings the balance back to
// zero.
TEST_F(Level, TheSkipVideoTurnsTheShortPopupIntoThePayingOne) {
    startLevel(0, 0);
    tap(200, 53);
    ASSERT_EQ(screen().skipType, 1);
    tap(640, 540);
    EXPECT_EQ(ads.rewardedShown, 0);   // no video ready: nothing
    videoReady();
    // The same tap as before. The difference is that a video is now ready.
    tap(640, 540);
    EXPECT_EQ(ads.rewardedShown, 1);
    EXPECT_EQ(game::globals().rewardType, 2);
    const int shown = alwaysOn().totalEggs;
    game::HeyZap_Get_Reward(alwaysOn(), true);
    EXPECT_EQ(screen().skipType, 0);
    EXPECT_EQ(alwaysOn().totalEggs, shown + 200);
    EXPECT_EQ(saved("eggs"), 200);
    tap(640, 460);
    EXPECT_EQ(game::globals().level, 1);
    EXPECT_EQ(saved("eggs"), 0);
}

// Sets the two counts to the lowest values that the review rule accepts. The remaining conditions
// hold in a fresh run.
void reviewDue() {
    game::saveInfo().set("stLevels", rt::Value(20));
    game::globals().roundsPlayed = 3;
}

TEST_F(Level, TheReviewPromptPaysOnceAndThenCarriesOnTheAction) {
    for (int i = 1; i <= 5; ++i)
        if (i != 4) game::saveInfo().set(save::bonusKey(i), rt::Value(1));
    reviewDue();
    startLevel(0, 0);
    handOver(0);
    ASSERT_GT(untilPanelActive(), 0);
    // The next button opens the prompt instead of the next level. The screen remembers the chosen
    // action and carries it out when the prompt is done.
    tap(854, 548);
    ASSERT_EQ(screen().reviewMenu, 1);
    // The panel gives way to the prompt on the screen, but `Main` still counts the level as
    // finished, so the board doesn't start running beneath it.
    EXPECT_EQ(screen().showOver, 0);
    EXPECT_EQ(main().showOver, 1);
    const double eggs = game::saveInfo().num("eggs");
    const int shown = alwaysOn().totalEggs;
    takeEvents();
    tap(640, 490);
    frames(1);
    ASSERT_EQ(links.opened.size(), 1u);
    EXPECT_EQ(links.opened[0], "https://store.example/android");
    EXPECT_EQ(saved("bonus4"), 1);
    // The bonus flag and the eggs are in the file before the reward has finished flying, so the
    // payment doesn't depend on the animation.
    EXPECT_EQ(saved("eggs"), eggs + 200);
    // the reward flies; presses and the back key wait for it
    takeEvents();
    tap(259, 162);
    back();
    EXPECT_TRUE(takeEvents().empty());
    EXPECT_EQ(game::globals().level, 0);
    // Long enough for the flight to end, after which the remembered action starts level 1.
    frames(80);
    EXPECT_EQ(game::globals().level, 1);
    EXPECT_EQ(alwaysOn().totalEggs, shown + 200);
    EXPECT_EQ(game::saveInfo().num("achComp60"), 1);
    // rated: never again
    handOver(0);
    ASSERT_GT(untilPanelActive(), 0);
    tap(854, 548);
    EXPECT_EQ(game::globals().level, 2);
}

// The two refusals last for different times. Later is a global that holds for this run, while
// never goes into the save map. Both still carry out the action that opened the prompt.
TEST_F(Level, LaterPutsThePromptOffForTheRun) {
    reviewDue();
    startLevel(0, 0);
    handOver(0);
    ASSERT_GT(untilPanelActive(), 0);
    tap(426, 548);
    ASSERT_EQ(screen().reviewMenu, 1);
    tap(835, 355);
    EXPECT_EQ(game::globals().reviewLater, 1);
    EXPECT_EQ(screen().reviewMenu, 0);
    EXPECT_EQ(main().showOver, 0);   // the replay happened
    handOver(0);
    ASSERT_GT(untilPanelActive(), 0);
    tap(854, 548);
    EXPECT_EQ(game::globals().level, 1);
    // never is kept for the next save
    game::globals().reviewLater = 0;
    handOver(0);
    ASSERT_GT(untilPanelActive(), 0);
    back();
    ASSERT_EQ(screen().reviewMenu, 1);
    // Action 0 is leaving for the level list, chosen here with the back key. Replay and next were
    // the actions in the earlier prompts.
    EXPECT_EQ(screen().reviewAction, 0);
    tap(445, 355);
    EXPECT_EQ(game::saveInfo().num("reviewAsk"), 1);
    frames(1);
    ASSERT_NE(Menu::find(world()), nullptr);
    EXPECT_EQ(Menu::find(world())->screen, MenuScreen::LevelSelect);
}

// The level is hidden and locked while the shop is open, not destroyed, so the same board can come
// back. The return goes to the pause menu even though the top bar opened the shop from a running
// level, which spares the player a sudden restart of play.
TEST_F(Level, TheShopOpensOverTheHiddenLevelAndReturnsToThePause) {
    startLevel(0, 0);
    tap(1181, 53);
    Menu* m = Menu::find(world());
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->screen, MenuScreen::Shop);
    // The top bar's button opens the tab with the eggs, 1, and the pause menu's button further
    // down opens the skins, 0.
    EXPECT_EQ(m->shop.shopTab, 1);
    // This value tells the shop's back button to return to the level.
    EXPECT_EQ(game::globals().prevMenu, 3);
    EXPECT_FALSE(main().visible);
    EXPECT_FALSE(screen().visible);
    EXPECT_EQ(main().pauseLock, 1);
    EXPECT_TRUE(main().frozen());
    frames(5);
    EXPECT_EQ(soundsPlayed("snd_menuMusic"), 1);
    takeEvents();
    tap(70, 70);
    EXPECT_EQ(takeEvents(), (std::vector<Event>{{"SHOP SELECT", "BACK"}}));
    EXPECT_EQ(Menu::find(world()), nullptr);
    EXPECT_TRUE(main().visible);
    EXPECT_TRUE(screen().visible);
    EXPECT_EQ(screen().pause, 1);
    EXPECT_EQ(main().pause, 1);
    // the back key waits five frames
    back();
    back();
    back();
    EXPECT_TRUE(takeEvents().empty());
    // Three ignored presses of the back key and these two frames make up the five, so the next
    // press is the first that counts.
    frames(2);
    back();
    EXPECT_EQ(takeEvents(), (std::vector<Event>{{"BACK BUT GAMEPLAY", "PAUSE"}}));
    EXPECT_EQ(main().pause, 0);
    // the pause menu's shop button opens the skins
    tap(100, 53);
    tap(790, 451);
    ASSERT_NE(Menu::find(world()), nullptr);
    EXPECT_EQ(Menu::find(world())->shop.shopTab, 0);
}

// Opening the shop from the popup closes the popup and leaves the pause menu as the place to
// return to. `Main`'s own `skipMenu` must be cleared too, because left at 1 it would keep the
// board frozen after the pause ends.
TEST_F(Level, TheSkipPopupsShopButtonOpensTheEggs) {
    startLevel(0, 0);
    tap(200, 53);
    tap(838, 410);
    ASSERT_NE(Menu::find(world()), nullptr);
    EXPECT_EQ(Menu::find(world())->shop.shopTab, 1);
    EXPECT_EQ(screen().skipMenu, 0);
    EXPECT_EQ(main().skipMenu, 0);
    EXPECT_EQ(screen().pause, 1);
}

TEST_F(Level, TheBackKeyWalksThePausePages) {
    startLevel(0, 0);
    back();
    EXPECT_EQ(takeEvents(), (std::vector<Event>{{"BACK BUT GAMEPLAY", "MAIN"}}));
    EXPECT_EQ(main().pause, 1);
    tap(640, 301);
    ASSERT_EQ(screen().configMenu, 1);
    // With the file removed, finding one again after the back key proves that closing the settings
    // saves.
    removeSaveFile();
    takeEvents();
    back();
    EXPECT_EQ(takeEvents(), (std::vector<Event>{{"BACK BUT GAMEPLAY", "CONFIG"}}));
    EXPECT_TRUE(saveFileExists());
    EXPECT_EQ(screen().configMenu, 0);
    EXPECT_EQ(screen().pause, 1);
    back();
    EXPECT_EQ(takeEvents(), (std::vector<Event>{{"BACK BUT GAMEPLAY", "PAUSE"}}));
    EXPECT_EQ(main().pause, 0);
    tap(200, 53);
    back();
    EXPECT_EQ(takeEvents(), (std::vector<Event>{{"GAMEPLAY TOP MENU", "SKIP BUT"}, {"BACK BUT GAMEPLAY", "SKIP"}}));
    EXPECT_FALSE(main().frozen());
}

// The play time is `now()` minus `startTime`. A pause of 600 frames is ten seconds, far outside
// the tolerance, which accepts between half a frame and five and a half frames of progress.
TEST_F(Level, APauseIsNotCountedInThePlayTime) {
    startLevel(0, 0);
    frames(60);
    const double before = main().now() - main().startTime;
    tap(100, 53);
    frames(600);
    back();
    const double after = main().now() - main().startTime;
    // the pause lasted 603 frames; the play time moved on by the frames around it only
    EXPECT_NEAR(after - before, 3.0 / 60, 2.5 / 60);
}

// The chosen language reaches the title and the save map at once, but the file gets it when the
// back key closes the page.
TEST_F(Level, ALanguageChosenInTheLevelRenamesTheTitle) {
    startLevel(0, 0);
    tap(100, 53);
    tap(790, 301);
    ASSERT_EQ(screen().langMenu, 1);
    ASSERT_EQ(screen().lang, 0);
    takeEvents();
    tap(640, 273);   // the language in use: nothing
    EXPECT_TRUE(takeEvents().empty());
    tap(640, 465);
    EXPECT_EQ(takeEvents(), (std::vector<Event>{{"LANGUAGE GAMEPLAY", "LANG 2"}}));
    EXPECT_NE(screen().leveltxt, "Episode I - 1");
    EXPECT_EQ(game::saveInfo().text("language"), "pt");
    EXPECT_NE(savedFile()["language"].text(), "pt");
    back();
    EXPECT_EQ(savedFile()["language"].text(), "pt");
}

TEST_F(Level, TheBackgroundPausesARunningLevelOnly) {
    startLevel(0, 0);
    game::screenLinks().pauseForBackground();
    EXPECT_EQ(screen().pause, 1);
    EXPECT_EQ(main().pause, 1);
    // Closes the first pause, so that the zero checked at the end comes from the finished level
    // ignoring the call.
    back();
    handOver(0);
    // The panel opens on frame 15 after the hand-over, so by now the level counts as over.
    frames(20);
    game::screenLinks().pauseForBackground();
    EXPECT_EQ(screen().pause, 0);
}

// The pictures themselves are not compared here. The steps set up states that need a ready video,
// a due review or a raised multiplier, and the assertion stops the run if the panel never becomes
// active.
TEST_F(Level, ScreenshotsOfThePopupsThatNeedAPreparedRun) {
    videoReady();
    reviewDue();
    startLevel(2, 3);
    frames(2);
    shot("level_style2_top_bar");
    tap(100, 53);
    tap(640, 301);
    screen().creditsMenu = 1;   // its row lies below the list's first rows
    frames(1);
    shot("level_credits");
    // Three presses lead from the credits to the settings, to the pause menu and back to the
    // level.
    back();
    back();
    back();
    // This run starts without eggs, so the popup opens in its short form with the video offer.
    tap(200, 53);
    frames(1);
    shot("level_skip_short_video");
    back();
    game::globals().adMultiplier = 8;
    handOver(120);
    screen().glowBorder = 1;
    ASSERT_GT(untilPanelActive(), 0);
    frames(3);
    shot("level_over_glowing_offer");
    // With a review due, the next button brings up the prompt instead of another level.
    tap(854, 548);
    frames(1);
    shot("level_review");
    tap(640, 490);
    // Twelve frames in, the reward is still on its way.
    frames(12);
    shot("level_review_flight");
}

}  // namespace
}  // namespace screens_test
