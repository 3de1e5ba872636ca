// Scoring a finished level, and the statistics the rules ask for.
#include "board/scoring.h"

#include "board/board_statistics.h"
#include "fixture_board.h"
#include "save/save_keys.h"

namespace board::test {
namespace {

// Drops the fraction, which suits counts and balances; best times are read with save.num instead.
long long saved(const save::SaveMap& s, const std::string& key) { return static_cast<long long>(s.num(key)); }

// Three stars need no more moves than the goal, two stars reach up to twoStarLimit, and anything
// above gets one. The limit is one and a half times the goal, rounded up: goal 11 gives 16.5, so
// 17 moves still earn two stars and 18 earn one.
TEST(Scoring, StarsByMoves) {
    struct Case {
        int goal, moves, stars;
    };
    for (const Case& c : {Case{10, 10, 3}, Case{10, 15, 2}, Case{10, 16, 1}, Case{11, 16, 2}, Case{11, 17, 2},
                          Case{11, 18, 1}, Case{3, 5, 2}, Case{3, 6, 1}, Case{2, 3, 2}, Case{2, 4, 1}, Case{1, 2, 2}}) {
        EXPECT_EQ(starsFor(c.moves, c.goal), c.stars) << c.goal << "/" << c.moves;
    }
    EXPECT_EQ(twoStarLimit(11), 17);
    EXPECT_EQ(twoStarLimit(7), 11);
    EXPECT_EQ(twoStarLimit(10), 15);
}

TEST(Scoring, StarsPayOnlyWhenTheyRise) {
    save::SaveMap save;
    // -1 marks a level not finished yet. It must count as no stars, not as one below zero, or the
    // first bonus would be 60 and not 40.
    save.set("starsGroup1Level3", rt::Value(-1));
    // 12 moves for a goal of 10 lie within the limit of 15, so two stars at 20 eggs each pay 40.
    FinishScore s = scoreFinish(save, 1, 3, 12, 10, {}, 20.0);
    EXPECT_EQ(s.stars, 2);
    EXPECT_EQ(s.starBonus, 40);
    EXPECT_EQ(saved(save, "starsGroup1Level3"), 2);
    EXPECT_EQ(saved(save, "stars"), 2);
    EXPECT_EQ(saved(save, "st3Star"), 0);
    EXPECT_EQ(saved(save, "stLevels"), 1);

    // The third star is the only new one, so 20 is paid and the total goes from 2 to 3. The level
    // was counted before, so stLevels stays at 1.
    s = scoreFinish(save, 1, 3, 9, 10, {}, 25.0);
    EXPECT_EQ(s.starBonus, 20);
    EXPECT_EQ(saved(save, "st3Star"), 1);
    EXPECT_EQ(saved(save, "stars"), 3);
    EXPECT_EQ(saved(save, "stLevels"), 1);

    // Three stars again raise nothing. The balance stays at 40 + 20 = 60, while the moves of all
    // three finishes add up: 12 + 9 + 8 = 29.
    s = scoreFinish(save, 1, 3, 8, 10, {}, 30.0);
    EXPECT_EQ(s.starBonus, 0);
    EXPECT_EQ(s.scoreBonus, 0);
    EXPECT_EQ(saved(save, "st3Star"), 1);
    EXPECT_EQ(saved(save, "eggs"), 60);
    EXPECT_EQ(saved(save, "stMoves"), 29);
}

TEST(Scoring, ASkippedLevelCountsWhenFinished) {
    save::SaveMap save;
    // 0 marks a skipped level, which has not been counted in stLevels, so its first real finish
    // still adds one.
    save.set("starsGroup0Level5", rt::Value(0));
    const FinishScore s = scoreFinish(save, 0, 5, 40, 10, {}, 1.0);
    EXPECT_EQ(s.stars, 1);
    EXPECT_EQ(s.starBonus, 20);
    EXPECT_EQ(saved(save, "stLevels"), 1);
}

TEST(Scoring, ASkipPaysThePriceAndLeavesTheLevelSkipped) {
    save::SaveMap save;
    save.set("eggs", rt::Value(250));
    save.set("starsGroup2Level7", rt::Value(-1));
    save.set("stSkips", rt::Value(2));
    save.set("stMoves", rt::Value(40));
    // The skip costs 200 of the 250 eggs and turns -1 into 0. The 3 moves already made are added
    // to the 40, but neither a level nor a star is counted.
    scoreSkip(save, 2, 7, 3);
    EXPECT_EQ(saved(save, "eggs"), 50);
    EXPECT_EQ(saved(save, "starsGroup2Level7"), 0);
    EXPECT_EQ(saved(save, "stSkips"), 3);
    EXPECT_EQ(saved(save, "stMoves"), 43);
    EXPECT_EQ(saved(save, "stLevels"), 0);
    EXPECT_EQ(saved(save, "stars"), 0);
}

TEST(Scoring, BestTimeAndMoves) {
    save::SaveMap save;
    // -1 for the time and 0 for the moves mean no best yet. Both are lower than any real result,
    // so a plain minimum would keep them for ever.
    save.set("timeGroup0Level0", rt::Value(-1));
    save.set("movesGroup0Level0", rt::Value(0));
    scoreFinish(save, 0, 0, 12, 10, {}, 30.5);
    EXPECT_DOUBLE_EQ(save.num("timeGroup0Level0"), 30.5);
    EXPECT_EQ(saved(save, "movesGroup0Level0"), 12);
    scoreFinish(save, 0, 0, 15, 10, {}, 40.0);
    EXPECT_DOUBLE_EQ(save.num("timeGroup0Level0"), 30.5);
    EXPECT_EQ(saved(save, "movesGroup0Level0"), 12);
    scoreFinish(save, 0, 0, 9, 10, {}, 12.25);
    EXPECT_DOUBLE_EQ(save.num("timeGroup0Level0"), 12.25);
    EXPECT_EQ(saved(save, "movesGroup0Level0"), 9);
}

// A missing key reads as 0, which must not stand as an unbeatable best time.
TEST(Scoring, AMissingBestTimeIsNoBestTime) {
    save::SaveMap save;
    scoreFinish(save, 4, 4, 3, 5, {}, 7.0);
    EXPECT_DOUBLE_EQ(save.num("timeGroup4Level4"), 7.0);
}

TEST(Scoring, EggsOfLaterFinishesCountOnFromTheDeliveredOnes) {
    save::SaveMap save;
    save.set("collectGroup2Level7", rt::Value(1));
    save.set("collectGroup2Level7Egg0", rt::Value(1));
    save.set("starsGroup2Level7", rt::Value(3));
    // Egg 0 is already stored in slot 0, so eggs 2 and 0 of this finish go to slots 1 and 2 and
    // the count becomes 3. They pay 30 each; the three stars were there before and add nothing.
    const FinishScore s = scoreFinish(save, 2, 7, 4, 5, {2, 0}, 9.0);
    EXPECT_EQ(s.eggBonus, 60);
    EXPECT_EQ(s.scoreBonus, 60);
    EXPECT_EQ(saved(save, "collectGroup2Level7"), 3);
    EXPECT_EQ(saved(save, "collectGroup2Level7Egg1"), 2);
    EXPECT_EQ(saved(save, "collectGroup2Level7Egg2"), 0);
    EXPECT_EQ(saved(save, "stBaskets"), 2);
    EXPECT_EQ(saved(save, "eggs"), 60);
}

TEST(Statistics, AchievementsAreMetOnce) {
    save::SaveMap save;
    save.set("achComp45", rt::Value(1));
    BoardEvents events;
    Board b;
    statAdd(b, "stSaw");
    grantAchievement(b, 52);
    grantAchievement(b, 45);
    grantAchievement(b, 52);
    statSet(b, "stSize", 12);
    // 45 was met before and 52 is asked for twice, so the result holds 52 just once.
    EXPECT_EQ(applyStatistics(b.events, save), (std::vector<int>{52}));
    EXPECT_EQ(saved(save, "stSaw"), 1);
    EXPECT_EQ(saved(save, "achComp52"), 1);
    EXPECT_EQ(saved(save, "stSize"), 12);
}

TEST(Statistics, TheFiftiethSwitchPressMeetsItsAchievement) {
    save::SaveMap save;
    save.set("stSwitches", rt::Value(48));
    Board b;
    statAdd(b, "stSwitches");
    // 48 is the achievement's number here, and only by chance also the starting count; 50 is the
    // count that meets it.
    grantAchievementAt(b, 48, "stSwitches", 50);
    EXPECT_TRUE(applyStatistics(b.events, save).empty());
    // The same events are applied a second time on purpose: the first pass brings the count from
    // 48 to 49, the second to 50.
    EXPECT_EQ(applyStatistics(b.events, save), (std::vector<int>{48}));
    EXPECT_EQ(saved(save, "stSwitches"), 50);
}

// Fixture E: exit in the ring at (1,9), its switch under the snake, one egg at (5,5).
Fixture fixtureE() {
    Fixture f(7, 10, {1, 9}, {3, 2});
    f.snake({{3, 3, cellHead}, {3, 2, 74}, {3, 1, 97}}, dirRight).goal(2);
    f.egg(5, 5);
    return f;
}

// Plays the swipes to the finish and scores it; the eggs added to the balance.
int playAndScore(save::SaveMap& save, const Fixture& f, const std::string& moves) {
    LoadContext ctx;
    // Loading with the save leaves out eggs delivered earlier, so a replay can't be paid for them
    // again.
    ctx.save = &save;
    Board b = f.load(ctx);
    swipes(b, moves);
    EXPECT_EQ(b.finished, 1) << moves;
    // Read after the play and just before scoring, so the difference is what scoreFinish alone
    // paid.
    const double before = save.num("eggs");
    scoreFinish(save, 0, 0, b.moves, b.movesGoal, b.eggsTotal, 10.0);
    return static_cast<int>(save.num("eggs") - before);
}

TEST(Scoring, PlayedFinishesPayByStarsAndEggs) {
    struct Case {
        const char* moves;
        int paid;
        int stars;
    };
    // The goal is 2 and the limit for two stars is 3. UR pays 3 x 20, RUR 2 x 20, and DRUR, with
    // four moves, one star plus 30 for the egg on its way.
    for (const Case& c : {Case{"UR", 60, 3}, Case{"RUR", 40, 2}, Case{"DRUR", 50, 1}}) {
        save::SaveMap save;
        save.set("starsGroup0Level0", rt::Value(-1));
        EXPECT_EQ(playAndScore(save, fixtureE(), c.moves), c.paid) << c.moves;
        EXPECT_EQ(saved(save, "starsGroup0Level0"), c.stars) << c.moves;
        EXPECT_EQ(saved(save, "stLevels"), 1);
    }
    save::SaveMap save;
    playAndScore(save, fixtureE(), "DRUR");
    EXPECT_EQ(saved(save, "collectGroup0Level0"), 1);
    EXPECT_EQ(saved(save, "collectGroup0Level0Egg0"), 0);
    EXPECT_EQ(saved(save, "stBaskets"), 1);
}

TEST(Scoring, ReplaysPayTheDifference) {
    save::SaveMap save;
    EXPECT_EQ(playAndScore(save, fixtureE(), "RUR"), 40);
    EXPECT_EQ(playAndScore(save, fixtureE(), "UR"), 20);
    EXPECT_EQ(saved(save, "st3Star"), 1);
    EXPECT_EQ(playAndScore(save, fixtureE(), "UR"), 0);
}

TEST(Scoring, DeliveredEggsStayDeliveredOnReplay) {
    Fixture f = fixtureE();
    f.egg(1, 5).egg(5, 7);
    save::SaveMap save;
    // One star for four moves, plus two eggs at 30. The eggs are numbered by their place on the
    // board and not in the order they were added: the one at (1,5) is number 0, so this route
    // delivers 1 and 2.
    EXPECT_EQ(playAndScore(save, f, "DRUR"), 20 + 60);
    EXPECT_EQ(saved(save, "collectGroup0Level0Egg0"), 1);
    EXPECT_EQ(saved(save, "collectGroup0Level0Egg1"), 2);
    EXPECT_EQ(saved(save, "collectGroup0Level0"), 2);
    LoadContext ctx;
    ctx.save = &save;
    Board b = f.load(ctx);
    expectCells(b, {{5, 5, 0}, {5, 7, 0}, {1, 5, cellEgg}});
    EXPECT_EQ(b.collectibles, 1);
    // Stars rise from one to three, which pays 40, and the way along the top row takes the last
    // egg for 30.
    EXPECT_EQ(playAndScore(save, f, "UR"), 40 + 30);
    EXPECT_EQ(saved(save, "collectGroup0Level0Egg2"), 0);
    EXPECT_EQ(saved(save, "collectGroup0Level0"), 3);
}

TEST(Scoring, EggsTakenInAnAttemptThatDiesAreNotRecorded) {
    Fixture f = fixtureE();
    f.cell(5, 7, cellBlade);
    save::SaveMap save;
    LoadContext ctx;
    ctx.save = &save;
    Board b = f.load(ctx);
    // Down, then right over the egg at (5,5) and into the blade. Only scoreFinish records eggs,
    // and a lost attempt does not get there.
    swipes(b, "DR");
    EXPECT_EQ(b.gameOver, 1);
    EXPECT_EQ(b.collectiblesGot, 1);
    EXPECT_EQ(b.finished, 0);
    Board again = f.load(ctx);   // the restart
    EXPECT_EQ(again.cell(5, 5), cellEgg);
    EXPECT_EQ(again.collectiblesGot, 0);
    EXPECT_EQ(saved(save, "collectGroup0Level0"), 0);
}

TEST(Scoring, EggPickupInTheEditorOnlyCounts) {
    Fixture f = fixtureE();
    LoadContext ctx;
    // In the editor the pickup raises collectiblesGot, but no egg number goes into eggsTotal, so
    // there would be nothing to deliver.
    ctx.creator = true;
    Board b = f.load(ctx);
    swipes(b, "DR");
    EXPECT_EQ(b.collectiblesGot, 1);
    EXPECT_EQ(b.collectibles, 1);
    EXPECT_TRUE(b.eggsTotal.empty());
}

}  // namespace
}  // namespace board::test
