#pragma once
#include "board/board.h"

// The snake's movement: one cell per running frame while `mySpeed` is 1, decided by the
// code of the cell the head meets. The head meets that cell either straight ahead or, through
// a hole pair, beyond the partner; one routine holds the cell rules for both.

namespace board {

// One frame of the slide (the per-frame movement of the board owner). False when the frame
// ends the owner's step at once: the head stopped straight in front of a one-way arrow of
// another direction. On the editor's board (`creator`) the slide's own sounds and counts are
// left out: the stop at such an arrow, the exit, a block that cannot move, the reverser, a
// break block that holds, a death's statistics and the achievements of running into the
// body; what happens through a hole pair sounds and counts as in a level.
bool moveSnake(Board& b);

// The head passes the pair in the cell ahead: the cell rules are applied to the cell beyond
// the partner, and the routine does the whole frame (step, stop or death).
void holePassage(Board& b, int d);
inline void holeUp(Board& b) { holePassage(b, dirUp); }
inline void holeRight(Board& b) { holePassage(b, dirRight); }
inline void holeDown(Board& b) { holePassage(b, dirDown); }
inline void holeLeft(Board& b) { holePassage(b, dirLeft); }

}  // namespace board
