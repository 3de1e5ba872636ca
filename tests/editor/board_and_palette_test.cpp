// The editor's board at creation, its sizes, the palette's rules and the drop.
#include "editor/corner_decoration.h"
#include "editor/palette.h"
#include "editor_fixture.h"

namespace editor::test {
namespace {

using namespace board;

TEST_F(EditorBoard, ANewBoardIsWalledWithItsFourCornersRounded) {
    EXPECT_EQ(b.gameSizeX, 34);
    EXPECT_EQ(b.gameSizeY, 18);
    int walls = 0;
    for (int r = 0; r < 18; ++r)
        for (int c = 0; c < 34; ++c) walls += cell(c, r) == cellWall;
    EXPECT_EQ(walls, 100);
    EXPECT_EQ(b.length, 0);
    EXPECT_EQ(b.myDirection, dirRight);
    EXPECT_EQ(g.mouse, 0);
    EXPECT_EQ(g.link, noId);
    EXPECT_EQ(g.portalArray, (std::array<int, 3>{0, 0, 0}));
    // the corners stored at creation are the ones the walls call for
    for (const auto& [c, r, code] : {std::tuple{1, 1, 401}, {32, 1, 402}, {32, 16, 403}, {1, 16, 404}}) {
        EXPECT_EQ(deco(c, r), code);
        EXPECT_EQ(checkCorners(b, c, r), code);
    }
}

TEST_F(EditorBoard, SizesOutsideTwoToTheLargestChangeNothing) {
    b.setCell(5, 5, cellBlock);
    const Board before = b;
    for (const auto& [cols, rows] : {std::pair{1, 18}, {34, 1}, {35, 18}, {34, 19}, {0, 0}, {-3, 5}}) {
        EXPECT_FALSE(resizeBoard(b, s, cols, rows)) << cols << " x " << rows;
        EXPECT_EQ(b.gameSizeX, 34);
        EXPECT_EQ(b.gameGrid, before.gameGrid);
    }
    EXPECT_TRUE(resizeBoard(b, s, 2, 2));
}

// What lies outside a smaller board stays in the store and shows again when the board grows.
TEST_F(EditorBoard, ShrinkingKeepsTheCellsOutsideForALaterSize) {
    b.setCell(12, 25, cellBlock);
    ASSERT_TRUE(resizeBoard(b, s, 20, 10));
    buildEmptyBoard(b);
    EXPECT_EQ(b.gameGrid.cols(), 20);
    EXPECT_EQ(cell(25, 12), cellWall);   // off the board reads as wall
    ASSERT_TRUE(resizeBoard(b, s, 34, 18));
    EXPECT_EQ(cell(25, 12), cellBlock);
    EXPECT_EQ(cell(19, 5), cellWall);    // the smaller board's ring
    EXPECT_EQ(deco(18, 8), 403);
}

TEST_F(EditorBoard, PaletteRules) {
    const struct {
        const char* what;
        int length, heading;
        bool exitSwitch;
        int entry, gives;
    } cases[] = {
        {"head on an empty board", 0, dirRight, false, cellHead, cellHead},
        {"head while a segment lies", 1, dirRight, false, cellHead, 0},
        {"straight heading right", 1, dirRight, false, cellBodyUp, cellBodyRight},
        {"straight heading left", 1, dirLeft, false, cellBodyUp, cellBodyLeft},
        {"straight heading down", 1, dirDown, false, cellBodyUp, cellBodyUp},
        {"tail heading up", 1, dirUp, false, cellTailUp, cellTailUp},
        {"tail heading right", 1, dirRight, false, cellTailUp, cellTailRight},
        {"tail heading down", 1, dirDown, false, cellTailUp, cellTailDown},
        {"tail heading left", 1, dirLeft, false, cellTailUp, cellTailLeft},
        {"bend whatever the heading", 1, dirLeft, false, cellBendDownRight, cellBendDownRight},
        {"exit switch", 0, dirRight, false, itemSwitchExit, itemSwitchExit},
        {"exit switch while one stands", 0, dirRight, true, itemSwitchExit, 0},
        {"one-shot switch while an exit switch stands", 0, dirRight, true, itemSwitch, itemSwitch},
        {"egg", 0, dirRight, false, cellEgg, cellEgg},
    };
    for (const auto& k : cases) {
        Board t = b;
        t.length = k.length;
        t.myDirection = k.heading;
        if (k.exitSwitch) {
            Switch sw;
            sw.switchType = switchExit;
            t.switches.push_back(sw);
        }
        EXPECT_EQ(paletteTake(t, k.entry), k.gives) << k.what;
    }
    for (const auto& [saved, after] : {std::pair{0.0, 1}, {1.0, 0}, {3.0, 0}, {5.0, 0}})
        EXPECT_EQ(toggledSkin(saved), after) << saved;
}

TEST_F(EditorBoard, ThePaletteHasItsThirtyFiveEntriesInThreeRows) {
    int rows[3] = {0, 0, 0};
    for (const PaletteEntry& e : palette()) {
        if (e.aboveBottom == 92) ++rows[0];
        if (e.aboveBottom == 55) ++rows[1];
        if (e.aboveBottom == 20) ++rows[2];
    }
    EXPECT_EQ(rows[0] + rows[1] + rows[2], paletteSize);
    EXPECT_EQ(rows[0], 6);
}

// Drops build the snake in their order, alternating stripes from segment 1 on.
TEST_F(EditorBoard, DroppedPiecesBuildTheSnake) {
    drop(cellHead, 5, 5);
    drop(cellBodyRight, 4, 5);
    drop(cellBodyRight, 3, 5);
    drop(cellBodyRight, 2, 5);
    EXPECT_EQ(cell(5, 5), 1);
    EXPECT_EQ(cell(4, 5), 74);
    EXPECT_EQ(cell(3, 5), 75);
    EXPECT_EQ(cell(2, 5), 74);
    EXPECT_EQ(b.length, 4);
    EXPECT_EQ(b.myX, (std::vector<int>{5, 4, 3, 2}));
    // a taken cell keeps what it has and the hand is emptied all the same
    drop(cellBlock, 4, 5);
    EXPECT_EQ(cell(4, 5), 74);
    EXPECT_EQ(g.mouse, 0);
    EXPECT_EQ(b.length, 4);
}

TEST_F(EditorBoard, TheDropReachesEighteenPixelsPastTheLastColumn) {
    // over the last column's ring wall: lost
    g.mouse = cellBlock;
    followPointer(b, g, s, 1220, 180);
    leftRelease(b, g, s, 1220, 180);
    EXPECT_EQ(cell(33, 5), cellWall);
    EXPECT_EQ(g.mouse, 0);
    // a decoration tests bgGrid only
    g.mouse = decoCorner1;
    followPointer(b, g, s, 1220, 180);
    leftRelease(b, g, s, 1220, 180);
    EXPECT_EQ(deco(33, 5), decoCorner1);
    // beyond the board the item is lost
    g.mouse = cellBlock;
    followPointer(b, g, s, 1224, 180);
    leftRelease(b, g, s, 1224, 180);
    EXPECT_EQ(g.mouse, 0);
    // the left press stops at the board's edge
    leftPress(b, g, s, 1210, 180, {});
    EXPECT_EQ(s.clickBoard, 0);
}

TEST_F(EditorBoard, DroppedDevicesStartUnlinkedOnTheirCell) {
    const struct {
        int item, code;
        DeviceKind kind;
    } cases[] = {
        {itemSwitchHold, cellEmpty, DeviceKind::Switch},
        {cellExitClosed, cellExitClosed, DeviceKind::ExitDoor},
        {cellLaserHeadLeft, cellLaserHeadLeft, DeviceKind::LaserHead},
        {cellOneWayDown, cellOneWayDown, DeviceKind::OneWay},
        {cellHole, cellHole, DeviceKind::Hole},
        {cellDoorMoveOpen, cellDoorMoveOpen, DeviceKind::DoorMove},
        {cellRegularDoorClosed, cellRegularDoorClosed, DeviceKind::RegularDoor},
    };
    int c = 3;
    for (const auto& k : cases) {
        const DeviceRef d = drop(k.item, c, 4);
        ASSERT_TRUE(d.valid()) << k.item;
        EXPECT_EQ(d.kind, k.kind) << k.item;
        EXPECT_EQ(cell(c, 4), k.code) << k.item;
        c += 2;
    }
    EXPECT_EQ(b.switches[0].switchType, switchHeld);
    EXPECT_EQ(b.laserHeads[0].angle, dirLeft);
    EXPECT_EQ(b.oneWays[0].dir, dirDown);
    EXPECT_EQ(b.doorMoves[0].frame, 9);
    EXPECT_EQ(b.regularDoors[0].state, 1);
    EXPECT_EQ(b.creationOrder.size(), 7u);
    // a switch leaves its cell empty: anything can go there as well
    EXPECT_TRUE(drop(cellBlock, 3, 4).index == noDevice);
    EXPECT_EQ(cell(3, 4), cellBlock);
    // codes no source gives are never placed
    drop(300, 20, 10);
    EXPECT_EQ(cell(20, 10), cellEmpty);
}

}  // namespace
}  // namespace editor::test
