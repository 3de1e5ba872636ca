#pragma once
#include <optional>
#include <string>
#include <vector>

#include "board/definition_error.h"
#include "board/grid.h"
#include "board/level_definition.h"

// A level definition read out phase by phase, as the loader reads it: the header, the
// snake, both grids and the device records with the ids they carry. The same data is what
// the export writes back as a definition.

namespace board {

inline constexpr int largestBoardColumns = 34;
inline constexpr int largestBoardRows = 18;
inline constexpr int noId = -4;

struct SwitchRecord {
    int xSpot = 0, ySpot = 0;
    int id = 0;
    int switchType = 0;
    int links = 0;
    int linkNumber = -1;
    std::vector<int> linkInfo;   // the driven devices' ids (types 0 and 1)
    int phase = 0;               // the record's phase and the line where it starts, for messages
    int line = 0;
};

struct ExitRecord {
    int xSpot = 0, ySpot = 0;
    int id = 0;
    int switchId = noId;
    int phase = 0;
    int line = 0;
};

struct RegularDoorRecord {
    int xSpot = 0, ySpot = 0;
    int id = 0;
    int switchId = noId;
    int state = 1;
    int phase = 0;
    int line = 0;
};

struct LaserHeadRecord {
    int xSpot = 0, ySpot = 0;
    int id = 0;
    int switchId = noId;
    int partnerId = noId;
    int state = 1;
    int angle = 0;
    int phase = 0;
    int line = 0;
};

struct DoorMoveRecord {
    int xSpot = 0, ySpot = 0;
    int state = 0;
    int phase = 0;
    int line = 0;
};

struct OneWayRecord {
    int xSpot = 0, ySpot = 0;
    int dir = 0;
    int phase = 0;
    int line = 0;
};

struct HoleRecord {
    int xSpot = 0, ySpot = 0;
    int id = 0;
    int partnerId = noId;
    int phase = 0;
    int line = 0;
};

struct LevelData {
    int growMode = 0;
    int gameSizeY = 0;
    int gameSizeX = 0;
    int collectibles = 0;
    int movesGoal = 0;

    int length = 0;
    int myDirection = 0;
    std::vector<int> myX, myY;
    Grid gameGrid, bgGrid;   // gameSizeY x gameSizeX; reads off the board give 0

    std::vector<SwitchRecord> switches;
    std::vector<ExitRecord> exits;
    std::vector<RegularDoorRecord> regularDoors;
    std::vector<LaserHeadRecord> laserHeads;
    std::vector<DoorMoveRecord> doorMoves;
    std::vector<OneWayRecord> oneWays;
    std::vector<HoleRecord> holes;
    // A definition may end after the one-way records; the hole count then reads 0.
    bool holeCountAnswered = true;

    int cell(int r, int c) const { return gameGrid.at(r, c); }
    int background(int r, int c) const { return bgGrid.at(r, c); }
    bool onBoard(int r, int c) const { return gameGrid.inside(r, c); }
    bool inRing(int r, int c) const { return r == 0 || c == 0 || r == gameSizeY - 1 || c == gameSizeX - 1; }
    // The side of the ring a cell stands in (dirUp, dirRight, dirDown, dirLeft), -1 inside.
    int ringSide(int r, int c) const;
    // Both grids sized by the header and empty.
    void makeGrids();
    // The last phase the definition answers: the end of the loader's walk.
    int lastPhase() const;
};

// The header alone (phase 0), run into any entity.
struct LevelHeader : PhaseFields {
    int growMode = 0, gameSizeY = 0, gameSizeX = 0, collectibles = 0, movesGoal = 0;
    void assign(const Assignment& a) override;
};

// Reads every phase in the loader's order. Nothing, and the reason in *error, when the
// definition cannot build a sound board: a size or code out of range, a cell or device
// off the board, a missing record, a phase never reached.
std::optional<LevelData> readLevelData(const LevelDefinition& def, DefinitionError* error);

// The definition text, in the export's exact lines; reading it back gives the same data.
std::string writeLevelDefinition(const LevelData& data);

}  // namespace board
