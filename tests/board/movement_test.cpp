// The snake's movement and the cell rules.
#include "board/movement.h"

#include "board/snake_body.h"
#include "fixture_board.h"

namespace board::test {
namespace {

// The counter follows swipes, not cells: sliding five cells from column 3 to column 8 is one move.
TEST(Movement, SlideStopsAtTheWall) {
    Board b = fixtureA().load();
    ASSERT_TRUE(swipe(b, dirRight));
    expectCells(b, {{3, 8, cellHead}, {3, 7, 74}, {3, 6, 97}, {3, 1, 0}, {3, 2, 0}, {3, 3, 0}, {3, 4, 0}, {3, 5, 0}});
    EXPECT_EQ(b.moves, 1);
    EXPECT_EQ(b.mySpeed, 0);
    EXPECT_EQ(countSounds(b, BoardSound::normHit), 1);
}

// The bend left at (3,5) ends up as segment 2, so it has the second stripe and is 85, where the
// first stripe would give 84. The pieces around it keep alternating, and oldDirection is back at
// -1 once the turn is laid.
TEST(Movement, TurnLaysTheBendAndKeepsTheStripes) {
    Board b = fixtureA5().load();
    ASSERT_TRUE(swipe(b, dirUp));
    expectCells(b, {{1, 5, cellHead}, {2, 5, 70}, {3, 5, 85}, {3, 4, 74}, {3, 3, 97}, {3, 2, 0}, {3, 1, 0}});
    EXPECT_EQ(b.oldDirection, -1);
}

// The frame that receives the swipe also moves the head, from column 3 to column 4, and the snake
// is still sliding afterwards.
TEST(Movement, TheFirstStepIsTakenInTheSwipeFrame) {
    Board b = fixtureA().load();
    stepFrame(b, dirRight);
    EXPECT_EQ(b.headCol(), 4);
    EXPECT_EQ(b.mySpeed, 1);
}

// A swipe toward these cells is refused: nothing moves and no move is counted.
TEST(Movement, RefusedSwipes) {
    struct Case {
        const char* what;
        std::vector<Cell> cells;
        int dir;
    };
    // The head is at (3,3), so a rightward swipe is judged by (3,4), and by (3,5) as well when a
    // block would have to move there. The last two cases put the obstacle above the head instead.
    const std::vector<Case> cases = {
        {"the reverse of the heading", {}, dirLeft},
        {"another arrow", {{3, 4, cellOneWayLeft}}, dirRight},
        {"a block before food", {{3, 4, cellBlock}, {3, 5, cellFood}}, dirRight},
        {"a block before a block", {{3, 4, cellBlock}, {3, 5, cellBlock}}, dirRight},
        {"a block before an egg", {{3, 4, cellBlock}, {3, 5, cellEgg}}, dirRight},
        {"a block before a blade", {{3, 4, cellBlock}, {3, 5, cellBlade}}, dirRight},
        {"a block before the reverser", {{3, 4, cellBlock}, {3, 5, cellReverser}}, dirRight},
        {"a block before an open exit", {{3, 4, cellBlock}, {3, 5, cellExitOpen}}, dirRight},
        {"a break block", {{3, 4, 151}}, dirRight},
        {"a closed moving door", {{3, 4, cellDoorMoveClosed}}, dirRight},
        {"a closed regular door", {{3, 4, cellRegularDoorClosed}}, dirRight},
        {"a closed exit", {{3, 4, cellExitClosed}}, dirRight},
        {"a laser head", {{3, 4, cellLaserHeadUp}}, dirRight},
        {"a wall", {{2, 3, cellWall}}, dirUp},
        {"a round wall", {{2, 3, 117}}, dirUp},
    };
    for (const Case& c : cases) {
        Fixture f = fixtureA();
        for (const Cell& x : c.cells) f.cell(x.r, x.c, x.code);
        Board b = f.load();
        const Grid before = b.gameGrid;
        EXPECT_FALSE(swipe(b, c.dir)) << c.what;
        EXPECT_EQ(b.moves, 0) << c.what;
        EXPECT_TRUE(b.gameGrid == before) << c.what;
    }
}

// A swipe toward these cells is accepted.
TEST(Movement, AcceptedSwipes) {
    struct Case {
        const char* what;
        std::vector<Cell> cells;
    };
    // The check asks only whether the step can be taken, not whether it is survived: a blade and a
    // crossing beam are accepted although they kill.
    const std::vector<Case> cases = {
        {"the reverser", {{3, 4, cellReverser}}},
        {"a blade", {{3, 4, cellBlade}}},
        {"a beam", {{3, 4, cellBeamVertical}}},
        {"the own arrow", {{3, 4, cellOneWayRight}}},
        {"a block before a beam", {{3, 4, cellBlock}, {3, 5, cellBeamHorizontal}}},
        {"a block before an open door", {{3, 4, cellBlock}, {3, 5, cellDoorMoveOpen}}},
        {"food", {{3, 4, cellFood}}},
    };
    for (const Case& c : cases) {
        Fixture f = fixtureA();
        for (const Cell& x : c.cells) f.cell(x.r, x.c, x.code);
        Board b = f.load();
        EXPECT_TRUE(swipe(b, dirRight)) << c.what;
        EXPECT_EQ(b.moves, 1) << c.what;
    }
}

// After the slide the head touches the wall, so the same swipe has no cell to enter and the
// counter stays at 1.
TEST(Movement, ASecondSwipeIntoTheWallIsRefused) {
    Board b = fixtureA().load();
    EXPECT_TRUE(swipe(b, dirRight));
    EXPECT_FALSE(swipe(b, dirRight));
    EXPECT_EQ(b.moves, 1);
}

TEST(Movement, FoodGrowsTheSnake) {
    Fixture f = fixtureA();
    f.cell(3, 5, cellFood);
    Board b = f.load();
    swipe(b, dirRight);
    EXPECT_EQ(b.length, 4);
    // The new tail is segment 3, an odd one, so it changes from the second-stripe 97 to the
    // first-stripe 96.
    expectCells(b, {{3, 8, cellHead}, {3, 7, 74}, {3, 6, 75}, {3, 5, 96}});
    EXPECT_EQ(countSounds(b, BoardSound::item1), 1);
}

// The big food adds three in all, one segment a step. The steps to columns 4 and 5 pay two of
// them; the two steps that push the block pay none, so one stays owed at length 5. The next free
// step, upward, pays it.
TEST(Movement, BigFoodGrowthWaitsThroughAPush) {
    Fixture f = fixtureA();
    f.cell(3, 4, cellFoodBig).cell(3, 6, cellBlock);
    Board b = f.load();
    swipe(b, dirRight);
    EXPECT_EQ(b.length, 5);
    EXPECT_EQ(b.lengthChange, 1);
    EXPECT_EQ(b.headCol(), 7);
    EXPECT_EQ(b.cell(3, 8), cellBlock);
    // Calling back() on an empty vector is undefined, so the test stops here if there are no
    // events. The block's hit has to be the last event of the slide.
    ASSERT_FALSE(b.events.empty());
    EXPECT_EQ(b.events.back().sound, BoardSound::moveBlockHit);
    swipe(b, dirUp);
    EXPECT_EQ(b.length, 6);
    EXPECT_EQ(b.lengthChange, 0);
    EXPECT_EQ(b.headRow(), 1);
    EXPECT_EQ(b.headCol(), 7);
}

// A two-segment snake has no neck piece to carry over, so growing needs a new one at the head's
// old cell. It is worked out from the old tail on the left and the step up, giving a bend from
// right to up. The wall at (1,3) ends the move after this single step.
TEST(Movement, GrowingFromTwoSegmentsWorksOutTheNeck) {
    Fixture f = fixtureA2();
    f.cell(2, 3, cellFood).cell(1, 3, cellWall);
    Board b = f.load();
    swipe(b, dirUp);
    EXPECT_EQ(b.length, 3);
    expectCells(b, {{2, 3, cellHead}, {3, 3, cellBendRightUp}, {3, 2, 97}});
    EXPECT_EQ(b.oldDirection, -1);
    EXPECT_EQ(b.tailFix, 0);
}

// The neck after growth from two segments, by where the old tail lay.
TEST(Movement, TailFixTable) {
    struct Case {
        int heading;
        int tailR, tailC;   // relative to the head's old cell
        int neck;
    };
    const std::vector<Case> cases = {
        {dirUp, 0, -1, cellBendRightUp},   {dirUp, 0, 1, cellBendLeftUp},     {dirUp, 1, 0, cellBodyUp},
        {dirRight, -1, 0, cellBendDownRight}, {dirRight, 1, 0, cellBendUpRight}, {dirRight, 0, -1, cellBodyRight},
        {dirDown, 0, -1, cellBendRightDown}, {dirDown, 0, 1, cellBendLeftDown}, {dirDown, -1, 0, cellBodyDown},
        {dirLeft, -1, 0, cellBendDownLeft},  {dirLeft, 1, 0, cellBendUpLeft},   {dirLeft, 0, 1, cellBodyLeft},
    };
    // For the first row the tail is at (4,3) and the snake faces right. The swipe goes up into
    // food at (3,4), the wall at (2,4) stops it, and the old head cell (4,4) must hold the bend
    // from right to up.
    for (const Case& c : cases) {
        Fixture f(9, 9);
        const int hr = 4, hc = 4;
        // This is the direction from head to tail. Its reverse is both the way the tail piece
        // points and the snake's first heading, so the swipe is never a turn back on itself.
        const int toTail = neighbourDirection(hr, hc, hr + c.tailR, hc + c.tailC);
        f.snake({{hr, hc, cellHead}, {hr + c.tailR, hc + c.tailC, tailPiece(reverseOf(toTail))}}, reverseOf(toTail));
        f.cell(hr + rowStep(c.heading), hc + colStep(c.heading), cellFood);
        f.cell(hr + 2 * rowStep(c.heading), hc + 2 * colStep(c.heading), cellWall);
        Board b = f.load();
        ASSERT_TRUE(swipe(b, c.heading)) << c.heading;
        EXPECT_EQ(b.cell(hr, hc), c.neck) << "heading " << c.heading << " tail " << c.tailR << "," << c.tailC;
    }
}

// The block goes from column 5 to column 6 and then has food in front of it. The snake stops with
// the head in column 5, and the food is left untouched.
TEST(Movement, APushStopsInFrontOfFood) {
    Fixture f = fixtureA();
    f.cell(3, 5, cellBlock).cell(3, 7, cellFood);
    Board b = f.load();
    swipe(b, dirRight);
    expectCells(b, {{3, 5, cellHead}, {3, 6, cellBlock}, {3, 7, cellFood}});
    EXPECT_EQ(b.moves, 1);
}

// A pushed block met while sliding stops the snake in front of these, with the block's sound.
TEST(Movement, BlockCannotMoveOnto) {
    for (int target : {cellFood, cellEgg, cellBlock, cellExitOpen, cellBlade, cellReverser, cellWall, 151}) {
        Fixture f = fixtureA();
        // The block is three cells ahead of the head, so the swipe is accepted and the target is
        // judged during the slide. With the block directly ahead, the swipe itself would be
        // refused.
        f.cell(3, 6, cellBlock).cell(3, 7, target);
        Board b = f.load();
        swipe(b, dirRight);
        EXPECT_EQ(b.headCol(), 5) << target;
        EXPECT_EQ(b.cell(3, 6), cellBlock) << target;
        EXPECT_EQ(b.cell(3, 7), target) << target;
        EXPECT_EQ(countSounds(b, BoardSound::moveBlockHit), 1) << target;
    }
}

// The arrow's cell is covered while the snake crosses it. Once the tail is past, at column 6, the
// arrow must be back and not plain floor.
TEST(Movement, OwnArrowIsSteppedOnAndComesBack) {
    Fixture f = fixtureA();
    f.oneWay(3, 5, dirRight);
    Board b = f.load();
    swipe(b, dirRight);
    EXPECT_EQ(b.headCol(), 8);
    EXPECT_EQ(b.cell(3, 5), cellOneWayRight);
}

TEST(Movement, OtherArrowStopsTheSnake) {
    Fixture f = fixtureA();
    f.oneWay(3, 5, dirLeft);
    Board b = f.load();
    swipe(b, dirRight);
    EXPECT_EQ(b.headCol(), 4);
    EXPECT_EQ(countSounds(b, BoardSound::normHit), 1);
}

// The snake stops at columns 5, 4 and 3, and then its ends change places: the old tail cell (3,3)
// becomes the head. It does not slide off by itself, so the trip to column 1 takes a second swipe,
// and a swipe right is now a refused turn back.
TEST(Movement, ReverserTurnsALongSnake) {
    Fixture f = fixtureA();
    f.cell(3, 6, cellReverser);
    Board b = f.load();
    swipe(b, dirRight);
    expectCells(b, {{3, 3, cellHead}, {3, 4, 76}, {3, 5, 101}, {3, 6, cellReverser}});
    EXPECT_EQ(b.myDirection, dirLeft);
    EXPECT_EQ(b.moves, 1);
    EXPECT_FALSE(swipe(b, dirRight));
    swipe(b, dirLeft);
    expectCells(b, {{3, 1, cellHead}, {3, 2, 76}, {3, 3, 101}});
    EXPECT_EQ(b.moves, 2);
}

// With two segments there is no body to turn: head and tail trade cells and the tail piece points
// left.
TEST(Movement, ReverserSwapsATwoSegmentSnake) {
    Fixture f = fixtureA2();
    f.cell(3, 5, cellReverser);
    Board b = f.load();
    swipe(b, dirRight);
    expectCells(b, {{3, 3, cellHead}, {3, 4, cellTailLeft}});
    EXPECT_EQ(b.myDirection, dirLeft);
    EXPECT_EQ(b.length, 2);
}

TEST(Movement, ReverseKeepsOrSwitchesStripesByLength) {
    // Five segments keep every stripe, six switch every body stripe; the neck is stripe A.
    for (int length : {5, 6}) {
        // Reversing makes segment k into segment length - 1 - k. With five segments 1 becomes 3,
        // still odd, so the stripe stays; with six 1 becomes 4, so it must switch to keep odd
        // segments on the first stripe.
        Fixture f(5, 12);
        std::vector<Seg> segs;
        for (int k = 0; k < length; ++k) {
            const int code = k == 0 ? cellHead : k == length - 1 ? withStripe(cellTailRight, length % 2 == 1)
                                                                  : withStripe(cellBodyRight, k % 2 == 0);
            segs.push_back({2, length - k, code});
        }
        // The head starts in the column equal to the length, which leaves one free cell before the
        // reverser. The slide is one step long for both lengths.
        f.snake(segs, dirRight).cell(2, length + 2, cellReverser);
        Board b = f.load();
        swipe(b, dirRight);
        ASSERT_EQ(b.myDirection, dirLeft);
        for (int k = 1; k < length - 1; ++k)
            EXPECT_EQ(b.cell(b.myY[k], b.myX[k]), withStripe(cellBodyLeft, k % 2 == 0)) << length << " seg " << k;
        EXPECT_EQ(b.cell(b.myY[length - 1], b.myX[length - 1]), withStripe(cellTailLeft, length % 2 == 1));
    }
}

// A hit lowers the code by one, here from 151 to 150, and the snake stops in front of the block.
TEST(Movement, BreakBlockWearsDown) {
    Fixture f = fixtureA();
    f.cell(3, 6, 151);
    Board b = f.load();
    swipe(b, dirRight);
    EXPECT_EQ(b.cell(3, 6), 150);
    EXPECT_EQ(b.headCol(), 5);
    EXPECT_EQ(countSounds(b, BoardSound::countBlock), 1);
    EXPECT_FALSE(swipe(b, dirRight));   // no run-up, no hit
    EXPECT_EQ(b.moves, 1);
}

// From 150 the next hit clears the cell, yet the head still stops at column 5. Going through the
// gap takes another swipe.
TEST(Movement, LastHitBreaksTheBlock) {
    Fixture f = fixtureA();
    f.cell(3, 6, 150);
    Board b = f.load();
    swipe(b, dirRight);
    EXPECT_EQ(b.cell(3, 6), 0);
    EXPECT_EQ(countEvents(b, BoardEventKind::BrickBreak), 1);
    EXPECT_EQ(b.headCol(), 5);
    swipe(b, dirRight);
    EXPECT_EQ(b.headCol(), 8);
    EXPECT_EQ(b.moves, 2);
}

TEST(Movement, HiddenBreakBlockStillStops) {
    Fixture f = fixtureA();
    f.cell(3, 6, 159);
    Board b = f.load();
    swipe(b, dirRight);
    EXPECT_EQ(b.cell(3, 6), 158);
    EXPECT_EQ(b.headCol(), 5);
}

// Five segments go in three frames, 5 to 3 to 1 to 0, with one burst a frame. That differs from
// killLaser, which clears the snake at once with a burst for each segment.
TEST(Movement, BladeDeathDrainsTwoSegmentsAFrame) {
    Fixture f = fixtureA5();
    f.cell(3, 7, cellBlade);
    Board b = f.load();
    stepFrame(b, dirRight);   // head to (3,6)
    int frames = 0;
    while (b.length > 0 && frames < 10) {
        stepFrame(b);
        ++frames;
    }
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(b.gameOver, 1);
    EXPECT_EQ(b.cell(3, 7), cellBladeBloody);
    for (int c = 1; c <= 6; ++c) EXPECT_EQ(b.cell(3, c), 0) << c;
    EXPECT_EQ(statTotal(b, "stSaw"), 1);
    EXPECT_EQ(statTotal(b, "stLaser"), 0);
    EXPECT_TRUE(achievementAsked(b, 52));
    EXPECT_EQ(countSounds(b, BoardSound::death), 1);
    EXPECT_EQ(countEvents(b, BoardEventKind::ShakeStart), 1);
    EXPECT_EQ(countEvents(b, BoardEventKind::BloodBurst), 3);
}

TEST(Movement, BloodSpraysFartherEachDeathFrame) {
    Fixture f = fixtureA5();
    f.cell(3, 7, cellBlade);
    Board b = f.load();
    stepFrame(b, dirRight);
    while (b.length > 0) stepFrame(b);
    std::vector<double> xs;
    for (const BoardEvent& e : b.events)
        if (e.kind == BoardEventKind::BloodBurst) xs.push_back(e.x - b.cellCentreX(6));
    // Without three bursts the indexing below would read past the end. Measured from the head's
    // last column, the offset grows by 18 a frame: 77, 95, 113.
    ASSERT_EQ(xs.size(), 3u);
    EXPECT_DOUBLE_EQ(xs[0], 77);
    EXPECT_DOUBLE_EQ(xs[1], 95);
    EXPECT_DOUBLE_EQ(xs[2], 113);
}

// The beam cell keeps its piece because the head stops at (3,5) and drains there, just as it does
// in front of a blade, but the statistic and the achievement are the laser's.
TEST(Movement, BeamEnteredByTheHeadKills) {
    Fixture f = fixtureA();
    const int bottom = f.reserveId();
    f.laserHead(0, 6, dirDown, bottom);
    f.laserHead(6, 6, dirUp, noId, 1, bottom);
    f.beamColumn(6, 1, 5);
    Board b = f.load();
    stepFrame(b, dirRight);
    int frames = 0;
    while (b.length > 0 && frames < 10) {
        stepFrame(b);
        ++frames;
    }
    EXPECT_EQ(frames, 3);   // one frame to reach (3,5), two to drain
    EXPECT_EQ(b.cell(3, 6), cellBeamVertical);
    EXPECT_EQ(statTotal(b, "stLaser"), 1);
    EXPECT_TRUE(achievementAsked(b, 53));
}

TEST(Movement, HittingTheOwnTailGrantsTheTailAchievementsOutsideTheEditor) {
    // A ring of body around (3,3): eating the food at (3,3) keeps the tail at (3,4).
    Fixture f(7, 7);
    // The snake starts at (3,2) with its tail at (3,4), on the far side of the food. Growing keeps
    // the tail in place for that step; without the food it would have moved away before the head
    // could hit it.
    f.snake(snakeAlong({{3, 2}, {2, 2}, {2, 3}, {1, 3}, {1, 2}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {4, 2}, {4, 3}, {4, 4},
                        {3, 4}}),
            dirDown);
    f.cell(3, 3, cellFood);
    for (const bool editor : {false, true}) {
        SCOPED_TRACE(editor ? "on the editor's board" : "in a level");
        Board b = f.load();
        // The flag is set on the loaded board, so both runs differ in nothing else. The stop and
        // the sound are the same, and only the two achievements are withheld in the editor.
        b.creator = editor;
        ASSERT_TRUE(swipe(b, dirRight));
        EXPECT_EQ(b.headRow(), 3);
        EXPECT_EQ(b.headCol(), 3);
        EXPECT_EQ(achievementAsked(b, 45), !editor);
        EXPECT_EQ(achievementAsked(b, 46), !editor);
        EXPECT_EQ(countSounds(b, BoardSound::normHit), 1);
        EXPECT_EQ(b.mySpeed, 0);
    }
}

// Growth still owed is paid on the step into the exit, so the snake that starts to drain has four
// segments.
TEST(Movement, ExitEntryWithGrowthOwed) {
    Fixture f(7, 10);
    f.snake({{3, 8, cellHead}, {3, 7, 74}, {3, 6, 97}}, dirRight);
    f.cell(3, 9, cellExitOpen);
    Board b = f.load();
    b.lengthChange = 1;
    stepFrame(b, dirRight);
    EXPECT_EQ(b.Exit, 1);
    EXPECT_EQ(b.length, 4);
    EXPECT_EQ(b.lengthChange, 0);
}

// Grow mode adds its segment on plain steps only, so entering the exit leaves the length at 3.
TEST(Movement, GrowModeDoesNotGrowAtTheExit) {
    Fixture f(7, 10);
    f.snake({{3, 8, cellHead}, {3, 7, 74}, {3, 6, 97}}, dirRight).growMode(1);
    f.cell(3, 9, cellExitOpen);
    Board b = f.load();
    stepFrame(b, dirRight);
    EXPECT_EQ(b.Exit, 1);
    EXPECT_EQ(b.length, 3);
}

// Five steps add five segments, 3 + 5 = 8. Each one is also taken off lengthChange, which goes
// below zero to -5, so it cannot be assumed to hold only growth still owed.
TEST(Movement, GrowModeGrowsOnEveryPlainStep) {
    Fixture f = fixtureA();
    f.growMode(1);
    Board b = f.load();
    swipe(b, dirRight);
    EXPECT_EQ(b.length, 8);
    EXPECT_EQ(b.lengthChange, -5);
}

TEST(Movement, ExitDrainTakesAFramePerSegment) {
    Fixture f(7, 10, {1, 9}, {3, 2});
    f.snake({{3, 3, cellHead}, {3, 2, 74}, {3, 1, 97}}, dirRight);
    Board b = f.load();
    ASSERT_TRUE(swipe(b, dirUp));
    EXPECT_EQ(b.cell(1, 9), cellExitOpen);
    stepFrame(b, dirRight);
    while (!b.Exit) stepFrame(b);
    EXPECT_EQ(b.headRow(), 1);
    EXPECT_EQ(b.headCol(), 9);
    EXPECT_EQ(b.length, 3);
    // The head's cell stays at (1,9) while one segment a frame disappears into it. It is drawn as
    // a body piece, then as the tail, and is then cleared; finished is set only in that last
    // frame.
    stepFrame(b);
    EXPECT_EQ(b.length, 2);
    EXPECT_EQ(b.cell(1, 9), withStripe(cellBodyRight, true));   // stripe B: the length was odd
    EXPECT_EQ(b.cell(1, 8), cellTailRight);
    stepFrame(b);
    EXPECT_EQ(b.length, 1);
    EXPECT_EQ(b.cell(1, 9), cellTailRight);
    EXPECT_EQ(b.finished, 0);
    stepFrame(b);
    EXPECT_EQ(b.length, 0);
    EXPECT_EQ(b.cell(1, 9), 0);
    EXPECT_EQ(b.finished, 1);
}

// The tail at (2,1) goes and the bend at (2,2) takes its place. A bend from right to up has the
// next segment above it, so the new tail must point up and not right as the old one did.
TEST(Movement, ExitDrainPastABendPointsTheTailAhead) {
    Board b;
    b.gameGrid = Grid(5, 5, cellWall);
    b.length = 3;
    b.myX = {2, 2, 1};
    b.myY = {1, 2, 2};
    b.myDirection = dirUp;
    b.setCell(1, 2, cellHead);
    b.setCell(2, 2, cellBendRightUp);
    b.setCell(2, 1, 97);
    exit(b);
    EXPECT_EQ(b.length, 2);
    EXPECT_EQ(b.cell(2, 2), cellTailUp);
    EXPECT_EQ(b.cell(2, 1), 0);
}

// Three big foods add nine to a length of three. Five steps pay five of them, giving length 8 with
// 4 owed, and the two steps up bring it to 10.
TEST(Movement, SizeRecordRisesWithTheSnake) {
    Fixture f = fixtureA();
    f.cell(3, 4, cellFoodBig).cell(3, 5, cellFoodBig).cell(3, 6, cellFoodBig);
    Board b = f.load();
    swipe(b, dirRight);
    EXPECT_EQ(b.length, 8);
    EXPECT_EQ(b.lengthChange, 4);
    // Clearing the events leaves only those of the second swipe for the checks on the record.
    b.events.clear();
    swipe(b, dirUp);
    EXPECT_EQ(b.length, 10);
    EXPECT_EQ(b.biggestSize, 10);
    EXPECT_TRUE(achievementAsked(b, 55));
    EXPECT_FALSE(achievementAsked(b, 56));
    // Later records overwrite earlier ones, so this ends as the last size reported.
    double recorded = 0;
    for (const BoardEvent& e : b.events)
        if (e.kind == BoardEventKind::StatSet && std::string(e.key) == "stSize") recorded = e.value;
    EXPECT_EQ(recorded, 10);
}

// With a record of 12 and a length of 3 no statistic may be written, not even the old value again.
TEST(Movement, SizeRecordAboveTheLengthChangesNothing) {
    Board b = fixtureA().load();
    b.biggestSize = 12;
    swipe(b, dirRight);
    EXPECT_EQ(countEvents(b, BoardEventKind::StatSet), 0);
}

}  // namespace
}  // namespace board::test
