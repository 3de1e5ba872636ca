#pragma once
#include "board/grid.h"

// What the level editor keeps beside the board it owns: the tools' flags, the pressed cell,
// the hand's drop target, the counters its panel shows and the store of cells that lie
// outside the current board size.

namespace editor {

// The largest board the editor builds (the size its panel announces) and the smallest that
// still has a ring and its corners.
inline constexpr int maxColumns = 34;
inline constexpr int maxRows = 18;
inline constexpr int minSize = 2;

// Also for the prompts' answers, which may lie beyond an int.
constexpr bool validBoardSize(long long columns, long long rows) {
    return columns >= minSize && rows >= minSize && columns <= maxColumns && rows <= maxRows;
}

// Both grids over the largest board: a size change keeps what lies outside the new board,
// and a cell that comes back shows what it held.
struct GridStore {
    board::Grid game{maxRows, maxColumns, 0};
    board::Grid bg{maxRows, maxColumns, 0};
};

struct EditorState {
    int moveSet = 0;              // the board's moves goal
    int collectiblesPlaced = 0;   // eggs counted on the board

    // drag tools, armed by the presses and run in the step
    int clickBoard = 0;           // the lift
    int duplicate = 0;            // wall painting
    int deleteDrag = 0;           // the delete drag
    int clickxx = 0, clickyy = 0; // the pressed cell, or the cell painted last

    // where the hand's item lands: the pointer cell while the hand is full
    int mouseObjX = 0, mouseObjY = 0;

    int bends = 0;                // bend pieces drawn in the latest frame

    GridStore store;
};

}  // namespace editor
