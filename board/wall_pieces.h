#pragma once
#include "board/grid.h"

// Wall pieces and corner decorations: which corners of a wall cell are rounded, and which
// corners of a floor cell the walls around it close. Cells off the board count as floor.

namespace board {

// Corners as bits, in the order the wall and decoration codes name them.
enum Corner : int { cornerTopLeft = 1, cornerTopRight = 2, cornerBottomRight = 4, cornerBottomLeft = 8 };

// Every code a neighbour counts as wall (102 to 104 and 119 have no piece but are solid walls).
constexpr bool isWall(int n) { return n >= 105 && n <= 119; }

// The rounded corners of a wall code 105 to 118 (119 counts as square).
int roundedCorners(int wallCode);
// The wall code whose rounded corners are `corners`.
int wallCodeFor(int corners);
// The wall piece that the wall neighbours of (row, column) give: a corner is rounded
// exactly when neither side that meets there has a wall neighbour.
int wallPieceByNeighbours(const Grid& game, int row, int column);

// The corners of a non-wall cell that the walls around it close, as bits.
int closedCorners(const Grid& game, int row, int column);
// The decoration code 401 to 415 of a corner set; 0 for none.
int decorationFor(int corners);

}  // namespace board
