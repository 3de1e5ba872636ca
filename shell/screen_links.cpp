/*
 * Both accessors return references into the run, so callers share one state.
 */
#include "shell/screen_links.h"

#include "shell/run_context.h"

namespace game {

ScreenLinks& screenLinks() { return run().links; }

LevelOverVideo& levelOverVideo() { return run().levelOverVideo; }

}  // namespace game
