#include "level_set_check.h"

#include <map>
#include <string>

#include "board/level_name.h"
#include "table_row_rules.h"

namespace levelcheck {

LevelSetReport checkLevelSet(const LevelFactsFile& facts, const std::vector<DefinitionSource>& sources, bool allowMissing) {
    LevelSetReport report;
    std::map<std::pair<int, int>, long long> eggs;   // (group, level) -> collectibles
    for (const auto& source : sources) {
        const auto name = board::parseRoutineName(source.name);
        if (!name) continue;
        Findings f(levelPlace(name->group, name->level));
        const LevelFacts* row = facts.find(name->group, name->level);
        if (!row) {
            f.add("table row", "a row in the data file", "none");
        } else if (eggs.count({name->group, name->level})) {
            f.add("definition", "one", "two (" + source.origin + ")");
        } else if (auto data = readDefinition(source, f)) {
            checkContentRules(*data, *row, f, report.departures);
            checkTableRow(*data, *row, f);
            eggs[{name->group, name->level}] = data->collectibles;
        } else {
            eggs[{name->group, name->level}] = 0;
        }
        ++report.levelsChecked;
        report.findings.insert(report.findings.end(), f.list().begin(), f.list().end());
    }
    for (const auto& row : facts.levels) {
        if (eggs.count({row.group, row.level})) continue;
        ++report.levelsMissing;
        if (!allowMissing) report.findings.push_back({levelPlace(row.group, row.level), "definition", "present", "missing"});
    }
    // The egg totals of the complete episodes.
    for (const auto& e : facts.episodes) {
        long long sum = 0;
        int present = 0;
        for (int level = 0; level < 15; ++level) {
            const auto it = eggs.find({e.episode, level});
            if (it == eggs.end()) continue;
            ++present;
            sum += it->second;
        }
        if (present == 15 && sum != e.eggsTotal)
            report.findings.push_back({"episode " + std::to_string(e.episode), "eggs over the fifteen levels (eggsTotal)",
                                       std::to_string(e.eggsTotal), std::to_string(sum)});
    }
    Findings all("all levels");
    checkDepartureTotals(report.departures, departureLimits(), all);
    report.findings.insert(report.findings.end(), all.list().begin(), all.list().end());
    return report;
}

}  // namespace levelcheck
