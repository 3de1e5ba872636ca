#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "board/board.h"
#include "board/board_globals.h"
#include "board/level_data.h"
#include "editor/editor_state.h"

// A layout slot file: everything needed to go on editing a board, one decimal integer per
// line, in this order: rows, columns, the snake's length and heading, the egg count, the
// snake's cells (column, row) from the head, every cell of both grids row by row, then the
// switches, exit doors, regular doors, laser heads, moving doors, one-way arrows and holes,
// each kind as a count and its records. Devices carry the identities they had when the file
// was written; a load matches them among the file's own records only.

namespace editor {

struct LayoutSlot {
    board::LevelData level;   // size, snake, grids and records; the rest of the header unused
    int collectiblesPlaced = 0;
};

// Far above the largest slot a board can give (about 60 kB): a longer file is refused unread.
inline constexpr std::size_t largestSlotText = 1024 * 1024;

// Saving drops the one-shot and held switches that drive nothing (exit switches stay).
bool droppedOnSave(const board::Switch& s);
void dropUnlinkedSwitches(board::Board& b, board::BoardGlobals& g);

// The file's text for the board as it stands (the caller has dropped the unlinked switches).
std::string writeLayoutSlot(const board::Board& b, const EditorState& s);

// The whole file read and checked before anything uses it: integers only, a board size of
// 2..34 x 2..18, counts that the lines left can hold, the snake and every device within the
// grid store, known switch types, states, turns and directions, links 0..5, link numbers
// -1..10, and every device a switch drives present in the file. Nothing, and the reason
// with its line, for any other file.
std::optional<LayoutSlot> readLayoutSlot(std::string_view text, std::string* why);

// A load after the board's reset: the size, snake, grids, egg count and devices become the
// slot's, with links, laser pairs and hole pairs rebuilt from the file's ids, the switches'
// colours marked taken and the first three hole pairs in the pair slots. Cells outside the
// new size stay in the store; the grow mode and the moves goal stay.
void applyLayoutSlot(board::Board& b, board::BoardGlobals& g, EditorState& s, const LayoutSlot& slot);

}  // namespace editor
