#pragma once
#include "board/level_data.h"
#include "finding.h"
#include "level_facts.h"

namespace levelcheck {

// The departures from the wall-piece and corner rules that the content may carry, counted
// so that the whole set of levels can be held to the numbers that the rules allow.
struct DepartureTally {
    int innerWalls = 0;
    int plainWalls = 0;              // 105 where the neighbours give a rounded piece
    int mismatchedRoundWalls = 0;    // a rounded piece that does not match its neighbours
    int undecoratedDeviceCells = 0;  // an inside exit, a laser head or a reverser without its decoration
    int undecoratedFloorCells = 0;   // any other non-wall cell without its decoration
    int decorationsUnderInnerWalls = 0;
    int decorationsUnderRingWalls = 0;

    DepartureTally& operator+=(const DepartureTally& o);
};

// The limits over episodes 0 to 4 (the content of episodes 0 to 3 is held to the same).
DepartureTally departureLimits();
void checkDepartureTotals(const DepartureTally& total, const DepartureTally& limits, Findings& findings);

// Every content rule that one level obeys: outer ring, exit, switches, doors, laser heads
// and beams, moving doors, arrows, holes, records against cells, eggs, snake, codes, wall
// pieces and corner decorations. The few per-level facts the rules name (laser heads in
// the ring) come from `facts`.
void checkContentRules(const board::LevelData& level, const LevelFacts& facts, Findings& findings, DepartureTally& tally);

}  // namespace levelcheck
