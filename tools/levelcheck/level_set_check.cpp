/*
 * Checks a collection of level definitions against the facts tables, first level by level and then
 * set by set. Each source is matched to its row by the group and level in its name, read, and run
 * through the content and row rules; the definitions that could be read are kept. The rows are
 * then walked for levels that had no source, and each set is compared with the kept definitions it
 * covers. Departures add up during the level pass, so their limits are tested last.
 */
#include "level_set_check.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <string>

#include "board/cell_codes.h"
#include "board/level_name.h"
#include "board/wall_pieces.h"
#include "table_row_rules.h"

namespace levelcheck {
namespace {

// The set iterates in ascending order, so {9, 3, 5} gives "3, 5, 9"; an empty set gives "none",
// which keeps a message readable.
std::string codesText(const std::set<int>& codes) {
    std::string s;
    for (int c : codes) s += (s.empty() ? "" : ", ") + std::to_string(c);
    return s.empty() ? "none" : s;
}

// The codes, decorations and totals that a set's table gives over all its levels.
void checkSet(const LevelSetFacts& set, const std::vector<const board::LevelData*>& members, std::vector<Finding>& out) {
    std::string where = "episode " + std::to_string(set.episode);
    if (set.firstLevel != 0 || set.lastLevel != 14)
        where += " levels " + std::to_string(set.firstLevel) + " to " + std::to_string(set.lastLevel);
    // The members have distinct levels within the set's range, so equal counts mean that no level
    // is absent. A definition that could not be read is not a member and leaves the set
    // incomplete.
    const bool complete = static_cast<int>(members.size()) == set.levelCount();
    std::set<int> game, bg;
    int eggs = 0, decorations = 0, inWalls = 0;
    for (const auto* l : members) {
        eggs += l->collectibles;
        for (int r = 0; r < l->gameSizeY; ++r)
            for (int c = 0; c < l->gameSizeX; ++c) {
                const int v = l->cell(r, c), b = l->background(r, c);
                // Zero cells are not collected, so a code 0 is never reported as stray.
                if (v) game.insert(v);
                if (b) bg.insert(b);
                if (board::isCornerDecoration(b)) {
                    ++decorations;
                    if (board::isWall(v)) ++inWalls;
                }
            }
    }
    // Both differences need sorted input, which std::set gives. With 1, 2, 3 allowed and 2, 4
    // used, the stray code is 4 and the unused ones are 1 and 3. Stray codes count in an
    // incomplete set too, but an unused code might still occur in an absent level, so that half
    // waits for completeness.
    auto codes = [&](const char* grid, const std::optional<std::set<int>>& allowed, const std::set<int>& used) {
        if (!allowed) return;
        std::set<int> stray, unused;
        std::set_difference(used.begin(), used.end(), allowed->begin(), allowed->end(), std::inserter(stray, stray.end()));
        std::set_difference(allowed->begin(), allowed->end(), used.begin(), used.end(), std::inserter(unused, unused.end()));
        if (!stray.empty()) out.push_back({where, std::string(grid) + " codes", "only " + codesText(*allowed), codesText(stray) + " as well"});
        if (complete && set.everyCodeUsed && !unused.empty())
            out.push_back({where, std::string(grid) + " codes", "every one of " + codesText(*allowed), codesText(unused) + " never used"});
    };
    // Both bounds are inclusive. The test concerns single records, so it also runs on an
    // incomplete set, with one finding per record outside the range.
    if (set.idRange) {
        const auto [lo, hi] = *set.idRange;
        for (const auto* l : members) {
            std::vector<int> ids;
            for (const auto& r : l->switches) ids.push_back(r.id);
            for (const auto& r : l->exits) ids.push_back(r.id);
            for (const auto& r : l->regularDoors) ids.push_back(r.id);
            for (const auto& r : l->laserHeads) ids.push_back(r.id);
            for (const auto& r : l->holes) ids.push_back(r.id);
            for (int id : ids)
                if (id < lo || id > hi)
                    out.push_back({where, "record id", std::to_string(lo) + " to " + std::to_string(hi), std::to_string(id)});
        }
    }
    codes("gameGrid", set.gameCodes, game);
    codes("bgGrid", set.bgCodes, bg);
    // The sums below cover the whole set; with 14 of 15 levels they would fall short without any
    // level being wrong.
    if (!complete) return;
    const auto total = set.totals.find("eggs");
    if (total != set.totals.end() && total->second != eggs)
        out.push_back({where, "eggs over the levels (collectibles)", std::to_string(total->second), std::to_string(eggs)});
    if (set.decorations.total && *set.decorations.total != decorations)
        out.push_back({where, "corner decorations", std::to_string(*set.decorations.total), std::to_string(decorations)});
    if (set.decorations.inWalls && *set.decorations.inWalls != inWalls)
        out.push_back({where, "corner decorations in wall cells", std::to_string(*set.decorations.inWalls), std::to_string(inWalls)});
    if (set.wallDecorationLevels) {
        std::set<int> levels;
        for (int level = set.firstLevel; level <= set.lastLevel; ++level) {
            // Completeness and the ascending order of the members make this index valid: in a set
            // from 5 to 14, level 7 is at position 2.
            const auto* l = members[static_cast<std::size_t>(level - set.firstLevel)];
            for (int r = 0; r < l->gameSizeY; ++r)
                for (int c = 0; c < l->gameSizeX; ++c)
                    if (board::isWall(l->cell(r, c)) && board::isCornerDecoration(l->background(r, c)))
                        levels.insert(level);
        }
        if (levels != *set.wallDecorationLevels)
            out.push_back({where, "levels with corner decorations in wall cells", codesText(*set.wallDecorationLevels), codesText(levels)});
    }
}

}  // namespace

LevelSetReport checkLevelSet(const LevelFactsFile& facts, const std::vector<DefinitionSource>& sources,
                             const std::set<int>& missingAllowedIn) {
    LevelSetReport report;
    // Only the presence of a key is consulted: it marks a level as having had a source, for the
    // duplicate test and for the search for missing levels.
    std::map<std::pair<int, int>, long long> eggs;   // (group, level) -> collectibles
    std::map<std::pair<int, int>, board::LevelData> read;
    for (const auto& source : sources) {
        const auto name = board::parseRoutineName(source.name);
        if (!name) continue;
        Findings f(levelPlace(name->group, name->level));
        const LevelFacts* row = facts.find(name->group, name->level);
        if (!row) {
            f.add("table row", "a row in the data file (for our own levels: quillop-levelcheck --write-facts)", "none");
        } else if (eggs.count({name->group, name->level})) {
            f.add("definition", "one", "two (" + source.origin + ")");
        } else if (auto data = readDefinition(source, f)) {
            checkContentRules(*data, *row, f, report.departures);
            checkTableRow(*data, *row, f);
            eggs[{name->group, name->level}] = data->collectibles;
            // The move empties the definition, so it must follow the checks and the egg count.
            read.emplace(std::pair{name->group, name->level}, std::move(*data));
        } else {
            // The entry keeps an unreadable definition from being reported as missing as well.
            eggs[{name->group, name->level}] = 0;
        }
        ++report.levelsChecked;
        report.findings.insert(report.findings.end(), f.list().begin(), f.list().end());
    }
    for (const auto& row : facts.levels) {
        if (eggs.count({row.group, row.level})) continue;
        // Allowed absences are counted too; they only produce no finding.
        ++report.levelsMissing;
        if (!missingAllowedIn.count(row.group)) report.findings.push_back({levelPlace(row.group, row.level), "definition", "present", "missing"});
    }
    // What the tables say of whole sets of levels, checked once the set is complete.
    for (const auto& set : facts.sets) {
        // The pointers refer to values inside the map, which no longer changes here. Its key order
        // puts the members in ascending level order, on which checkSet relies.
        std::vector<const board::LevelData*> members;
        for (const auto& [key, data] : read)
            if (set.covers(key.first, key.second)) members.push_back(&data);
        checkSet(set, members, report.findings);
    }
    Findings all("all levels");
    checkDepartureTotals(report.departures, departureLimits(), all);
    report.findings.insert(report.findings.end(), all.list().begin(), all.list().end());
    return report;
}

}  // namespace levelcheck
