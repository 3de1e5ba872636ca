#pragma once
#include <optional>

#include "board/board.h"

// One frame of the board's rules, in the order the game runs them:
//   1. the board owner (`Main`): a swipe is tried while the snake stands with more than one
//      segment, and an accepted swipe takes its first step in the same frame; while the
//      snake slides, one cell of the slide;
//   2. the size record;
//   3. the devices, in their creation order (the loader creates switches, the exit,
//      regular doors, laser heads, moving doors, one-way arrows, then holes), so a switch
//      released by the tail toggles its door within the same frame.

namespace board {

// Step 1, the board owner's part: `Main` runs it while the level runs (not frozen, not
// finished), the editor's play-test on every frame. False when the frame ends the owner's
// step at once (moveSnake).
bool mainStep(Board& b, std::optional<int> swipe);

// Steps 1 to 3.
void stepFrame(Board& b, std::optional<int> swipe = std::nullopt);

// The snake stands on the board and a swipe may be read.
inline bool standing(const Board& b) { return b.mySpeed == 0 && b.length > 0 && !b.finished; }
// The attempt ended in a death (the drain is over, or a beam took the whole snake).
inline bool snakeDead(const Board& b) { return !b.finished && b.length == 0; }

}  // namespace board
