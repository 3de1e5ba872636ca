#pragma once
#include "board/board.h"
#include "board/entities/board_owner.h"
#include "runtime/graphics.h"

namespace board::entities {

// Draws every cell of `gameGrid` that the board owner draws itself (the snake, food, eggs,
// blocks, walls, the reverser, blades, beams and break blocks) centred on its cell.
void drawBoardCells(rt::Graphics& g, const Board& b, const BoardLook& look);

}  // namespace board::entities
