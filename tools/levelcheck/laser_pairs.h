#pragma once
#include <utility>
#include <vector>

#include "board/level_data.h"
#include "finding.h"

namespace levelcheck {

// Two laser heads that face each other with the beam cells between them.
struct LaserPair {
    std::size_t first = 0;    // index in LevelData::laserHeads of the down- or right-firing head
    std::size_t second = 0;   // the up- or left-firing head
    bool vertical = true;
    std::vector<std::pair<int, int>> beam;   // (row, column), from the first head toward the second
};

// Pairs every head with the first head met in its firing direction. Heads that meet no
// head firing back, and heads whose records stand on no head cell, are reported.
std::vector<LaserPair> findLaserPairs(const board::LevelData& level, Findings& findings);

}  // namespace levelcheck
