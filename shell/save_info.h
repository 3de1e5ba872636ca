#pragma once
#include "save/save_map.h"

namespace game {

// `saveInfo`: the game's one save map, alive for the whole run (run().saveInfo).
save::SaveMap& saveInfo();

}  // namespace game
