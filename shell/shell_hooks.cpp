#include "shell/shell_hooks.h"

namespace game {

namespace {
ShellHooks g_hooks;
}

ShellHooks& shellHooks() { return g_hooks; }

void resetShellHooks() { g_hooks = ShellHooks{}; }

void sendAnalytics(const std::string& category, const std::string& action) {
    if (g_hooks.analytics) g_hooks.analytics(category, action);
}

void writeDebugLog(const std::string& text) {
    if (g_hooks.debugLog) g_hooks.debugLog(text);
}

}  // namespace game
