#pragma once
#include <optional>
#include <string>

#include "board/board.h"
#include "board/level_data.h"
#include "board/level_library.h"
#include "editor/editor_state.h"

// The editor's keyboard commands on its board, once their questions have been answered: a new
// board (F1), the board size (digit key 1), the grow mode (F2), a game level (F3), the moves
// goal (digit key 2) and the cell code under the pointer (Space). The keys, the prompts, the
// layout slots and the device entities are the editor controller's.

namespace editor {

// F1 after the reset: no snake and no moves goal, every cell of the old board's `gameGrid`
// cleared, and the empty board built at the new size; the decorations outside it stay in the
// store. False, changing nothing, for a size the editor does not build.
bool newBoard(board::Board& b, EditorState& s, long long columns, long long rows);

// Digit key 1: the new size, with the ring and its corners written over whatever those cells
// held; the cells inside, the snake and the devices stay where they are. False, changing
// nothing, for a size the editor does not build.
bool changeBoardSize(board::Board& b, EditorState& s, long long columns, long long rows);

// F2. Turning it off also forgives the growth that grow mode overdrew (it lowers the pending
// growth on every step, below 0), so that food grows the snake again at once.
void toggleGrowMode(board::Board& b);

// Digit key 2: a goal that a level definition can hold (0 or more); false, changing nothing,
// for any other answer.
bool setMovesGoal(EditorState& s, long long moves);

// F3's level "group<G>level<L>", read whole before anything changes; nothing, and the reason
// in *why, when there is no such level or it cannot build a board.
std::optional<board::LevelData> gameLevel(board::LevelLibrary& library, long long group, long long level,
                                          std::string* why);

// F3 after the reset: the level as the game's loader builds it on the editor's board, with its
// header's size and grow mode; the moves goal becomes its goal and the egg count the egg
// cells on the board, whatever the header declares.
void loadGameLevel(board::Board& b, EditorState& s, const board::LevelData& level);

// Space: the code of `gameGrid` in the pointer's cell of the largest board, whatever the
// current size (a cell off the current board shows what the store keeps there).
int cellCodeUnder(const board::Board& b, const EditorState& s, double x, double y);

}  // namespace editor
