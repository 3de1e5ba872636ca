/*
 * Matches up the laser heads of a level by following beams across the game grid and checking that
 * the head met fires straight back. A first pass walks from the right- and down-firing heads and
 * builds the pairs; a second uses those pairs to find up- and left-firing heads that nothing
 * faces. Mismatches go into the findings, and only matched pairs are returned.
 */
#include "laser_pairs.h"

#include <string>

#include "board/cell_codes.h"
#include "board/laser_rules.h"

namespace levelcheck {
namespace {

std::string cellText(int row, int column) {
    return "(column " + std::to_string(column) + ", row " + std::to_string(row) + ")";
}

}  // namespace

std::vector<LaserPair> findLaserPairs(const board::LevelData& level, Findings& f) {
    using namespace board;
    std::vector<LaserPair> pairs;
    const auto& heads = level.laserHeads;
    // Gives -1 when no record stands on the cell, which can happen because the beam is walked on
    // the grid, not on the records.
    auto headAt = [&](int r, int c) -> long {
        for (std::size_t i = 0; i < heads.size(); ++i)
            if (heads[i].ySpot == r && heads[i].xSpot == c) return static_cast<long>(i);
        return -1;
    };
    for (std::size_t i = 0; i < heads.size(); ++i) {
        const auto& h = heads[i];
        if (h.angle != dirRight && h.angle != dirDown) continue;   // each pair is walked from its down- or right-firing head
        const BeamReach reach = beamReach(level.gameGrid, h.ySpot, h.xSpot, h.angle);
        const std::string what = "laser head " + std::to_string(h.id) + " at " + cellText(h.ySpot, h.xSpot);
        if (!reach.metHead) {
            f.add(what + " firing " + directionName(h.angle), "a head that fires back", "none before the edge");
            continue;
        }
        const long other = headAt(reach.endRow, reach.endColumn);
        const int back = reverseOf(h.angle);
        // The test for a negative index must come first, as it keeps -1 from being used to index
        // the heads.
        if (other < 0 || heads[static_cast<std::size_t>(other)].angle != back) {
            f.add(what + " faces the head at " + cellText(reach.endRow, reach.endColumn),
                  std::string("a head firing ") + directionName(back),
                  other < 0 ? "a head cell without a record" : "angle " + std::to_string(heads[static_cast<std::size_t>(other)].angle));
            continue;
        }
        pairs.push_back({i, static_cast<std::size_t>(other), h.angle == dirDown, reach.cells});
    }
    // Up- and left-firing heads must each be the far end of a pair found above.
    for (std::size_t i = 0; i < heads.size(); ++i) {
        const auto& h = heads[i];
        if (h.angle != dirUp && h.angle != dirLeft) continue;
        bool paired = false;
        for (const auto& p : pairs) paired = paired || p.second == i;
        if (!paired)
            f.add("laser head " + std::to_string(h.id) + " at " + cellText(h.ySpot, h.xSpot), "a facing head firing back", "none");
    }
    return pairs;
}

}  // namespace levelcheck
