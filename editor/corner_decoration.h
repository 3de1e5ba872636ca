#pragma once
#include "board/board.h"

// The rounded inside corner of a floor cell between two square wall corners, kept in
// `bgGrid` as 401 to 415.

namespace editor {

// The decoration the walls around the cell call for, or 0. Reads `gameGrid` only.
int checkCorners(const board::Board& b, int column, int row);

// Refreshes the decorations of the eight cells around the cell (not the cell itself): each
// one on the board that holds no wall takes what its walls call for; where they call for
// none it keeps what it had.
void checkCornersRequired(board::Board& b, int column, int row);

}  // namespace editor
