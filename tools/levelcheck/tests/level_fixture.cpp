/*
 * Builds the level data that the tests start from. Fixture::data turns the character map into a
 * game grid in steps, lays the snake and the overrides over it, derives the background from the
 * result and copies the records across. Fixture::source writes that data as definition text under
 * the routine's name. validFixture and validFacts describe the same level from two sides, so a
 * change to one usually needs a change to the other.
 */
#include "level_fixture.h"

#include "board/cell_codes.h"
#include "board/level_name.h"
#include "board/snake_pieces.h"
#include "board/wall_pieces.h"

namespace levelcheck::test {
namespace {

using namespace board;

// Beam characters fall to the default and count as empty here, because their codes depend on the
// neighbouring cells and are set later in data().
int plainCode(char ch) {
    switch (ch) {
        case '#': return cellWall;
        case 'e': return cellEgg;
        case 'E': return cellExitClosed;
        case 'b': return cellBlock;
        case 'f': return cellFood;
        case 'F': return cellFoodBig;
        case 'r': return cellReverser;
        case 'x': return cellBlade;
        case '^': return cellLaserHeadUp;
        case '>': return cellLaserHeadRight;
        case 'v': return cellLaserHeadDown;
        case '<': return cellLaserHeadLeft;
        case 'O': return cellHole;
        case 'D': return cellRegularDoorClosed;
        case 'M': return cellDoorMoveClosed;
        case 'm': return cellDoorMoveOpen;
        case '1': case '2': case '3': return cellBreakBlock + (ch - '1');
        case '(': return cellOneWayLeft;
        case ')': return cellOneWayRight;
        default: return cellEmpty;
    }
}

}  // namespace

board::LevelData Fixture::data() const {
    LevelData d;
    d.growMode = growMode;
    d.gameSizeY = static_cast<int>(map.size());
    // The width comes from the first row, so the map needs at least one row and all its rows the
    // same length.
    d.gameSizeX = static_cast<int>(map[0].size());
    d.collectibles = collectibles;
    d.movesGoal = movesGoal;
    d.makeGrids();
    // Neighbours are looked up in this untouched copy, so that a wall piece or beam already
    // written into the game grid cannot affect the next one.
    Grid plain = d.gameGrid;
    for (int r = 0; r < d.gameSizeY; ++r)
        for (int c = 0; c < d.gameSizeX; ++c) plain.set(r, c, plainCode(map[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]));
    Grid& g = d.gameGrid;
    g = plain;
    for (int r = 0; r < d.gameSizeY; ++r)
        for (int c = 0; c < d.gameSizeX; ++c) {
            const char ch = map[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            if (ch == '#' && !d.inRing(r, c)) g.set(r, c, wallPieceByNeighbours(plain, r, c));
            if (ch == '|') {
                // A beam cell next to a head gets an end piece, the others the plain one. In
                // validFixture the heads are at rows 1 and 5 of column 5, so row 2 becomes the top
                // piece, row 3 the middle and row 4 the bottom. A single cell between two heads
                // counts as top.
                const bool top = isLaserHead(plain.at(r - 1, c)), bottom = isLaserHead(plain.at(r + 1, c));
                g.set(r, c, top ? cellBeamTop : bottom ? cellBeamBottom : cellBeamVertical);
            }
            if (ch == '-') {
                const bool left = isLaserHead(plain.at(r, c - 1)), right = isLaserHead(plain.at(r, c + 1));
                g.set(r, c, left ? cellBeamLeft : right ? cellBeamRight : cellBeamHorizontal);
            }
        }
    d.length = static_cast<int>(snake.size());
    d.myDirection = direction;
    for (const auto& [c, r] : snake) {
        d.myX.push_back(c);
        d.myY.push_back(r);
    }
    // Needs a loop of its own: the piece is chosen from the complete coordinate lists, which the
    // loop above has just filled.
    for (std::size_t k = 0; k < snake.size(); ++k) g.set(d.myY[k], d.myX[k], laidPieceCode(d.myX, d.myY, k));
    // Applied after map and snake so that they win over both, and before the background so that
    // decorations and beam memories follow the changed cells.
    for (const auto& [rc, v] : gameOverride) g.set(rc.first, rc.second, v);
    for (int r = 0; r < d.gameSizeY; ++r)
        for (int c = 0; c < d.gameSizeX; ++c) {
            const int v = g.at(r, c);
            if (isBeam(v)) d.bgGrid.set(r, c, v + beamMemoryOffset);
            else if (!isWall(v)) d.bgGrid.set(r, c, decorationFor(closedCorners(g, r, c)));
        }
    // Last, so that a test can put a wrong background code in place of the derived one.
    for (const auto& [rc, v] : bgOverride) d.bgGrid.set(rc.first, rc.second, v);
    // The records are copied as given and not compared with the map, so whoever moves a device
    // must change both.
    d.switches = switches;
    d.exits = exits;
    d.regularDoors = doors;
    d.laserHeads = lasers;
    d.doorMoves = movingDoors;
    d.oneWays = oneWays;
    d.holes = holes;
    d.holeCountAnswered = answerHoleCount;
    return d;
}

std::string allText(const std::vector<Finding>& findings) {
    std::string s;
    for (const auto& f : findings) s += f.text() + "\n";
    return s;
}

DefinitionSource Fixture::source() const {
    const std::string name = routineName(group, level);
    return {name, name + ".txt", writeLevelDefinition(data())};
}

Fixture validFixture() {
    Fixture f;
    f.map = {
        "############",  // 0
        "#....v.....#",  // 1
        "#....|..e..#",  // 2
        "#....|.O...#",  // 3
        "#....|..#..#",  // 4
        "#....^.O.D.#",  // 5
        "#...)....M.E",  // 6
        "############",  // 7
    };
    f.snake = {{2, 2}, {3, 2}, {4, 2}};
    f.direction = 3;
    // The 10 in the second switch's list is the third value of the first laser head, and the 20 in
    // the last one's is that of the regular door. Records give column before row, the reverse of
    // the override keys.
    f.switches = {
        {1, 1, 1, 2, 0, -1, {}},
        {1, 5, 2, 1, 1, 0, {10}},
        {10, 1, 3, 0, 1, 1, {20}},
    };
    f.exits = {{11, 6, 4, -4}};
    f.doors = {{9, 5, 20, 3, 1}};
    f.lasers = {{5, 1, 10, 2, -4, 1, 2}, {5, 5, 11, -4, 10, 1, 0}};
    f.movingDoors = {{9, 6, 1}};
    f.oneWays = {{4, 6, 1}};
    f.holes = {{7, 3, 30, 31}, {7, 5, 31, 30}};
    return f;
}

LevelFacts validFacts() {
    LevelFacts t;
    t.columns = 12;
    t.rows = 8;
    t.movesGoal = 10;
    t.eggs = 1;
    t.snakeLength = 3;
    t.heading = 3;
    SwitchFact held;
    held.type = 1;
    held.slot = 0;
    held.laserPairs = {LaserPairFact{true, 2, 3}};
    SwitchFact oneShot;
    oneShot.type = 0;
    oneShot.slot = 1;
    oneShot.doors = 1;
    // Only two of the three switches are listed; the exit switch is left out but still counted in
    // counts.
    t.switches = {held, oneShot};
    t.movingDoorStates = {1};
    t.oneWays = std::vector<int>{1};
    t.holePairs = 1;
    t.counts = {3, 1, 1, 2, 1, 1, 2};
    // Two opening phases and seven counts take phases 0 to 8. The 11 records add one each, so the
    // last phase is 19.
    t.lastPhase = 8 + 3 + 1 + 2 + 1 + 1 + 1 + 2;
    t.exitSwitchIndex = 0;
    t.alwaysOnSwitchField = board::noId;
    return t;
}

}  // namespace levelcheck::test
