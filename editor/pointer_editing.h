#pragma once
#include "board/board.h"
#include "board/board_globals.h"
#include "editor/editor_state.h"

// The editor's own pointer handlers, beside those of the palette entry or device under the
// pointer: presses arm the drag tools, edit the cell or take a decoration; the left release
// drops the hand's item.

namespace editor {

// The modifiers held at the press; where several are, Ctrl comes before Shift before Alt.
struct PressKeys {
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
};

void leftPress(board::Board& b, board::BoardGlobals& g, EditorState& s, double x, double y, PressKeys keys);

// Drops the hand's item on the drop target when the pointer is over the board and the cell
// is free, and empties the hand in any case (an item released elsewhere is lost). The
// device record the drop made, for its entity; invalid when none.
board::DeviceRef leftRelease(board::Board& b, board::BoardGlobals& g, EditorState& s, double x, double y);

void rightPress(board::Board& b, EditorState& s, double x, double y, PressKeys keys);
void rightRelease(EditorState& s);

// The drop target follows the pointer while the hand is full and the pointer is over the
// board (the drawing runs it every frame).
void followPointer(const board::Board& b, const board::BoardGlobals& g, EditorState& s, double x, double y);

// The piece a right press leaves on a cell: the tables of the plain, Ctrl, Shift and Alt
// presses for `gameGrid`, and of Shift and Alt for `bgGrid`.
int turnedPiece(int code);
int reversedPiece(int code);   // 0 when the press arms the delete drag instead
int nextWallFamily(int code);
int turnedDecoration(int code);
int nextDecorationFamily(int code);

}  // namespace editor
