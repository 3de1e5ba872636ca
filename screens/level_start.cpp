/*
 * Starts the level named by the globals' group and level. It refuses a level without a usable
 * definition, leaves the build to the board's start sequence, and releases cached textures once
 * that has succeeded, so both failures return before the textures are touched.
 */
#include "screens/level_start.h"

#include <string>

#include "board/entities/level_start_sequence.h"
#include "board/level_library.h"
#include "runtime/world.h"
#include "screens/level_progress.h"
#include "shell/globals.h"
#include "shell/shell_hooks.h"

namespace screens {

bool startLevel(rt::World& world, LevelStartKind kind) {
    const int group = game::globals().group, level = game::globals().level;
    if (!levelDefinitionUsable(group, level)) {
        game::writeDebugLog("cannot start " + board::routineName(group, level) + ": no usable level definition");
        return false;
    }
    // the bonus level starts where no level pieces exist: nothing to sweep
    if (!board::entities::startLevel(world, kind == LevelStartKind::FromTile)) return false;
    // Comes last, so a refused start costs the menu that stays none of its cached textures.
    world.graphics().releaseCachedTextures();
    return true;
}

}  // namespace screens
