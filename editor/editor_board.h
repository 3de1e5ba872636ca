#pragma once
#include "board/board.h"
#include "board/board_globals.h"
#include "board/level_data.h"
#include "editor/editor_state.h"

// The editor's board as a whole: the empty board, size changes through the store, and the
// reset that every new board and every load starts from.

namespace editor {

// Both grids empty within the board's size, the ring of walls and a rounded corner inside
// each of its corners.
void buildEmptyBoard(board::Board& b);
// The ring of walls and its four rounded corners, over whatever those cells held.
void buildRing(board::Board& b);

// Writes the board's cells into the store, so that a later size shows them again.
void keepInStore(const board::Board& b, EditorState& s);

// A new board size. Sizes outside 2..34 x 2..18 change nothing (false). Cells outside the new
// size stay in the store; cells inside it come from the store.
bool resizeBoard(board::Board& b, EditorState& s, int columns, int rows);

// What a new board and every load start from: the play-test's attempt (moves, eggs taken, the
// exit drain, the death, pending growth, the outcome flags), the egg count, every device
// record, and the link, pairing and colour bookkeeping. The snake, the size, the grids, the
// moves goal, the grow mode and a sliding snake are the caller's (a new board and a load
// differ there). The entities that show devices and effects are the caller's too.
void resetBoardState(board::Board& b, board::BoardGlobals& g, EditorState& s);

// A level's data built on the editor's board by the game's loader, after the reset: cells
// outside its size stay in the store, the snake stands, and the head of a laser pair that its
// switch does not list takes that switch too, as the editor's own linking gives it.
void loadIntoEditor(board::Board& b, EditorState& s, const board::LevelData& d);

// The editor's board at creation: 34 x 18, empty, no snake, heading right.
void newEditorBoard(board::Board& b, board::BoardGlobals& g, EditorState& s);

}  // namespace editor
