/*
 * Compares one level as read with the row that the tables give for it, and adds a finding for each
 * difference. Plain numbers are compared directly and elements through a count of cell codes.
 * Switches and laser pairs are instead matched one to one against the wiring derived from the
 * level, using matched marks that later steps rely on. Optional fields of the row are compared
 * only when the row sets them.
 */
#include "table_row_rules.h"

#include <algorithm>
#include <map>
#include <string>

#include "board/cell_codes.h"
#include "board/devices.h"
#include "board/snake_pieces.h"
#include "board/wall_pieces.h"
#include "wiring.h"

namespace levelcheck {
namespace {

using namespace board;
using std::to_string;

// Keeps a count that was never answered apart from an answered zero.
std::string countText(const std::optional<long long>& v) { return v ? to_string(*v) : "not answered"; }

// Sorts its copy, so two lists that differ only in order give the same text: {3, 1} becomes
// "right, left".
std::string directions(std::vector<int> d) {
    std::sort(d.begin(), d.end());
    std::string s;
    for (int x : d) s += (s.empty() ? "" : ", ") + std::string(directionName(x));
    return s.empty() ? "none" : s;
}

// Leaves out what is not known, so the text for a table pair shows just what the row demands. The
// pairing is mentioned only when it is false.
std::string pairText(bool vertical, std::optional<int> listed, std::optional<int> beam, std::optional<bool> paired) {
    std::string s = vertical ? "vertical" : "horizontal";
    if (listed) s += std::string(" listing its ") + directionName(*listed) + "-firing head";
    if (beam) s += " with " + to_string(*beam) + " beam cells";
    if (paired && !*paired) s += ", named by neither head";
    return s;
}

bool decorationOnItem(int v) {
    return v == cellEgg || v == cellFood || v == cellFoodBig || v == cellHole || v == cellHead || isSnakePiece(v);
}

const char* kindName(int type) { return type == 0 ? "one-shot" : "held"; }

std::string switchText(const SwitchFact& s) {
    return std::string(kindName(s.type)) + (s.slot ? " in colour slot " + to_string(*s.slot) : "") + " driving " +
           to_string(s.doors) + " regular doors and " + to_string(s.laserPairs.size()) + " laser pairs";
}

}  // namespace

// A difference does not end the check, so one call reports them all. Expected values come from the
// row t, found values from the level l.
void checkTableRow(const board::LevelData& l, const LevelFacts& t, Findings& f) {
    f.expectEqual("columns", t.columns, l.gameSizeX);
    f.expectEqual("rows", t.rows, l.gameSizeY);
    f.expectEqual("movesGoal", t.movesGoal, l.movesGoal);
    f.expectEqual("eggs (collectibles)", t.eggs, l.collectibles);
    f.expectEqual("snake length", t.snakeLength, l.length);
    // Not done with expectEqual, so that the finding shows direction names instead of numbers.
    if (t.heading != l.myDirection) f.add("snake heading", directionName(t.heading), directionName(l.myDirection));
    f.expectEqual("bent start body", t.bent, laidSnakeIsBent(l.myX, l.myY));

    // Elements: counts of the cells that carry no entity.
    std::map<int, int> cells;
    // A code that is absent from the board reads as 0 from this map, so the comparisons below need
    // no lookup test.
    for (const int v : l.gameGrid.cells()) ++cells[v];
    const auto& e = t.elements;
    f.expectEqual("small food", e.food, cells[cellFood]);
    f.expectEqual("big food", e.bigFood, cells[cellFoodBig]);
    f.expectEqual("blocks", e.blocks, cells[cellBlock]);
    // The code rises by one with each hit left: 150 is one hit, 151 two, 152 three.
    for (int h = 1; h <= 3; ++h)
        f.expectEqual("break blocks with " + to_string(h) + " hit" + (h > 1 ? "s" : "") + " left",
                      e.breakBlocks[static_cast<std::size_t>(h - 1)], cells[cellBreakBlock + h - 1]);
    // Codes +3 to +9 stand for 4 to 10 hits left. The row has no field for them, so their sum must
    // be 0.
    int breakBlocksMore = 0;
    for (int v = cellBreakBlock + 3; v <= cellBreakBlock + 9; ++v) breakBlocksMore += cells[v];
    f.expectEqual("break blocks with more than 3 hits left", 0, breakBlocksMore);
    f.expectEqual("reversers", e.reversers, cells[cellReverser]);
    f.expectEqual("saw blades", e.blades, cells[cellBlade]);

    // Driving switches, with what each drives; by colour slot where the row gives it.
    Wiring wiring = wiringOf(l);
    // A reference, so the matched marks set below stay in the wiring and the loop over leftover
    // switches sees them.
    auto& found = wiring.switches;
    // The switch a row's switch stands for: the one of its slot, else the first of its kind
    // that drives as many doors and pairs.
    auto matchFor = [&](const SwitchFact& want) -> SwitchSeen* {
        for (auto& s : found) {
            if (s.matched) continue;
            // With a slot, kind and load are left out of the match, so a difference in them gets
            // its own finding. Without a slot they are the only key, and a difference means that
            // no switch is found.
            if (want.slot ? s.record->linkNumber == *want.slot
                          : s.record->switchType == want.type && s.doors == want.doors && s.pairs.size() == want.laserPairs.size())
                return &s;
        }
        return nullptr;
    };
    for (const auto& want : t.switches) {
        const std::string what = want.slot ? "switch of colour slot " + to_string(*want.slot) : "switch " + switchText(want);
        SwitchSeen* seen = matchFor(want);
        if (!seen) {
            f.add(what, want.slot ? kindName(want.type) : "present", "none");
            continue;
        }
        // Set before the details are compared: a switch with wrong details is still taken, so it
        // is neither matched again nor reported as unlisted.
        seen->matched = true;
        const SwitchRecord& s = *seen->record;
        if (s.switchType != want.type) f.add(what + " kind", kindName(want.type), kindName(s.switchType));
        f.expectEqual(what + " regular doors driven", want.doors, seen->doors);
        f.expectEqual(what + " laser pairs driven", static_cast<int>(want.laserPairs.size()), static_cast<int>(seen->pairs.size()));
        // Match the table's pairs, the most specific first.
        auto wantPairs = want.laserPairs;
        // A pair that names neither head nor beam length fits many. If it chose first among
        // vertical pairs of 3 and 5 cells, it could take the 3 that a later "vertical with 3 beam
        // cells" needs. The sort is stable, so equally specific pairs keep the row's order.
        std::stable_sort(wantPairs.begin(), wantPairs.end(), [](const LaserPairFact& a, const LaserPairFact& b) {
            return (a.listedHeadAngle.has_value() + a.beamCells.has_value()) > (b.listedHeadAngle.has_value() + b.beamCells.has_value());
        });
        for (const auto& wp : wantPairs) {
            auto match = std::find_if(seen->pairs.begin(), seen->pairs.end(), [&](const PairSeen& ps) {
                // A head or beam length that the row leaves out fits any pair; orientation and
                // pairing must agree in each case.
                return !ps.matched && ps.vertical == wp.vertical && (!wp.listedHeadAngle || *wp.listedHeadAngle == ps.listedAngle) &&
                       (!wp.beamCells || *wp.beamCells == ps.beamCells) && wp.paired == ps.paired;
            });
            if (match != seen->pairs.end()) {
                match->matched = true;
                continue;
            }
            std::string text;
            // Names the pairs of this switch that are still free, to show what the wanted one may
            // have been mistaken for.
            for (const auto& ps : seen->pairs)
                if (!ps.matched) text += (text.empty() ? "" : "; ") + pairText(ps.vertical, ps.listedAngle, ps.beamCells, ps.paired);
            f.add(what + " laser pair", pairText(wp.vertical, wp.listedHeadAngle, wp.beamCells, wp.paired), text.empty() ? "none" : text);
        }
    }
    // What is left here has no counterpart in the row.
    for (const auto& s : found)
        if (!s.matched)
            f.add("switch of colour slot " + to_string(s.record->linkNumber), "none (the table lists no such switch)",
                  kindName(s.record->switchType));

    // Always-on pairs: the pairs that no switch drives.
    auto& alwaysOn = wiring.alwaysOn;
    // The totals by orientation cover the pairs whose beam length the row does not give; the loop
    // after them looks only for those with a length.
    int wantVertical = 0, wantHorizontal = 0, foundVertical = 0, foundHorizontal = 0;
    for (const auto& p : t.alwaysOnPairs) ++(p.vertical ? wantVertical : wantHorizontal);
    for (const auto& p : alwaysOn) ++(p.vertical ? foundVertical : foundHorizontal);
    f.expectEqual("always-on vertical laser pairs", wantVertical, foundVertical);
    f.expectEqual("always-on horizontal laser pairs", wantHorizontal, foundHorizontal);
    for (const auto& want : t.alwaysOnPairs) {
        if (!want.beamCells) continue;
        auto match = std::find_if(alwaysOn.begin(), alwaysOn.end(), [&](const PairSeen& ps) {
            // The mark keeps two wanted pairs of the same length from being satisfied by a single
            // one on the board.
            return !ps.matched && ps.vertical == want.vertical && ps.beamCells == *want.beamCells;
        });
        if (match != alwaysOn.end()) match->matched = true;
        else f.add("always-on laser pair", pairText(want.vertical, std::nullopt, want.beamCells, std::nullopt), "none such");
    }

    // Moving doors, arrows, holes.
    std::vector<int> wantMoving = t.movingDoorStates, foundMoving;
    for (const auto& m : l.doorMoves) foundMoving.push_back(m.state);
    // Both lists are sorted, so only the number of doors in each state matters and not the order
    // of the records.
    std::sort(wantMoving.begin(), wantMoving.end());
    std::sort(foundMoving.begin(), foundMoving.end());
    auto movingText = [](const std::vector<int>& states) {
        std::string s;
        for (int v : states) s += (s.empty() ? "" : ", ") + std::string(v ? "closed" : "open");
        return s.empty() ? "none" : s;
    };
    f.expectEqual("moving doors", movingText(wantMoving), movingText(foundMoving));
    std::vector<int> arrows;
    for (const auto& o : l.oneWays) arrows.push_back(o.dir);
    // A missing list skips the check, while an empty one demands a level without arrows.
    if (t.oneWays) f.expectEqual("one-way arrows", directions(*t.oneWays), directions(arrows));
    // Compared as text so that an odd number cannot pass by rounding: 4 holes give "2", but 3 give
    // "3 holes", which equals no count of pairs.
    f.expectEqual("hole pairs", to_string(t.holePairs), l.holes.size() % 2 ? to_string(l.holes.size()) + " holes" : to_string(l.holes.size() / 2));

    // Where the exit and the walls stand, and the decorations.
    if (t.exitSide) {
        // Inside this loop e is an exit and hides the element counts of the same name. A negative
        // side means that the exit is not in the ring.
        for (const auto& e : l.exits) {
            const int side = l.ringSide(e.ySpot, e.xSpot);
            if (side != *t.exitSide) f.add("exit ring side", directionName(*t.exitSide), side < 0 ? "inside" : directionName(side));
        }
    }
    int innerWalls = 0, decorations = 0, inWalls = 0, inTopRingRow = 0, onItems = 0;
    for (int r = 0; r < l.gameSizeY; ++r)
        for (int c = 0; c < l.gameSizeX; ++c) {
            const int v = l.cell(r, c), b = l.background(r, c);
            if (isWall(v) && !l.inRing(r, c)) ++innerWalls;
            // Comes after the wall count, because an inner wall counts with or without a
            // decoration.
            if (!isCornerDecoration(b)) continue;
            ++decorations;
            if (isWall(v)) ++inWalls;
            // The decoration counts overlap: one in a wall cell of row 0 adds to the total, to
            // inWalls and to inTopRingRow.
            if (isWall(v) && r == 0) ++inTopRingRow;
            if (decorationOnItem(v)) ++onItems;
        }
    if (t.innerWalls) f.expectEqual("inner wall cells", *t.innerWalls, innerWalls);
    if (t.exitId)
        for (const auto& e : l.exits) f.expectEqual("exit id", *t.exitId, e.id);
    if (t.exitSwitchId)
        for (const auto& s : l.switches)
            if (s.switchType == switchExit) f.expectEqual("exit switch id", *t.exitSwitchId, s.id);
    const auto& d = t.decorations;
    if (d.total) f.expectEqual("corner decorations", *d.total, decorations);
    if (d.inWalls) f.expectEqual("corner decorations in wall cells", *d.inWalls, inWalls);
    if (d.inTopRingRow) f.expectEqual("corner decorations in the top ring row", *d.inTopRingRow, inTopRingRow);
    if (d.onItems) f.expectEqual("corner decorations under eggs, food, holes or the snake", *d.onItems, onItems);

    // The counts returned and the phases answered.
    auto size = [](const auto& records) { return static_cast<long long>(records.size()); };
    f.expectEqual("switch count", t.counts.switches, size(l.switches));
    f.expectEqual("exit count", t.counts.exits, size(l.exits));
    f.expectEqual("regular door count", t.counts.regularDoors, size(l.regularDoors));
    f.expectEqual("laser head count", t.counts.laserHeads, size(l.laserHeads));
    f.expectEqual("moving door count", t.counts.movingDoors, size(l.doorMoves));
    f.expectEqual("one-way count", t.counts.oneWays, size(l.oneWays));
    // Stays empty when the hole count was not answered, so a row that expects 0 holes still
    // differs from a level that gave no answer.
    const std::optional<long long> holes = l.holeCountAnswered ? std::optional(size(l.holes)) : std::nullopt;
    f.expectEqual("hole count", countText(t.counts.holes), countText(holes));
    f.expectEqual("last phase answered", t.lastPhase, l.lastPhase());
    if (t.exitSwitchIndex) {
        // The first exit switch decides; without one the index stays -1 and the finding shows
        // that.
        int index = -1;
        for (std::size_t k = 0; k < l.switches.size(); ++k)
            if (l.switches[k].switchType == switchExit && index < 0) index = static_cast<int>(k);
        f.expectEqual("position of the exit switch among the switch records (from 0)", *t.exitSwitchIndex, index);
    }
}

}  // namespace levelcheck
