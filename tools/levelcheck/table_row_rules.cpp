#include "table_row_rules.h"

#include <algorithm>
#include <map>
#include <string>

#include "board/cell_codes.h"
#include "board/devices.h"
#include "board/snake_pieces.h"
#include "laser_pairs.h"

namespace levelcheck {
namespace {

using namespace board;
using std::to_string;

std::string countText(const std::optional<long long>& v) { return v ? to_string(*v) : "not answered"; }

std::string directions(std::vector<int> d) {
    std::sort(d.begin(), d.end());
    std::string s;
    for (int x : d) s += (s.empty() ? "" : ", ") + std::string(directionName(x));
    return s.empty() ? "none" : s;
}

struct PairSeen {
    bool vertical;
    int listedAngle;   // -1: no head listed
    int beamCells;
    bool matched = false;
};

std::string pairText(bool vertical, std::optional<int> listed, std::optional<int> beam) {
    std::string s = vertical ? "vertical" : "horizontal";
    if (listed) s += std::string(" listing its ") + directionName(*listed) + "-firing head";
    if (beam) s += " with " + to_string(*beam) + " beam cells";
    return s;
}

}  // namespace

void checkTableRow(const board::LevelData& l, const LevelFacts& t, Findings& f) {
    f.expectEqual("columns", t.columns, l.gameSizeX);
    f.expectEqual("rows", t.rows, l.gameSizeY);
    f.expectEqual("movesGoal", t.movesGoal, l.movesGoal);
    f.expectEqual("eggs (collectibles)", t.eggs, l.collectibles);
    f.expectEqual("snake length", t.snakeLength, l.length);
    if (t.heading != l.myDirection) f.add("snake heading", directionName(t.heading), directionName(l.myDirection));
    f.expectEqual("bent start body", t.bent, laidSnakeIsBent(l.myX, l.myY));

    // Elements: counts of the cells that carry no entity.
    std::map<int, int> cells;
    for (const int v : l.gameGrid.cells()) ++cells[v];
    const auto& e = t.elements;
    f.expectEqual("small food", e.food, cells[cellFood]);
    f.expectEqual("big food", e.bigFood, cells[cellFoodBig]);
    f.expectEqual("blocks", e.blocks, cells[cellBlock]);
    for (int h = 1; h <= 3; ++h)
        f.expectEqual("break blocks with " + to_string(h) + " hit" + (h > 1 ? "s" : "") + " left",
                      e.breakBlocks[static_cast<std::size_t>(h - 1)], cells[cellBreakBlock + h - 1]);
    int breakBlocksMore = 0;
    for (int v = cellBreakBlock + 3; v <= cellBreakBlock + 9; ++v) breakBlocksMore += cells[v];
    f.expectEqual("break blocks with more than 3 hits left", 0, breakBlocksMore);
    f.expectEqual("reversers", e.reversers, cells[cellReverser]);
    f.expectEqual("saw blades", e.blades, cells[cellBlade]);

    // Driving switches by colour slot, with what each drives.
    Findings quiet(f.where());   // the pairing faults are reported by the content rules
    const auto pairs = findLaserPairs(l, quiet);
    std::map<int, std::size_t> pairOfHead;   // laser id -> pair index
    for (std::size_t p = 0; p < pairs.size(); ++p) {
        pairOfHead[l.laserHeads[pairs[p].first].id] = p;
        pairOfHead[l.laserHeads[pairs[p].second].id] = p;
    }
    std::vector<bool> pairDriven(pairs.size(), false);
    std::map<int, const SwitchRecord*> bySlot;
    for (const auto& s : l.switches)
        if (s.switchType != switchExit) bySlot[s.linkNumber] = &s;
    for (const auto& want : t.switches) {
        const std::string what = "switch of colour slot " + to_string(want.slot);
        const auto it = bySlot.find(want.slot);
        if (it == bySlot.end()) {
            f.add(what, want.type == 0 ? "one-shot" : "held", "none");
            continue;
        }
        const SwitchRecord& s = *it->second;
        bySlot.erase(it);
        if (s.switchType != want.type)
            f.add(what + " kind", want.type == 0 ? "one-shot" : "held", s.switchType == 0 ? "one-shot" : "held");
        int doors = 0;
        std::vector<PairSeen> seen;
        for (int d : s.linkInfo) {
            if (std::any_of(l.regularDoors.begin(), l.regularDoors.end(), [&](const RegularDoorRecord& r) { return r.id == d; }))
                ++doors;
            const auto p = pairOfHead.find(d);
            if (p != pairOfHead.end()) {
                pairDriven[p->second] = true;
                const auto head = std::find_if(l.laserHeads.begin(), l.laserHeads.end(), [&](const LaserHeadRecord& r) { return r.id == d; });
                seen.push_back({pairs[p->second].vertical, head->angle, static_cast<int>(pairs[p->second].beam.size())});
            }
        }
        f.expectEqual(what + " regular doors driven", want.doors, doors);
        f.expectEqual(what + " laser pairs driven", static_cast<int>(want.laserPairs.size()), static_cast<int>(seen.size()));
        // Match the table's pairs, the most specific first.
        auto wantPairs = want.laserPairs;
        std::stable_sort(wantPairs.begin(), wantPairs.end(), [](const LaserPairFact& a, const LaserPairFact& b) {
            return (a.listedHeadAngle.has_value() + a.beamCells.has_value()) > (b.listedHeadAngle.has_value() + b.beamCells.has_value());
        });
        for (const auto& wp : wantPairs) {
            auto match = std::find_if(seen.begin(), seen.end(), [&](const PairSeen& ps) {
                return !ps.matched && ps.vertical == wp.vertical && (!wp.listedHeadAngle || *wp.listedHeadAngle == ps.listedAngle) &&
                       (!wp.beamCells || *wp.beamCells == ps.beamCells);
            });
            if (match != seen.end()) {
                match->matched = true;
                continue;
            }
            std::string found;
            for (const auto& ps : seen)
                if (!ps.matched) found += (found.empty() ? "" : "; ") + pairText(ps.vertical, ps.listedAngle, ps.beamCells);
            f.add(what + " laser pair", pairText(wp.vertical, wp.listedHeadAngle, wp.beamCells), found.empty() ? "none" : found);
        }
    }
    for (const auto& [slot, s] : bySlot)
        f.add("switch of colour slot " + to_string(slot), "none (the table lists no such switch)", s->switchType == 0 ? "one-shot" : "held");

    // Always-on pairs: the pairs that no switch drives.
    int wantVertical = 0, wantHorizontal = 0, foundVertical = 0, foundHorizontal = 0;
    for (bool v : t.alwaysOnPairs) ++(v ? wantVertical : wantHorizontal);
    for (std::size_t p = 0; p < pairs.size(); ++p)
        if (!pairDriven[p]) ++(pairs[p].vertical ? foundVertical : foundHorizontal);
    f.expectEqual("always-on vertical laser pairs", wantVertical, foundVertical);
    f.expectEqual("always-on horizontal laser pairs", wantHorizontal, foundHorizontal);

    // Moving door, arrows, holes.
    const std::string wantMoving = !t.movingDoorState ? "none" : *t.movingDoorState ? "closed" : "open";
    std::string foundMoving = "none";
    if (l.doorMoves.size() == 1) foundMoving = l.doorMoves[0].state == 1 ? "closed" : "open";
    else if (l.doorMoves.size() > 1) foundMoving = to_string(l.doorMoves.size()) + " doors";
    f.expectEqual("moving door", wantMoving, foundMoving);
    std::vector<int> arrows;
    for (const auto& o : l.oneWays) arrows.push_back(o.dir);
    f.expectEqual("one-way arrows", directions(t.oneWays), directions(arrows));
    f.expectEqual("hole pairs", to_string(t.holePairs), l.holes.size() % 2 ? to_string(l.holes.size()) + " holes" : to_string(l.holes.size() / 2));

    // The counts returned and the phases answered.
    auto size = [](const auto& records) { return static_cast<long long>(records.size()); };
    f.expectEqual("switch count", t.counts.switches, size(l.switches));
    f.expectEqual("exit count", t.counts.exits, size(l.exits));
    f.expectEqual("regular door count", t.counts.regularDoors, size(l.regularDoors));
    f.expectEqual("laser head count", t.counts.laserHeads, size(l.laserHeads));
    f.expectEqual("moving door count", t.counts.movingDoors, size(l.doorMoves));
    f.expectEqual("one-way count", t.counts.oneWays, size(l.oneWays));
    const std::optional<long long> holes = l.holeCountAnswered ? std::optional(size(l.holes)) : std::nullopt;
    f.expectEqual("hole count", countText(t.counts.holes), countText(holes));
    f.expectEqual("last phase answered", t.lastPhase, l.lastPhase());
    if (t.exitSwitchIndex) {
        int index = -1;
        for (std::size_t k = 0; k < l.switches.size(); ++k)
            if (l.switches[k].switchType == switchExit && index < 0) index = static_cast<int>(k);
        f.expectEqual("position of the exit switch among the switch records (from 0)", *t.exitSwitchIndex, index);
    }
}

}  // namespace levelcheck
