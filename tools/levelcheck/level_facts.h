#pragma once
#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "finding.h"

namespace levelcheck {

// The counts that a definition's count phases return, in walk order.
struct PhaseCounts {
    long long switches = 0, exits = 0, regularDoors = 0, laserHeads = 0, movingDoors = 0, oneWays = 0;
    std::optional<long long> holes;   // empty: the hole-count phase is not answered
};

// What the episode tables say of one level (tools/leveldata/*.json).
struct LaserPairFact {
    bool vertical = true;
    std::optional<int> listedHeadAngle;   // the head that the switch lists, when the table names it
    std::optional<int> beamCells;
    bool paired = true;                   // one head's partner field names the other
};

struct SwitchFact {
    int type = 0;                         // 0 one-shot, 1 held
    std::optional<int> slot;              // empty where the tables leave it open
    int doors = 0;
    std::vector<LaserPairFact> laserPairs;
};

struct AlwaysOnPairFact {
    bool vertical = true;
    std::optional<int> beamCells;
};

struct ElementFacts {
    int food = 0, bigFood = 0, blocks = 0, reversers = 0, blades = 0;
    std::array<int, 3> breakBlocks{};     // by hits left 1, 2, 3
};

// Corner decorations of a level or a set of levels, where the tables count them.
struct DecorationFacts {
    std::optional<int> total;             // decorations in bgGrid
    std::optional<int> inWalls;           // under wall cells
    std::optional<int> inTopRingRow;      // under the walls of row 0
    std::optional<int> onItems;           // under eggs, food, holes or the snake
};

// Which of the content rules hold: those of the first five episodes; the looser ones of
// the later episodes, whose tables state their own facts instead; or, for the levels of our
// own design, those of the first five episodes without their header ranges and with the
// wall pieces and corner decorations exactly as the walls give them.
enum class RuleSet { early, later, own };

struct LevelFacts {
    int group = 0, level = 0;
    RuleSet rules = RuleSet::early;
    int columns = 0, rows = 0, movesGoal = 0, eggs = 0;
    int snakeLength = 0, heading = 0;
    bool bent = false;
    bool exitInside = false;
    std::optional<int> exitSide;          // the ring side as a direction (up: the top row), where given
    ElementFacts elements;
    std::vector<SwitchFact> switches;     // the driving switches
    std::vector<AlwaysOnPairFact> alwaysOnPairs;
    std::optional<int> alwaysOnSwitchField;   // info2 of the always-on heads, where fixed
    bool staleLaserFields = false;        // the unused laser fields hold numbers that are no id
    std::vector<int> movingDoorStates;    // 0 open, 1 closed
    std::optional<std::vector<int>> oneWays;   // directions; empty where only their number is given
    int holePairs = 0;
    PhaseCounts counts;
    int lastPhase = 0;
    std::optional<int> exitSwitchIndex;   // position of the exit switch among the switch records
    int ringLaserHeads = 0;
    bool ringWallsBesideLaserRounded = false;
    std::optional<std::array<int, 2>> placement;   // widthPlus and heightPlus without the margins
    std::optional<int> innerWalls;
    std::optional<int> exitId, exitSwitchId;   // where the tables give the record ids
    DecorationFacts decorations;
    std::vector<std::string> newKinds;
    std::optional<int> fewestMoves;          // the solver's, recorded for our own levels
    std::optional<int> reachablePositions;   // standing positions reachable from the start
};

// A run of levels of one episode (the whole episode or a half) with the totals and
// ranges that its tables give.
struct LevelSetFacts {
    int episode = 0;
    int firstLevel = 0, lastLevel = 14;
    RuleSet rules = RuleSet::early;
    std::optional<std::array<int, 2>> columns, rows, movesGoal, snakeLength;
    std::map<std::string, int> totals;    // by the names of levelTotals()
    std::optional<std::set<int>> gameCodes, bgCodes;   // the codes the levels may hold
    bool everyCodeUsed = false;           // and every one of them is used
    DecorationFacts decorations;
    std::optional<std::set<int>> wallDecorationLevels;   // exactly the levels with decorations under walls
    std::optional<std::array<int, 2>> idRange;          // every record id lies in it
    // Bars of our own sets, once complete: each kind in two levels at least, so many
    // boards of the largest size, a median of the fewest moves at least so high.
    bool everyKindTwice = false;
    int largestBoards = 0;
    std::optional<int> medianAtLeast;

    bool covers(int group, int level) const { return group == episode && level >= firstLevel && level <= lastLevel; }
    int levelCount() const { return lastLevel - firstLevel + 1; }
};

// The kinds of board element and device a level holds, by the names of the column New
// ("small food", "held switch", "laser pair always on", ...), and all those names.
std::set<std::string> kindsOf(const LevelFacts& level);
const std::vector<std::string>& kindNames();

// The totals a level row adds to its sets, by name ("eggs", "oneShotSwitches", ...); a
// total that the row leaves open (arrow directions not given) is missing.
std::map<std::string, int> levelTotals(const LevelFacts& level);

struct LevelFactsFile {
    std::vector<LevelSetFacts> sets;
    std::vector<LevelFacts> levels;   // by group and level

    const LevelFacts* find(int group, int level) const;
    // Another file's rows and sets; a level given twice is a problem.
    void add(LevelFactsFile other, std::vector<Finding>& problems);
};

// Reads a data file. Faults of form go to `problems` (place "data file").
LevelFactsFile parseLevelFacts(const std::string& jsonText, std::vector<Finding>& problems);
// Reads and joins the data files, and checks them against themselves (checkLevelFacts).
LevelFactsFile readLevelFacts(const std::vector<std::filesystem::path>& files, std::vector<Finding>& problems);

// The checks of the rows against themselves, against the totals and ranges of their sets
// and against the first appearances of kinds.
void checkLevelFacts(const LevelFactsFile& facts, std::vector<Finding>& problems);

}  // namespace levelcheck
