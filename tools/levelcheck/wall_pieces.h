#pragma once
#include "level_content.h"

namespace levelcheck {

// Corners as bits, in the order the wall and decoration codes name them.
enum Corner : int { kTopLeft = 1, kTopRight = 2, kBottomRight = 4, kBottomLeft = 8 };

// The rounded corners of a wall code 105 to 118 (102 to 104 and 119 have no piece and
// count as square).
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

}  // namespace levelcheck
