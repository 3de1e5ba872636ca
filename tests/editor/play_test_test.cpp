// The play-test: the edited board itself played under the game's rules, by swipes and arrow
// keys, inside the editor's step.
#include "device_board.h"
#include "editor/editor_commands.h"
#include "editor/editor_step.h"
#include "editor/play_test.h"
#include "tests/board/fixture_board.h"

namespace editor::test {
namespace {

using namespace board;
using board::test::countEvents;
using board::test::countSounds;
using board::test::statTotal;

class PlayTest : public DeviceBoard {
protected:
    // One editor frame with the left button held (or not) at the pixel.
    void frame(double x, double y, bool held = true) {
        editorStep(b, g, s, {false, held, x, y});
        ++frames;
    }
    // The left button goes down: the editor's own press handler, then its step.
    void pressAt(double x, double y) {
        leftPress(b, g, s, x, y, {});
        editorStep(b, g, s, {true, true, x, y});
        ++frames;
    }
    // Frames with the button up until the snake stands, has died or has drained away.
    void slide() {
        for (int i = 0; i < 200 && b.mySpeed == 1 && b.length > 0; ++i) frame(0, 0, false);
    }
    // A new editor, its events forgotten.
    void fresh() {
        b = Board{};
        SetUp();
    }
    void arrow(int d) {
        arrowMove(b, d);
        frame(0, 0, false);
    }

    // The snake 1, 74, 97 on (8,5), (7,5), (6,5), heading right.
    void threeLong() {
        drop(cellHead, 8, 5);
        drop(cellBodyRight, 7, 5);
        drop(cellTailRight, 6, 5);
        ASSERT_EQ(std::vector<int>({cell(8, 5), cell(7, 5), cell(6, 5)}), std::vector<int>({1, 74, 97}));
    }

    int frames = 0;
};

TEST_F(PlayTest, ASwipeOfMoreThanSeventyPixelsAndTheArrowKeys) {
    threeLong();
    pressAt(360, 360);   // an empty cell
    frame(430, 360);
    EXPECT_EQ(b.moves, 0);
    frame(431, 360);
    EXPECT_EQ(b.moves, 1);
    EXPECT_EQ(b.headCol(), 9);   // the first cell in the frame the swipe is taken
    frame(500, 360);             // dragging on starts nothing more
    slide();
    EXPECT_EQ(b.moves, 1);
    EXPECT_EQ(std::make_pair(b.headCol(), b.headRow()), std::make_pair(32, 5));
    EXPECT_FALSE(arrowMove(b, dirLeft));   // against the heading
    arrow(dirUp);
    EXPECT_EQ(b.moves, 2);
    slide();
    EXPECT_EQ(std::make_pair(b.headCol(), b.headRow()), std::make_pair(32, 1));
    // the stop at the ring is heard in the editor too
    EXPECT_EQ(countSounds(b, BoardSound::normHit), 2);
}

TEST_F(PlayTest, ARefusedSwipeMovesTheReferencePoint) {
    threeLong();
    drop(cellWall, 8, 4);
    pressAt(300, 300);
    frame(300, 229);   // up, into the wall: refused
    EXPECT_EQ(b.moves, 0);
    frame(300, 159);   // 70 more: still nothing to try
    frame(371, 159);   // 71 right of the new reference
    EXPECT_EQ(b.moves, 1);
    EXPECT_EQ(b.myDirection, dirRight);
}

TEST_F(PlayTest, WhoMayStartASwipe) {
    struct Case {
        const char* what;
        double x, y;
        int hand;          // in the hand at the press
        bool lone;         // the snake is a head alone
        bool sliding;      // the press comes while the snake slides
        bool moves;
    };
    const Case cases[] = {
        {"a press high on the board, where a level's top bar would be", 360, 60, 0, false, false, true},
        {"a press beside the board", 1300, 400, 0, false, false, true},
        {"a press with an item in the hand", 360, 360, cellBlock, false, false, false},
        {"a head alone", 360, 360, 0, true, false, false},
        {"a press while the snake slides is not kept", 360, 360, 0, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        drop(cellHead, 8, 8);
        if (!c.lone) drop(cellBodyRight, 7, 8);
        if (c.sliding) {
            ASSERT_TRUE(arrowMove(b, dirRight));
        }
        const int before = b.moves;
        g.mouse = c.hand;
        pressAt(c.x, c.y);
        slide();
        g.mouse = 0;
        frame(c.x, c.y + 100);
        frame(c.x, c.y + 100);
        EXPECT_EQ(b.moves - before, c.moves ? 1 : 0);
    }
}

TEST_F(PlayTest, ThroughAnEggAHolePairAndTheExit) {
    drop(cellHead, 3, 5);
    drop(cellBodyRight, 2, 5);
    drop(cellTailRight, 1, 5);
    drop(cellEgg, 6, 5);
    dropHolePair(9, 5, 9, 10);
    drop(itemSwitchExit, 13, 10);
    drop(cellExitClosed, 20, 10);
    ASSERT_EQ(s.collectiblesPlaced, 1);
    arrow(dirRight);
    slide();
    EXPECT_EQ(b.collectiblesGot, 1);
    EXPECT_EQ(s.collectiblesPlaced, 1);   // the count keeps the egg the snake took
    EXPECT_EQ(cell(6, 5), cellEmpty);
    EXPECT_EQ(statTotal(b, "stPortals"), 1);
    EXPECT_EQ(countSounds(b, BoardSound::eggPickup), 1);
    EXPECT_EQ(countSounds(b, BoardSound::portal), 1);
    EXPECT_EQ(countSounds(b, BoardSound::levelPass), 0);
    EXPECT_EQ(countEvents(b, BoardEventKind::ArmRestart), 0);
    // nothing follows the drain: no score, and the exit cell is free again
    EXPECT_EQ(b.finished, 1);
    EXPECT_EQ(b.length, 0);
    EXPECT_EQ(b.Exit, 1);
    EXPECT_EQ(cell(20, 10), cellEmpty);
    // a snake placed afterwards drains where it stands at its first move
    b.mySpeed = 0;   // as the palette's take does
    drop(cellHead, 5, 14);
    drop(cellBodyRight, 4, 14);
    arrow(dirRight);
    EXPECT_EQ(b.length, 1);
    EXPECT_EQ(b.headCol(), 5);
}

// A one-way arrow of another direction straight ahead ends the editor's step: the drag tools
// wait a frame. Beyond a hole pair the same arrow is a plain stop and they run.
TEST_F(PlayTest, AWrongWayArrowStraightAheadEndsTheStepBeforeTheDragTools) {
    for (const bool throughPair : {false, true}) {
        SCOPED_TRACE(throughPair ? "beyond a pair" : "straight ahead");
        fresh();
        drop(cellHead, 5, 5);
        drop(cellBodyRight, 4, 5);
        if (throughPair) {
            dropHolePair(7, 5, 7, 9);
            drop(ownArrow(dirUp), 8, 9);
        } else {
            drop(ownArrow(dirUp), 7, 5);
        }
        drop(cellBlock, 20, 15);
        ASSERT_TRUE(arrowMove(b, dirRight));
        frame(0, 0, false);   // the head to (6,5), in front of the arrow or the hole
        // the lift armed on the block, with the pointer already over another cell
        s.clickBoard = 1;
        s.clickxx = 20;
        s.clickyy = 15;
        frame(px(22), px(15));
        EXPECT_EQ(b.mySpeed, 0);
        EXPECT_EQ(countSounds(b, BoardSound::normHit), throughPair ? 1 : 0);
        EXPECT_EQ(g.mouse, throughPair ? cellBlock : 0);
        frame(px(22), px(15));
        EXPECT_EQ(g.mouse, cellBlock);
    }
}

// Deaths in the play-test: nothing follows them, and the attempt's death is had once.
TEST_F(PlayTest, DeathsLeaveTheBoardAsTheyEnd) {
    drop(cellHead, 5, 5);
    drop(cellBodyRight, 4, 5);
    drop(cellBodyRight, 3, 5);
    drop(cellBlade, 10, 5);
    arrow(dirRight);
    slide();
    EXPECT_EQ(b.length, 0);
    EXPECT_EQ(b.gameOver, 1);
    EXPECT_EQ(cell(10, 5), cellBladeBloody);
    EXPECT_EQ(countSounds(b, BoardSound::death), 1);
    EXPECT_EQ(countEvents(b, BoardEventKind::ShakeStart), 1);
    EXPECT_EQ(statTotal(b, "stSaw"), 0);
    EXPECT_EQ(b.mySpeed, 1);   // until the palette, a lift, a paint, a delete or a load
    const int bursts = b.deadCount;
    // a second snake on another blade: no second death sound, no second shake
    b.mySpeed = 0;
    drop(cellHead, 5, 7);
    drop(cellBodyUp, 5, 8);
    drop(cellBlade, 5, 3);
    arrow(dirUp);
    slide();
    EXPECT_EQ(b.length, 0);
    EXPECT_EQ(cell(5, 3), cellBladeBloody);
    EXPECT_EQ(countSounds(b, BoardSound::death), 1);
    EXPECT_EQ(countEvents(b, BoardEventKind::ShakeStart), 1);
    EXPECT_GT(b.deadCount, bursts);   // later bursts lie further ahead
}

// The designer may open the ring or shrink the board under the snake: off the board every
// cell is a wall to the rules, and nothing is written there.
TEST_F(PlayTest, TheBoardsEdgeIsAWallWhereverTheRingIs) {
    drop(cellHead, 5, 5);
    drop(cellBodyRight, 4, 5);
    b.setCell(5, 33, cellEmpty);   // the ring opened ahead
    arrow(dirRight);
    slide();
    EXPECT_EQ(b.headCol(), 33);
    EXPECT_FALSE(arrowMove(b, dirRight));
    // the board shrinks: the snake now lies off it
    const int tail = cell(32, 5);
    ASSERT_TRUE(changeBoardSize(b, s, 20, 10));
    for (int d : {dirUp, dirDown}) EXPECT_FALSE(arrowMove(b, d)) << d;
    for (int i = 0; i < 5; ++i) frame(0, 0, false);
    EXPECT_EQ(b.length, 2);
    // back at the largest size the new ring covers the head; the tail is as it was
    ASSERT_TRUE(changeBoardSize(b, s, 34, 18));
    EXPECT_EQ(cell(33, 5), cellWall);
    EXPECT_EQ(cell(32, 5), tail);
}

}  // namespace
}  // namespace editor::test
