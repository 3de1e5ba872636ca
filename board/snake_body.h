#pragma once
#include "board/board.h"

// Operations of the board owner that rewrite the snake's own cells.

namespace board {

// The snake step: the head advances into (r, c), growing (the tail stays) or dropping the
// tail; the neck gets its piece from the turn table or from `tailFix`.
void snakeStep(Board& b, int r, int c, bool grow);

// Shifts the segments one place toward the tail, switches the stripes of the shifted
// body cells and writes the new tail piece; segment 1 takes the head's cell.
void move(Board& b);

// Drains one segment: the tail disappears and the head cell shows a straight piece.
void exit(Board& b);

// Turns the body about after the reverser rule has swapped head and tail (length > 2).
void reverse(Board& b);

// The neck piece after the snake has grown from two segments to three.
void tailFix(Board& b);

// Books the egg in (row, column) as taken; called before the head covers it.
void eggPickup(Board& b, int row, int column);

// One frame of the exit drain; `finished` once the last segment is in.
void exitDrainFrame(Board& b);

// One frame of the death drain (two segments); `gameOver` once the snake is gone.
void deathDrainFrame(Board& b);

// The segment lying on (r, c), or -1.
int segmentAt(const Board& b, int r, int c);

}  // namespace board
