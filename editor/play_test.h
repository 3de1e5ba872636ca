#pragma once
#include "board/board.h"
#include "board/board_globals.h"
#include "board/swipe_input.h"

// The play-test: the edited board itself is played, under the game's own rules with the
// editor's quiet variant (the board's `creator`). Nothing is put aside before a move and
// nothing comes back after one; only a new board or a load resets the attempt.

namespace editor {

// The play-test's part of the editor's step, before the drag tools. While the snake stands
// with two or more segments the pointer may swipe it: a press anywhere starts the gesture
// when the hand is empty. While it slides it moves one cell, an accepted swipe's first cell in
// the same frame. False when the frame ends the editor's step before the drag tools.
bool playTestFrame(board::Board& b, const board::BoardGlobals& g, const board::PointerSample& p);

// An arrow key: a move in direction d when the snake stands with two or more segments; the
// hand is not looked at, and a key while the snake slides is dropped. Whether it started.
bool arrowMove(board::Board& b, int d);

}  // namespace editor
