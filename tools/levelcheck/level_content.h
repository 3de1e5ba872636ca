#pragma once
#include <optional>
#include <string>
#include <vector>

namespace levelcheck {

// A board grid indexed [row, column]; reads off the board give `offBoard`.
class Grid {
public:
    Grid() = default;
    Grid(int rows, int columns) : rows_(rows), columns_(columns), cells_(static_cast<std::size_t>(rows * columns), 0) {}
    int rows() const { return rows_; }
    int columns() const { return columns_; }
    bool onBoard(int row, int column) const { return row >= 0 && column >= 0 && row < rows_ && column < columns_; }
    int at(int row, int column, int offBoard = 0) const {
        return onBoard(row, column) ? cells_[static_cast<std::size_t>(row * columns_ + column)] : offBoard;
    }
    void set(int row, int column, int code) { cells_[static_cast<std::size_t>(row * columns_ + column)] = code; }
    bool inRing(int row, int column) const {
        return row == 0 || column == 0 || row == rows_ - 1 || column == columns_ - 1;
    }

private:
    int rows_ = 0;
    int columns_ = 0;
    std::vector<int> cells_;
};

struct Cell {
    int column = 0;
    int row = 0;
    bool operator==(const Cell&) const = default;
};

struct SwitchRecord { int phase; Cell cell; long long id, type, links, slot; std::vector<long long> driven; };
struct ExitRecord { int phase; Cell cell; long long id, switchId; };
struct DoorRecord { int phase; Cell cell; long long id, switchId, state; };
struct LaserRecord { int phase; Cell cell; long long id, switchId, partner, state, angle; };
struct MovingDoorRecord { int phase; Cell cell; long long state; };
struct OneWayRecord { int phase; Cell cell; long long dir; };
struct HoleRecord { int phase; Cell cell; long long id, partner; };

// The counts that a definition's count phases return, in walk order.
struct PhaseCounts {
    long long switches = 0, exits = 0, regularDoors = 0, laserHeads = 0, movingDoors = 0, oneWays = 0;
    std::optional<long long> holes;   // empty: the hole-count phase is not answered
};

// A level definition as the loader would read it: header, snake, both grids and the
// records, decoded from the definition's phases.
struct LevelContent {
    int group = 0;
    int level = 0;
    long long growMode = 0, sizeY = 0, sizeX = 0, collectibles = 0, movesGoal = 0;
    long long length = 0, direction = 0;
    std::vector<Cell> snake;          // head first
    Grid game, bg;
    std::vector<SwitchRecord> switches;
    std::vector<ExitRecord> exits;
    std::vector<DoorRecord> doors;
    std::vector<LaserRecord> lasers;
    std::vector<MovingDoorRecord> movingDoors;
    std::vector<OneWayRecord> oneWays;
    std::vector<HoleRecord> holes;
    PhaseCounts counts;
    int lastPhase = -1;
};

}  // namespace levelcheck
