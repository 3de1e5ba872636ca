#pragma once
#include "board/board.h"

// The snake's movement: one cell per running frame while `mySpeed` is 1, decided by the
// code of the cell ahead of the head.

namespace board {

// One frame of the slide (the per-frame movement of the board owner).
void moveSnake(Board& b);

// The size record, at the end of every frame: a longer snake than ever raises "stSize".
void sizeRecord(Board& b);

// Rule D: a death frame in front of the deadly cell (r, c); the blood burst is centred at
// (bx, by) and counts minBlood to maxBlood splats.
void deathFrame(Board& b, int r, int c, double bx, double by, int minBlood, int maxBlood);

// Rule A's growth permission of a plain step.
bool plainStepGrows(const Board& b);

}  // namespace board
