// The solution trace that the level bars read: what a replayed sequence ate, hit, pushed,
// pressed and passed, on small layouts built the way the shipped levels are.
#include "tools/solver/solution_trace.h"

#include <gtest/gtest.h>

#include <string>

#include "board/level_definition.h"
#include "board/level_loader.h"
#include "layout_build.h"
#include "layout_source.h"

namespace {

board::Board boardOf(const std::string& layout) {
    leveldesign::LayoutError error;
    const auto source = leveldesign::parseLayoutSource(layout, error);
    const auto data = source ? leveldesign::buildLevel(*source, error) : std::nullopt;
    board::Board b;
    if (!data) {
        ADD_FAILURE() << "layout line " << error.line << ": " << error.reason;
        return b;
    }
    board::DefinitionError defError;
    const auto def = board::LevelDefinition::parse(board::writeLevelDefinition(*data),
                                                   "fixture", &defError);
    if (!def || !board::loadLevel(b, *def, {}, &defError)) ADD_FAILURE() << defError.message();
    return b;
}

std::string withBoard(const std::string& lines, const std::string& rows) {
    return "level 9 0\ngoal 9\n" + lines + "board\n" + rows + "end\n";
}

// Food on the way, then the reverser turns the snake round and it leaves by the exit.
const std::string foodAndReverser = withBoard("",
                                              "#########\n"
                                              "#o@.f.FR#\n"
                                              "#.......#\n"
                                              "#Se.....#\n"
                                              "#E#######\n");

TEST(SolutionTrace, CountsFoodReverserEggAndFinish) {
    const board::Board b = boardOf(foodAndReverser);
    const solver::SolutionTrace t = solver::traceSolution(b, "RDLD");
    EXPECT_TRUE(t.finished);
    EXPECT_EQ(t.movesPlayed, 4);
    EXPECT_EQ(t.smallFoodEaten, 1);
    EXPECT_EQ(t.bigFoodEaten, 1);
    EXPECT_EQ(t.reverserHits, 1);
    EXPECT_EQ(t.eggsTaken, 1);
    EXPECT_TRUE(t.switchPressed[0]);
    EXPECT_TRUE(t.visited(1, 3));
    EXPECT_FALSE(t.visited(2, 1));
}

TEST(SolutionTrace, StopsAtTheFirstRefusedSwipe) {
    const board::Board b = boardOf(foodAndReverser);
    // Up is a wall: the swipe is refused and nothing after it is played.
    const solver::SolutionTrace t = solver::traceSolution(b, "RUD");
    EXPECT_FALSE(t.finished);
    EXPECT_EQ(t.movesPlayed, 1);
    EXPECT_EQ(t.outcome, solver::MoveOutcome::Refused);
}

TEST(SolutionTrace, ANotFinishedSequenceIsNoFinish) {
    const board::Board b = boardOf(foodAndReverser);
    const solver::SolutionTrace t = solver::traceSolution(b, "RD");
    EXPECT_FALSE(t.finished);
    EXPECT_EQ(t.outcome, solver::MoveOutcome::Standing);
}

// A block pushed into a hole comes out beyond its partner and the head follows it through;
// the block ends on the held switch. The second pair is never entered.
TEST(SolutionTrace, RecordsWhichHoleTheBlockAndTheHeadEntered) {
    const board::Board b = boardOf(withBoard("switch y held 0\n"
                                             "door a y\n"
                                             "hole H\n"
                                             "hole K\n",
                                             "############\n"
                                             "#o@.BH.....#\n"
                                             "#..........#\n"
                                             "#.....H...y#\n"
                                             "#..........#\n"
                                             "#S.K....K..#\n"
                                             "#######a###E\n"
                                             "############\n"));
    ASSERT_EQ(b.holes.size(), 4u);
    const solver::SolutionTrace t = solver::traceSolution(b, "R");
    EXPECT_EQ(t.outcome, solver::MoveOutcome::Standing);
    EXPECT_GE(t.blockPushes, 1);
    // Holes are numbered row by row: 0 and 1 are the pair that the block went through.
    EXPECT_TRUE(t.holeEnteredByBlock[0]);
    EXPECT_TRUE(t.holeEnteredByHead[0]);
    EXPECT_FALSE(t.holeEnteredByBlock[1]);
    EXPECT_FALSE(t.holeEnteredByHead[1]);
    EXPECT_FALSE(t.holeEnteredByHead[2] || t.holeEnteredByHead[3] || t.holeEnteredByBlock[2] ||
                 t.holeEnteredByBlock[3]);
    EXPECT_EQ(solver::holePairOf(b, 1), 0);
    EXPECT_EQ(solver::holePairOf(b, 3), 2);
    const int heldSwitch = 1;   // the exit switch comes first
    EXPECT_TRUE(t.switchPressed[heldSwitch]);
    EXPECT_FALSE(t.switchPressed[0]);
    EXPECT_TRUE(t.visited(3, 9));
}

TEST(SolutionTrace, CountsEveryBreakBlockHit) {
    const board::Board b = boardOf(withBoard("",
                                             "#########\n"
                                             "#o@....2#\n"
                                             "#.......#\n"
                                             "#S.....e#\n"
                                             "#E#######\n"));
    // Right hits the block once; down, left, up and right again hit it a second time.
    const solver::SolutionTrace t = solver::traceSolution(b, "RDLUR");
    EXPECT_EQ(t.movesPlayed, 5);
    EXPECT_EQ(t.breakBlockHits, 2);
    EXPECT_EQ(t.reverserHits, 0);
    EXPECT_EQ(b.cell(1, 7), board::cellBreakBlock + 1) << "the start board is left as it was";
}

}  // namespace
