#include "shell/screen_links.h"

namespace game {

namespace {
ScreenLinks g_links;
}

ScreenLinks& screenLinks() { return g_links; }
void resetScreenLinks() { g_links = ScreenLinks{}; }

}  // namespace game
