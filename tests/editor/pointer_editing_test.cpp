// The right press's tables, the left press's tools and the Shift grab of decorations.
#include "editor_fixture.h"

namespace editor::test {
namespace {

using namespace board;

// Each row gives a cell code, a decoration and a heading before one right press, then the same
// three after it. Shift changes the cell if it can and otherwise the decoration: 70 over 401
// becomes 71 over 401, while an empty cell with 401 gets 402. Alt changes both at once, as 106
// over 412 becomes 110 over 413.
TEST_F(EditorBoard, RightPressTable) {
    const struct {
        const char* what;
        int code, deco;
        PressKeys keys;
        int heading;
        int code2, deco2, heading2;
        bool deleteArmed;
    } cases[] = {
        {"plain: break block wraps", 154, 0, {}, 1, 150, 0, 1, false},
        {"plain: break block hits", 151, 0, {}, 1, 152, 0, 1, false},
        {"plain: head turns the heading", cellHead, 0, {}, dirLeft, cellHead, 0, dirUp, false},
        {"plain: straight up to right", 71, 0, {}, 1, 75, 0, 1, false},
        {"plain: bend B", 85, 0, {}, 1, 79, 0, 1, false},
        {"plain: mirrored bend", 92, 0, {}, 1, 86, 0, 1, false},
        {"plain: tail", 100, 0, {}, 1, 94, 0, 1, false},
        {"plain: wall end", 113, 0, {}, 1, 110, 0, 1, false},
        {"plain: plain wall stays", 105, 0, {}, 1, 105, 0, 1, false},
        {"Ctrl: bend reversed", 84, 0, ctrl, 1, 92, 0, 1, false},
        {"Ctrl: straight reversed", 75, 0, ctrl, 1, 77, 0, 1, false},
        {"Ctrl: tail, nothing at all", 94, 0, ctrl, 1, 94, 0, 1, false},
        {"Ctrl: head arms the delete drag", cellHead, 0, ctrl, 1, cellHead, 0, 1, true},
        {"Ctrl: empty cell arms the delete drag", 0, 401, ctrl, 1, 0, 401, 1, true},
        {"Ctrl wins over Shift", 84, 0, {true, true, false}, 1, 92, 0, 1, false},
        {"Alt: wall family", 105, 0, alt, 1, 109, 0, 1, false},
        {"Alt: three corners to four", 114, 0, alt, 1, 118, 0, 1, false},
        {"Alt: four back to none", 118, 0, alt, 1, 105, 0, 1, false},
        {"Alt: wall and decoration", 106, 412, alt, 1, 110, 413, 1, false},
        {"Alt: diagonal decoration", 0, 415, alt, 1, 0, 401, 1, false},
        {"Shift: stripe swap keeps the decoration", 70, 401, shift, 1, 71, 401, 1, false},
        {"Shift: decoration turns", 0, 401, shift, 1, 0, 402, 1, false},
        {"Shift: decoration family wraps", 0, 408, shift, 1, 0, 405, 1, false},
        {"Shift: all four corners stay", 0, 413, shift, 1, 0, 413, 1, false},
        {"Shift: beam memory stays", 0, 421, shift, 1, 0, 421, 1, false},
        {"Shift: diagonal flips", 0, 414, shift, 1, 0, 415, 1, false},
    };
    for (const auto& k : cases) {
        // A new board for each row, so that a delete drag armed by one row cannot pass for the
        // result of the next.
        SetUp();
        // The codes go straight into the grids and not through a drop, so a row can start from any
        // code without building a snake or a wall around it.
        b.setCell(5, 5, k.code);
        b.bgGrid.set(5, 5, k.deco);
        b.myDirection = k.heading;
        // The press lands on pixel (180, 180), the corner where cell (5, 5) begins.
        pressRight(5, 5, k.keys);
        EXPECT_EQ(cell(5, 5), k.code2) << k.what;
        EXPECT_EQ(deco(5, 5), k.deco2) << k.what;
        EXPECT_EQ(b.myDirection, k.heading2) << k.what;
        EXPECT_EQ(s.deleteDrag == 1, k.deleteArmed) << k.what;
    }
}

// At most one of lift, paint and hand is set in a row, so the tools exclude each other. A plain
// press only arms the lift: the hand is still 0, and the item is picked up by a later frame once
// the pointer is over another cell.
TEST_F(EditorBoard, LeftPressArmsOneTool) {
    const struct {
        const char* what;
        int code, deco;
        PressKeys keys;
        int lift, paint, hand, decoAfter;
    } cases[] = {
        {"occupied cell arms the lift", cellBlock, 0, {}, 1, 0, 0, 0},
        {"empty cell arms nothing", 0, 401, {}, 0, 0, 0, 401},
        {"Ctrl on a wall arms painting", 110, 0, ctrl, 0, 1, 0, 0},
        {"Ctrl elsewhere arms nothing", cellBlock, 0, ctrl, 0, 0, 0, 0},
        {"Shift takes the decoration", cellBlock, 403, shift, 0, 0, 403, 0},
        {"Shift takes a beam memory", 0, 424, shift, 0, 0, 424, 0},
        {"Alt makes no difference", cellBlock, 0, alt, 1, 0, 0, 0},
    };
    for (const auto& k : cases) {
        // The hand must be empty again for each row: the row before the beam memory leaves 403 in
        // it, and a full hand would keep Shift from taking 424.
        SetUp();
        b.setCell(5, 5, k.code);
        b.bgGrid.set(5, 5, k.deco);
        pressLeft(5, 5, k.keys);
        EXPECT_EQ(s.clickBoard, k.lift) << k.what;
        EXPECT_EQ(s.duplicate, k.paint) << k.what;
        EXPECT_EQ(g.mouse, k.hand) << k.what;
        EXPECT_EQ(deco(5, 5), k.decoAfter) << k.what;
        // The pressed cell is recorded in every row, even where no tool is armed.
        EXPECT_EQ((std::pair{s.clickxx, s.clickyy}), (std::pair{5, 5})) << k.what;
    }
}

// A device on a decorated cell has picked itself up by the time the editor's Shift press
// runs: the device stays in the hand and the decoration on its cell.
TEST_F(EditorBoard, TheShiftGrabLeavesADecorationWhenTheHandIsFull) {
    // With an empty hand this press would take 402, as the table's Shift rows do. The hand holds a
    // single code, so taking it here would overwrite the hole being carried.
    b.bgGrid.set(5, 5, 402);
    g.mouse = cellHole;
    pressLeft(5, 5, shift);
    EXPECT_EQ(g.mouse, cellHole);
    EXPECT_EQ(deco(5, 5), 402);
}

}  // namespace
}  // namespace editor::test
