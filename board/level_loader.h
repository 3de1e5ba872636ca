#pragma once
#include "board/board.h"
#include "board/definition_error.h"
#include "board/level_data.h"
#include "board/level_library.h"
#include "save/save_map.h"

namespace board {

// What the loader reads besides the definition.
struct LoadContext {
    int group = 0;             // the episode and level whose delivered eggs are left out
    int level = 0;
    bool creator = false;      // the editor owns the board: no centring, no egg lists
    bool bonus = false;        // the bonus level: centred, no egg lists
    double extraWidth = 0;     // centring margins of the design layout
    double extraHeight = 0;
    const save::SaveMap* save = nullptr;   // delivered eggs; none when absent
};

// `loadLevel`: builds the level inside the board owner: header, grids, snake, the egg lists
// with the delivered eggs taken out, and every device with its links and pairs resolved.
// The attempt's fields are left to the caller. False, with the reason, when the definition
// cannot build a board; the board is then left as it was.
bool loadLevel(Board& owner, const LevelDefinition& def, const LoadContext& ctx, DefinitionError* error);
bool loadLevel(Board& owner, const LevelData& data, const LoadContext& ctx);
// Found by name in the library; a missing definition is reported, never assumed.
bool loadLevel(Board& owner, LevelLibrary& library, const LoadContext& ctx, DefinitionError* error);

// Puts the attempt's fields back to their start values (a fresh attempt).
void resetAttempt(Board& b);

// Pixel centre of column 0 and row 0 in play: the board centred in the 34 x 18 area.
double boardWidthPlus(int gameSizeX, double extraWidth);
double boardHeightPlus(int gameSizeY, double extraHeight);

}  // namespace board
