// Hole pairs: the head and pushed blocks come out beyond the partner.
#include "board/hole_passage.h"

#include "board/swipe_input.h"
#include "fixture_board.h"

namespace board::test {
namespace {

// Fixture H: A with the hole at (3,5) paired with (1,3).
Fixture fixtureH() {
    Fixture f = fixtureA();
    // A mover heading right from (3,4) enters the hole at (3,5) and comes out at (1,4), one cell
    // past the partner, so (1,4) is the cell that decides whether a passage works.
    f.holePair(3, 5, 1, 3);
    return f;
}

TEST(Hole, TheHeadComesOutBeyondThePartner) {
    Board b = fixtureH().load();
    swipe(b, dirRight);
    expectCells(b, {{1, 8, cellHead}, {1, 7, 74}, {1, 6, 97}, {3, 5, cellHole}, {1, 3, cellHole}, {3, 4, 0}});
    EXPECT_EQ(statTotal(b, "stPortals"), 1);
    EXPECT_TRUE(achievementAsked(b, 50));
    EXPECT_EQ(countSounds(b, BoardSound::portal), 1);
}

// While the snake passes, segments that follow each other are not neighbours on the grid: after
// the second frame the head is at (1,4) and the neck still at (3,4). The neck is a plain rightward
// 74, so its piece has to come from the heading and not from where the head now lies.
TEST(Hole, RightAfterThePassageTheNeckPointsIntoTheEntryHole) {
    Board b = fixtureH().load();
    stepFrame(b, dirRight);   // head to (3,4)
    stepFrame(b);             // through the pair to (1,4)
    expectCells(b, {{1, 4, cellHead}, {3, 4, 74}, {3, 3, 97}});
    stepFrame(b);
    expectCells(b, {{1, 5, cellHead}, {1, 4, 74}, {3, 4, 97}, {3, 3, 0}});
}

TEST(Hole, ATwoSegmentSnakePasses) {
    Fixture f = fixtureA2();
    f.holePair(3, 5, 1, 3);
    Board b = f.load();
    stepFrame(b, dirRight);
    stepFrame(b);
    expectCells(b, {{1, 4, cellHead}, {3, 4, cellTailRight}, {3, 3, 0}});
}

// The first step sends the block from (3,4) through the pair to (1,4) and the head to (3,4). The
// head then passes too and pushes the same block along row 1 until the wall, so block and snake
// each count one passage.
TEST(Hole, ABlockPassesThePair) {
    Fixture f = fixtureH();
    f.cell(3, 4, cellBlock);
    Board b = f.load();
    swipe(b, dirRight);
    expectCells(b, {{1, 7, cellHead}, {1, 6, 74}, {1, 5, 97}, {1, 8, cellBlock}, {3, 5, cellHole}, {1, 3, cellHole}});
    EXPECT_EQ(statTotal(b, "stPortalsBlock"), 1);
    EXPECT_EQ(statTotal(b, "stPortals"), 1);
    EXPECT_TRUE(achievementAsked(b, 49));
}

TEST(Hole, FoodBeyondThePartnerIsEatenInThePassage) {
    Fixture f = fixtureH();
    f.cell(1, 4, cellFood);
    Board b = f.load();
    stepFrame(b, dirRight);
    stepFrame(b);
    EXPECT_EQ(b.length, 4);
    EXPECT_EQ(b.lengthChange, 0);
    EXPECT_EQ(countSounds(b, BoardSound::item1), 1);
    EXPECT_EQ(countSounds(b, BoardSound::portal), 1);
}

TEST(Hole, AnEggBeyondThePartnerIsTaken) {
    Fixture f = fixtureH();
    f.egg(1, 4);
    Board b = f.load();
    swipe(b, dirRight);
    EXPECT_EQ(b.collectiblesGot, 1);
    EXPECT_EQ(b.eggsTotal, (std::vector<int>{0}));
    EXPECT_EQ(countSounds(b, BoardSound::eggPickup), 1);
}

// The far cell is judged before the passage counts: the head stays at (3,4) and no portal is
// recorded.
TEST(Hole, AnotherArrowBeyondThePartnerStops) {
    Fixture f = fixtureH();
    f.oneWay(1, 4, dirLeft);
    Board b = f.load();
    swipe(b, dirRight);
    EXPECT_EQ(b.headCol(), 4);
    EXPECT_EQ(b.headRow(), 3);
    EXPECT_EQ(statTotal(b, "stPortals"), 0);
    EXPECT_EQ(countSounds(b, BoardSound::normHit), 1);
}

// Unlike the arrow above, a stuck block stops the head at (3,4) but the portal statistic and sound
// are still given, followed by the block's own hit sound.
TEST(Hole, ABlockBeyondThePartnerThatCannotMove) {
    for (int behind : {cellWall, cellHole, cellFood}) {
        Fixture f = fixtureH();
        f.cell(1, 4, cellBlock).cell(1, 5, behind);
        Board b = f.load();
        swipe(b, dirRight);
        EXPECT_EQ(b.headCol(), 4) << behind;
        EXPECT_EQ(b.headRow(), 3) << behind;
        EXPECT_EQ(b.cell(1, 4), cellBlock) << behind;
        EXPECT_EQ(statTotal(b, "stPortals"), 1) << behind;
        EXPECT_EQ(countSounds(b, BoardSound::portal), 1) << behind;
        EXPECT_EQ(countSounds(b, BoardSound::moveBlockHit), 1) << behind;
    }
}

TEST(Hole, ABlockBeyondThePartnerEntersAnAlongBeam) {
    Fixture f = fixtureH();
    f.cell(1, 4, cellBlock).cell(1, 5, cellBeamRight);
    Board b = f.load();
    stepFrame(b, dirRight);
    stepFrame(b);
    expectCells(b, {{1, 5, cellBlock}, {1, 4, cellHead}});
}

// Met directly, a reverser turns the snake and a break block loses one from its code. Through the
// pair neither happens: the cell keeps its code and the heading stays right.
TEST(Hole, AReverserOrBreakBlockBeyondThePartnerIsAPlainStop) {
    for (int code : {cellReverser, 152}) {
        Fixture f = fixtureH();
        f.cell(1, 4, code);
        Board b = f.load();
        swipe(b, dirRight);
        EXPECT_EQ(b.cell(1, 4), code);
        EXPECT_EQ(b.myDirection, dirRight);
        EXPECT_EQ(b.headCol(), 4);
        EXPECT_EQ(countSounds(b, BoardSound::normHit), 1);
        EXPECT_EQ(countSounds(b, BoardSound::reverse), 0);
    }
}

TEST(Hole, ABladeBeyondThePartnerKills) {
    Fixture f = fixtureA5();
    f.holePair(3, 7, 1, 3).cell(1, 4, cellBlade);
    Board b = f.load();
    stepFrame(b, dirRight);   // head to (3,6)
    int frames = 0;
    // Five segments drain two a frame, 5 to 3 to 1 to 0, hence three frames. The limit of 10 ends
    // the loop if the snake survives.
    while (b.length > 0 && frames < 10) {
        stepFrame(b);
        ++frames;
    }
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(b.cell(1, 4), cellBladeBloody);
    EXPECT_EQ(b.gameOver, 1);
    EXPECT_EQ(statTotal(b, "stSaw"), 1);
    EXPECT_EQ(statTotal(b, "stPortals"), 0);
    double firstX = 0;
    for (const BoardEvent& e : b.events)
        if (e.kind == BoardEventKind::BloodBurst) {
            firstX = e.x;
            break;
        }
    // The spray starts from the cell in front of the blade as the passage sees it, which is the
    // partner in column 3, not the head's column 6.
    EXPECT_DOUBLE_EQ(firstX, b.cellCentreX(3) + 77);
}

TEST(Hole, ABlockPassageOntoABeamLeavesTheLine) {
    Fixture f = fixtureH();
    const int right = f.reserveId();
    f.laserHead(1, 0, dirRight, right);
    f.laserHead(1, 9, dirLeft, noId, 1, right);
    // The single cells must be set after the beam row, because they replace pieces that it lays in
    // columns 1 to 8.
    f.beamRow(1, 1, 8).cell(1, 3, cellHole).cell(3, 4, cellBlock);   // the partner stands in the line
    Board b = f.load();
    stepFrame(b, dirRight);
    expectCells(b, {{1, 4, cellBlock}, {1, 5, cellBeamHorizontal}, {1, 2, cellBeamHorizontal}, {1, 8, cellBeamRight}});
}

// The swipe checks look through the pair.
TEST(Hole, SwipeChecksThroughThePair) {
    struct Case {
        const char* what;
        std::vector<Cell> cells;
        bool accepted;
    };
    const std::vector<Case> cases = {
        {"empty beyond", {}, true},
        {"a wall beyond", {{1, 4, cellWall}}, false},
        {"another arrow beyond", {{1, 4, cellOneWayLeft}}, false},
        {"food beyond", {{1, 4, cellFood}}, true},
        {"a reverser beyond", {{1, 4, cellReverser}}, true},
        {"a block with floor behind", {{1, 4, cellBlock}}, true},
        {"a block with food behind", {{1, 4, cellBlock}, {1, 5, cellFood}}, false},
        {"a block with a hole behind", {{1, 4, cellBlock}, {1, 5, cellHole}}, false},
    };
    for (const Case& c : cases) {
        Fixture f = fixtureA();
        // Here the hole is directly in front of the head at (3,3), so the swipe check itself has
        // to look at (1,4), and at (1,5) when a block stands there.
        f.holePair(3, 4, 1, 3);
        for (const Cell& x : c.cells) f.cell(x.r, x.c, x.code);
        Board b = f.load();
        EXPECT_EQ(swipeAllowed(b, dirRight), c.accepted) << c.what;
    }
}

// The swipe check accepts a reverser beyond the partner, but the step then treats it as a stop.
// The move is therefore counted although the grid stays the same, unlike a refused swipe, which
// counts nothing.
TEST(Hole, ASwipeWhoseFarCellStopsCountsAMoveAndMovesNothing) {
    Fixture f = fixtureA();
    f.holePair(3, 4, 1, 3).cell(1, 4, cellReverser);
    Board b = f.load();
    const Grid before = b.gameGrid;
    EXPECT_TRUE(swipe(b, dirRight));
    EXPECT_EQ(b.moves, 1);
    EXPECT_TRUE(b.gameGrid == before);
    EXPECT_EQ(statTotal(b, "stPortals"), 0);
}

TEST(Hole, BlockPreChecksThroughThePair) {
    struct Case {
        int beyond;
        bool accepted;
    };
    for (const Case& c : {Case{cellFood, false}, Case{cellEgg, false}, Case{cellDoorMoveOpen, true}, Case{cellEmpty, true},
                          Case{cellBeamVertical, true}, Case{cellHole, false}, Case{cellExitOpen, false}}) {
        Fixture f = fixtureH();
        // The block is next to the head and the hole next to the block, so the landing cell (1,4)
        // decides. The block's own check and the whole swipe check must give the same answer for
        // it.
        f.cell(3, 4, cellBlock).cell(1, 4, c.beyond);
        Board b = f.load();
        EXPECT_EQ(checkPortRightBlock(b), c.accepted) << c.beyond;
        EXPECT_EQ(swipeAllowed(b, dirRight), c.accepted) << c.beyond;
    }
}

// Passages do not chain: (1,4) is itself a hole, so the head stops at (3,4) and is not carried on
// to the far side of (5,7).
TEST(Hole, AHoleRightBeyondAPartnerTakesNothing) {
    Fixture f = fixtureH();
    f.holePair(1, 4, 5, 7);
    Board b = f.load();
    swipe(b, dirRight);
    EXPECT_EQ(b.headRow(), 3);
    EXPECT_EQ(b.headCol(), 4);
    EXPECT_EQ(b.cell(1, 4), cellHole);
    EXPECT_EQ(statTotal(b, "stPortals"), 0);
}

}  // namespace
}  // namespace board::test
