/*
 * Tracks the current run: each new context remembers the one before it and puts it back when
 * destroyed, and asking for a run while none exists aborts.
 */
#include "shell/run_context.h"

#include <cstdio>
#include <cstdlib>

namespace game {

namespace {
RunContext* g_current = nullptr;
}

RunContext::RunContext() : previous_(g_current) { g_current = this; }

RunContext::~RunContext() {
    if (g_current == this) g_current = previous_;
}

RunContext& run() {
    if (!g_current) {
        std::fputs("quillop: the game's state was used with no run made (game::RunContext)\n", stderr);
        std::abort();
    }
    return *g_current;
}

}  // namespace game
