#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "board/level_data.h"
#include "definition_reading.h"
#include "level_facts.h"

namespace levelcheck::test {

// A small level drawn as a character map plus its records, turned into the definition
// its export would write. Map characters:
//   #  wall (ring walls plain, inner walls shaped by their neighbours)
//   .  floor (also under switches)    e  egg       E  closed exit
//   b  block    f  food    F  big food    r  reverser    x  saw blade
//   v ^ > <  laser heads firing down, up, right, left
//   |  vertical beam    -  horizontal beam    O  hole    D  closed regular door
//   M  closed moving door    m  open moving door    1 2 3  break blocks
//   (  one-way arrow left    )  one-way arrow right
// The snake comes from `snake`; corner decorations and beam memories are laid from the map.
struct Fixture {
    int group = 0, level = 0;
    std::vector<std::string> map;
    int growMode = 0, collectibles = 1, movesGoal = 10;
    std::vector<std::pair<int, int>> snake;   // (column, row), head first
    int direction = 0;
    std::vector<board::SwitchRecord> switches;
    std::vector<board::ExitRecord> exits;
    std::vector<board::RegularDoorRecord> doors;
    std::vector<board::LaserHeadRecord> lasers;
    std::vector<board::DoorMoveRecord> movingDoors;
    std::vector<board::OneWayRecord> oneWays;
    std::vector<board::HoleRecord> holes;
    bool answerHoleCount = true;
    std::map<std::pair<int, int>, int> gameOverride;   // (row, column) -> code, after the map
    std::map<std::pair<int, int>, int> bgOverride;

    board::LevelData data() const;
    // The definition in the export form, named by group and level.
    DefinitionSource source() const;
};

// Findings one to a line, for failure messages and for searching them.
std::string allText(const std::vector<Finding>& findings);
inline std::string allText(const Findings& findings) { return allText(findings.list()); }

// A level that obeys every rule: an exit switch, a held switch driving a vertical laser
// pair, a one-shot switch driving a regular door, a hole pair, a one-way arrow, a closed
// moving door, one egg and a snake of three heading left.
Fixture validFixture();
// Its table row.
LevelFacts validFacts();

}  // namespace levelcheck::test
