/*
 * Gives the game's code the current run's save map by reference.
 */
#include "shell/save_info.h"

#include "shell/run_context.h"

namespace game {

save::SaveMap& saveInfo() { return run().saveInfo; }

}  // namespace game
