/*
 * Reaches the run's hook table and passes log and analytics texts through it, dropping them while
 * the hook is unset.
 */
#include "shell/shell_hooks.h"

#include "shell/run_context.h"

namespace game {

ShellHooks& shellHooks() { return run().hooks; }

void sendAnalytics(const std::string& category, const std::string& action) {
    const ShellHooks& h = shellHooks();
    if (h.analytics) h.analytics(category, action);
}

void writeDebugLog(const std::string& text) {
    const ShellHooks& h = shellHooks();
    if (h.debugLog) h.debugLog(text);
}

}  // namespace game
