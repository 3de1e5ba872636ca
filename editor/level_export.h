#pragma once
#include <string>

#include "board/board.h"
#include "board/level_data.h"
#include "editor/editor_state.h"

// The level export: the editor's board as a level definition, in the form of the shipped
// ones, for adding to levels/ under a routine's name. Every device is written, unlinked
// switches too, with the identities the devices hold.

namespace editor {

// The header takes the editor's grow mode and moves goal, and as its egg count the egg
// cells on the board: a level that declared eggs the snake took in a play-test, or that a
// beam or a new ring covered, could never have all its eggs delivered.
board::LevelData exportedLevel(const board::Board& b, const EditorState& s);

// The export file's text: its last line "}" has no line end.
std::string exportText(const board::Board& b, const EditorState& s);

}  // namespace editor
