#include "board/records.h"

#include <array>

#include "board/snake_pieces.h"

namespace board {

namespace {

struct RecordStep {
    int atLeast;
    int achievement;
};
using RecordSteps = std::array<RecordStep, 3>;

constexpr RecordSteps sizeSteps{{{10, 55}, {20, 56}, {30, 57}}};
constexpr RecordSteps bendSteps{{{5, 42}, {12, 43}, {20, 44}}};

// A record has risen to `value`: it is saved, and every step it reaches asks for its
// achievement. Out of line, so the test that runs every frame stays a compare.
[[gnu::noinline]] void newRecord(Board& b, const char* key, int value, int& record, const RecordSteps& steps) {
    record = value;
    statSet(b, key, value);
    for (const RecordStep& s : steps) {   // in rising order
        if (value < s.atLeast) break;
        grantAchievement(b, s.achievement);
    }
}

}  // namespace

void sizeRecord(Board& b) {
    if (b.length <= b.biggestSize) return;   // every frame: one compare
    newRecord(b, save::kStSize, b.length, b.biggestSize, sizeSteps);
}

int bendsOnBoard(const Board& b) {
    int n = 0;
    for (int code : b.gameGrid.cells())
        if (isBend(code)) ++n;
    return n;
}

void bendRecord(Board& b, int bends, int& record) {
    if (bends <= record) return;
    newRecord(b, save::kStBends, bends, record, bendSteps);
}

}  // namespace board
