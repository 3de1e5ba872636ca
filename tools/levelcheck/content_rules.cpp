#include "content_rules.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "content_codes.h"
#include "laser_pairs.h"
#include "snake_pieces.h"
#include "wall_pieces.h"

namespace levelcheck {
namespace {

using std::to_string;

std::string at(const Cell& c) { return "(column " + to_string(c.column) + ", row " + to_string(c.row) + ")"; }
std::string at(int row, int column) { return at(Cell{column, row}); }

class Rules {
public:
    Rules(const LevelContent& l, const LevelFacts& facts, Findings& f, DepartureTally& t)
        : l_(l), facts_(facts), f_(f), t_(t) {
        for (const auto& s : l.switches) ids_.insert(s.id);
        for (const auto& e : l.exits) ids_.insert(e.id);
        for (const auto& d : l.doors) ids_.insert(d.id);
        for (const auto& h : l.lasers) ids_.insert(h.id);
        for (const auto& h : l.holes) ids_.insert(h.id);
    }

    void run() {
        header();
        ids();
        outerRing();
        exit();
        switches();
        doors();
        lasers();
        movingDoors();
        oneWays();
        holes();
        recordsAndCells();
        eggs();
        snake();
        codes();
        wallPieces();
        decorations();
    }

private:
    bool isId(long long v) const { return ids_.count(v) > 0; }
    int game(const Cell& c) const { return l_.game.at(c.row, c.column, -1); }
    bool onBoard(const Cell& c) const { return l_.game.onBoard(c.row, c.column); }
    bool inside(const Cell& c) const { return onBoard(c) && !l_.game.inRing(c.row, c.column); }

    // Grow mode and the value ranges of the header and snake.
    void header() {
        f_.expectEqual("growMode", 0LL, l_.growMode);
        auto range = [&](const std::string& what, long long v, long long lo, long long hi) {
            if (v < lo || v > hi) f_.add(what, to_string(lo) + " to " + to_string(hi), to_string(v));
        };
        range("gameSizeX", l_.sizeX, 11, 34);
        range("gameSizeY", l_.sizeY, 8, 17);
        range("collectibles", l_.collectibles, 1, 3);
        range("movesGoal", l_.movesGoal, 4, 62);
        range("snake length", l_.length, 2, 19);
        range("myDirection", l_.direction, 0, 3);
    }

    void ids() {
        std::map<long long, int> seen;
        auto id = [&](const std::string& what, long long v) {
            if (v <= 0) f_.add(what + " id", "a positive number", to_string(v));
            if (++seen[v] == 2) f_.add(what + " id " + to_string(v), "unique in the level", "used twice");
        };
        for (const auto& s : l_.switches) id("switch at " + at(s.cell), s.id);
        for (const auto& e : l_.exits) id("exit at " + at(e.cell), e.id);
        for (const auto& d : l_.doors) id("regular door at " + at(d.cell), d.id);
        for (const auto& h : l_.lasers) id("laser head at " + at(h.cell), h.id);
        for (const auto& h : l_.holes) id("hole at " + at(h.cell), h.id);
    }

    // Walls, closed exit and inward-firing heads only in the outer ring.
    void outerRing() {
        const Grid& g = l_.game;
        std::vector<Cell> ringHeads;
        for (int r = 0; r < g.rows(); ++r) {
            for (int c = 0; c < g.columns(); ++c) {
                if (!g.inRing(r, c)) continue;
                const int v = g.at(r, c);
                if (code::isLaserHead(v)) {
                    ringHeads.push_back({c, r});
                    const int inward = r == 0 ? 2 : r == g.rows() - 1 ? 0 : c == 0 ? 1 : 3;
                    const bool corner = (r == 0 || r == g.rows() - 1) && (c == 0 || c == g.columns() - 1);
                    if (corner || v - code::kLaserHeadUp != inward)
                        f_.add("ring laser head at " + at(r, c), "firing into the board", corner ? "a corner" : directionName(v - code::kLaserHeadUp));
                } else if (!code::isWall(v) && v != code::kExitClosed) {
                    f_.add("outer ring cell " + at(r, c), "a wall or the closed exit", to_string(v));
                }
            }
        }
        f_.expectEqual("laser heads in the outer ring", facts_.ringLaserHeads, static_cast<int>(ringHeads.size()));
        // Walls beside a ring laser head, along the ring.
        std::set<std::pair<int, int>> beside;
        if (facts_.ringWallsBesideLaserRounded) {
            for (const auto& h : ringHeads) {
                const bool rowRing = h.row == 0 || h.row == g.rows() - 1;
                for (int s : {-1, 1}) {
                    const int r = rowRing ? h.row : h.row + s, c = rowRing ? h.column + s : h.column;
                    beside.insert({r, c});
                    if (!code::isWall(g.at(r, c, -1)) || g.at(r, c) == code::kWall)
                        f_.add("ring wall beside the ring laser head at " + at(r, c), "a rounded wall piece", to_string(g.at(r, c, -1)));
                }
            }
        }
        for (int r = 0; r < g.rows(); ++r)
            for (int c = 0; c < g.columns(); ++c)
                if (g.inRing(r, c) && code::isWall(g.at(r, c)) && g.at(r, c) != code::kWall && !beside.count({r, c}))
                    f_.add("outer ring wall " + at(r, c), to_string(code::kWall), to_string(g.at(r, c)));
    }

    // One exit, on its cell, tied to no switch.
    void exit() {
        f_.expectEqual("exit records", 1, static_cast<int>(l_.exits.size()));
        std::vector<Cell> cells;
        for (int r = 0; r < l_.game.rows(); ++r)
            for (int c = 0; c < l_.game.columns(); ++c)
                if (l_.game.at(r, c) == code::kExitClosed) cells.push_back({c, r});
        f_.expectEqual("closed exit cells", 1, static_cast<int>(cells.size()));
        for (const auto& e : l_.exits) {
            f_.expectEqual("exit record info2", static_cast<long long>(code::kNone), e.switchId);
            if (game(e.cell) != code::kExitClosed) f_.add("exit record at " + at(e.cell), "on the closed exit cell", to_string(game(e.cell)));
            for (const auto& s : l_.switches)
                for (long long d : s.driven)
                    if (d == e.id) f_.add("switch " + to_string(s.id) + " links", "never the exit", "the exit " + to_string(e.id));
        }
        if (cells.size() == 1) {
            const bool inner = !l_.game.inRing(cells[0].row, cells[0].column);
            if (inner != facts_.exitInside)
                f_.add("exit at " + at(cells[0]), facts_.exitInside ? "inside" : "in the outer ring", inner ? "inside" : "in the outer ring");
        }
    }

    // One exit switch; switches on empty floor; what the driving switches list.
    void switches() {
        int exitSwitches = 0;
        std::set<std::pair<int, int>> cells;
        std::map<long long, long long> listedBy;   // device id -> switch id
        std::vector<long long> slots;
        for (const auto& s : l_.switches) {
            const std::string what = "switch " + to_string(s.id) + " at " + at(s.cell);
            if (!inside(s.cell)) f_.add(what, "inside the outer ring", "off it");
            else if (game(s.cell) != code::kEmpty) f_.add(what + " cell", "0 (empty floor)", to_string(game(s.cell)));
            if (!cells.insert({s.cell.row, s.cell.column}).second) f_.add(what, "one switch to a cell", "a second switch");
            if (s.type == 2) {
                ++exitSwitches;
                f_.expectEqual(what + " links", 0LL, s.links);
                f_.expectEqual(what + " colour slot", -1LL, s.slot);
                continue;
            }
            if (s.type != 0 && s.type != 1) {
                f_.add(what + " type", "0, 1 or 2", to_string(s.type));
                continue;
            }
            slots.push_back(s.slot);
            if (s.links < 1 || s.links > 5) f_.add(what + " links", "1 to 5", to_string(s.links));
            int doors = 0, heads = 0;
            for (long long d : s.driven) {
                if (listedBy.count(d)) f_.add("device " + to_string(d), "listed once", "listed again by switch " + to_string(s.id));
                listedBy[d] = s.id;
                const auto door = std::find_if(l_.doors.begin(), l_.doors.end(), [&](const DoorRecord& r) { return r.id == d; });
                const auto head = std::find_if(l_.lasers.begin(), l_.lasers.end(), [&](const LaserRecord& r) { return r.id == d; });
                if (door != l_.doors.end()) {
                    ++doors;
                    if (door->switchId != s.id) f_.add("regular door " + to_string(d) + " info2", to_string(s.id), to_string(door->switchId));
                } else if (head != l_.lasers.end()) {
                    ++heads;
                    if (head->switchId != s.id) f_.add("laser head " + to_string(d) + " info2", to_string(s.id), to_string(head->switchId));
                } else {
                    f_.add(what + " link " + to_string(d), "a regular door or laser head of the level", "no such device");
                }
            }
            if (doors && heads) f_.add(what + " links", "all regular doors or all laser heads", "both kinds");
        }
        f_.expectEqual("exit switches", 1, exitSwitches);
        if (slots.size() > 4) f_.add("driving switches", "0 to 4", to_string(slots.size()));
        std::sort(slots.begin(), slots.end());
        for (std::size_t k = 0; k < slots.size(); ++k)
            if (slots[k] != static_cast<long long>(k)) {
                std::string found;
                for (long long s : slots) found += (found.empty() ? "" : ", ") + to_string(s);
                f_.add("colour slots of the driving switches", "0 to " + to_string(slots.size() - 1) + ", each once", found);
                break;
            }
        listedBy_ = listedBy;
    }

    // Regular doors: listed, closed, on their cell.
    void doors() {
        for (const auto& d : l_.doors) {
            const std::string what = "regular door " + to_string(d.id) + " at " + at(d.cell);
            if (!listedBy_.count(d.id)) f_.add(what, "listed by a switch", "listed by none");
            f_.expectEqual(what + " state", 1LL, d.state);
            if (game(d.cell) != code::kRegularDoorClosed) f_.add(what + " cell", to_string(code::kRegularDoorClosed), to_string(game(d.cell)));
        }
    }

    // Laser heads: on, in facing pairs with their beams and memory, and who names whom.
    void lasers() {
        for (const auto& h : l_.lasers) {
            const std::string what = "laser head " + to_string(h.id) + " at " + at(h.cell);
            f_.expectEqual(what + " state", 1LL, h.state);
            if (h.angle < 0 || h.angle > 3) f_.add(what + " angle", "0 to 3", to_string(h.angle));
            else if (game(h.cell) != code::kLaserHeadUp + h.angle)
                f_.add(what + " cell", to_string(code::kLaserHeadUp + h.angle), to_string(game(h.cell)));
        }
        const auto pairs = findLaserPairs(l_, f_);
        if (pairs.size() > 4) f_.add("laser pairs", "0 to 4", to_string(pairs.size()));
        std::set<std::pair<int, int>> beamCells;
        for (const auto& p : pairs) {
            const auto& a = l_.lasers[p.first];
            const auto& b = l_.lasers[p.second];
            const std::string what = "laser pair " + to_string(a.id) + "-" + to_string(b.id);
            if (p.beam.size() < 3) f_.add(what + " beam cells", "3 or more", to_string(p.beam.size()));
            for (std::size_t k = 0; k < p.beam.size(); ++k) {
                const Cell& c = p.beam[k];
                beamCells.insert({c.row, c.column});
                const int base = p.vertical ? code::kBeamTop : code::kBeamLeft;
                const int want = k == 0 ? base : k + 1 == p.beam.size() ? base + 2 : base + 1;
                if (game(c) != want) f_.add(what + " beam cell " + at(c), to_string(want), to_string(game(c)));
                const int memory = l_.bg.at(c.row, c.column);
                if (memory != want + code::kBeamMemoryOffset)
                    f_.add(what + " beam memory " + at(c), to_string(want + code::kBeamMemoryOffset), to_string(memory));
            }
            // Who names whom.
            const bool aListed = listedBy_.count(a.id) > 0, bListed = listedBy_.count(b.id) > 0;
            if (aListed && bListed) {
                f_.add(what + " listed heads", "one", "both");
            } else if (aListed || bListed) {
                const auto& listed = aListed ? a : b;
                const auto& other = aListed ? b : a;
                f_.expectEqual(what + " partner field of the unlisted head " + to_string(other.id), listed.id, other.partner);
                if (isId(listed.partner))
                    f_.add(what + " partner field of the listed head " + to_string(listed.id), "no id of the level", to_string(listed.partner));
                if (isId(other.switchId))
                    f_.add(what + " switch field of the unlisted head " + to_string(other.id), "no id of the level", to_string(other.switchId));
            } else {
                for (const auto* h : {&a, &b}) {
                    f_.expectEqual(what + " (always on) switch field of head " + to_string(h->id), static_cast<long long>(code::kNone), h->switchId);
                    if (isId(h->partner))
                        f_.add(what + " (always on) partner field of head " + to_string(h->id), "no id of the level", to_string(h->partner));
                }
            }
        }
        for (int r = 0; r < l_.game.rows(); ++r)
            for (int c = 0; c < l_.game.columns(); ++c) {
                if (beamCells.count({r, c})) continue;
                if (code::isBeam(l_.game.at(r, c))) f_.add("beam code at " + at(r, c), "only between facing heads", to_string(l_.game.at(r, c)));
                if (code::isBeamMemory(l_.bg.at(r, c))) f_.add("beam memory at " + at(r, c), "only under a beam", to_string(l_.bg.at(r, c)));
            }
    }

    // At most one moving door, its cell by its state.
    void movingDoors() {
        if (l_.movingDoors.size() > 1) f_.add("moving doors", "at most 1", to_string(l_.movingDoors.size()));
        for (const auto& m : l_.movingDoors) {
            const std::string what = "moving door at " + at(m.cell);
            if (m.state != 0 && m.state != 1) f_.add(what + " state", "0 or 1", to_string(m.state));
            else if (game(m.cell) != (m.state ? code::kDoorMoveClosed : code::kDoorMoveOpen))
                f_.add(what + " cell", to_string(m.state ? code::kDoorMoveClosed : code::kDoorMoveOpen), to_string(game(m.cell)));
        }
    }

    // Arrows on the cell of their direction.
    void oneWays() {
        for (const auto& o : l_.oneWays) {
            const std::string what = "one-way arrow at " + at(o.cell);
            if (o.dir < 0 || o.dir > 3) f_.add(what + " direction", "0 to 3", to_string(o.dir));
            else if (game(o.cell) != code::kOneWayUp + o.dir)
                f_.add(what + " cell", to_string(code::kOneWayUp + o.dir), to_string(game(o.cell)));
        }
    }

    // Holes in pairs that name each other.
    void holes() {
        for (const auto& h : l_.holes) {
            const std::string what = "hole " + to_string(h.id) + " at " + at(h.cell);
            if (game(h.cell) != code::kHole) f_.add(what + " cell", to_string(code::kHole), to_string(game(h.cell)));
            const auto partner = std::find_if(l_.holes.begin(), l_.holes.end(), [&](const HoleRecord& o) { return o.id == h.partner; });
            if (h.partner == h.id) f_.add(what + " partner", "another hole", "itself");
            else if (partner == l_.holes.end()) f_.add(what + " partner", "a hole of the level", to_string(h.partner));
            else if (partner->partner != h.id) f_.add("hole " + to_string(partner->id) + " partner", to_string(h.id), to_string(partner->partner));
        }
        if (l_.holes.size() % 2 != 0 || l_.holes.size() > 6) f_.add("holes", "0 to 3 pairs", to_string(l_.holes.size()) + " holes");
    }

    // Every device cell has exactly one record of its kind, and no two records share a cell.
    void recordsAndCells() {
        struct Kind {
            const char* name;
            bool (*isCell)(int);
            std::vector<Cell> records;
        };
        std::vector<Kind> kinds{
            {"exit", [](int v) { return v == code::kExitClosed; }, {}},
            {"regular door", [](int v) { return v == code::kRegularDoorClosed || v == code::kRegularDoorOpen; }, {}},
            {"laser head", code::isLaserHead, {}},
            {"moving door", [](int v) { return v == code::kDoorMoveOpen || v == code::kDoorMoveClosed; }, {}},
            {"one-way arrow", code::isOneWay, {}},
            {"hole", [](int v) { return v == code::kHole; }, {}},
        };
        for (const auto& r : l_.exits) kinds[0].records.push_back(r.cell);
        for (const auto& r : l_.doors) kinds[1].records.push_back(r.cell);
        for (const auto& r : l_.lasers) kinds[2].records.push_back(r.cell);
        for (const auto& r : l_.movingDoors) kinds[3].records.push_back(r.cell);
        for (const auto& r : l_.oneWays) kinds[4].records.push_back(r.cell);
        for (const auto& r : l_.holes) kinds[5].records.push_back(r.cell);
        for (const auto& k : kinds) {
            for (const auto& c : k.records)
                if (!onBoard(c)) f_.add(std::string(k.name) + " record at " + at(c), "on the board", "off it");
            for (int r = 0; r < l_.game.rows(); ++r)
                for (int c = 0; c < l_.game.columns(); ++c) {
                    if (!k.isCell(l_.game.at(r, c))) continue;
                    const auto n = std::count(k.records.begin(), k.records.end(), Cell{c, r});
                    if (n != 1) f_.add(std::string(k.name) + " cell " + at(r, c) + " records", "1", to_string(n));
                }
        }
    }

    // One to three eggs, as many as the header says.
    void eggs() {
        int n = 0;
        for (int r = 0; r < l_.game.rows(); ++r)
            for (int c = 0; c < l_.game.columns(); ++c) n += l_.game.at(r, c) == code::kEgg;
        if (n < 1 || n > 3) f_.add("egg cells", "1 to 3", to_string(n));
        f_.expectEqual("collectibles (egg cells on the board)", static_cast<long long>(n), l_.collectibles);
    }

    // The start snake: adjacent segments, their pieces and stripes, the heading.
    void snake() {
        const auto& s = l_.snake;
        std::set<std::pair<int, int>> cells;
        for (std::size_t k = 0; k < s.size(); ++k) {
            if (!inside(s[k])) f_.add("snake segment " + to_string(k) + " at " + at(s[k]), "inside the outer ring", "not");
            if (!cells.insert({s[k].row, s[k].column}).second) f_.add("snake segment " + to_string(k) + " at " + at(s[k]), "a cell of its own", "a cell used before");
            if (k > 0 && directionBetween(s[k], s[k - 1]) < 0)
                f_.add("snake segment " + to_string(k) + " at " + at(s[k]), "beside segment " + to_string(k - 1), "apart from it");
        }
        if (s.size() < 2) return;
        f_.expectEqual("myDirection (from the second segment to the head)", static_cast<long long>(directionBetween(s[1], s[0])), l_.direction);
        for (std::size_t k = 0; k < s.size(); ++k) {
            if (!onBoard(s[k])) continue;
            const int want = snakePieceCode(s, k);
            if (want >= 0 && game(s[k]) != want) f_.add("snake segment " + to_string(k) + " at " + at(s[k]) + " code", to_string(want), to_string(game(s[k])));
        }
        for (int r = 0; r < l_.game.rows(); ++r)
            for (int c = 0; c < l_.game.columns(); ++c) {
                const int v = l_.game.at(r, c);
                if ((v == code::kHead || code::isSnakePiece(v)) && !cells.count({r, c}))
                    f_.add("snake code at " + at(r, c), "only on the snake", to_string(v));
            }
    }

    // Only the codes that content holds.
    void codes() {
        static const std::set<int> gameCodes = [] {
            std::set<int> s{code::kHead, code::kFood, code::kFoodBig, code::kBlock, code::kEgg, code::kHole,
                            code::kDoorMoveOpen, code::kDoorMoveClosed, code::kRegularDoorClosed, 116, 118,
                            code::kReverser, code::kBlade, code::kExitClosed};
            for (int v = 35; v <= 38; ++v) s.insert(v);
            for (int v = code::kSnakeFirst; v <= code::kSnakeLast; ++v) s.insert(v);
            for (int v = 105; v <= 113; ++v) s.insert(v);
            for (int v = 140; v <= 145; ++v) s.insert(v);
            for (int v = 150; v <= 152; ++v) s.insert(v);
            for (int v = 240; v <= 243; ++v) s.insert(v);
            return s;
        }();
        static const std::set<int> bgCodes{401, 402, 403, 404, 405, 406, 407, 408, 413, 420, 421, 422, 423, 424, 425};
        for (int r = 0; r < l_.game.rows(); ++r)
            for (int c = 0; c < l_.game.columns(); ++c) {
                const int v = l_.game.at(r, c), b = l_.bg.at(r, c);
                if (v != 0 && !gameCodes.count(v)) f_.add("gameGrid code at " + at(r, c), "a code the content uses", to_string(v));
                if (b != 0 && !bgCodes.count(b)) f_.add("bgGrid code at " + at(r, c), "401 to 408, 413 or a beam memory", to_string(b));
            }
    }

    // Inner wall pieces by their neighbours, departures counted.
    void wallPieces() {
        for (int r = 1; r + 1 < l_.game.rows(); ++r)
            for (int c = 1; c + 1 < l_.game.columns(); ++c) {
                const int v = l_.game.at(r, c);
                if (!code::isWall(v)) continue;
                ++t_.innerWalls;
                const int want = wallPieceByNeighbours(l_.game, r, c);
                if (v == want) continue;
                if (v == code::kWall) ++t_.plainWalls;
                else ++t_.mismatchedRoundWalls;
            }
    }

    // Corner decorations by the walls around, departures counted.
    void decorations() {
        for (int r = 0; r < l_.game.rows(); ++r)
            for (int c = 0; c < l_.game.columns(); ++c) {
                const int v = l_.game.at(r, c), b = l_.bg.at(r, c);
                const bool deco = b >= code::kDecoFirst && b <= code::kDecoLast;
                if (code::isWall(v)) {
                    if (deco) ++(l_.game.inRing(r, c) ? t_.decorationsUnderRingWalls : t_.decorationsUnderInnerWalls);
                    continue;
                }
                const int want = decorationFor(closedCorners(l_.game, r, c));
                if (deco && b != want)
                    f_.add("corner decoration at " + at(r, c), want ? to_string(want) : "none", to_string(b));
                if (!deco && want) {
                    const bool deviceCell = (v == code::kExitClosed && !l_.game.inRing(r, c)) || code::isLaserHead(v) ||
                                            v == code::kReverser;
                    ++(deviceCell ? t_.undecoratedDeviceCells : t_.undecoratedFloorCells);
                }
            }
    }

    const LevelContent& l_;
    const LevelFacts& facts_;
    Findings& f_;
    DepartureTally& t_;
    std::set<long long> ids_;
    std::map<long long, long long> listedBy_;
};

}  // namespace

DepartureTally& DepartureTally::operator+=(const DepartureTally& o) {
    innerWalls += o.innerWalls;
    plainWalls += o.plainWalls;
    mismatchedRoundWalls += o.mismatchedRoundWalls;
    undecoratedDeviceCells += o.undecoratedDeviceCells;
    undecoratedFloorCells += o.undecoratedFloorCells;
    decorationsUnderInnerWalls += o.decorationsUnderInnerWalls;
    decorationsUnderRingWalls += o.decorationsUnderRingWalls;
    return *this;
}

DepartureTally departureLimits() {
    DepartureTally t;
    t.plainWalls = 105;
    t.mismatchedRoundWalls = 33;
    t.undecoratedDeviceCells = 43;
    t.undecoratedFloorCells = 8;
    t.decorationsUnderInnerWalls = 146 - 81;
    t.decorationsUnderRingWalls = 81;
    return t;
}

void checkDepartureTotals(const DepartureTally& total, const DepartureTally& limits, Findings& f) {
    auto atMost = [&](const std::string& what, int found, int limit) {
        if (found > limit) f.add(what, "at most " + to_string(limit), to_string(found));
    };
    atMost("plain walls where the neighbours give a rounded piece", total.plainWalls, limits.plainWalls);
    atMost("rounded walls that do not match their neighbours", total.mismatchedRoundWalls, limits.mismatchedRoundWalls);
    atMost("inside exits, laser heads and reversers without their corner decoration", total.undecoratedDeviceCells,
           limits.undecoratedDeviceCells);
    atMost("floor cells without their corner decoration", total.undecoratedFloorCells, limits.undecoratedFloorCells);
    atMost("decorations under inner walls", total.decorationsUnderInnerWalls, limits.decorationsUnderInnerWalls);
    atMost("decorations under ring walls", total.decorationsUnderRingWalls, limits.decorationsUnderRingWalls);
}

void checkContentRules(const LevelContent& level, const LevelFacts& facts, Findings& findings, DepartureTally& tally) {
    Rules(level, facts, findings, tally).run();
}

}  // namespace levelcheck
