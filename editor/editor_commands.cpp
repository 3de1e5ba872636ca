/*
 * Applies the answered commands to the board. Sizes and the moves goal arrive as `long long` and
 * are narrowed to `int` only after their range check. A game level takes two calls: `gameLevel`
 * reads it without touching the board, then `loadGameLevel` builds it.
 */
#include "editor/editor_commands.h"

#include <limits>

#include "board/cell_codes.h"
#include "editor/editor_board.h"
#include "editor/editor_geometry.h"

namespace editor {

using namespace board;

bool newBoard(Board& b, EditorState& s, long long columns, long long rows) {
    if (!validBoardSize(columns, rows)) return false;
    b.length = 0;
    s.moveSet = 0;
    // `resizeBoard` writes the old cells into the store, so they are emptied first. Otherwise,
    // after a new 10 x 10 board, enlarging it to 20 columns would bring back the old board's
    // walls.
    for (int r = 0; r < b.gameSizeY; ++r)
        for (int c = 0; c < b.gameSizeX; ++c) b.setCell(r, c, cellEmpty);
    resizeBoard(b, s, static_cast<int>(columns), static_cast<int>(rows));
    buildEmptyBoard(b);
    return true;
}

bool changeBoardSize(Board& b, EditorState& s, long long columns, long long rows) {
    if (!validBoardSize(columns, rows)) return false;
    resizeBoard(b, s, static_cast<int>(columns), static_cast<int>(rows));
    buildRing(b);
    return true;
}

void toggleGrowMode(Board& b) {
    b.growMode = b.growMode == 0 ? 1 : 0;
    if (b.growMode == 0 && b.lengthChange < 0) b.lengthChange = 0;
}

bool setMovesGoal(EditorState& s, long long moves) {
    // the export writes it, and the game reads no goal below 0 or beyond an int
    if (moves < 0 || moves > std::numeric_limits<int>::max()) return false;
    s.moveSet = static_cast<int>(moves);
    return true;
}

std::optional<LevelData> gameLevel(LevelLibrary& library, long long group, long long level, std::string* why) {
    // the name from the numbers as typed: no number wraps onto another level's
    const std::string name = "group" + std::to_string(group) + "level" + std::to_string(level);
    DefinitionError error;
    std::optional<LevelData> data;
    // `error` is filled by whichever step fails, the search or the reading, and `data` stays empty
    // in both cases.
    if (const LevelDefinition* def = library.find(name, &error)) data = readLevelData(*def, &error);
    if (!data && why) *why = error.message();
    return data;
}

void loadGameLevel(Board& b, EditorState& s, const LevelData& level) {
    loadIntoEditor(b, s, level);
    s.moveSet = level.movesGoal;
    s.collectiblesPlaced = b.gameGrid.count(cellEgg);
}

int cellCodeUnder(const Board& b, const EditorState& s, double x, double y) {
    // At x = 400 the column is floor(11.11 + 0.5) = 11; on a board of 10 columns that lies
    // outside, so the store answers.
    const int c = pointerIndex(x, maxColumns), r = pointerIndex(y, maxRows);
    return b.gameGrid.inside(r, c) ? b.cell(r, c) : s.store.game.at(r, c);
}

}  // namespace editor
