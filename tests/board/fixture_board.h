/*
 * Lets a test set up a level in a few calls, play it and read the outcome. Doors, arrows, holes
 * and laser heads go down twice, as a record in LevelData and as a code in the grid, while a
 * switch is a record only; later calls overwrite earlier codes, so their order matters. load()
 * turns the data into a Board, swipe() runs its frames, and the counting helpers scan b.events,
 * which keeps adding up from frame to frame.
 */
#pragma once
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "board/board.h"
#include "board/board_frame.h"
#include "board/level_data.h"
#include "board/level_definition.h"
#include "board/level_loader.h"
#include "board/snake_body.h"
#include "board/snake_pieces.h"

// Small boards for the rule tests, built as data and loaded through the definition text,
// so every fixture also passes the writer, the parser and the loader.

namespace board::test {

// One snake segment with its grid code, row before column; the level records below take the column
// first.
struct Seg {
    int r, c, code;
};

// The piece that arrives moving `in` and leaves moving `out`.
inline int pieceFor(int in, int out) {
    if (in == out) return straightPiece(in);
    if (in == dirDown && out == dirRight) return cellBendDownRight;
    if (in == dirLeft && out == dirDown) return cellBendLeftDown;
    if (in == dirUp && out == dirLeft) return cellBendUpLeft;
    if (in == dirRight && out == dirUp) return cellBendRightUp;
    if (in == dirLeft && out == dirUp) return cellBendLeftUp;
    if (in == dirUp && out == dirRight) return cellBendUpRight;
    if (in == dirRight && out == dirDown) return cellBendRightDown;
    // Of the turns only down then left remains. An opposite pair such as up then down would also
    // end here, so a path must not double back on itself.
    return cellBendDownLeft;
}

// A snake lying on these (row, column) cells, head first, with its pieces and stripes.
inline std::vector<Seg> snakeAlong(const std::vector<std::pair<int, int>>& cells) {
    std::vector<Seg> segs;
    const int L = static_cast<int>(cells.size());
    for (int k = 0; k < L; ++k) {
        const auto [r, c] = cells[static_cast<std::size_t>(k)];
        int code = cellHead;
        if (k > 0) {
            const auto [ar, ac] = cells[static_cast<std::size_t>(k - 1)];
            // Directions follow the snake's travel, from tail to head: `out` points to the segment
            // ahead, and the way in is taken from the segment behind. The tail has none behind it,
            // so it uses `out` alone.
            const int out = neighbourDirection(r, c, ar, ac);
            if (k == L - 1) {
                code = tailPiece(out);
            } else {
                const auto [br, bc] = cells[static_cast<std::size_t>(k + 1)];
                code = pieceFor(neighbourDirection(br, bc, r, c), out);
            }
            // Stripes alternate from the head, even k striped. The snakes written by hand below
            // keep the same rhythm: 74, 75, 74 and tail 97 at k = 4, but tail 96 at k = 1.
            code = withStripe(code, k % 2 == 0);
        }
        segs.push_back({r, c, code});
    }
    return segs;
}

class Fixture {
public:
    // A rows x cols board with a ring of walls, one closed exit at `exitCell` and its exit
    // switch at `exitSwitch`.
    Fixture(int rows, int cols, std::pair<int, int> exitCell = {-1, -1}, std::pair<int, int> exitSwitch = {-1, -1}) {
        d.gameSizeY = rows;
        d.gameSizeX = cols;
        d.movesGoal = 5;
        // The grids take their size from the two fields above and must exist before the first
        // cell() call.
        d.makeGrids();
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                if (r == 0 || c == 0 || r == rows - 1 || c == cols - 1) cell(r, c, cellWall);
        // A negative row asks for the default place: on a 7 x 10 board the exit goes to (6,1) in
        // the bottom wall and its switch to (5,1) just above. The exit's code replaces a wall, so
        // the ring is drawn first.
        if (exitCell.first < 0) exitCell = {rows - 1, 1};
        if (exitSwitch.first < 0) exitSwitch = {rows - 2, 1};
        cell(exitCell.first, exitCell.second, cellExitClosed);
        d.exits.push_back({exitCell.second, exitCell.first, nextId_++, noId, 0});
        addSwitch(exitSwitch.first, exitSwitch.second, switchExit, {}, -1);
    }

    Fixture& snake(std::vector<Seg> segs, int heading) {
        // Removes the previous snake while its length and coordinates are still there. Its cells
        // become 0, even where a device was covered, but the device's record stays.
        for (int i = 0; i < d.length; ++i) cell(d.myY[static_cast<std::size_t>(i)], d.myX[static_cast<std::size_t>(i)], 0);
        d.length = static_cast<int>(segs.size());
        d.myDirection = heading;
        d.myX.clear();
        d.myY.clear();
        for (const Seg& s : segs) {
            d.myX.push_back(s.c);
            d.myY.push_back(s.r);
            cell(s.r, s.c, s.code);
        }
        return *this;
    }

    // Changes the grid only, never a record, so a block can be laid over a door by calling this
    // after the door is placed.
    Fixture& cell(int r, int c, int code) {
        d.gameGrid.set(r, c, code);
        return *this;
    }
    Fixture& bg(int r, int c, int code) {
        d.bgGrid.set(r, c, code);
        return *this;
    }
    Fixture& goal(int moves) {
        d.movesGoal = moves;
        return *this;
    }
    Fixture& growMode(int g) {
        d.growMode = g;
        return *this;
    }
    // Also raises the level's egg count, which a bare cell() call would leave behind.
    Fixture& egg(int r, int c) {
        ++d.collectibles;
        return cell(r, c, cellEgg);
    }

    // Returns the switch's id.
    int addSwitch(int r, int c, int type, std::vector<int> targets, int linkNumber) {
        // Targets are ids, so the devices must be placed, or their ids reserved, beforehand. The
        // switch's cell keeps its code.
        SwitchRecord s;
        s.xSpot = c;
        s.ySpot = r;
        s.id = nextId_++;
        s.switchType = type;
        s.links = static_cast<int>(targets.size());
        s.linkNumber = linkNumber;
        s.linkInfo = targets;
        d.switches.push_back(s);
        return s.id;
    }
    int regularDoor(int r, int c, int state = 1) {
        const int id = nextId_++;
        d.regularDoors.push_back({c, r, id, noId, state, 0});
        cell(r, c, state == 0 ? cellRegularDoorOpen : cellRegularDoorClosed);
        return id;
    }
    int laserHead(int r, int c, int angle, int partnerId = noId, int state = 1, int id = 0) {
        // An id of 0 takes a fresh one. Two heads that name each other need ids from reserveId()
        // first, since the first head is placed before the second exists.
        if (id == 0) id = nextId_++;
        d.laserHeads.push_back({c, r, id, noId, partnerId, state, angle, 0});
        // Relies on the four head codes lying in the order of the directions: up gives 240, right
        // 241, down 242.
        cell(r, c, cellLaserHeadUp + angle);
        return id;
    }
    // Beam cells (and their memory) between two facing heads.
    Fixture& beamRow(int r, int c0, int c1, bool lit = true) {
        for (int c = c0; c <= c1; ++c) {
            // The first cell gets the left end, also when c0 equals c1. With `lit` false only the
            // background memory is written, which makes a dark line.
            const int code = c == c0 ? cellBeamLeft : c == c1 ? cellBeamRight : cellBeamHorizontal;
            if (lit) cell(r, c, code);
            bg(r, c, code + beamMemoryOffset);
        }
        return *this;
    }
    Fixture& beamColumn(int c, int r0, int r1, bool lit = true) {
        for (int r = r0; r <= r1; ++r) {
            const int code = r == r0 ? cellBeamTop : r == r1 ? cellBeamBottom : cellBeamVertical;
            if (lit) cell(r, c, code);
            bg(r, c, code + beamMemoryOffset);
        }
        return *this;
    }
    Fixture& doorMove(int r, int c, int state) {
        d.doorMoves.push_back({c, r, state, 0});
        return cell(r, c, state == 0 ? cellDoorMoveOpen : cellDoorMoveClosed);
    }
    Fixture& oneWay(int r, int c, int dir) {
        d.oneWays.push_back({c, r, dir, 0});
        return cell(r, c, cellOneWayUp + dir);
    }
    int hole(int r, int c, int partnerId, int id = 0) {
        if (id == 0) id = nextId_++;
        d.holes.push_back({c, r, id, partnerId, 0});
        cell(r, c, cellHole);
        return id;
    }
    // Two holes naming each other.
    Fixture& holePair(int r1, int c1, int r2, int c2) {
        // Both ids are drawn before either hole is placed, because each record names the other.
        const int a = nextId_++, b = nextId_++;
        hole(r1, c1, b, a);
        hole(r2, c2, a, b);
        return *this;
    }
    int reserveId() { return nextId_++; }

    std::string text() const { return writeLevelDefinition(d); }

    Board load(const LoadContext& ctx = {}) const {
        // Each call builds a new Board. A failure is reported with the whole definition text but
        // does not stop the test, because ASSERT macros need a function that returns void.
        DefinitionError error;
        const std::string t = text();
        auto def = LevelDefinition::parse(t, "fixture", &error);
        EXPECT_TRUE(def) << error.message() << "\n" << t;
        Board b;
        if (def) {
            EXPECT_TRUE(loadLevel(b, *def, ctx, &error)) << error.message() << "\n" << t;
        }
        return b;
    }

    LevelData d;

private:
    // Starts above 0, which laserHead() and hole() read as a request for a fresh id.
    int nextId_ = 1000;
};

// Fixture A: 7 x 10, snake of 3 heading right with its head at (3,3).
inline Fixture fixtureA() {
    Fixture f(7, 10);
    f.snake({{3, 3, cellHead}, {3, 2, 74}, {3, 1, 97}}, dirRight);
    return f;
}
inline Fixture fixtureA5() {
    Fixture f(7, 10);
    f.snake({{3, 5, cellHead}, {3, 4, 74}, {3, 3, 75}, {3, 2, 74}, {3, 1, 97}}, dirRight);
    return f;
}
inline Fixture fixtureA2() {
    Fixture f(7, 10);
    f.snake({{3, 3, cellHead}, {3, 2, 96}}, dirRight);
    return f;
}

// Frames of one swipe: the swipe frame, then frames until the snake stands, has died or
// has left through the exit, then one idle frame. Answers whether the swipe was taken.
inline bool swipe(Board& b, int d, int maxFrames = 2000) {
    const int before = b.moves;
    stepFrame(b, d);
    // A taken swipe is recognised by the move counter; a refused one has run a single frame.
    if (b.moves == before) return false;
    // The limit ends a slide that would never stop, and the answer is still true.
    for (int i = 0; i < maxFrames && b.mySpeed == 1 && b.length > 0 && !b.finished; ++i) stepFrame(b);
    stepFrame(b);
    return true;
}

// The swipes of "URDL" letters, in turn.
inline void swipes(Board& b, const std::string& letters) {
    for (char ch : letters) {
        // Any letter other than U, R or D counts as left.
        const int d = ch == 'U' ? dirUp : ch == 'R' ? dirRight : ch == 'D' ? dirDown : dirLeft;
        swipe(b, d);
    }
}

inline int countSounds(const Board& b, BoardSound s) {
    int n = 0;
    for (const BoardEvent& e : b.events)
        if (e.kind == BoardEventKind::Sound && e.sound == s) ++n;
    return n;
}

inline double statTotal(const Board& b, const std::string& key) {
    double v = 0;
    for (const BoardEvent& e : b.events)
        if (e.kind == BoardEventKind::StatAdd && e.key == key) v += e.value;
    return v;
}

// Looks at the number alone, so a request that carries a gate counts too.
inline bool achievementAsked(const Board& b, int n) {
    for (const BoardEvent& e : b.events)
        if (e.kind == BoardEventKind::Achievement && e.number == n) return true;
    return false;
}

inline int countEvents(const Board& b, BoardEventKind k) {
    int n = 0;
    for (const BoardEvent& e : b.events)
        if (e.kind == k) ++n;
    return n;
}

// The row as codes, for readable failures.
inline std::vector<int> row(const Board& b, int r) {
    std::vector<int> out;
    for (int c = 0; c < b.gameSizeX; ++c) out.push_back(b.cell(r, c));
    return out;
}
inline std::vector<int> column(const Board& b, int c) {
    std::vector<int> out;
    for (int r = 0; r < b.gameSizeY; ++r) out.push_back(b.cell(r, c));
    return out;
}

struct Cell {
    int r, c, code;
};
// Every listed cell holds its code.
inline void expectCells(const Board& b, std::initializer_list<Cell> cells) {
    for (const Cell& x : cells) EXPECT_EQ(b.cell(x.r, x.c), x.code) << "at (" << x.r << "," << x.c << ")";
}

}  // namespace board::test
