#include "shell/save_info.h"

namespace game {

namespace {
SaveMap g_saveInfo;
}

SaveMap& saveInfo() { return g_saveInfo; }

void resetSaveInfo() { g_saveInfo = SaveMap{}; }

}  // namespace game
