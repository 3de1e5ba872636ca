// Beams: the death and the cut, and what pushed blocks do to a beam line.
#include "board/laser_rules.h"

#include "fixture_board.h"

namespace board::test {
namespace {

// Fixture L1: a lit row 2 with a block in it, the snake below the block heading up.
Fixture fixtureL1() {
    Fixture f(7, 10);
    // The id is reserved first because the left head names the right one as its partner before
    // that one is added.
    const int right = f.reserveId();
    f.laserHead(2, 0, dirRight, right);
    f.laserHead(2, 9, dirLeft, noId, 1, right);
    f.beamRow(2, 1, 8).cell(2, 4, cellBlock);
    f.snake({{3, 4, cellHead}, {4, 4, 70}, {5, 4, 95}}, dirUp);
    return f;
}

// Fixture C: a held switch at (3,6) turns off the vertical pair in column 8.
Fixture fixtureC(int length) {
    Fixture f(7, 16);
    // Both ids are needed early: the top head refers to the bottom one, and the switch refers to
    // the top one.
    const int top = f.reserveId(), bottom = f.reserveId();
    f.laserHead(0, 8, dirDown, bottom, 1, top);
    f.laserHead(6, 8, dirUp, noId, 1, bottom);
    f.beamColumn(8, 1, 5);
    f.addSwitch(3, 6, switchHeld, {top}, 0);
    // Only 5 selects the long snake; any other length gives the two-segment one. Both have the
    // head at (3,5), one step before the switch.
    if (length == 5)
        f.snake({{3, 5, cellHead}, {3, 4, 74}, {3, 3, 75}, {3, 2, 74}, {3, 1, 97}}, dirRight);
    else
        f.snake({{3, 5, cellHead}, {3, 4, 96}}, dirRight);
    return f;
}

// The block moves from (2,4) to (1,4) and the head takes its place in the line. The beam closes
// over that cell, so the row ends with no gap at column 4. This death leaves gameOver at 0 and
// arms a restart, with one burst for each of the three segments.
TEST(Laser, PushingABlockOutOfALitBeamKills) {
    Board b = fixtureL1().load();
    ASSERT_TRUE(swipe(b, dirUp));
    EXPECT_EQ(b.cell(1, 4), cellBlock);
    EXPECT_EQ(b.length, 0);
    EXPECT_EQ(b.gameOver, 0);
    EXPECT_EQ(b.mySpeed, 0);
    EXPECT_EQ(row(b, 2), (std::vector<int>{241, 143, 144, 144, 144, 144, 144, 144, 145, 243}));
    EXPECT_EQ(statTotal(b, "stLaser"), 1);
    // Starting from 0 makes the check below fail when no restart was armed at all.
    int restart = 0;
    for (const BoardEvent& e : b.events)
        if (e.kind == BoardEventKind::ArmRestart) restart = e.frames;
    EXPECT_EQ(restart, 20);
    EXPECT_EQ(countEvents(b, BoardEventKind::BloodBurst), 3);
}

// With the block at (2,1), right beside the left head, the row starts dark. Pushing it up to (1,1)
// lets the beam fill columns 1 to 8, including column 1 where the snake's head has just arrived.
TEST(Laser, PushingABlockOffTheLineNextToAnOnHeadKills) {
    Fixture f(7, 10, {6, 8}, {5, 8});
    const int right = f.reserveId();
    f.laserHead(2, 0, dirRight, right);
    f.laserHead(2, 9, dirLeft, noId, 1, right);
    f.beamRow(2, 1, 8, false).cell(2, 1, cellBlock);   // the block holds the whole beam back
    f.snake({{3, 1, cellHead}, {4, 1, 70}, {5, 1, 95}}, dirUp);
    Board b = f.load();
    ASSERT_TRUE(swipe(b, dirUp));
    EXPECT_EQ(b.cell(1, 1), cellBlock);
    EXPECT_EQ(b.length, 0);
    EXPECT_EQ(row(b, 2), (std::vector<int>{241, 143, 144, 144, 144, 144, 144, 144, 145, 243}));
}

// The same push with both heads in state 0: the line stays dark and the snake keeps its three
// segments.
TEST(Laser, AnOffHeadNextToTheBlockLightsNothing) {
    Fixture f(7, 10, {6, 8}, {5, 8});
    const int right = f.reserveId();
    f.laserHead(2, 0, dirRight, right, 0);
    f.laserHead(2, 9, dirLeft, noId, 0, right);
    f.beamRow(2, 1, 8, false).cell(2, 1, cellBlock);
    f.snake({{3, 1, cellHead}, {4, 1, 70}, {5, 1, 95}}, dirUp);
    Board b = f.load();
    ASSERT_TRUE(swipe(b, dirUp));
    EXPECT_EQ(b.length, 3);
    EXPECT_EQ(b.cell(2, 5), 0);
}

TEST(Laser, PushingABlockIntoALitBeamDarkensTheStretch) {
    Fixture f(7, 10);
    const int right = f.reserveId();
    f.laserHead(3, 0, dirRight, right);
    f.laserHead(3, 9, dirLeft, noId, 1, right);
    // The block at (2,6) is pushed down onto the line, and the wall at (4,6) holds it there after
    // one step. Between the blocks in columns 2 and 6 the cells 3 to 5 go dark, while column 1 and
    // columns 7 and 8 are still lit from their own side.
    f.beamRow(3, 1, 8).cell(3, 2, cellBlock).cell(4, 6, cellWall).cell(2, 6, cellBlock);
    f.snake({{1, 6, cellHead}, {1, 5, 74}, {1, 4, 97}}, dirRight);
    Board b = f.load();
    ASSERT_TRUE(swipe(b, dirDown));
    EXPECT_EQ(row(b, 3), (std::vector<int>{241, 143, 40, 0, 0, 0, 40, 144, 145, 243}));
    expectCells(b, {{2, 6, cellHead}, {1, 6, cellBendRightDown}, {1, 5, 97}});
    EXPECT_EQ(b.moves, 1);
    EXPECT_EQ(b.length, 3);
}

// The head turns right out of the dark stretch and pushes the block from column 7 over the end
// piece in column 8, where the laser head behind stops it. The snake now stands between the blocks
// in columns 3 and 8, so no light reaches it and the left piece at column 2 is unchanged.
TEST(Laser, PushingAlongADarkStretchOntoTheEndPieceDoesNothingElse) {
    Fixture f(7, 10);
    const int right = f.reserveId();
    f.laserHead(3, 0, dirRight, right);
    f.laserHead(3, 9, dirLeft, noId, 1, right);
    f.beamRow(3, 1, 8).cell(3, 3, cellBlock).cell(3, 4, 0).cell(3, 5, 0).cell(3, 6, 0).cell(3, 7, cellBlock);
    f.snake(snakeAlong({{3, 6}, {2, 6}, {1, 6}}), dirDown);
    Board b = f.load();
    ASSERT_TRUE(swipe(b, dirRight));
    EXPECT_EQ(row(b, 3), (std::vector<int>{241, 143, 144, 40, 0, 0, cellBendDownRight, 1, 40, 243}));
    EXPECT_EQ(b.length, 3);
}

// The shadow darkens beam cells only; anything else in the stretch stays where it is.
TEST(Laser, ShadowDarkensOnlyBeamCells) {
    Fixture f(7, 10);
    const int right = f.reserveId();
    f.laserHead(3, 0, dirRight, right);
    f.laserHead(3, 9, dirLeft, noId, 1, right);
    f.beamRow(3, 1, 8).cell(3, 2, cellBlock).cell(3, 4, cellEgg).cell(3, 6, cellBlock);
    f.snake({{1, 5, cellHead}, {1, 4, 74}, {1, 3, 97}}, dirRight);
    Board b = f.load();
    // The block already stands at (3,6), so the shadow is worked out alone, as if a downward push
    // had just ended there. Columns 3 and 5 go dark and the egg in column 4 stays.
    shadowAfterPush(b, dirDown, 3, 6);
    EXPECT_EQ(row(b, 3), (std::vector<int>{241, 143, 40, 0, cellEgg, 0, 40, 144, 145, 243}));
}

TEST(Laser, KillLaserClearsTheWholeSnake) {
    Fixture f(5, 10);
    f.snake({{2, 6, cellHead}, {2, 5, 74}, {2, 4, 75}, {2, 3, 74}, {2, 2, 75}, {2, 1, 96}}, dirRight);
    Board b = f.load();
    // A moving snake is needed here, otherwise the later check that the speed drops to 0 would
    // prove nothing.
    b.mySpeed = 1;
    killLaser(b);
    EXPECT_EQ(b.length, 0);
    EXPECT_EQ(b.mySpeed, 0);
    EXPECT_EQ(b.gameOver, 0);
    for (int c = 1; c <= 6; ++c) EXPECT_EQ(b.cell(2, c), 0);
    EXPECT_EQ(countEvents(b, BoardEventKind::BloodBurst), 6);
    EXPECT_EQ(statTotal(b, "stLaser"), 1);
    EXPECT_TRUE(achievementAsked(b, 53));
    EXPECT_EQ(countSounds(b, BoardSound::death), 1);
    EXPECT_EQ(countEvents(b, BoardEventKind::ArmRestart), 1);
    EXPECT_EQ(b.myX[0], 6);   // the arrays keep the last head cell
}

// With dead already set, the sound, the shake and the statistic are left out so that one death is
// not counted twice. The cells are still cleared with a burst each, and the restart is still
// armed.
TEST(Laser, KillLaserAfterADeathOnlyClearsAndRestarts) {
    Fixture f(5, 10);
    f.snake({{2, 3, cellHead}, {2, 2, 74}, {2, 1, 97}}, dirRight);
    Board b = f.load();
    b.dead = 1;
    killLaser(b);
    EXPECT_EQ(countSounds(b, BoardSound::death), 0);
    EXPECT_EQ(countEvents(b, BoardEventKind::ShakeStart), 0);
    EXPECT_EQ(statTotal(b, "stLaser"), 0);
    EXPECT_EQ(countEvents(b, BoardEventKind::BloodBurst), 3);
    EXPECT_EQ(countEvents(b, BoardEventKind::ArmRestart), 1);
    EXPECT_EQ(b.length, 0);
}

// In the editor the snake is removed in the same way, but no restart follows.
TEST(Laser, KillLaserInTheEditorArmsNoRestart) {
    Fixture f(5, 10);
    f.snake({{2, 3, cellHead}, {2, 2, 74}, {2, 1, 97}}, dirRight);
    LoadContext ctx;
    ctx.creator = true;
    Board b = f.load(ctx);
    killLaser(b);
    EXPECT_EQ(countEvents(b, BoardEventKind::ArmRestart), 0);
    EXPECT_EQ(b.length, 0);
}

TEST(Laser, CutLaserCutsFromTheCrossingToTheTail) {
    Fixture f(5, 12);
    std::vector<Seg> segs;
    // Segment k lies in column 10 - k, so the head is in column 10 and the tail, segment 8, in
    // column 2. Odd segments have the first stripe and even ones the second.
    for (int k = 0; k < 9; ++k)
        segs.push_back({2, 10 - k, k == 0 ? cellHead : k == 8 ? 97 : withStripe(cellBodyRight, k % 2 == 0)});
    f.snake(segs, dirRight);
    Board b = f.load();
    // Segment 5 is in column 5, so the cut removes segments 5 to 8 in columns 5 to 2. That is 9 -
    // 5 = 4 cells, which matches cutSize and the number of bursts.
    b.cutLoc = 5;
    b.cutSize = 4;
    cutLaser(b);
    EXPECT_EQ(b.length, 5);
    for (int c = 2; c <= 5; ++c) EXPECT_EQ(b.cell(2, c), 0) << c;
    EXPECT_EQ(b.cell(2, 6), 97);   // segment 4: a tail pointing at segment 3, stripe B
    EXPECT_EQ(countEvents(b, BoardEventKind::BloodBurst), 4);
    EXPECT_EQ(countSounds(b, BoardSound::cut), 1);
    EXPECT_EQ(statTotal(b, "stLaserCut"), 1);
    EXPECT_TRUE(achievementAsked(b, 54));
    EXPECT_EQ(countEvents(b, BoardEventKind::ShakeStart), 1);
    EXPECT_EQ(countSounds(b, BoardSound::death), 0);
}

// When only head and neck remain, cutLaser leaves the neck as body piece 74. The caller has to lay
// the tail piece itself, as the release test further down shows.
TEST(Laser, CutToTwoLeavesTheNeckForTheCaller) {
    Fixture f(5, 12);
    f.snake({{2, 5, cellHead}, {2, 4, 74}, {2, 3, 75}, {2, 2, 74}, {2, 1, 97}}, dirRight);
    Board b = f.load();
    b.cutLoc = 2;
    cutLaser(b);
    EXPECT_EQ(b.length, 2);
    EXPECT_EQ(b.cell(2, 4), 74);
}

// The switch at column 6 is let go when the tail moves on to column 7. The head is then in column
// 11 and segment 3 in column 8, so the returning beam cuts there and three segments slide on to
// the wall.
TEST(Laser, ReleaseCutsTheBodyAndRelightsTheBeam) {
    Board b = fixtureC(5).load();
    stepFrame(b, dirRight);
    EXPECT_EQ(b.switches[1].state, 1);
    EXPECT_EQ(b.laserHeads[0].state, 0);
    EXPECT_EQ(b.laserHeads[1].state, 0);
    for (int r = 1; r <= 5; ++r) EXPECT_EQ(b.cell(r, 8), 0) << r;
    while (b.mySpeed == 1) stepFrame(b);
    EXPECT_EQ(statTotal(b, "stSwitches"), 1);
    EXPECT_EQ(statTotal(b, "stLaserCut"), 1);
    EXPECT_EQ(b.length, 3);
    expectCells(b, {{3, 14, cellHead}, {3, 13, 74}, {3, 12, 97}});
    EXPECT_EQ(column(b, 8), (std::vector<int>{242, 140, 141, 141, 141, 142, 240}));
    EXPECT_EQ(b.laserHeads[0].state, 1);
    EXPECT_EQ(b.laserHeads[1].state, 1);
    EXPECT_EQ(b.switches[1].state, 0);
}

// With two segments the tail leaves the switch just as the head enters column 8, so the beam
// returns through the head and kills instead of cutting.
TEST(Laser, ReleaseThroughTheHeadKillsAndLaysTheWholeLine) {
    Board b = fixtureC(2).load();
    swipe(b, dirRight);
    EXPECT_EQ(b.length, 0);
    EXPECT_EQ(b.gameOver, 0);
    EXPECT_EQ(column(b, 8), (std::vector<int>{242, 140, 141, 141, 141, 142, 240}));
    EXPECT_EQ(countEvents(b, BoardEventKind::ArmRestart), 1);
}

// The head's line laid anew covers whatever stands in it, blocks included (a block that
// shields the head, at the start of a chain reaching past it, leaves the head unharmed).
TEST(Laser, ReleaseThroughTheHeadLightsOverBlocks) {
    // A block beside one laser head does not help, since the light still reaches row 3 from the
    // other side.
    for (int blockRow : {1, 5}) {
        Fixture f = fixtureC(2);
        f.cell(blockRow, 8, cellBlock);
        Board b = f.load();
        swipe(b, dirRight);
        EXPECT_EQ(b.length, 0) << blockRow;
        EXPECT_EQ(column(b, 8), (std::vector<int>{242, 140, 141, 141, 141, 142, 240})) << blockRow;
    }
}

// With a block beside each laser head, row 3 lies between two blocks and gets no light, so the
// snake slides on to column 14.
TEST(Laser, BlocksOnBothSidesShieldTheHead) {
    Fixture f = fixtureC(2);
    f.cell(1, 8, cellBlock).cell(5, 8, cellBlock);
    Board b = f.load();
    swipe(b, dirRight);
    EXPECT_EQ(b.length, 2);
    EXPECT_EQ(b.headCol(), 14);
}

TEST(Laser, ReleaseCuttingDownToTwoGivesAFreshTail) {
    Fixture f = fixtureC(5);
    f.snake({{3, 5, cellHead}, {3, 4, 74}, {3, 3, 75}, {3, 2, 96}}, dirRight);
    Board b = f.load();
    stepFrame(b, dirRight);
    while (statTotal(b, "stLaserCut") == 0 && b.mySpeed == 1) stepFrame(b);
    // The tail reaches column 7 with the head in column 10, so segment 2 in column 8 is cut away.
    // The loop ends in that very frame, before the snake slides on, which is why the beam and the
    // fresh tail can be checked in place.
    EXPECT_EQ(b.length, 2);
    expectCells(b, {{3, 10, cellHead}, {3, 9, cellTailRight}, {3, 8, cellBeamVertical}, {3, 7, 0}});
}

TEST(Laser, ReleaseCuttingDownToTheHeadKillsIt) {
    // The board is built by hand so that the relighting can run with the tail in the beam column
    // and the head just past it. The cut at segment 1 leaves only the head, which dies as well,
    // and here gameOver becomes 1.
    Board b;
    b.gameGrid = Grid(7, 10, cellWall);
    b.bgGrid = Grid(7, 10, decoNone);
    b.gameSizeY = 7;
    b.gameSizeX = 10;
    b.gameGrid.fill(0);
    b.laserHeads.push_back(LaserHead{1, 5, 0, 0, dirDown, noDevice, noDevice, -1, 0});
    b.setCell(0, 5, cellLaserHeadDown);
    b.setCell(6, 5, cellLaserHeadUp);
    for (int r = 1; r <= 5; ++r) b.bgGrid.set(r, 5, r == 1 ? decoBeamTop : r == 5 ? decoBeamBottom : decoBeamVertical);
    b.length = 2;
    b.myX = {6, 5};
    b.myY = {3, 3};
    b.myDirection = dirRight;
    b.setCell(3, 6, cellHead);
    b.setCell(3, 5, cellTailRight);
    relightBeamLine(b, 0);
    EXPECT_EQ(b.length, 0);
    EXPECT_EQ(b.gameOver, 1);
    EXPECT_EQ(b.cell(3, 6), 0);
    EXPECT_EQ(b.cell(3, 5), cellBeamVertical);
    EXPECT_EQ(column(b, 5), (std::vector<int>{242, 140, 141, 141, 141, 142, 240}));
}

// Light runs from each laser head up to the first block on its side. One block leaves both sides
// lit; blocks in rows 2 and 4 keep row 3 dark; blocks in rows 1, 3 and 5 leave no cell to light.
TEST(Laser, RelightSkipsTheStretchBetweenTwoBlocks) {
    struct Case {
        std::vector<int> blocks;
        std::vector<int> expected;   // column 8, rows 0..6
    };
    const std::vector<Case> cases = {
        {{3}, {242, 140, 141, 40, 141, 142, 240}},
        {{2, 4}, {242, 140, 40, 0, 40, 142, 240}},
        {{1, 3, 5}, {242, 40, 0, 40, 0, 40, 240}},
    };
    for (const Case& c : cases) {
        Fixture f = fixtureC(5);
        // The column is cleared first, so each beam piece found afterwards was laid by the
        // relighting.
        for (int r = 1; r <= 5; ++r) f.cell(r, 8, 0);
        for (int r : c.blocks) f.cell(r, 8, cellBlock);
        Board b = f.load();
        relightBeamLine(b, 0);
        EXPECT_EQ(column(b, 8), c.expected) << c.blocks.size();
    }
}

// The near piece belongs beside the head that fires and the far piece beside the one facing it. A
// beam going up therefore starts with the bottom piece and ends with the top one.
TEST(Laser, BeamLinesOfEveryAngle) {
    EXPECT_EQ(beamLineOf(dirUp).pieceNear, cellBeamBottom);
    EXPECT_EQ(beamLineOf(dirUp).pieceFar, cellBeamTop);
    EXPECT_EQ(beamLineOf(dirUp).facingCode, cellLaserHeadDown);
    EXPECT_EQ(beamLineOf(dirRight).pieceNear, cellBeamLeft);
    EXPECT_EQ(beamLineOf(dirRight).facingCode, cellLaserHeadLeft);
    EXPECT_EQ(beamLineOf(dirDown).pieceNear, cellBeamTop);
    EXPECT_EQ(beamLineOf(dirLeft).pieceNear, cellBeamRight);
    EXPECT_EQ(beamLineOf(dirLeft).pieceFar, cellBeamLeft);
}

// The only cell, (2,2), is both the first and the last of the line. A downward beam would start
// with the top piece, but the far piece wins, so the bottom one is expected, laid over the snake's
// head.
TEST(Laser, AOneCellLineGetsThePieceNextToTheFacingHead) {
    Board b;
    b.gameSizeY = 5;
    b.gameSizeX = 5;
    b.gameGrid = Grid(5, 5, cellWall);
    b.bgGrid = Grid(5, 5, decoNone);
    b.laserHeads.push_back(LaserHead{1, 2, 1, 1, dirDown, noDevice, noDevice, -1, 1});
    b.setCell(1, 2, cellLaserHeadDown);
    b.setCell(3, 2, cellLaserHeadUp);
    b.length = 1;
    b.myX = {2};
    b.myY = {2};
    b.setCell(2, 2, cellHead);
    relightBeamLine(b, 0);
    EXPECT_EQ(b.cell(2, 2), cellBeamBottom);
}

}  // namespace
}  // namespace board::test
