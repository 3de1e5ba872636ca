// Where a careless rule would corrupt the board or hang the level: what happens instead.
#include "board/laser_rules.h"
#include "board/scoring.h"
#include "board/snake_skin.h"
#include "board/swipe_input.h"
#include "fixture_board.h"
#include "save/save_keys.h"

namespace board::test {
namespace {

long long saved(const save::SaveMap& s, const std::string& key) { return static_cast<long long>(s.num(key)); }

// Every segment's cell holds a piece of the snake, and the board holds no other.
void expectWholeSnake(const Board& b) {
    int heads = 0, pieces = 0;
    for (int r = 0; r < b.gameSizeY; ++r)
        for (int c = 0; c < b.gameSizeX; ++c) {
            if (b.cell(r, c) == cellHead) ++heads;
            if (isSnakePiece(b.cell(r, c))) ++pieces;
        }
    EXPECT_EQ(heads, b.length > 0 ? 1 : 0);
    EXPECT_EQ(pieces, std::max(0, b.length - 1));
    for (int k = 0; k < b.length; ++k) {
        const int code = b.cell(b.myY[k], b.myX[k]);
        EXPECT_TRUE(k == 0 ? code == cellHead : isSnakePiece(code)) << "segment " << k << " holds " << code;
    }
}

// A switch press clears the beam cells of its line only, not the snake lying in it.
TEST(Fault, SwitchPressClearsOnlyTheBeamOfItsLine) {
    Fixture f(7, 10);
    const int left = f.reserveId(), right = f.reserveId();
    f.laserHead(2, 0, dirRight, right, 1, left);
    f.laserHead(2, 9, dirLeft, noId, 1, right);
    f.beamRow(2, 1, 8).cell(2, 2, cellBlock).cell(2, 6, cellBlock);
    for (int c = 3; c <= 5; ++c) f.cell(2, c, 0);   // dark between the blocks
    f.snake(snakeAlong({{1, 4}, {2, 4}, {3, 4}, {4, 4}}), dirUp);
    f.egg(2, 3);
    f.addSwitch(1, 5, switchOneShot, {left}, 0);
    Board b = f.load();
    stepFrame(b, dirRight);
    EXPECT_TRUE(isSnakePiece(b.cell(2, 4)));
    EXPECT_EQ(b.cell(2, 3), cellEgg);
    expectCells(b, {{2, 1, 0}, {2, 2, cellBlock}, {2, 6, cellBlock}, {2, 7, 0}, {2, 8, 0}});
    while (b.mySpeed == 1) stepFrame(b);
    expectWholeSnake(b);
    EXPECT_EQ(b.headCol(), 8);
}

// Pressing a switch opens its door only where nothing stands in it.
TEST(Fault, SwitchPressNeverOverwritesWhatStandsInTheDoor) {
    Fixture f = fixtureA();
    const int door = f.regularDoor(3, 6, 1);
    f.cell(3, 6, cellBlock);
    f.addSwitch(3, 4, switchHeld, {door}, 0);
    Board b = f.load();
    stepFrame(b, dirRight);
    EXPECT_EQ(b.regularDoors[0].state, 0);
    EXPECT_EQ(b.regularDoors[0].frame, 1);
    EXPECT_EQ(b.cell(3, 6), cellBlock);
    while (b.mySpeed == 1) stepFrame(b);
    EXPECT_EQ(b.cell(3, 8), cellBlock);
    EXPECT_EQ(b.headCol(), 7);
}

// A beam lit again through the head's cell during the death drain kills the snake
// (the cell shows a body piece then) and arms the restart.
TEST(Fault, BeamRelitThroughTheDrainingHeadKills) {
    Fixture f(7, 14);
    const int top = f.reserveId(), bottom = f.reserveId();
    f.laserHead(0, 8, dirDown, bottom, 1, top);
    f.laserHead(6, 8, dirUp, noId, 1, bottom);
    f.beamColumn(8, 1, 5).cell(3, 9, cellBlade);
    f.addSwitch(3, 3, switchHeld, {top}, 0);
    f.snake({{3, 6, cellHead}, {3, 5, 74}, {3, 4, 75}, {3, 3, 74}, {3, 2, 75}, {3, 1, 96}}, dirRight);
    Board b = f.load();
    stepFrame(b, dirRight);
    stepFrame(b);
    ASSERT_EQ(b.headCol(), 8);
    stepFrame(b);   // the first death frame; the tail leaves the switch
    EXPECT_EQ(b.length, 0);
    EXPECT_EQ(countEvents(b, BoardEventKind::ArmRestart), 1);
    EXPECT_EQ(column(b, 8), (std::vector<int>{242, 140, 141, 141, 141, 142, 240}));
    expectWholeSnake(b);
}

// A cell of the line is lit only from a memory of the line's own family.
TEST(Fault, BeamRestoredOnlyFromItsOwnMemory) {
    for (int memory : {decoNone, decoBeamHorizontal}) {
        Fixture f(7, 16);
        const int top = f.reserveId(), bottom = f.reserveId();
        f.laserHead(0, 8, dirDown, bottom, 1, top);
        f.laserHead(6, 8, dirUp, noId, 1, bottom);
        f.beamColumn(8, 1, 5).bg(3, 8, memory);
        f.addSwitch(3, 6, switchHeld, {top}, 0);
        f.snake({{3, 5, cellHead}, {3, 4, 74}, {3, 3, 75}, {3, 2, 74}, {3, 1, 97}}, dirRight);
        Board b = f.load();
        swipe(b, dirRight);
        EXPECT_EQ(b.length, 3) << memory;
        EXPECT_EQ(b.cell(3, 8), 0) << memory;
        EXPECT_EQ(b.cell(2, 8), cellBeamVertical) << memory;
        EXPECT_EQ(b.cell(4, 8), cellBeamVertical) << memory;
    }
}

// A fourth egg cell is counted but cannot be listed; only listed eggs are recorded.
TEST(Fault, FinishRecordsOnlyTheListedEggs) {
    Fixture f(7, 10);
    f.snake({{2, 1, cellHead}, {3, 1, 70}, {4, 1, 95}}, dirUp);
    f.egg(2, 2).egg(2, 4).egg(2, 6).egg(2, 8);
    Board b = f.load();
    swipe(b, dirRight);
    EXPECT_EQ(b.collectiblesGot, 4);
    EXPECT_EQ(b.eggsTotal, (std::vector<int>{0, 1, 2}));
    save::SaveMap save;
    const FinishScore s = scoreFinish(save, 1, 2, 1, 5, b.eggsTotal, 3.0);
    EXPECT_EQ(s.eggsRecorded, 3);
    EXPECT_EQ(s.eggBonus, 90);
    EXPECT_EQ(saved(save, "collectGroup1Level2"), 3);
    EXPECT_EQ(saved(save, "collectGroup1Level2Egg2"), 2);
    EXPECT_FALSE(save.has("collectGroup1Level2Egg3"));
    EXPECT_EQ(saved(save, "stBaskets"), 3);
}

// Recorded ids never alias live identities, and nothing pairs with itself.
TEST(Fault, RecordedIdsResolveApartAndNothingPairsWithItself) {
    Fixture f = fixtureA();
    const int self = f.reserveId();
    f.laserHead(0, 6, dirDown, self, 1, self);
    const int h = f.reserveId();
    f.hole(1, 5, h, h);
    // 100001 is the live identity the loader gives the second device; no record carries it.
    f.addSwitch(1, 7, switchOneShot, {100001}, 2);
    Board b = f.load();
    EXPECT_EQ(b.laserHeads[0].laserLinked, noDevice);
    EXPECT_EQ(b.holes[0].linkedUp, noDevice);
    EXPECT_FALSE(b.switches[1].linkedUp[0].valid());
    EXPECT_EQ(b.exitDoors[0].linkedUp, noDevice);
}

TEST(Fault, LaserPairsAreAlwaysMutual) {
    Fixture f(9, 9);
    f.snake({{4, 4, cellHead}, {4, 3, 96}}, dirRight);
    const int x = f.reserveId(), y = f.reserveId(), z = f.reserveId();
    f.laserHead(0, 2, dirDown, noId, 1, x);   // named by y
    f.laserHead(8, 2, dirUp, x, 1, y);        // names x; named by z
    f.laserHead(0, 6, dirDown, y, 1, z);      // names y
    Board b = f.load();
    for (std::size_t i = 0; i < b.laserHeads.size(); ++i) {
        const int p = b.laserHeads[i].laserLinked;
        if (p == noDevice) continue;
        EXPECT_NE(p, static_cast<int>(i));
        EXPECT_EQ(b.laserHeads[static_cast<std::size_t>(p)].laserLinked, static_cast<int>(i)) << i;
    }
    EXPECT_EQ(b.laserHeads[0].laserLinked, 1);
    EXPECT_EQ(b.laserHeads[2].laserLinked, noDevice);
}

// Beam walks stay off the outer ring, whatever ends the line.
TEST(Fault, BeamWalksNeverTouchTheRing) {
    Fixture f(7, 10);
    f.laserHead(2, 0, dirRight);   // nothing faces it: the ring ends the line
    f.beamRow(2, 1, 8);
    Board b = f.load();
    clearBeamLine(b, 0);
    EXPECT_EQ(row(b, 2), (std::vector<int>{241, 0, 0, 0, 0, 0, 0, 0, 0, cellWall}));
    b.length = 1;
    b.myX = {4};
    b.myY = {2};
    b.setCell(2, 4, cellHead);
    relightBeamLine(b, 0);
    EXPECT_EQ(row(b, 2), (std::vector<int>{241, 143, 144, 144, 144, 144, 144, 144, 144, cellWall}));
}

TEST(Fault, CellsOffTheGridReadAsWalls) {
    Fixture f(5, 5);
    f.cell(2, 4, 0).cell(2, 0, 0);   // gaps in the ring
    f.snake({{2, 2, cellHead}, {2, 1, 96}}, dirRight);
    Board b = f.load();
    EXPECT_TRUE(swipe(b, dirRight));
    EXPECT_EQ(b.headCol(), 4);
    EXPECT_FALSE(swipe(b, dirRight));
    EXPECT_EQ(b.cell(2, 5), cellWall);
    EXPECT_EQ(b.cell(-1, 0), cellWall);
    EXPECT_EQ(b.bgGrid.at(9, 9), decoNone);
}

// Only the cells of the table are inside; a table of no cells (a size of zero or less) has
// none, whatever its other size says.
TEST(Fault, OnlyTheTablesOwnCellsAreInside) {
    struct Case {
        int rows, cols;
        int r, c;
        bool inside;
    };
    const Case cases[] = {
        {2, 3, 1, 2, true},  {2, 3, 0, 0, true},   {2, 3, 2, 0, false},  {2, 3, 0, 3, false}, {2, 3, -1, 0, false},
        {2, 3, 0, -1, false}, {-3, 5, 0, 0, false}, {-3, 5, 1, 1, false}, {5, -2, 0, 0, false}, {0, 4, 0, 0, false},
        {4, 0, 0, 0, false}, {-1, -1, 0, 0, false},
    };
    for (const Case& x : cases) {
        Grid g(x.rows, x.cols, cellWall);
        g.set(x.r, x.c, cellBlock);   // dropped outside
        EXPECT_EQ(g.inside(x.r, x.c), x.inside) << x.rows << "x" << x.cols << " at " << x.r << "," << x.c;
        EXPECT_EQ(g.at(x.r, x.c), x.inside ? cellBlock : cellWall) << x.rows << "x" << x.cols << " at " << x.r << ","
                                                                   << x.c;
    }
}

// A hole without a partner is a wall.
TEST(Fault, AHoleWithoutAPartnerActsAsAWall) {
    Fixture f = fixtureA();
    f.hole(3, 6, 4711);
    Board b = f.load();
    ASSERT_TRUE(swipe(b, dirRight));
    EXPECT_EQ(b.headCol(), 5);
    EXPECT_EQ(countSounds(b, BoardSound::normHit), 1);
    EXPECT_FALSE(swipe(b, dirRight));
    EXPECT_EQ(b.cell(3, 6), cellHole);

    Fixture g = fixtureA();
    g.hole(3, 6, 4711);
    g.cell(3, 5, cellBlock);
    Board c = g.load();
    ASSERT_TRUE(swipe(c, dirRight));
    EXPECT_EQ(c.headCol(), 4);
    EXPECT_EQ(countSounds(c, BoardSound::moveBlockHit), 1);
    EXPECT_FALSE(swipeAllowed(c, dirRight));
}

// Beyond a pair, a lone hole refuses the swipe as a wall does: the move is not counted and
// the moving doors keep still.
TEST(Fault, ALoneHoleBeyondAPairRefusesTheSwipe) {
    for (const bool lone : {false, true}) {
        Fixture f = fixtureA();
        f.holePair(3, 4, 1, 3).doorMove(5, 5, 0);
        if (lone)
            f.hole(1, 4, 4711);
        else
            f.cell(1, 4, cellWall);
        Board b = f.load();
        EXPECT_FALSE(swipeAllowed(b, dirRight)) << lone;
        EXPECT_FALSE(swipe(b, dirRight)) << lone;
        EXPECT_EQ(b.moves, 0) << lone;
        EXPECT_EQ(b.cell(5, 5), cellDoorMoveOpen) << lone;
        EXPECT_EQ(b.headCol(), 3) << lone;
    }
}

// A saved skin that names none leaves the sprites as they are, or gives skin 0.
TEST(Fault, SkinOutOfRangeFallsBackToSkinZero) {
    EXPECT_EQ(snakeSkinFor(3, -1), 3);
    EXPECT_EQ(snakeSkinFor(7, -1), 0);
    EXPECT_EQ(snakeSkinFor(-1, -1), 0);
    EXPECT_EQ(snakeSkinFor(2.5, -1), 0);
    EXPECT_EQ(snakeSkinFor(7, 4), 4);
    EXPECT_EQ(snakeSkinFor(5, 4), 5);
}

// A death on a blade, bloody or not, counts as a saw death.
TEST(Fault, BladeDeathsCountAsSawDeaths) {
    for (int blade : {cellBlade, cellBladeBloody}) {
        Fixture f = fixtureA();
        f.cell(3, 6, blade);
        Board b = f.load();
        swipe(b, dirRight);
        EXPECT_EQ(statTotal(b, "stSaw"), 1) << blade;
        EXPECT_EQ(statTotal(b, "stLaser"), 0) << blade;
        EXPECT_TRUE(achievementAsked(b, 52)) << blade;
        EXPECT_FALSE(achievementAsked(b, 53)) << blade;
    }
}

}  // namespace
}  // namespace board::test
