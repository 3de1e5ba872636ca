#pragma once
#include "board/board.h"
#include "board/board_globals.h"
#include "editor/editor_state.h"

// The tools that work while a button stays held after a press on the board: the lift takes
// what lies on the pressed cell into the hand once the pointer leaves it, wall painting lays
// walls with their rounded corners along the pointer's way, and the delete drag erases what
// lies under the pointer.

namespace editor {

// `createExtra`: once a frame, the last part of the editor's step. At most one tool runs: the
// lift, else the painting, else the delete drag.
void createExtra(board::Board& b, board::BoardGlobals& g, EditorState& s, double x, double y);

// The wall code whose rounded corners fit the walls beside it.
int autoTileCode(bool up, bool right, bool down, bool left);

}  // namespace editor
