/*
 * Builds one level's row of facts as a JSON object from the level's records, a count of its grid
 * cells and the wiring that wiringOf finds. ordered_json keeps keys in the order of insertion, so
 * moving a statement moves its key in the output. Optional things such as switches or moving doors
 * leave no key when the level has none, while the counts block is written even at zero. The fewest
 * moves and the reachable positions come from the caller and pass through unchanged.
 */
#include "fact_writer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "board/cell_codes.h"
#include "board/devices.h"
#include "board/snake_pieces.h"
#include "board/wall_pieces.h"
#include "wiring.h"

namespace levelcheck {
namespace {

using nlohmann::ordered_json;
using namespace board;

// Pairs listed under a switch come with `driven` true, always-on pairs with false. `paired` is
// written only when it is false, so a driven pair without that key is paired.
ordered_json pairRow(const PairSeen& p, bool driven) {
    ordered_json j;
    j["orientation"] = p.vertical ? "vertical" : "horizontal";
    if (driven) j["listedHead"] = directionName(p.listedAngle);
    j["beamCells"] = p.beamCells;
    if (driven && !p.paired) j["paired"] = false;
    return j;
}

}  // namespace

ordered_json factsRowOf(int group, int level, const LevelData& l, int fewestMoves, std::size_t reachablePositions) {
    ordered_json row;
    row["group"] = group;
    row["level"] = level;
    row["columns"] = l.gameSizeX;
    row["rows"] = l.gameSizeY;
    row["movesGoal"] = l.movesGoal;
    row["eggs"] = l.collectibles;
    ordered_json snake{{"length", l.length}, {"heading", directionName(l.myDirection)}};
    if (laidSnakeIsBent(l.myX, l.myY)) snake["bent"] = true;
    row["snake"] = snake;
    const ExitRecord* exit = l.exits.empty() ? nullptr : &l.exits.front();
    // A negative side stands both for an exit outside the ring and for no exit record, so exitSide
    // is written only from 0 up.
    const int side = exit ? l.ringSide(exit->ySpot, exit->xSpot) : -1;
    row["exit"] = exit && side < 0 ? "inside" : "ring";
    if (side >= 0) row["exitSide"] = directionName(side);
    // Indexed directly by cell code, so each cell value must lie between 0 and largestCode.
    std::vector<int> counted(largestCode + 1, 0);
    for (int v : l.gameGrid.cells()) ++counted[static_cast<std::size_t>(v)];
    ordered_json elements = ordered_json::object();
    auto element = [&](const char* key, int code) {
        if (counted[static_cast<std::size_t>(code)]) elements[key] = counted[static_cast<std::size_t>(code)];
    };
    element("food", cellFood);
    element("bigFood", cellFoodBig);
    element("blocks", cellBlock);
    ordered_json breakBlocks = ordered_json::object();
    // The codes run on from cellBreakBlock, one per hit count: blocks that take 3 hits are counted
    // under cellBreakBlock + 2.
    for (int hits = 1; hits <= 3; ++hits)
        if (counted[static_cast<std::size_t>(cellBreakBlock + hits - 1)])
            breakBlocks[std::to_string(hits)] = counted[static_cast<std::size_t>(cellBreakBlock + hits - 1)];
    if (!breakBlocks.empty()) elements["breakBlocks"] = breakBlocks;
    element("reversers", cellReverser);
    element("blades", cellBlade);
    row["elements"] = elements;

    Wiring wiring = wiringOf(l);
    // Orders the switches by slot, so the row does not depend on the order in which wiringOf
    // returns them.
    std::sort(wiring.switches.begin(), wiring.switches.end(),
              [](const SwitchSeen& a, const SwitchSeen& b) { return a.record->linkNumber < b.record->linkNumber; });
    ordered_json switches = ordered_json::array();
    for (const auto& s : wiring.switches) {
        ordered_json j{{"kind", s.record->switchType == switchOneShot ? "oneshot" : "held"}, {"slot", s.record->linkNumber}};
        if (s.doors) j["doors"] = s.doors;
        if (!s.pairs.empty()) {
            j["laserPairs"] = ordered_json::array();
            for (const auto& p : s.pairs) j["laserPairs"].push_back(pairRow(p, true));
        }
        switches.push_back(j);
    }
    if (!switches.empty()) row["switches"] = switches;
    if (!wiring.alwaysOn.empty()) {
        row["alwaysOnPairs"] = ordered_json::array();
        for (const auto& p : wiring.alwaysOn) row["alwaysOnPairs"].push_back(pairRow(p, false));
    }
    if (!l.doorMoves.empty()) {
        row["movingDoors"] = ordered_json::array();
        for (const auto& m : l.doorMoves) row["movingDoors"].push_back(m.state ? "closed" : "open");
    }
    if (!l.oneWays.empty()) {
        row["oneWays"] = ordered_json::array();
        for (const auto& o : l.oneWays) row["oneWays"].push_back(directionName(o.dir));
    }
    if (!l.holes.empty()) row["holePairs"] = static_cast<int>(l.holes.size() / 2);
    ordered_json counts{{"switches", l.switches.size()}, {"exit", l.exits.size()}, {"regularDoors", l.regularDoors.size()},
                        {"laserHeads", l.laserHeads.size()}, {"movingDoors", l.doorMoves.size()}, {"oneWays", l.oneWays.size()}};
    // Null marks a level whose hole count was not answered, which differs from an answered count
    // of 0.
    counts["holes"] = l.holeCountAnswered ? ordered_json(l.holes.size()) : ordered_json(nullptr);
    row["counts"] = counts;
    row["lastPhase"] = l.lastPhase();
    // This index refers to the order of the level's own records, not to the sorted "switches" list
    // above. The first exit switch wins.
    for (std::size_t k = 0; k < l.switches.size(); ++k)
        if (l.switches[k].switchType == switchExit) {
            row["exitSwitchIndex"] = k;
            break;
        }
    int ringHeads = 0, innerWalls = 0, decorations = 0;
    for (int r = 0; r < l.gameSizeY; ++r)
        for (int c = 0; c < l.gameSizeX; ++c) {
            // Each condition adds 1 when true and 0 when false.
            ringHeads += l.inRing(r, c) && isLaserHead(l.cell(r, c));
            innerWalls += !l.inRing(r, c) && isWall(l.cell(r, c));
            decorations += isCornerDecoration(l.background(r, c));
        }
    if (ringHeads) {
        row["ringLaserHeads"] = ringHeads;
        // Looks at the whole ring: one wall with a code other than cellWall is enough, however far
        // it is from a laser head.
        bool rounded = false;
        for (int r = 0; r < l.gameSizeY; ++r)
            for (int c = 0; c < l.gameSizeX; ++c) rounded = rounded || (l.inRing(r, c) && isWall(l.cell(r, c)) && l.cell(r, c) != cellWall);
        if (rounded) row["ringWallsBesideLaserRounded"] = true;
    }
    row["innerWalls"] = innerWalls;
    // The double braces make an object with one key; single braces would give a two-element array.
    row["decorations"] = {{"total", decorations}};
    row["fewestMoves"] = fewestMoves;
    row["reachablePositions"] = reachablePositions;
    return row;
}

}  // namespace levelcheck
