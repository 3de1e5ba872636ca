#pragma once
#include <vector>

#include "board/level_data.h"

namespace levelcheck {

// A laser pair as the tables describe it.
struct PairSeen {
    bool vertical = true;
    int listedAngle = -1;   // the head its switch lists; -1 when none does
    int beamCells = 0;
    bool paired = true;     // one head's partner field names the other
    bool matched = false;   // taken by a row's pair while checking
};

// A driving switch with what it drives.
struct SwitchSeen {
    const board::SwitchRecord* record = nullptr;
    int doors = 0;
    std::vector<PairSeen> pairs;
    bool matched = false;
};

// What the switches of a level drive, and the laser pairs that no switch drives. Faults of
// the pairing itself are the content rules' to report.
struct Wiring {
    std::vector<SwitchSeen> switches;   // record order, exit switch left out
    std::vector<PairSeen> alwaysOn;
};

Wiring wiringOf(const board::LevelData& level);

}  // namespace levelcheck
