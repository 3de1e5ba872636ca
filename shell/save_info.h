#pragma once
#include "save/save_map.h"

namespace game {

// `saveInfo`: the game's one save map, alive for the whole run.
save::SaveMap& saveInfo();
// Empties it (tests).
void resetSaveInfo();

}  // namespace game
