#pragma once
#include <vector>

#include "board/board_events.h"
#include "board/cell_codes.h"
#include "board/devices.h"
#include "board/grid.h"
#include "save/save_keys.h"

namespace board {

inline constexpr int cellSize = 36;

// The board owner's state (`Main` in play, `Creator` in the editor): the level header, both
// grids, the snake, the attempt's fields, the board globals that the rules read and write,
// and every device's rule state. Plain data: copying a Board copies the whole position.
struct Board {
    // level header
    int growMode = 0;
    int gameSizeY = 0;
    int gameSizeX = 0;
    int collectibles = 0;
    int movesGoal = 0;

    Grid gameGrid{0, 0, cellWall};
    Grid bgGrid{0, 0, decoNone};

    // the snake: segment 0 is the head
    int length = 0;
    std::vector<int> myX, myY;
    int myDirection = 0;
    int oldDirection = -1;
    int lengthChange = 0;
    int tailFix = 0;
    int tailX = 0, tailY = 0;

    // the attempt
    int Exit = 0;
    int dead = 0;
    int deadCount = 0;
    int collectiblesGot = 0;
    int cutLoc = 0, cutSize = 0;
    int shake = 0;
    int biggestSize = 0;

    // board globals
    int mySpeed = 0;
    int moves = 0;
    int gameOver = 0;
    int finished = 0;
    bool creator = false;   // the editor owns the board
    bool bonus = false;     // the bonus level is played

    // swipe tracking; the reverser ends a gesture
    int touch = 0;
    double mousex = 0, mousey = 0;

    // pixel centre of the cell at column 0, row 0
    double widthPlus = 0, heightPlus = 0;

    // eggs of the definition (row-major) and the numbers of those taken in this attempt
    std::vector<int> eggsX, eggsY, eggsTotal;

    // devices, each kind in its creation order
    std::vector<Switch> switches;
    std::vector<ExitDoor> exitDoors;
    std::vector<RegularDoor> regularDoors;
    std::vector<LaserHead> laserHeads;
    std::vector<DoorMove> doorMoves;
    std::vector<OneWay> oneWays;
    std::vector<Hole> holes;
    std::vector<DeviceRef> creationOrder;   // across kinds
    int nextIdentity = 100000;

    // side effects for the game; off for the solver
    BoardEvents events;
    bool keepEvents = true;

    int cell(int r, int c) const { return gameGrid.at(r, c); }
    void setCell(int r, int c, int code) { gameGrid.set(r, c, code); }
    int headRow() const { return myY[0]; }
    int headCol() const { return myX[0]; }
    double cellCentreX(int c) const { return c * cellSize + widthPlus; }
    double cellCentreY(int r) const { return r * cellSize + heightPlus; }
};

// --- side effects, appended to board.events (keys: save/save_keys.h)
void playSound(Board& b, BoardSound s);
void statAdd(Board& b, const char* key, double delta = 1);
void statSet(Board& b, const char* key, double value);
void grantAchievement(Board& b, int number);
void grantAchievementAt(Board& b, int number, const char* gateKey, double gateMin);
void bloodBurst(Board& b, double x, double y, int minCount, int maxCount);
void brickBreak(Board& b, double x, double y);
// The screen shake starts: the view jolts every running frame until the owner's timer
// (board::entities::BoardTimer::ShakeEnd).
void startShake(Board& b);
void armRestart(Board& b, int frames);

// --- devices by cell (the first in creation order), or nullptr
const Hole* holeAt(const Board& b, int r, int c);
const Hole* partnerOf(const Board& b, const Hole& h);
const LaserHead* laserHeadAt(const Board& b, int r, int c);

// A new device's identity, unique on this board.
int newIdentity(Board& b);

// Takes every device off the board: each kind's list and the creation order empty.
void clearDevices(Board& b);

}  // namespace board
