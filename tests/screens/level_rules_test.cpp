// The level screen's decisions as tables: the skip offer, the star indicator, the count-up's
// rate, the review offer and the back key during a level.
#include <gtest/gtest.h>

#include "save/save_map.h"
#include "screens/level_screen_rules.h"
#include "shell/globals.h"

namespace screens_test {
namespace {

using screens::LevelBackAction;
using screens::LevelBackState;

// Levels count from zero, so 13 is the fourteenth level and still has the offer, while 14 is the
// fifteenth and has none. `levelComp` is -1 for an unfinished level. A 0, which a skip leaves
// behind, already counts as done, so a skipped level can't be skipped twice. The bonus and
// tried-out rows each withdraw an offer that level 0 with -1 stars would have.
TEST(LevelRules, SkipIsOfferedOnlyOnAnUnfinishedLevelBelowTheFifteenth) {
    struct Case {
        int level, levelComp;
        bool bonus, triedOut, offered;
    } const cases[] = {
        {0, -1, false, false, true},  {13, -1, false, false, true}, {14, -1, false, false, false},
        {3, 0, false, false, false},  {3, 2, false, false, false},  {0, -1, true, false, false},
        {0, -1, false, true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(screens::skipOffered(c.level, c.levelComp, c.bonus, c.triedOut), c.offered)
            << "level " << c.level << " stars " << c.levelComp << " bonus " << c.bonus << " tried out " << c.triedOut;
}

// Frame 0 runs up to and including the goal, frame 1 up to and including one and a half times the
// goal, and frame 2 covers everything above. With a goal of 10 the limits are 10 and 15, so 11 and
// 15 give frame 1 and 16 gives frame 2.
TEST(LevelRules, TheStarIndicatorFollowsTheScoringRanges) {
    struct Case {
        int moves, goal, frame;
    } const cases[] = {
        {0, 10, 0}, {10, 10, 0}, {11, 10, 1}, {15, 10, 1}, {16, 10, 2},
        // round(1.5 x 11) = 17 and round(1.5 x 5) = 8: an exact half rounds up
        {17, 11, 1}, {18, 11, 2}, {8, 5, 1}, {9, 5, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(screens::starIndicatorFrame(c.moves, c.goal), c.frame) << c.moves << "/" << c.goal;
}

// `d` is the number of eggs still to count. The cases sit on both sides of each limit: above 180
// the rate is 10, from 180 down to 71 it is 5, and from 70 down it is 2.
TEST(LevelRules, TheCountUpSlowsDownNearItsTotal) {
    struct Case {
        int d, rate;
    } const cases[] = {{250, 10}, {181, 10}, {180, 5}, {71, 5}, {70, 2}, {1, 2}};
    for (const Case& c : cases) EXPECT_EQ(screens::countUpRate(c.d), c.rate) << c.d;
}

// The first row meets every condition exactly at its minimum, 20 finished levels and 3 rounds. The
// next four rows each break one condition. The last has 40 levels but 2 rounds, so a surplus in
// one count doesn't make up for the other.
TEST(LevelRules, TheReviewIsOfferedToAPlayerWhoPlaysAndNeverAnswered) {
    struct Case {
        const char* name;
        double bonus4, reviewAsk, stLevels;
        int reviewLater, roundsPlayed;
        bool offered;
    } const cases[] = {
        {"all hold", 0, 0, 20, 0, 3, true},
        {"rated already", 1, 0, 20, 0, 3, false},
        {"answered never", 0, 1, 20, 0, 3, false},
        {"put off in this run", 0, 0, 20, 1, 3, false},
        {"19 levels finished", 0, 0, 19, 0, 3, false},
        {"2 levels in this run", 0, 0, 40, 0, 2, false},
    };
    for (const Case& c : cases) {
        // The rule takes its save map and globals as arguments, so each row builds its own and
        // nothing carries over.
        save::SaveMap save;
        save.set("bonus4", rt::Value(c.bonus4));
        save.set("reviewAsk", rt::Value(c.reviewAsk));
        save.set("stLevels", rt::Value(c.stLevels));
        game::Globals g;
        g.reviewLater = c.reviewLater;
        g.roundsPlayed = c.roundsPlayed;
        EXPECT_EQ(screens::reviewOfferHolds(save, g), c.offered) << c.name;
    }
}

// The sprites repeat every six styles: 6 comes back to sprite 0, and 11 to sprite 5.
TEST(LevelRules, ThePayButtonFollowsTheBoardStyle) {
    EXPECT_EQ(screens::skipButColor(0), "spr_skipBut0");
    EXPECT_EQ(screens::skipButColor(6), "spr_skipBut0");
    EXPECT_EQ(screens::skipButColor(5), "spr_skipBut5");
    EXPECT_EQ(screens::skipButColor(11), "spr_skipBut5");
}

// Several flags can be set at once, so the order of the checks matters. The rows with more than
// one flag pin it: a finished level comes before the exit drain, the drain before the skip popup,
// and the skip popup before a pending restart.
TEST(LevelRules, TheBackKeyTakesTheFirstCaseThatApplies) {
    struct Case {
        const char* name;
        LevelBackState state;
        LevelBackAction action;
    };
    // Builds a state from the defaults and lets the row's lambda set just the flags it is about.
    // An empty state therefore stands for a running level with nothing open.
    auto st = [](auto&& set) {
        LevelBackState s;
        set(s);
        return s;
    };
    // A page opened from the pause menu keeps `pause` set beneath it, so the innermost page has to
    // be recognised first. Credits also keep `configMenu` set and close back to the settings.
    const Case cases[] = {
        {"bare level: open the pause menu", {}, LevelBackAction::OpenPause},
        {"pause menu: close it", st([](auto& s) { s.pause = true; }), LevelBackAction::ClosePause},
        {"settings page: back to the pause menu", st([](auto& s) { s.pause = s.configMenu = true; }),
         LevelBackAction::CloseSettings},
        {"credits page: back to the settings", st([](auto& s) { s.pause = s.configMenu = s.creditsMenu = true; }),
         LevelBackAction::CloseCredits},
        {"language page: back to the pause menu", st([](auto& s) { s.pause = s.langMenu = true; }),
         LevelBackAction::CloseLanguage},
        {"skip popup: close it", st([](auto& s) { s.skipMenu = true; }), LevelBackAction::CloseSkip},
        {"shop over the level: the shop's own back key", st([](auto& s) { s.pause = s.shopOver = true; }),
         LevelBackAction::Nothing},
        {"restart pending: nothing opens", st([](auto& s) { s.restartPending = true; }), LevelBackAction::Nothing},
        {"restart pending, skip popup open: it still closes",
         st([](auto& s) { s.restartPending = s.skipMenu = true; }), LevelBackAction::CloseSkip},
        {"draining into the exit: nothing", st([](auto& s) { s.exitDrain = true; }), LevelBackAction::Nothing},
        {"draining into the exit, even over the skip popup", st([](auto& s) { s.exitDrain = s.skipMenu = true; }),
         LevelBackAction::Nothing},
        {"finished, panel counting: nothing", st([](auto& s) { s.finished = true; }), LevelBackAction::Nothing},
        {"finished, panel active: level select", st([](auto& s) { s.finished = s.panelActive = true; }),
         LevelBackAction::LeaveOver},
        {"finished, panel active, review due: prompt",
         st([](auto& s) { s.finished = s.panelActive = s.reviewOffered = true; }), LevelBackAction::PromptReview},
        {"review prompt open: put off", st([](auto& s) { s.finished = s.reviewMenu = true; }),
         LevelBackAction::CloseReview},
        {"review reward flying: nothing", st([](auto& s) { s.finished = s.reviewMenu = s.reviewLock = true; }),
         LevelBackAction::Nothing},
        {"finished wins over the drain", st([](auto& s) { s.finished = s.panelActive = s.exitDrain = true; }),
         LevelBackAction::LeaveOver},
    };
    for (const Case& c : cases) EXPECT_EQ(screens::levelBackAction(c.state), c.action) << c.name;
}

}  // namespace
}  // namespace screens_test
