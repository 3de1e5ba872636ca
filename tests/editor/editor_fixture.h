#pragma once
#include <gtest/gtest.h>

#include "board/board.h"
#include "board/board_globals.h"
#include "board/cell_codes.h"
#include "editor/drag_tools.h"
#include "editor/editor_board.h"
#include "editor/pointer_editing.h"

// The editor's board at creation, and the pointer as the editor's handlers see it: cell
// (c, r) is at pixel (36c, 36r).

namespace editor::test {

class EditorBoard : public ::testing::Test {
protected:
    void SetUp() override { newEditorBoard(b, g, s); }

    static double px(int cell) { return cell * board::cellSize; }

    // The hand's item released over the cell, after the drawing has followed the pointer.
    board::DeviceRef drop(int item, int c, int r) {
        g.mouse = item;
        followPointer(b, g, s, px(c), px(r));
        return leftRelease(b, g, s, px(c), px(r));
    }
    void pressLeft(int c, int r, PressKeys k = {}) { leftPress(b, g, s, px(c), px(r), k); }
    void pressRight(int c, int r, PressKeys k = {}) { rightPress(b, s, px(c), px(r), k); }
    // One frame of the drag tools with the pointer over the cell.
    void dragTo(int c, int r) { createExtra(b, g, s, px(c), px(r)); }
    void releaseLeft(int c, int r) { leftRelease(b, g, s, px(c), px(r)); }

    int cell(int c, int r) const { return b.cell(r, c); }
    int deco(int c, int r) const { return b.bgGrid.at(r, c); }

    board::Board b;
    board::BoardGlobals g;
    EditorState s;
};

inline constexpr PressKeys ctrl{true, false, false};
inline constexpr PressKeys shift{false, true, false};
inline constexpr PressKeys alt{false, false, true};

}  // namespace editor::test
