/*
 * Checks one level's data against the content rules and records every departure as a finding of
 * what, expected and found, going on after each one. checkContentRules() runs a Rules object over
 * the caller's level; its checks share the set of ids gathered at construction and the map of
 * listed devices that switches() fills for doors() and lasers(). LevelFacts says which rule set
 * applies and what this level is known to hold. Under the early rule set, wall pieces and corner
 * decorations may depart in some ways that are only counted; such tallies can be summed with +=
 * and held against departureLimits() by checkDepartureTotals().
 */
#include "content_rules.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "board/cell_codes.h"
#include "board/devices.h"
#include "board/laser_rules.h"
#include "board/snake_pieces.h"
#include "board/wall_pieces.h"
#include "laser_pairs.h"

namespace levelcheck {
namespace {

using namespace board;
using std::to_string;

// Takes the row first but prints the column first: at(3, 7) gives "(column 7, row 3)".
std::string at(int row, int column) { return "(column " + to_string(column) + ", row " + to_string(row) + ")"; }
template <class Record>
std::string at(const Record& r) {
    // In a record xSpot is the column and ySpot the row, hence the swapped order.
    return at(r.ySpot, r.xSpot);
}

// Holds references to all four arguments and copies none, so they must outlive the object.
class Rules {
public:
    Rules(const LevelData& l, const LevelFacts& facts, Findings& f, DepartureTally& t)
        : l_(l), facts_(facts), f_(f), t_(t) {
        // One set for all five kinds, because the link, partner and switch fields are plain
        // numbers that could hit an id of any kind. Repeated ids fold together here; ids() reports
        // them.
        for (const auto& s : l.switches) ids_.insert(s.id);
        for (const auto& e : l.exits) ids_.insert(e.id);
        for (const auto& d : l.regularDoors) ids_.insert(d.id);
        for (const auto& h : l.laserHeads) ids_.insert(h.id);
        for (const auto& h : l.holes) ids_.insert(h.id);
    }

    void run() {
        if (facts_.rules == RuleSet::early) header();
        ids();
        outerRing();
        exit();
        // Must run before doors() and lasers(). With listedBy_ still empty, each regular door
        // would be reported as listed by none and each laser pair would be judged as always on.
        switches();
        doors();
        lasers();
        movingDoors();
        oneWays();
        holes();
        recordsAndCells();
        eggs();
        snake();
        // Levels of the later rule set skip these three checks, so they add nothing to the tally.
        if (early()) {
            codes();
            wallPieces();
            decorations();
        }
    }

private:
    // True for the id of a switch, exit, regular door, laser head or hole; moving doors and arrows
    // are not in the set.
    bool isId(int v) const { return ids_.count(v) > 0; }
    // The rules of the first five episodes, which our own levels follow too, but for the two
    // that the later episodes also break: a switch drives doors or heads, never both, and
    // a level has one moving door at most.
    bool early() const { return facts_.rules != RuleSet::later; }
    bool firstEpisodesOnly() const { return facts_.rules == RuleSet::early; }
    // Where wallPieces() and decorations() only count a departure of an early level, an own level
    // gets a finding.
    bool own() const { return facts_.rules == RuleSet::own; }
    // The code under a record; -1 off the board.
    template <class R>
    int game(const R& r) const { return l_.onBoard(r.ySpot, r.xSpot) ? l_.cell(r.ySpot, r.xSpot) : -1; }
    // The board test comes first, so inRing() is asked only about cells that exist.
    template <class R>
    bool inside(const R& r) const { return l_.onBoard(r.ySpot, r.xSpot) && !l_.inRing(r.ySpot, r.xSpot); }
    // Rows run along Y and columns along X, while cell() and background() take the row first.
    int rows() const { return l_.gameSizeY; }
    int columns() const { return l_.gameSizeX; }

    // Grow mode and the value ranges of the header and snake.
    void header() {
        f_.expectEqual("growMode", 0, l_.growMode);
        // Both limits are allowed: 8 and 17 rows pass, and 18 gives the finding "8 to 17" against
        // "18".
        auto range = [&](const std::string& what, int v, int lo, int hi) {
            if (v < lo || v > hi) f_.add(what, to_string(lo) + " to " + to_string(hi), to_string(v));
        };
        range("gameSizeX", l_.gameSizeX, 11, largestBoardColumns);
        range("gameSizeY", l_.gameSizeY, 8, 17);
        range("collectibles", l_.collectibles, 1, 3);
        range("movesGoal", l_.movesGoal, 4, 62);
        range("snake length", l_.length, 2, 19);
        range("myDirection", l_.myDirection, 0, 3);
    }

    void ids() {
        // Shared by all the kinds below, so a door and a switch with the same number clash too.
        std::map<int, int> seen;
        auto id = [&](const std::string& what, int v) {
            if (v <= 0) f_.add(what + " id", "a positive number", to_string(v));
            // Equality with 2 reports a repeated id once, at its second use; a third use adds no
            // further finding.
            if (++seen[v] == 2) f_.add(what + " id " + to_string(v), "unique in the level", "used twice");
        };
        for (const auto& s : l_.switches) id("switch at " + at(s), s.id);
        for (const auto& e : l_.exits) id("exit at " + at(e), e.id);
        for (const auto& d : l_.regularDoors) id("regular door at " + at(d), d.id);
        for (const auto& h : l_.laserHeads) id("laser head at " + at(h), h.id);
        for (const auto& h : l_.holes) id("hole at " + at(h), h.id);
    }

    // Walls, closed exit and inward-firing heads only in the outer ring.
    void outerRing() {
        // Gathers every head in the ring, wrongly turned ones included, for the count and for the
        // neighbour test below.
        std::vector<std::pair<int, int>> ringHeads;   // (row, column)
        for (int r = 0; r < rows(); ++r) {
            for (int c = 0; c < columns(); ++c) {
                if (!l_.inRing(r, c)) continue;
                const int v = l_.cell(r, c);
                if (isLaserHead(v)) {
                    ringHeads.emplace_back(r, c);
                    // The way into the board from this side: down from the top row, up from the
                    // bottom row, right from the first column, left from the last. A corner would
                    // get the answer of its row, though no direction from there leads inside, so
                    // corners are refused separately.
                    const int inward = r == 0 ? dirDown : r == rows() - 1 ? dirUp : c == 0 ? dirRight : dirLeft;
                    const bool corner = (r == 0 || r == rows() - 1) && (c == 0 || c == columns() - 1);
                    // The four head codes follow the direction numbers, so the distance from
                    // cellLaserHeadUp is the firing direction.
                    if (corner || v - cellLaserHeadUp != inward)
                        f_.add("ring laser head at " + at(r, c), "firing into the board", corner ? "a corner" : directionName(v - cellLaserHeadUp));
                } else if (!isWall(v) && v != cellExitClosed) {
                    f_.add("outer ring cell " + at(r, c), "a wall or the closed exit", to_string(v));
                }
            }
        }
        f_.expectEqual("laser heads in the outer ring", facts_.ringLaserHeads, static_cast<int>(ringHeads.size()));
        // Walls beside a ring laser head, along the ring.
        std::set<std::pair<int, int>> beside;
        // When the level is not marked for this, the set stays empty and the last loop demands the
        // plain wall beside ring heads as well.
        if (facts_.ringWallsBesideLaserRounded) {
            for (const auto& [hr, hc] : ringHeads) {
                const bool rowRing = hr == 0 || hr == rows() - 1;
                for (int s : {-1, 1}) {
                    // Steps along the ring, not into the board: a head at row 0, column 5 gives
                    // columns 4 and 6 of row 0, and a head at row 5, column 0 gives rows 4 and 6
                    // of column 0.
                    const int r = rowRing ? hr : hr + s, c = rowRing ? hc + s : hc;
                    beside.insert({r, c});
                    // Beside a head in a corner one step can leave the board; the -1 is no wall
                    // and so is reported.
                    const int v = l_.onBoard(r, c) ? l_.cell(r, c) : -1;
                    if (!isWall(v) || v == cellWall)
                        f_.add("ring wall beside the ring laser head at " + at(r, c), "a rounded wall piece", to_string(v));
                }
            }
        }
        // Cells in the set were judged above, where a rounded piece is what is wanted; without the
        // exemption the two loops would ask for opposite things.
        for (int r = 0; r < rows(); ++r)
            for (int c = 0; c < columns(); ++c)
                if (l_.inRing(r, c) && isWall(l_.cell(r, c)) && l_.cell(r, c) != cellWall && !beside.count({r, c}))
                    f_.add("outer ring wall " + at(r, c), to_string(cellWall), to_string(l_.cell(r, c)));
    }

    // One exit, on its cell, tied to no switch.
    void exit() {
        f_.expectEqual("exit records", 1, static_cast<int>(l_.exits.size()));
        // Found by scanning the grid, independently of the records, so that a record and a cell
        // that disagree both show up.
        std::vector<std::pair<int, int>> cells;   // (row, column)
        for (int r = 0; r < rows(); ++r)
            for (int c = 0; c < columns(); ++c)
                if (l_.cell(r, c) == cellExitClosed) cells.emplace_back(r, c);
        f_.expectEqual("closed exit cells", 1, static_cast<int>(cells.size()));
        for (const auto& e : l_.exits) {
            // The expected value comes first in expectEqual() and the found one last.
            f_.expectEqual("exit record info2", noId, e.switchId);
            if (game(e) != cellExitClosed) f_.add("exit record at " + at(e), "on the closed exit cell", to_string(game(e)));
            // The tie is refused from both ends: the exit may name no switch, and no switch may
            // list the exit.
            for (const auto& s : l_.switches)
                for (int d : s.linkInfo)
                    if (d == e.id) f_.add("switch " + to_string(s.id) + " links", "never the exit", "the exit " + to_string(e.id));
        }
        // With none or several exit cells there is no single place to judge, and the count above
        // has already reported it.
        if (cells.size() == 1) {
            const auto [r, c] = cells[0];
            const bool inner = !l_.inRing(r, c);
            if (inner != facts_.exitInside)
                f_.add("exit at " + at(r, c), facts_.exitInside ? "inside" : "in the outer ring", inner ? "inside" : "in the outer ring");
        }
    }

    // One exit switch; switches on empty floor; what the driving switches list.
    void switches() {
        int exitSwitches = 0;
        std::set<std::pair<int, int>> cells;
        std::map<int, int> listedBy;   // device id -> switch id
        std::vector<int> slots;
        for (const auto& s : l_.switches) {
            const std::string what = "switch " + to_string(s.id) + " at " + at(s);
            // The grid has no code for a switch: the cell under it must read as empty floor. It is
            // looked at only when the position is inside the ring.
            if (!inside(s)) f_.add(what, "inside the outer ring", "off it");
            else if (game(s) != cellEmpty) f_.add(what + " cell", "0 (empty floor)", to_string(game(s)));
            if (!cells.insert({s.ySpot, s.xSpot}).second) f_.add(what, "one switch to a cell", "a second switch");
            // The exit switch drives no device, so it must have no links and colour slot -1.
            // Leaving the loop here also keeps it out of the slots and the device counts.
            if (s.switchType == switchExit) {
                ++exitSwitches;
                f_.expectEqual(what + " links", 0, s.links);
                f_.expectEqual(what + " colour slot", -1, s.linkNumber);
                continue;
            }
            slots.push_back(s.linkNumber);
            if (s.links < 1 || s.links > 5) f_.add(what + " links", "1 to 5", to_string(s.links));
            int doors = 0, heads = 0;
            for (int d : s.linkInfo) {
                // A device belongs to one switch. On a second listing the map keeps the later
                // switch, which is harmless to doors() and lasers(), as they only ask whether the
                // id is present.
                if (listedBy.count(d)) f_.add("device " + to_string(d), "listed once", "listed again by switch " + to_string(s.id));
                listedBy[d] = s.id;
                // Doors are looked up before heads, so an id that both kinds use is treated as a
                // door.
                const auto door = std::find_if(l_.regularDoors.begin(), l_.regularDoors.end(), [&](const RegularDoorRecord& r) { return r.id == d; });
                const auto head = std::find_if(l_.laserHeads.begin(), l_.laserHeads.end(), [&](const LaserHeadRecord& r) { return r.id == d; });
                if (door != l_.regularDoors.end()) {
                    ++doors;
                    // The tie must hold from both sides: if switch 3 lists door 8, door 8 must
                    // carry 3 as its switchId.
                    if (door->switchId != s.id) f_.add("regular door " + to_string(d) + " info2", to_string(s.id), to_string(door->switchId));
                } else if (head != l_.laserHeads.end()) {
                    ++heads;
                    if (head->switchId != s.id) f_.add("laser head " + to_string(d) + " info2", to_string(s.id), to_string(head->switchId));
                } else {
                    // Reached for unknown numbers and also for ids of holes, exits and switches,
                    // none of which a switch may drive.
                    f_.add(what + " link " + to_string(d), "a regular door or laser head of the level", "no such device");
                }
            }
            if (doors && heads && firstEpisodesOnly()) f_.add(what + " links", "all regular doors or all laser heads", "both kinds");
        }
        f_.expectEqual("exit switches", 1, exitSwitches);
        if (slots.size() > 4) f_.add("driving switches", "0 to 4", to_string(slots.size()));
        // After sorting, slot k must stand at place k, which catches gaps and repeats alike: slots
        // 2 and 0 become 0, 2, and place 1 fails with "0 to 1, each once" against "0, 2".
        std::sort(slots.begin(), slots.end());
        for (std::size_t k = 0; k < slots.size(); ++k)
            if (slots[k] != static_cast<int>(k)) {
                std::string found;
                for (int s : slots) found += (found.empty() ? "" : ", ") + to_string(s);
                f_.add("colour slots of the driving switches", "0 to " + to_string(slots.size() - 1) + ", each once", found);
                // One finding shows the whole list, so later mismatches would add nothing.
                break;
            }
        listedBy_ = listedBy;
    }

    // Regular doors: listed, closed, on their cell.
    void doors() {
        for (const auto& d : l_.regularDoors) {
            const std::string what = "regular door " + to_string(d.id) + " at " + at(d);
            if (!listedBy_.count(d.id)) f_.add(what, "listed by a switch", "listed by none");
            // A level starts with its regular doors closed: state 1 in the record and the closed
            // code on the cell.
            f_.expectEqual(what + " state", 1, d.state);
            if (game(d) != cellRegularDoorClosed) f_.add(what + " cell", to_string(cellRegularDoorClosed), to_string(game(d)));
        }
    }

    // Laser heads: on, in facing pairs with their beams and memory, and who names whom.
    void lasers() {
        for (const auto& h : l_.laserHeads) {
            const std::string what = "laser head " + to_string(h.id) + " at " + at(h);
            f_.expectEqual(what + " state", 1, h.state);
            // The record's angle and the grid's code tell the same direction twice, so they must
            // agree. A head off the board reads as -1 and fails here.
            if (game(h) != cellLaserHeadUp + h.angle) f_.add(what + " cell", to_string(cellLaserHeadUp + h.angle), to_string(game(h)));
        }
        // Takes the findings as well, so the pairing can report to the same list.
        const auto pairs = findLaserPairs(l_, f_);
        if (pairs.size() > 4) f_.add("laser pairs", "0 to 4", to_string(pairs.size()));
        // All cells that belong to a pair's beam; the scan at the end treats beam codes and
        // memories elsewhere as strays.
        std::set<std::pair<int, int>> beamCells;
        for (const auto& p : pairs) {
            const auto& a = l_.laserHeads[p.first];
            const auto& b = l_.laserHeads[p.second];
            const std::string what = "laser pair " + to_string(a.id) + "-" + to_string(b.id);
            if (p.beam.size() < 3) f_.add(what + " beam cells", "3 or more", to_string(p.beam.size()));
            // One head's angle is enough to give the line of the beam, since the two heads of a
            // pair face each other.
            const BeamLine line = beamLineOf(a.angle);
            for (std::size_t k = 0; k < p.beam.size(); ++k) {
                const auto [r, c] = p.beam[k];
                beamCells.insert({r, c});
                // The piece wanted depends on the cell's place in the beam and on the beam's
                // length, so the order of p.beam matters.
                const int want = beamPiece(line, k, p.beam.size());
                if (l_.cell(r, c) != want) f_.add(what + " beam cell " + at(r, c), to_string(want), to_string(l_.cell(r, c)));
                // The background must remember the very piece wanted on the cell, shifted by the
                // offset. It is compared with the wanted code, not the found one, so a wrong beam
                // cell does not excuse a wrong memory.
                const int memory = l_.background(r, c);
                if (memory != want + beamMemoryOffset)
                    f_.add(what + " beam memory " + at(r, c), to_string(want + beamMemoryOffset), to_string(memory));
            }
            // Who names whom.
            const bool aListed = listedBy_.count(a.id) > 0, bListed = listedBy_.count(b.id) > 0;
            if (aListed && bListed) {
                f_.add(what + " listed heads", "one", "both");
            } else if (aListed || bListed) {
                // The pair hangs on its listed head: the switch names that one, and the other head
                // names it through partnerId.
                const auto& listed = aListed ? a : b;
                const auto& other = aListed ? b : a;
                // The later episodes also hold switched pairs that no head names, which the
                // loader leaves unpaired; the table row says which.
                if (early() || isId(other.partnerId))
                    f_.expectEqual(what + " partner field of the unlisted head " + to_string(other.id), listed.id, other.partnerId);
                // These two fields take no part in the tie, so an id in them would point at
                // something by accident.
                unusedField(what + " partner field of the listed head " + to_string(listed.id), listed.partnerId);
                unusedField(what + " switch field of the unlisted head " + to_string(other.id), other.switchId);
            } else {
                // No switch lists either head, so the pair is always on and both heads are held to
                // the same rules.
                for (const auto* h : {&a, &b}) {
                    // When the facts give a number for the switch field it must match exactly;
                    // otherwise any number will do that is not an id of the level.
                    if (facts_.alwaysOnSwitchField)
                        f_.expectEqual(what + " (always on) switch field of head " + to_string(h->id), *facts_.alwaysOnSwitchField, h->switchId);
                    else if (isId(h->switchId))
                        f_.add(what + " (always on) switch field of head " + to_string(h->id), "no id of the level", to_string(h->switchId));
                    if (isId(h->partnerId))
                        f_.add(what + " (always on) partner field of head " + to_string(h->id), "no id of the level", to_string(h->partnerId));
                }
            }
        }
        for (int r = 0; r < rows(); ++r)
            for (int c = 0; c < columns(); ++c) {
                // Already compared piece by piece with its pair.
                if (beamCells.count({r, c})) continue;
                if (isBeam(l_.cell(r, c))) f_.add("beam code at " + at(r, c), "only between facing heads", to_string(l_.cell(r, c)));
                if (isBeamMemory(l_.background(r, c))) f_.add("beam memory at " + at(r, c), "only under a beam", to_string(l_.background(r, c)));
            }
    }

    // A field that the loader reads but that must tie nothing: no id of the level, and
    // where the row says so a number all the same.
    void unusedField(const std::string& what, int v) {
        // With ids 1, 2 and 3 in the level, 2 is reported and 57 passes. noId passes too, unless
        // the facts say that stale numbers are expected in these fields.
        if (isId(v)) f_.add(what, "no id of the level", to_string(v));
        else if (facts_.staleLaserFields && v == noId) f_.add(what, "a number that is no id of the level", to_string(v));
    }

    // At most one moving door, its cell by its state.
    void movingDoors() {
        if (firstEpisodesOnly() && l_.doorMoves.size() > 1) f_.add("moving doors", "at most 1", to_string(l_.doorMoves.size()));
        for (const auto& m : l_.doorMoves) {
            // Unlike a regular door, a moving door may start in either state; any state but 0 asks
            // for the closed code.
            const int want = m.state ? cellDoorMoveClosed : cellDoorMoveOpen;
            if (game(m) != want) f_.add("moving door at " + at(m) + " cell", to_string(want), to_string(game(m)));
        }
    }

    // Arrows on the cell of their direction.
    void oneWays() {
        // Goes from records to cells; an arrow cell that has no record is found by
        // recordsAndCells().
        for (const auto& o : l_.oneWays)
            if (game(o) != ownArrow(o.dir)) f_.add("one-way arrow at " + at(o) + " cell", to_string(ownArrow(o.dir)), to_string(game(o)));
    }

    // Holes in pairs that name each other.
    void holes() {
        for (const auto& h : l_.holes) {
            const std::string what = "hole " + to_string(h.id) + " at " + at(h);
            if (game(h) != cellHole) f_.add(what + " cell", to_string(cellHole), to_string(game(h)));
            const auto partner = std::find_if(l_.holes.begin(), l_.holes.end(), [&](const HoleRecord& o) { return o.id == h.partnerId; });
            // Must be tested first: a hole that names itself would be found as its own partner,
            // would name itself back, and so pass the other two tests.
            if (h.partnerId == h.id) f_.add(what + " partner", "another hole", "itself");
            else if (partner == l_.holes.end()) f_.add(what + " partner", "a hole of the level", to_string(h.partnerId));
            else if (partner->partnerId != h.id) f_.add("hole " + to_string(partner->id) + " partner", to_string(h.id), to_string(partner->partnerId));
        }
        // No holes at all is fine; an odd number cannot form pairs.
        if (l_.holes.size() % 2 != 0 || l_.holes.size() > 6) f_.add("holes", "0 to 3 pairs", to_string(l_.holes.size()) + " holes");
    }

    // Every device cell has exactly one record of its kind, and no two records share a cell.
    void recordsAndCells() {
        // Ties a kind's cell codes to its records. isCell is a plain function pointer, so the
        // lambdas given for it cannot capture anything.
        struct Kind {
            const char* name;
            bool (*isCell)(int);
            std::vector<std::pair<int, int>> records;   // (row, column)
        };
        // The note() calls below fill these by index, so the order here and the numbers there must
        // change together.
        std::vector<Kind> kinds{
            {"exit", [](int v) { return v == cellExitClosed; }, {}},
            {"regular door", [](int v) { return v == cellRegularDoorClosed || v == cellRegularDoorOpen; }, {}},
            {"laser head", isLaserHead, {}},
            {"moving door", [](int v) { return v == cellDoorMoveOpen || v == cellDoorMoveClosed; }, {}},
            {"one-way arrow", isArrow, {}},
            {"hole", [](int v) { return v == cellHole; }, {}},
        };
        auto note = [](Kind& k, const auto& records) {
            for (const auto& r : records) k.records.emplace_back(r.ySpot, r.xSpot);
        };
        note(kinds[0], l_.exits);
        note(kinds[1], l_.regularDoors);
        note(kinds[2], l_.laserHeads);
        note(kinds[3], l_.doorMoves);
        note(kinds[4], l_.oneWays);
        note(kinds[5], l_.holes);
        for (const auto& k : kinds)
            for (int r = 0; r < rows(); ++r)
                for (int c = 0; c < columns(); ++c) {
                    // Goes from cells to records, the other half of the match: the checks above
                    // have already reported records that lie on a wrong cell.
                    if (!k.isCell(l_.cell(r, c))) continue;
                    // 0 means a device cell without a record, 2 or more means records of one kind
                    // stacked on a cell.
                    const auto n = std::count(k.records.begin(), k.records.end(), std::pair{r, c});
                    if (n != 1) f_.add(std::string(k.name) + " cell " + at(r, c) + " records", "1", to_string(n));
                }
    }

    // One to three eggs, as many as the header says.
    void eggs() {
        // The eggs on the board are taken as the expected number and the header's collectibles as
        // the found one.
        const int n = l_.gameGrid.count(cellEgg);
        if (n < 1 || n > 3) f_.add("egg cells", "1 to 3", to_string(n));
        f_.expectEqual("collectibles (egg cells on the board)", n, l_.collectibles);
    }

    // The start snake: adjacent segments, their pieces and stripes, the heading.
    void snake() {
        // Coordinates of the segments, matched by index, with the head at 0.
        const auto& xs = l_.myX;
        const auto& ys = l_.myY;
        std::set<std::pair<int, int>> cells;
        for (std::size_t k = 0; k < xs.size(); ++k) {
            const int r = ys[k], c = xs[k];
            const std::string what = "snake segment " + to_string(k) + " at " + at(r, c);
            if (l_.inRing(r, c)) f_.add(what, "inside the outer ring", "not");
            // The set is also used by the last loop, which looks for snake codes away from these
            // cells.
            if (!cells.insert({r, c}).second) f_.add(what, "a cell of its own", "a cell used before");
            // A negative direction means the two cells are not neighbours. The head has no segment
            // before it, so the test starts at 1.
            if (k > 0 && neighbourDirection(r, c, ys[k - 1], xs[k - 1]) < 0)
                f_.add(what, "beside segment " + to_string(k - 1), "apart from it");
        }
        // A heading needs two segments; a shorter snake ends the check here, before the codes are
        // compared.
        if (xs.size() < 2) return;
        // The heading is the step from segment 1 to segment 0, so a head to the right of its
        // neighbour must be stored as facing right.
        f_.expectEqual("myDirection (from the second segment to the head)", neighbourDirection(ys[1], xs[1], ys[0], xs[0]),
                       l_.myDirection);
        for (std::size_t k = 0; k < xs.size(); ++k) {
            // A negative answer gives no piece to compare with, so such a segment is passed over.
            const int want = laidPieceCode(xs, ys, k), found = l_.cell(ys[k], xs[k]);
            if (want >= 0 && found != want)
                f_.add("snake segment " + to_string(k) + " at " + at(ys[k], xs[k]) + " code", to_string(want), to_string(found));
        }
        for (int r = 0; r < rows(); ++r)
            for (int c = 0; c < columns(); ++c) {
                // Catches pieces left on the board by a snake that was since moved or shortened in
                // the records.
                const int v = l_.cell(r, c);
                if ((v == cellHead || isSnakePiece(v)) && !cells.count({r, c}))
                    f_.add("snake code at " + at(r, c), "only on the snake", to_string(v));
            }
    }

    // Only the codes that content holds.
    void codes() {
        // Built once, on the first call. Empty floor is not in it because 0 is let through before
        // the lookup, and the open regular door is missing, in line with doors(), which accepts
        // only closed ones.
        static const std::set<int> gameCodes = [] {
            std::set<int> s{cellHead, cellFood, cellFoodBig, cellBlock, cellEgg, cellHole,
                            cellDoorMoveOpen, cellDoorMoveClosed, cellRegularDoorClosed, 116, 118,
                            cellReverser, cellBlade, cellExitClosed};
            for (int v = cellOneWayUp; v <= cellOneWayLeft; ++v) s.insert(v);
            for (int v = cellBodyUp; v <= cellTailLeft + 1; ++v) s.insert(v);
            for (int v = 105; v <= 113; ++v) s.insert(v);
            for (int v = 140; v <= 145; ++v) s.insert(v);
            for (int v = 150; v <= 152; ++v) s.insert(v);
            for (int v = 240; v <= 243; ++v) s.insert(v);
            return s;
        }();
        // The numbers are not one run: 409 to 412 are refused although 408 and 413 pass.
        static const std::set<int> bgCodes{401, 402, 403, 404, 405, 406, 407, 408, 413, 420, 421, 422, 423, 424, 425};
        for (int r = 0; r < rows(); ++r)
            for (int c = 0; c < columns(); ++c) {
                const int v = l_.cell(r, c), b = l_.background(r, c);
                if (v != 0 && !gameCodes.count(v)) f_.add("gameGrid code at " + at(r, c), "a code the content uses", to_string(v));
                if (b != 0 && !bgCodes.count(b)) f_.add("bgGrid code at " + at(r, c), "401 to 408, 413 or a beam memory", to_string(b));
            }
    }

    // Inner wall pieces by their neighbours, departures counted.
    void wallPieces() {
        // Starts at 1 and stops one short of the end, because outerRing() judges the walls of the
        // ring by other rules.
        for (int r = 1; r + 1 < rows(); ++r)
            for (int c = 1; c + 1 < columns(); ++c) {
                const int v = l_.cell(r, c);
                if (!isWall(v)) continue;
                // Counted before the comparison, so it is the number of inner walls and not of
                // departures.
                ++t_.innerWalls;
                const int want = wallPieceByNeighbours(l_.gameGrid, r, c);
                if (v == want) continue;
                // Own levels must match exactly. For the others a departure falls into one of two
                // counts: a plain wall where the neighbours ask for another piece, or a piece that
                // is neither plain nor the one asked for.
                if (own()) f_.add("wall piece at " + at(r, c), to_string(want), to_string(v));
                else if (v == cellWall) ++t_.plainWalls;
                else ++t_.mismatchedRoundWalls;
            }
    }

    // Corner decorations by the walls around, departures counted.
    void decorations() {
        // Covers the ring too, unlike wallPieces().
        for (int r = 0; r < rows(); ++r)
            for (int c = 0; c < columns(); ++c) {
                const int v = l_.cell(r, c), b = l_.background(r, c);
                const bool deco = isCornerDecoration(b);
                // A wall wants no decoration under it. Own levels get a finding, the others a
                // count that keeps ring walls and inner walls apart, as each has its own limit.
                if (isWall(v)) {
                    if (deco && own()) f_.add("corner decoration under the wall at " + at(r, c), "none", to_string(b));
                    else if (deco) ++(l_.inRing(r, c) ? t_.decorationsUnderRingWalls : t_.decorationsUnderInnerWalls);
                    // What follows asks which decoration the walls around call for, which has no
                    // meaning on a wall itself.
                    continue;
                }
                // 0 means that no decoration belongs here.
                const int want = decorationFor(closedCorners(l_.gameGrid, r, c));
                // A wrong decoration is a finding under both rule sets; only a missing one may be
                // merely counted.
                if (deco && b != want)
                    f_.add("corner decoration at " + at(r, c), want ? to_string(want) : "none", to_string(b));
                if (!deco && want && own()) {
                    f_.add("corner decoration at " + at(r, c), to_string(want), "none");
                } else if (!deco && want) {
                    // An exit in the ring is not a device cell here, so a missing decoration there
                    // goes to the floor count.
                    const bool deviceCell = (v == cellExitClosed && !l_.inRing(r, c)) || isLaserHead(v) || v == cellReverser;
                    ++(deviceCell ? t_.undecoratedDeviceCells : t_.undecoratedFloorCells);
                }
            }
    }

    const LevelData& l_;
    const LevelFacts& facts_;
    Findings& f_;
    // Only added to, never reset here, so one tally can run on through many levels.
    DepartureTally& t_;
    std::set<int> ids_;
    // Device id to the last switch that listed it; empty until switches() has run.
    std::map<int, int> listedBy_;
};

}  // namespace

// Adds field by field, so a new counter must be added here too or it drops out of the totals.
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

// The most departures allowed in the summed tally. innerWalls is not set, since it is no departure
// and is never compared.
DepartureTally departureLimits() {
    DepartureTally t;
    t.plainWalls = 105;
    t.mismatchedRoundWalls = 33;
    t.undecoratedDeviceCells = 43;
    t.undecoratedFloorCells = 8;
    // 146 decorations under walls in all, less the 81 under ring walls on the next line, leaves 65
    // for inner walls.
    t.decorationsUnderInnerWalls = 146 - 81;
    t.decorationsUnderRingWalls = 81;
    return t;
}

void checkDepartureTotals(const DepartureTally& total, const DepartureTally& limits, Findings& f) {
    // The limit itself passes: with a limit of 105, 105 plain walls are fine and 106 give a
    // finding. Fewer than the limit is never reported.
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

void checkContentRules(const board::LevelData& level, const LevelFacts& facts, Findings& findings, DepartureTally& tally) {
    // The Rules object lives for this one statement, and the results stay in the caller's findings
    // and tally.
    Rules(level, facts, findings, tally).run();
}

}  // namespace levelcheck
