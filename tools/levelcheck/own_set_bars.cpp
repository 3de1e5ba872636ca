/*
 * Judges the sets marked RuleSet::own by the fewest moves recorded for their levels and returns
 * one readable sentence per failed bar. The sets are first put in playing order, then each one of
 * the asked group that has all its rows is measured against its predecessor and against its own
 * row. The bars are independent, so one set can add several sentences.
 */
#include "own_set_bars.h"

#include <algorithm>
#include <tuple>

#include "board/level_data.h"

namespace levelcheck {
namespace {

// Sorts its own copy. An even count gives the truncated mean of the middle two, so {10, 7} gives
// 8. The list must not be empty.
int median(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

std::vector<std::string> checkOwnSets(const LevelFactsFile& facts, int group) {
    std::vector<std::string> fail;
    std::vector<const LevelSetFacts*> sets;
    for (const auto& s : facts.sets)
        if (s.rules == RuleSet::own) sets.push_back(&s);
    // Sorted over all episodes, so sets[k - 1] is the set before even across an episode border.
    std::sort(sets.begin(), sets.end(), [](const auto* a, const auto* b) {
        return std::tie(a->episode, a->firstLevel) < std::tie(b->episode, b->firstLevel);
    });
    auto rowsOf = [&](const LevelSetFacts& s) {
        std::vector<const LevelFacts*> rows;
        // A level without a recorded fewestMoves is left out, which makes the set count as
        // incomplete below.
        for (const auto& l : facts.levels)
            if (s.covers(l.group, l.level) && l.fewestMoves) rows.push_back(&l);
        return rows;
    };
    auto fewest = [](const std::vector<const LevelFacts*>& rows) {
        std::vector<int> v;
        for (const auto* r : rows) v.push_back(*r->fewestMoves);
        return v;
    };
    for (std::size_t k = 0; k < sets.size(); ++k) {
        const auto& set = *sets[k];
        // Skipped here, not filtered earlier, because another episode's set may still serve as the
        // predecessor.
        if (set.episode != group) continue;
        const auto rows = rowsOf(set);
        if (static_cast<int>(rows.size()) != set.levelCount()) continue;
        const std::string where = "levels " + std::to_string(set.firstLevel) + " to " + std::to_string(set.lastLevel) +
                                  " of episode " + std::to_string(set.episode);
        const int med = median(fewest(rows));
        if (k > 0) {
            const auto before = rowsOf(*sets[k - 1]);
            // An equal median fails too; an incomplete predecessor sets no bar.
            if (static_cast<int>(before.size()) == sets[k - 1]->levelCount() && med <= median(fewest(before)))
                fail.push_back(where + ": median of the fewest moves " + std::to_string(med) + " does not rise above " +
                               std::to_string(median(fewest(before))) + " of the set before");
        }
        if (set.medianAtLeast && med < *set.medianAtLeast)
            fail.push_back(where + ": median of the fewest moves " + std::to_string(med) + " below " +
                           std::to_string(*set.medianAtLeast));
        for (const auto* last : rows) {
            if (last->level < set.lastLevel - 2) continue;
            // Ties do not count as harder: 30 moves fails only when five levels need 31 or more.
            const auto harder = std::count_if(rows.begin(), rows.end(), [&](const auto* o) { return *o->fewestMoves > *last->fewestMoves; });
            if (harder >= 5)
                fail.push_back(where + ": level " + std::to_string(last->level) + " (" + std::to_string(*last->fewestMoves) +
                               " moves) is not among the five hardest");
        }
        if (set.everyKindTwice)
            for (const auto& kind : kindNames()) {
                // Counts levels, not occurrences.
                const auto levels = std::count_if(rows.begin(), rows.end(), [&](const auto* r) { return kindsOf(*r).count(kind) > 0; });
                if (levels < 2) fail.push_back(where + ": " + kind + " in " + std::to_string(levels) + " levels; every kind in two at least");
            }
        const auto largest = std::count_if(rows.begin(), rows.end(), [](const auto* r) {
            return r->columns == board::largestBoardColumns && r->rows == board::largestBoardRows;
        });
        if (largest < set.largestBoards)
            fail.push_back(where + ": " + std::to_string(largest) + " boards of the largest size, " + std::to_string(set.largestBoards) + " wanted");
    }
    return fail;
}

}  // namespace levelcheck
