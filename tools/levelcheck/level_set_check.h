#pragma once
#include <set>
#include <vector>

#include "content_rules.h"
#include "definition_reading.h"
#include "finding.h"
#include "level_facts.h"

namespace levelcheck {

struct LevelSetReport {
    std::vector<Finding> findings;
    int levelsChecked = 0;
    int levelsMissing = 0;
    DepartureTally departures;
};

// Reads every definition and checks it against the export form, the content rules and
// its table row, then the episode egg totals (for episodes whose fifteen levels are all
// present) and the departure limits over the whole set. Sources whose names are no
// routine names are passed over. A level of the table without a definition is a finding
// unless its episode is among `missingAllowedIn`.
LevelSetReport checkLevelSet(const LevelFactsFile& facts, const std::vector<DefinitionSource>& sources,
                             const std::set<int>& missingAllowedIn);

}  // namespace levelcheck
