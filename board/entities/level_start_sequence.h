#pragma once
#include <memory>

#include "board/level_definition.h"

namespace rt {
class World;
}

namespace board {
class LevelLibrary;
}

namespace board::entities {

class Main;

// The definitions the run plays and its screens count: the run's library (game::run().levels),
// or the shipped levels while it has none.
LevelLibrary& levelLibrary();

// The one way every screen starts, restarts or advances a level, in the board controller
// `Main`: sweep the level pieces, reset the attempt, load the level of the globals `group`
// and `level` (or `Main`'s definition file), make the device entities, the floor
// `ControllerBlood` and the level screen with the board rectangle, apply the board style
// (episode mod 6) and move `Main`'s centre down by `heightPlus`.
//
// A level that cannot be built (a definition missing or unreadable) is reported in the debug
// log and torn down, and the menu opens; false then, and `Main` is gone.
bool runLevelStartSequence(Main& main, bool sweep, bool reset);

// A level chosen in a menu: sweeps the level pieces when asked (not for the bonus level, which
// starts where none exist), creates `Main` and runs the sequence in it for the globals `group`
// and `level`; `levelFile` instead plays a definition file in episode 0's style. The new
// `Main`, or nullptr when the level cannot be built (the menu then opens).
Main* startLevel(rt::World& world, bool sweep, std::shared_ptr<const LevelDefinition> levelFile = nullptr);

// Replay, next level and skip: the sequence again in the same `Main` (the caller sets
// `level` before and `showOver` after).
bool rebuildLevel(Main& main);

// The level screen's restart after a death or the restart button: the attempt's moves join the
// statistics with one more retry, the map is saved and the level is built again; the new level
// screen counts the restart toward an interstitial 4 frames later.
bool restartLevel(Main& main);

// Every way out of a level: the level pieces are swept and `Main` is destroyed; the caller
// opens the next screen.
void teardownLevel(Main& main);

// `spriteSetupBoard` in play: the board owner's wall, the floor's checker and the level
// screen's background, corner, top bar and button frame of style t (0 to 5; others change
// nothing).
void spriteSetupBoard(Main& main, int style);

}  // namespace board::entities
