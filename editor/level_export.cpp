/*
 * Fills the level data from the board, then overwrites the egg count and moves goal, so the text
 * writer gets the editor's values for both.
 */
#include "editor/level_export.h"

#include "board/board_level_data.h"
#include "board/cell_codes.h"

namespace editor {

board::LevelData exportedLevel(const board::Board& b, const EditorState& s) {
    board::LevelData d = board::levelDataOf(b);
    d.collectibles = b.gameGrid.count(board::cellEgg);
    d.movesGoal = s.moveSet;
    return d;
}

std::string exportText(const board::Board& b, const EditorState& s) {
    return board::writeLevelDefinition(exportedLevel(b, s));
}

}  // namespace editor
