#pragma once
#include "board/board.h"
#include "board/level_data.h"

// A board as a level definition's data, the inverse of the loader: the header, the snake,
// both grids within the board's size, and every device as a record, each kind in its list
// order. Devices carry their identities (`myID`) as ids, and references name the identity
// of the device referred to, or -4.

namespace board {

LevelData levelDataOf(const Board& b);

// The identity of the device a reference names, or -4.
int identityOf(const Board& b, DeviceRef ref);

}  // namespace board
