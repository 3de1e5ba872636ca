#pragma once
#include "board/board.h"
#include "board/cell_pictures.h"
#include "board/entities/board_owner.h"
#include "runtime/graphics.h"

namespace board::entities {

// Draws every cell of `gameGrid` that the board owner draws itself (the snake, food, eggs,
// blocks, walls, the reverser, blades, beams and break blocks) centred on its cell.
void drawBoardCells(rt::Graphics& g, const Board& b, const BoardLook& look);

// The sprite that shows a cell picture in this look (the snake's and the wall's are the
// look's own), or none.
rt::SpriteId cellSprite(const rt::Graphics& g, CellSprite s, const BoardLook& look);

}  // namespace board::entities
