#pragma once
#include "board/board.h"
#include "board/board_globals.h"
#include "board/swipe_input.h"
#include "editor/editor_state.h"

namespace editor {

// The editor's step on its board, once a frame: the play-test, then the drag tools (not in a
// frame that the play-test ended at once), then the devices in their creation order. The
// pointer is the left button's, in the editor's view.
void editorStep(board::Board& b, board::BoardGlobals& g, EditorState& s, const board::PointerSample& pointer);

}  // namespace editor
