// Corner decoration, wall painting with its auto-tiling, the lift and the delete drag.
#include "board/device_editing.h"
#include "editor/corner_decoration.h"
#include "editor_fixture.h"

namespace editor::test {
namespace {

using namespace board;

// Each row gives the codes of the four neighbours of column 5, row 5, and the corner code
// checkCorners must return for it. Two walls on adjoining sides call for a corner, two facing
// walls do not. The shape of the wall matters too: with a wall on the left, 108 above still gives
// 401, while 109, rounded at its bottom-left, gives 0.
TEST_F(EditorBoard, CheckCornersTable) {
    const struct {
        const char* what;
        int top, right, bottom, left;
        int result;
    } cases[] = {
        {"no walls", 0, 0, 0, 0, 0},
        {"above and left", 105, 0, 0, 105, 401},
        {"above and right", 105, 105, 0, 0, 402},
        {"below and right", 0, 105, 105, 0, 403},
        {"below and left", 0, 0, 105, 105, 404},
        {"above, left and right", 105, 105, 0, 105, 405},
        {"all four", 105, 105, 105, 105, 413},
        {"above and below only", 105, 0, 105, 0, 0},
        {"left and right only", 0, 105, 0, 105, 0},
        {"above rounded at its bottom-left", 109, 0, 0, 105, 0},
        {"above rounded at its bottom-right still squares the left corner", 108, 0, 0, 105, 401},
        {"three-corner wall above, square at bottom-left", 114, 0, 0, 105, 401},
        {"three-corner wall above, rounded at bottom-left", 115, 0, 0, 105, 0},
        {"the four-corner wall squares nothing", 118, 0, 0, 105, 0},
        {"119 is no wall", 119, 0, 0, 105, 0},
        {"above, right and below", 105, 105, 105, 0, 406},
        {"above, left and below", 105, 0, 105, 105, 408},
        {"a non-wall counts as nothing", cellBlock, 0, 0, 105, 0},
    };
    for (const auto& k : cases) {
        // gtest runs SetUp once per test and not per table row, so the loop calls it again to
        // start each row from the fixture's board.
        SetUp();
        // setCell and bgGrid.set take the row first, while cell, deco and checkCorners take the
        // column first. Here (4, 5) is therefore the cell above column 5, row 5, and (5, 6) below
        // is the one to its right.
        b.setCell(4, 5, k.top);
        b.setCell(5, 6, k.right);
        b.setCell(6, 5, k.bottom);
        b.setCell(5, 4, k.left);
        EXPECT_EQ(checkCorners(b, 5, 5), k.result) << k.what;
    }
}

// The two walls touch only diagonally, so column 6, row 5 has one below it and one on its left,
// which is the 404 case. Column 5, row 4 has a single wall below it and calls for no corner. The
// refresh must leave such a cell's decoration alone instead of writing 0 over it.
TEST_F(EditorBoard, CornersAroundACellRefreshOnlyWhereCalledFor) {
    b.setCell(5, 5, cellWall);
    b.setCell(6, 6, cellWall);
    b.bgGrid.set(5, 6, decoBeamVertical);   // its walls call for a corner: the memory goes
    b.bgGrid.set(4, 5, 409);                // one wall only: kept
    checkCornersRequired(b, 5, 5);
    EXPECT_EQ(deco(6, 5), 404);
    EXPECT_EQ(deco(5, 4), 409);
    EXPECT_EQ(deco(5, 5), 0);   // the cell itself is never written
    // at the board's corner only the neighbours on the board are visited
    checkCornersRequired(b, 0, 0);
    // Column 1, row 1 has ring walls above and on its left, so it keeps the 401 stored at
    // creation.
    EXPECT_EQ(deco(1, 1), 401);
}

// All sixteen neighbour sets are listed. No wall around gives 118, one gives 110 to 113, two on
// adjoining sides give 106 to 109, and two facing sides or three and more give the square 105. Up
// and right give 109, for example, the code CheckCornersTable describes as rounded at its
// bottom-left, the corner away from both neighbours.
TEST(AutoTile, EveryNeighbourSet) {
    const struct {
        bool up, right, down, left;
        int code;
    } cases[] = {
        {false, false, false, false, 118}, {true, false, false, false, 112}, {false, true, false, false, 113},
        {false, false, true, false, 110},  {false, false, false, true, 111}, {true, true, false, false, 109},
        {false, true, true, false, 106},   {false, false, true, true, 107},  {true, false, false, true, 108},
        {true, false, true, false, 105},   {false, true, false, true, 105},  {true, true, true, false, 105},
        {true, true, false, true, 105},    {true, false, true, true, 105},   {false, true, true, true, 105},
        {true, true, true, true, 105},
    };
    for (const auto& k : cases)
        EXPECT_EQ(autoTileCode(k.up, k.right, k.down, k.left), k.code) << k.up << k.right << k.down << k.left;
}

// The codes follow the neighbour table: column 10 ends with a wall only on its right (113), column
// 11 with one on both sides (105), column 12 with one only on its left (111). Column 11 can get
// its 105 only once column 12 is painted, so painting must also retile the wall next to the new
// one.
TEST_F(EditorBoard, PaintingAStrokeTilesTheWallsAsItGoes) {
    b.setCell(8, 10, cellWallRound4);
    pressLeft(10, 8, ctrl);
    dragTo(11, 8);
    dragTo(12, 8);
    releaseLeft(12, 8);
    EXPECT_EQ(cell(10, 8), 113);
    EXPECT_EQ(cell(11, 8), 105);
    EXPECT_EQ(cell(12, 8), 111);
    EXPECT_EQ(s.duplicate, 0);
}

TEST_F(EditorBoard, PaintingDownFromTheRingLeavesTheRingAndRoundsTheFloor) {
    pressLeft(10, 0, ctrl);
    dragTo(10, 1);
    dragTo(10, 2);
    EXPECT_EQ(cell(10, 0), cellWall);
    // The ring above and the painted wall below face each other, hence 105; the stroke's end has a
    // wall only above it, hence 112.
    EXPECT_EQ(cell(10, 1), 105);
    EXPECT_EQ(cell(10, 2), 112);
    // The floor on each side of the new wall now has the ring above it and the wall beside it: on
    // the right for column 9 (402), on the left for column 11 (401).
    EXPECT_EQ(deco(9, 1), 402);
    EXPECT_EQ(deco(11, 1), 401);
}

TEST_F(EditorBoard, PaintingSkipsTakenCellsAndCellsItJumpsOver) {
    b.setCell(8, 11, cellBlock);
    b.setCell(8, 10, cellWall);
    pressLeft(10, 8, ctrl);
    dragTo(11, 8);   // a block: untouched
    dragTo(14, 8);   // jumps: 12 and 13 stay floor
    EXPECT_EQ(cell(11, 8), cellBlock);
    EXPECT_EQ(cell(12, 8), 0);
    EXPECT_EQ(cell(13, 8), 0);
    // The skipped cells leave this one without a wall on any side, so it takes the lone code 118.
    EXPECT_EQ(cell(14, 8), 118);
}

// The hand column is what g.mouse holds once the pointer has left the pressed cell, and the after
// column is what remains in the cell. The codes are written with setCell instead of being dropped,
// so the last three rows show that a device's code alone is enough to refuse the lift.
TEST_F(EditorBoard, LiftTable) {
    const struct {
        const char* what;
        int code;
        int hand, after;
    } cases[] = {
        {"block", cellBlock, cellBlock, 0},
        {"wall of the ring's kind", cellWall, cellWall, 0},
        {"break block", 152, 152, 0},
        {"beam piece", cellBeamVertical, cellBeamVertical, 0},
        {"moving door's code", cellDoorMoveOpen, 0, cellDoorMoveOpen},
        {"closed exit", cellExitClosed, 0, cellExitClosed},
        {"laser head", cellLaserHeadUp, 0, cellLaserHeadUp},
    };
    for (const auto& k : cases) {
        SetUp();
        b.setCell(5, 5, k.code);
        pressLeft(5, 5);
        dragTo(5, 5);   // still on the pressed cell: nothing
        EXPECT_EQ(cell(5, 5), k.code) << k.what;
        dragTo(6, 5);
        EXPECT_EQ(g.mouse, k.hand) << k.what;
        EXPECT_EQ(cell(5, 5), k.after) << k.what;
    }
}

// A device that still stands on its cell keeps it: the lift would copy a regular door.
TEST_F(EditorBoard, TheLiftLeavesACellADeviceStandsOn) {
    drop(cellRegularDoorClosed, 5, 5);
    g.link = 12345;   // a pending link keeps the door from picking itself up
    pressLeft(5, 5);
    dragTo(6, 5);
    EXPECT_EQ(g.mouse, 0);
    EXPECT_EQ(cell(5, 5), cellRegularDoorClosed);
    EXPECT_EQ(b.regularDoors.size(), 1u);
}

TEST_F(EditorBoard, LiftingAnyPieceTakesTheWholeSnakeAndEggsAreCounted) {
    drop(cellHead, 5, 5);
    drop(cellBodyRight, 4, 5);
    drop(cellBodyRight, 3, 5);
    drop(cellTailRight, 2, 5);
    // A nonzero speed beforehand gives the later check for 0 something to prove.
    b.mySpeed = 1;
    pressLeft(3, 5);
    dragTo(3, 6);
    EXPECT_EQ(g.mouse, cellHead);
    EXPECT_EQ(b.length, 0);
    EXPECT_EQ(b.mySpeed, 0);
    for (int c = 2; c <= 5; ++c) EXPECT_EQ(cell(c, 5), 0);
    // dropped on an empty cell it starts a new snake
    followPointer(b, g, s, px(3), px(6));
    releaseLeft(3, 6);
    EXPECT_EQ(b.length, 1);
    EXPECT_EQ(cell(3, 6), cellHead);

    drop(cellEgg, 7, 7);
    drop(cellEgg, 8, 7);
    EXPECT_EQ(s.collectiblesPlaced, 2);
    pressLeft(7, 7);
    dragTo(7, 8);
    releaseLeft(40, 5);   // beyond the board: the egg is lost
    EXPECT_EQ(s.collectiblesPlaced, 1);
}

// The decoration is cleared in every row, even where the piece itself stays: 75 over 402 keeps the
// 75 and loses the 402. Unlike the lift, the delete acts on the first cell the drag reports.
TEST_F(EditorBoard, DeleteDragTable) {
    const struct {
        const char* what;
        int code, deco;
        int after, decoAfter;
    } cases[] = {
        {"wall of the ring", cellWall, 0, 0, 0},
        {"food", cellFood, 0, 0, 0},
        {"beam piece", cellBeamHorizontal, 424, 0, 0},
        {"empty cell loses its decoration", 0, 401, 0, 0},
        {"the snake stays", 75, 402, 75, 0},
        {"the head stays", cellHead, 0, cellHead, 0},
        {"a code of the gap stays", 5, 0, 5, 0},
    };
    for (const auto& k : cases) {
        SetUp();
        b.setCell(5, 5, k.code);
        b.bgGrid.set(5, 5, k.deco);
        s.deleteDrag = 1;
        dragTo(5, 5);
        EXPECT_EQ(cell(5, 5), k.after) << k.what;
        EXPECT_EQ(deco(5, 5), k.decoAfter) << k.what;
    }
}

TEST_F(EditorBoard, DeletingAnEggAndADeviceUndoesTheirBookkeeping) {
    drop(cellEgg, 7, 7);
    drop(cellEgg, 8, 7);
    // The press only arms the drag; the egg goes with the move that follows, and rightRelease
    // disarms it again.
    pressRight(7, 7, ctrl);
    dragTo(7, 7);
    rightRelease(s);
    EXPECT_EQ(s.collectiblesPlaced, 1);
    EXPECT_EQ(cell(7, 7), 0);
    dragTo(8, 7);   // released: the drag is over
    EXPECT_EQ(cell(8, 7), cellEgg);

    // two doors on one switch: deleting one closes up the list, the last frees the colour
    drop(itemSwitch, 3, 3);
    drop(cellRegularDoorClosed, 6, 3);
    drop(cellRegularDoorClosed, 7, 3);
    // Each link takes its own pair of presses, the switch first and then the door, so the switch
    // is pressed again for the second door. Both links share one entry of linkArray, which stays 1
    // until the last of them is gone.
    devicePress(b, g, {DeviceKind::Switch, 0}, 1, {});
    devicePress(b, g, {DeviceKind::RegularDoor, 0}, 1, {});
    devicePress(b, g, {DeviceKind::Switch, 0}, 1, {});
    devicePress(b, g, {DeviceKind::RegularDoor, 1}, 1, {});
    ASSERT_EQ(b.switches[0].links, 2);
    EXPECT_EQ(g.linkArray[0], 1);
    s.deleteDrag = 1;
    dragTo(6, 3);
    EXPECT_EQ(b.switches[0].links, 1);
    // Removing door 0 moves the door at column 7 down to index 0. The switch's remaining link must
    // be renumbered from 1 to 0 along with it, or it would name a door past the end of the list.
    EXPECT_EQ(b.switches[0].linkedUp[0], (DeviceRef{DeviceKind::RegularDoor, 0}));
    EXPECT_EQ(b.regularDoors[0].objX, 7);
    EXPECT_EQ(g.linkArray[0], 1);
    dragTo(7, 3);
    EXPECT_EQ(b.switches[0].links, 0);
    EXPECT_EQ(b.switches[0].linkNumber, -1);
    EXPECT_EQ(g.linkArray[0], 0);
    dragTo(3, 3);   // a switch is never deleted
    EXPECT_EQ(b.switches.size(), 1u);
}

// Pairing the two heads fills columns 6 to 9 with beam cells, and bgGrid holds each beam's code
// plus beamMemoryOffset. Deleting one head has to clear both grids and also release the head that
// stays.
TEST_F(EditorBoard, DeletingAHeadOfALaserPairClearsItsBeam) {
    drop(cellLaserHeadRight, 5, 5);
    drop(cellLaserHeadLeft, 10, 5);
    devicePress(b, g, {DeviceKind::LaserHead, 0}, 1, {false, true, false});
    devicePress(b, g, {DeviceKind::LaserHead, 1}, 1, {false, true, false});
    for (int c = 6; c <= 9; ++c) {
        EXPECT_TRUE(isBeam(cell(c, 5))) << c;
        EXPECT_EQ(deco(c, 5), cell(c, 5) + beamMemoryOffset) << c;
    }
    ASSERT_EQ(b.laserHeads[1].state, 1);
    // The drag starts on the empty cell below the head and reaches the head with its second move.
    pressRight(5, 6, ctrl);
    dragTo(5, 6);
    dragTo(5, 5);
    for (int c = 6; c <= 9; ++c) {
        EXPECT_EQ(cell(c, 5), 0) << c;
        EXPECT_EQ(deco(c, 5), 0) << c;
    }
    ASSERT_EQ(b.laserHeads.size(), 1u);
    EXPECT_EQ(b.laserHeads[0].objX, 10);
    EXPECT_EQ(b.laserHeads[0].state, 0);
    // The surviving head is now index 0 itself, so a link still holding the deleted head's index
    // would point the head at itself.
    EXPECT_EQ(b.laserHeads[0].laserLinked, noDevice);
    EXPECT_EQ(cell(5, 5), 0);
}

}  // namespace
}  // namespace editor::test
