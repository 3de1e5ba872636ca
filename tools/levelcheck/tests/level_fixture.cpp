#include "level_fixture.h"

#include "content_codes.h"
#include "snake_pieces.h"
#include "wall_pieces.h"

namespace levelcheck::test {
namespace {

int plainCode(char ch) {
    switch (ch) {
        case '#': return code::kWall;
        case 'e': return code::kEgg;
        case 'E': return code::kExitClosed;
        case 'b': return code::kBlock;
        case 'f': return code::kFood;
        case 'F': return code::kFoodBig;
        case 'r': return code::kReverser;
        case 'x': return code::kBlade;
        case '^': return code::kLaserHeadUp;
        case '>': return code::kLaserHeadUp + 1;
        case 'v': return code::kLaserHeadUp + 2;
        case '<': return code::kLaserHeadUp + 3;
        case 'O': return code::kHole;
        case 'D': return code::kRegularDoorClosed;
        case 'M': return code::kDoorMoveClosed;
        case 'm': return code::kDoorMoveOpen;
        case '1': case '2': case '3': return code::kBreakBlock + (ch - '1');
        case '(': return code::kOneWayUp + 3;
        case ')': return code::kOneWayUp + 1;
        default: return 0;
    }
}

Assignment plain(const char* f, long long v) { return {f, {}, v}; }

}  // namespace

Grid Fixture::gameGrid() const {
    const int rows = static_cast<int>(map.size()), cols = static_cast<int>(map[0].size());
    Grid g(rows, cols);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) g.set(r, c, plainCode(map[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]));
    Grid shaped = g;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const char ch = map[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            if (ch == '#' && !g.inRing(r, c)) shaped.set(r, c, wallPieceByNeighbours(g, r, c));
            if (ch == '|') {
                const bool top = code::isLaserHead(g.at(r - 1, c)), bottom = code::isLaserHead(g.at(r + 1, c));
                shaped.set(r, c, top ? code::kBeamTop : bottom ? code::kBeamBottom : code::kBeamVertical);
            }
            if (ch == '-') {
                const bool left = code::isLaserHead(g.at(r, c - 1)), right = code::isLaserHead(g.at(r, c + 1));
                shaped.set(r, c, left ? code::kBeamLeft : right ? code::kBeamRight : code::kBeamHorizontal);
            }
        }
    for (std::size_t k = 0; k < snake.size(); ++k) shaped.set(snake[k].row, snake[k].column, snakePieceCode(snake, k));
    for (const auto& [rc, v] : gameOverride) shaped.set(rc.first, rc.second, v);
    return shaped;
}

Grid Fixture::bgGrid() const {
    const Grid g = gameGrid();
    Grid bg(g.rows(), g.columns());
    for (int r = 0; r < g.rows(); ++r)
        for (int c = 0; c < g.columns(); ++c) {
            const int v = g.at(r, c);
            if (code::isBeam(v)) bg.set(r, c, v + code::kBeamMemoryOffset);
            else if (!code::isWall(v)) bg.set(r, c, decorationFor(closedCorners(g, r, c)));
        }
    for (const auto& [rc, v] : bgOverride) bg.set(rc.first, rc.second, v);
    return bg;
}

LevelTrace Fixture::trace() const {
    LevelTrace t;
    t.group = group;
    t.level = level;
    t.source = "fixture";
    const Grid g = gameGrid(), bg = bgGrid();
    int phase = 0;
    auto add = [&](std::vector<Assignment> a, std::optional<long long> ret = std::nullopt) {
        t.phases.push_back({phase++, std::move(a), ret});
    };
    add({plain("growMode", growMode), plain("gameSizeY", g.rows()), plain("gameSizeX", g.columns()),
         plain("collectibles", collectibles), plain("movesGoal", movesGoal)});
    std::vector<Assignment> board{plain("length", static_cast<long long>(snake.size())), plain("myDirection", direction)};
    for (std::size_t k = 0; k < snake.size(); ++k) {
        board.push_back({"myX", {static_cast<long long>(k)}, snake[k].column});
        board.push_back({"myY", {static_cast<long long>(k)}, snake[k].row});
    }
    for (const Grid* grid : {&g, &bg})
        for (int r = 0; r < grid->rows(); ++r)
            for (int c = 0; c < grid->columns(); ++c)
                if (grid->at(r, c)) board.push_back({grid == &g ? "gameGrid" : "bgGrid", {r, c}, grid->at(r, c)});
    add(board);
    auto pos = [](const Cell& c) { return std::vector<Assignment>{plain("xSpot", c.column), plain("ySpot", c.row)}; };
    add({}, static_cast<long long>(switches.size()));
    for (const auto& s : switches) {
        auto a = pos(s.cell);
        for (auto x : {plain("info1", s.id), plain("info2", s.type), plain("info3", s.links), plain("info4", s.slot)}) a.push_back(x);
        for (std::size_t k = 0; k < s.driven.size(); ++k) a.push_back({"linkInfo", {static_cast<long long>(k)}, s.driven[k]});
        add(a);
    }
    add({}, static_cast<long long>(exits.size()));
    for (const auto& e : exits) {
        auto a = pos(e.cell);
        a.push_back(plain("info1", e.id));
        a.push_back(plain("info2", e.switchId));
        add(a);
    }
    add({}, static_cast<long long>(doors.size()));
    for (const auto& d : doors) {
        auto a = pos(d.cell);
        for (auto x : {plain("info1", d.id), plain("info2", d.switchId), plain("info3", d.state)}) a.push_back(x);
        add(a);
    }
    add({}, static_cast<long long>(lasers.size()));
    for (const auto& h : lasers) {
        auto a = pos(h.cell);
        for (auto x : {plain("info1", h.id), plain("info2", h.switchId), plain("info3", h.partner), plain("info4", h.state),
                       plain("info5", h.angle)})
            a.push_back(x);
        add(a);
    }
    add({}, static_cast<long long>(movingDoors.size()));
    for (const auto& m : movingDoors) {
        auto a = pos(m.cell);
        a.push_back(plain("info1", m.state));
        add(a);
    }
    add({}, static_cast<long long>(oneWays.size()));
    for (const auto& o : oneWays) {
        auto a = pos(o.cell);
        a.push_back(plain("info1", o.dir));
        add(a);
    }
    if (answerHoleCount) {
        add({}, static_cast<long long>(holes.size()));
        for (const auto& h : holes) {
            auto a = pos(h.cell);
            a.push_back(plain("info1", h.id));
            a.push_back(plain("info2", h.partner));
            add(a);
        }
    }
    return t;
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
    f.switches = {
        {0, {1, 1}, 1, 2, 0, -1, {}},
        {0, {1, 5}, 2, 1, 1, 0, {10}},
        {0, {10, 1}, 3, 0, 1, 1, {20}},
    };
    f.exits = {{0, {11, 6}, 4, -4}};
    f.doors = {{0, {9, 5}, 20, 3, 1}};
    f.lasers = {{0, {5, 1}, 10, 2, -4, 1, 2}, {0, {5, 5}, 11, -4, 10, 1, 0}};
    f.movingDoors = {{0, {9, 6}, 1}};
    f.oneWays = {{0, {4, 6}, 1}};
    f.holes = {{0, {7, 3}, 30, 31}, {0, {7, 5}, 31, 30}};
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
    t.switches = {held, oneShot};
    t.movingDoorState = 1;
    t.oneWays = {1};
    t.holePairs = 1;
    t.counts = {3, 1, 1, 2, 1, 1, 2};
    t.lastPhase = 8 + 3 + 1 + 2 + 1 + 1 + 1 + 2;
    t.exitSwitchIndex = 0;
    return t;
}

}  // namespace levelcheck::test
