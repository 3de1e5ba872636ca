#pragma once
#include <vector>

#include "finding.h"
#include "level_content.h"

namespace levelcheck {

// Two laser heads that face each other with the beam cells between them.
struct LaserPair {
    std::size_t first = 0;    // index in LevelContent::lasers of the down- or right-firing head
    std::size_t second = 0;   // the up- or left-firing head
    bool vertical = true;
    std::vector<Cell> beam;   // from the first head toward the second
};

// Pairs every head with the first head met in its firing direction. Heads that meet no
// head firing back, and heads whose records stand on no head cell, are reported.
std::vector<LaserPair> findLaserPairs(const LevelContent& level, Findings& findings);

}  // namespace levelcheck
