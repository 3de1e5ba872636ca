#include "shell/save_info.h"

namespace game {

namespace {
save::SaveMap g_saveInfo;
}

save::SaveMap& saveInfo() { return g_saveInfo; }

void resetSaveInfo() { g_saveInfo = save::SaveMap{}; }

}  // namespace game
