#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "finding.h"

namespace levelcheck {

// The counts that a definition's count phases return, in walk order.
struct PhaseCounts {
    long long switches = 0, exits = 0, regularDoors = 0, laserHeads = 0, movingDoors = 0, oneWays = 0;
    std::optional<long long> holes;   // empty: the hole-count phase is not answered
};

// What the episode tables say of one level (tools/leveldata/episodes0-3.json).
struct LaserPairFact {
    bool vertical = true;
    std::optional<int> listedHeadAngle;   // the head that the switch lists, when the table names it
    std::optional<int> beamCells;
};

struct SwitchFact {
    int type = 0;                         // 0 one-shot, 1 held
    int slot = 0;
    int doors = 0;
    std::vector<LaserPairFact> laserPairs;
};

struct ElementFacts {
    int food = 0, bigFood = 0, blocks = 0, reversers = 0, blades = 0;
    std::array<int, 3> breakBlocks{};     // by hits left 1, 2, 3
};

struct LevelFacts {
    int group = 0, level = 0;
    int columns = 0, rows = 0, movesGoal = 0, eggs = 0;
    int snakeLength = 0, heading = 0;
    bool bent = false;
    bool exitInside = false;
    ElementFacts elements;
    std::vector<SwitchFact> switches;     // the driving switches
    std::vector<bool> alwaysOnPairs;      // one entry per pair: vertical?
    std::optional<int> movingDoorState;   // 0 open, 1 closed
    std::vector<int> oneWays;             // directions
    int holePairs = 0;
    PhaseCounts counts;
    int lastPhase = 0;
    std::optional<int> exitSwitchIndex;   // position of the exit switch among the switch records
    int ringLaserHeads = 0;
    bool ringWallsBesideLaserRounded = false;
    std::vector<std::string> newKinds;
};

struct EpisodeFacts {
    int episode = 0, eggsTotal = 0;
    std::array<int, 2> columns{}, rows{}, movesGoal{}, snakeLength{};
    int drivingSwitches = 0, regularDoors = 0, laserHeads = 0, movingDoors = 0, oneWays = 0, holes = 0;
    int noHoleCountPhase = 0, exitInside = 0;
    std::optional<int> oneShotSwitches, heldSwitches;
};

struct LevelFactsFile {
    std::vector<EpisodeFacts> episodes;
    std::vector<LevelFacts> levels;

    const LevelFacts* find(int group, int level) const;
    const EpisodeFacts* episode(int group) const;
};

// Reads the data file. Faults of form, and level rows that disagree with the episode
// totals or with each other, go to `problems` (place "data file").
LevelFactsFile parseLevelFacts(const std::string& jsonText, std::vector<Finding>& problems);

// The checks of the rows against the episode totals and the first appearances of kinds.
void checkLevelFacts(const LevelFactsFile& facts, std::vector<Finding>& problems);

}  // namespace levelcheck
