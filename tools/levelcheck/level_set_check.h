#pragma once
#include <vector>

#include "content_rules.h"
#include "finding.h"
#include "level_facts.h"
#include "level_trace.h"

namespace levelcheck {

struct LevelSetReport {
    std::vector<Finding> findings;
    int levelsChecked = 0;
    int levelsMissing = 0;
    DepartureTally departures;
};

// Checks every traced definition against the content rules and its table row, then the
// episode egg totals (for episodes whose fifteen levels are all present) and the
// departure limits over the whole set. A level of the table without a definition is a
// finding unless `allowMissing`.
LevelSetReport checkLevelSet(const LevelFactsFile& facts, const std::vector<LevelTrace>& traces, bool allowMissing);

}  // namespace levelcheck
