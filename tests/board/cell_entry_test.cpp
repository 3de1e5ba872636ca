// The head meeting a cell: straight ahead, or beyond a hole pair, the same cell rules apply.
// Every case runs both ways and in all four directions, in a level and on the editor's board.
#include <optional>
#include <utility>
#include <vector>

#include "board/device_rules.h"
#include "fixture_board.h"

namespace board::test {
namespace {

// Codes that depend on the direction of the move, or need a device record.
constexpr int kOwnArrow = -1;
constexpr int kOtherArrow = -2;
constexpr int kBeamAcross = -3;
constexpr int kBeamAlong = -4;
constexpr int kLoneHole = -5;     // a hole whose partner does not exist
constexpr int kPairedHole = -6;   // a hole paired with one off the lane

int codeFor(int code, int d) {
    switch (code) {
    case kOwnArrow: return ownArrow(d);
    case kOtherArrow: return ownArrow((d + 1) % 4);
    case kBeamAcross: return isVerticalMove(d) ? cellBeamHorizontal : cellBeamVertical;
    case kBeamAlong: return isVerticalMove(d) ? cellBeamVertical : cellBeamHorizontal;
    case kLoneHole:
    case kPairedHole: return cellHole;
    default: return code;
    }
}

// A lane through the middle of a 13 x 13 board in direction d; step 0 is the ring.
std::pair<int, int> laneCell(int d, int k) {
    switch (d) {
    case dirUp: return {12 - k, 6};
    case dirRight: return {6, k};
    case dirDown: return {k, 6};
    default: return {6, 12 - k};
    }
}

constexpr int kMet = 6;      // the cell the head meets
constexpr int kBeyond = 7;   // the cell after it
const std::pair<int, int> kOtherPairHole{2, 2};

struct Expect {
    bool entered = false;   // the head stands on the cell met
    int cellAfter = 0;      // the cell met, when the head did not enter it
    int beyondAfter = 0;
    int length = 3, lengthChange = 0, mySpeed = 0;
    bool reversed = false;  // head and tail swapped: the head on the old tail, heading back
    std::vector<BoardSound> sounds;   // in order, the passage's own sound left out
    bool passes = false;    // through a pair: the passage counts
    bool dies = false;
    int eggs = 0;
    int exit = 0;
};

struct Case {
    const char* what;
    int met, beyond;
    Expect both;
    std::optional<Expect> throughPair;   // where the pair makes a difference
    // Straight ahead on the editor's board, where its play-test is quiet: the same outcome
    // with these sounds; beyond a pair the editor hears what a level does.
    std::optional<std::vector<BoardSound>> editorSounds = std::nullopt;
    bool endsOwnersStep = false;          // straight ahead, the owner's step ends at once
};
const std::vector<BoardSound> kSilent{};

Expect entered(int length, int lengthChange, std::vector<BoardSound> sounds) {
    Expect e;
    e.entered = true;
    e.cellAfter = cellHead;
    e.length = length;
    e.lengthChange = lengthChange;
    e.mySpeed = 1;
    e.sounds = std::move(sounds);
    e.passes = true;
    return e;
}

Expect stopped(int cellAfter, BoardSound s) {
    Expect e;
    e.cellAfter = cellAfter;
    e.sounds = {s};
    return e;
}

Expect died(int cellAfter) {
    Expect e;
    e.cellAfter = cellAfter;
    e.length = 1;
    e.mySpeed = 1;
    e.sounds = {BoardSound::death};
    e.dies = true;
    return e;
}

template <typename F>
Expect with(Expect e, F change) {
    change(e);
    return e;
}

Board setUp(const Case& c, int d, bool throughPair) {
    Fixture f(13, 13);
    auto at = [d](int k) { return laneCell(d, k); };
    const int head = throughPair ? 3 : 5;
    f.snake(snakeAlong({at(head), at(head - 1), at(head - 2)}), d);
    if (throughPair) f.holePair(at(4).first, at(4).second, at(5).first, at(5).second);
    for (const auto& [k, code] : {std::pair{kMet, c.met}, std::pair{kBeyond, c.beyond}}) {
        const auto [r, col] = at(k);
        if (code == kLoneHole) {
            f.hole(r, col, 4711);
        } else if (code == kPairedHole) {
            f.holePair(r, col, kOtherPairHole.first, kOtherPairHole.second);
        } else if (code == cellEgg) {
            f.egg(r, col);
        } else {
            f.cell(r, col, codeFor(code, d));
        }
    }
    Board b = f.load();
    b.mySpeed = 1;   // the snake slides toward the cell
    return b;
}

const std::vector<Case>& cases() {
    using S = BoardSound;
    static const std::vector<Case> all = {
        {"floor", cellEmpty, cellEmpty, entered(3, 0, {}), {}},
        {"food", cellFood, cellEmpty, entered(4, 0, {S::item1}), {}},
        {"big food", cellFoodBig, cellEmpty, entered(4, 2, {S::item2}), {}},
        {"an egg", cellEgg, cellEmpty, with(entered(3, 0, {S::eggPickup}), [](Expect& e) { e.eggs = 1; }), {}},
        {"the open exit", cellExitOpen, cellEmpty, with(entered(3, 0, {S::levelPass}), [](Expect& e) { e.exit = 1; }), {},
         kSilent},
        {"its own arrow", kOwnArrow, cellEmpty, entered(3, 0, {}), {}},
        {"an open moving door", cellDoorMoveOpen, cellEmpty, entered(3, 0, {}), {}},
        {"another arrow", kOtherArrow, cellEmpty, stopped(kOtherArrow, S::normHit), {}, kSilent, true},
        {"a block onto floor", cellBlock, cellEmpty,
         with(entered(3, 0, {}), [](Expect& e) { e.beyondAfter = cellBlock; }), {}},
        {"a block onto an open door", cellBlock, cellRegularDoorOpen,
         with(entered(3, 0, {}), [](Expect& e) { e.beyondAfter = cellBlock; }), {}},
        {"a block onto its own arrow", cellBlock, kOwnArrow,
         with(entered(3, 0, {}), [](Expect& e) { e.beyondAfter = cellBlock; }), {}},
        {"a block into a beam along the move", cellBlock, kBeamAlong,
         with(entered(3, 0, {}), [](Expect& e) { e.beyondAfter = cellBlock; }), {}},
        {"a block into a beam across the move", cellBlock, kBeamAcross,
         with(entered(3, 0, {}), [](Expect& e) { e.beyondAfter = cellBlock; }), {}},
        {"a block against a wall", cellBlock, cellWall,
         with(stopped(cellBlock, S::moveBlockHit), [](Expect& e) { e.beyondAfter = cellWall; e.passes = true; }), {},
         kSilent},
        {"a block against food", cellBlock, cellFood,
         with(stopped(cellBlock, S::moveBlockHit), [](Expect& e) { e.beyondAfter = cellFood; e.passes = true; }), {},
         kSilent},
        {"a block against a lone hole", cellBlock, kLoneHole,
         with(stopped(cellBlock, S::moveBlockHit), [](Expect& e) { e.beyondAfter = cellHole; e.passes = true; }), {},
         kSilent},
        // pushed straight, the block passes the second pair; beyond a pair a hole takes no block
        {"a block against a paired hole", cellBlock, kPairedHole,
         with(entered(3, 0, {}), [](Expect& e) { e.beyondAfter = cellHole; }),
         with(stopped(cellBlock, S::moveBlockHit), [](Expect& e) { e.beyondAfter = cellHole; e.passes = true; })},
        {"a blade", cellBlade, cellEmpty, died(cellBladeBloody), {}},
        {"a bloody blade", cellBladeBloody, cellEmpty, died(cellBladeBloody), {}},
        {"a beam across the move", kBeamAcross, cellEmpty, died(kBeamAcross), {}},
        {"a wall", cellWall, cellEmpty, stopped(cellWall, S::normHit), {}},
        {"a closed door", cellDoorMoveClosed, cellEmpty, stopped(cellDoorMoveClosed, S::normHit), {}},
        {"a laser head", cellLaserHeadUp, cellEmpty, stopped(cellLaserHeadUp, S::normHit), {}},
        {"a lone hole", kLoneHole, cellEmpty, stopped(cellHole, S::normHit), {}},
        // from beyond a pair the head does not touch the cell
        {"a reverser", cellReverser, cellEmpty,
         with(stopped(cellReverser, S::reverse), [](Expect& e) { e.reversed = true; }), stopped(cellReverser, S::normHit),
         kSilent},
        {"a break block", 152, cellEmpty, stopped(151, S::countBlock), stopped(152, S::normHit), kSilent},
        {"a break block's last hit", 150, cellEmpty, stopped(cellEmpty, S::blockBreak), stopped(150, S::normHit)},
    };
    return all;
}

std::vector<BoardSound> soundsBut(const Board& b, BoardSound left) {
    std::vector<BoardSound> out;
    for (const BoardEvent& e : b.events)
        if (e.kind == BoardEventKind::Sound && e.sound != left) out.push_back(e.sound);
    return out;
}

// Statistics and achievements, the passage's own left out.
std::vector<std::pair<std::string, int>> recordsBut(const Board& b) {
    std::vector<std::pair<std::string, int>> out;
    for (const BoardEvent& e : b.events) {
        if (e.kind == BoardEventKind::StatAdd && std::string(e.key) != "stPortals") out.emplace_back(e.key, 0);
        if (e.kind == BoardEventKind::Achievement && e.number != 50) out.emplace_back("ach", e.number);
    }
    return out;
}

const BoardEvent* firstBurst(const Board& b) {
    for (const BoardEvent& e : b.events)
        if (e.kind == BoardEventKind::BloodBurst) return &e;
    return nullptr;
}

void expectOutcome(const Board& b, const Expect& x, int d, bool throughPair) {
    const auto met = laneCell(d, kMet), beyond = laneCell(d, kBeyond);
    const int headBefore = throughPair ? 3 : 5;
    const auto head = x.entered ? met : laneCell(d, x.reversed ? headBefore - 2 : headBefore);
    if (!x.dies) {
        EXPECT_EQ(b.headRow(), head.first);
        EXPECT_EQ(b.headCol(), head.second);
    }
    EXPECT_EQ(b.cell(met.first, met.second), codeFor(x.cellAfter, d));
    EXPECT_EQ(b.cell(beyond.first, beyond.second), codeFor(x.beyondAfter, d));
    EXPECT_EQ(b.length, x.length);
    EXPECT_EQ(b.lengthChange, x.lengthChange);
    EXPECT_EQ(b.mySpeed, x.mySpeed);
    EXPECT_EQ(b.myDirection, x.reversed ? reverseOf(d) : d);
    EXPECT_EQ(b.dead, x.dies ? 1 : 0);
    EXPECT_EQ(b.collectiblesGot, x.eggs);
    EXPECT_EQ(b.Exit, x.exit);
    EXPECT_EQ(soundsBut(b, BoardSound::portal), x.sounds);
    const bool passes = throughPair && x.passes;
    EXPECT_EQ(statTotal(b, "stPortals"), passes ? 1 : 0);
    EXPECT_EQ(countSounds(b, BoardSound::portal), passes ? 1 : 0);
    if (x.dies) {
        // the blood sprays from the cell the head comes from: its own, or the partner's
        const BoardEvent* burst = firstBurst(b);
        ASSERT_NE(burst, nullptr);
        const auto from = laneCell(d, 5);
        EXPECT_DOUBLE_EQ(burst->x, b.cellCentreX(from.second) + colStep(d) * 77);
        EXPECT_DOUBLE_EQ(burst->y, b.cellCentreY(from.first) + rowStep(d) * 77);
        EXPECT_EQ(burst->minCount, d == dirUp && !throughPair ? 2 : 3);
        EXPECT_EQ(burst->maxCount, 4);
    }
}

TEST(CellEntry, StraightAheadAndBeyondAPairTheSameRulesApply) {
    for (const Case& c : cases()) {
        for (int d = 0; d < 4; ++d) {
            SCOPED_TRACE(std::string(c.what) + ", direction " + std::to_string(d));
            Board straight = setUp(c, d, false);
            stepFrame(straight);
            {
                SCOPED_TRACE("straight ahead");
                expectOutcome(straight, c.both, d, false);
            }
            Board paired = setUp(c, d, true);
            stepFrame(paired);
            {
                SCOPED_TRACE("beyond a pair");
                expectOutcome(paired, c.throughPair ? *c.throughPair : c.both, d, true);
            }
            if (!c.throughPair) {
                EXPECT_EQ(recordsBut(straight), recordsBut(paired));
            }
        }
    }
}

// The owner's part of the frame and the devices, as the editor's step runs them; whether the
// owner's step goes on.
bool editorFrame(Board& b) {
    const bool goesOn = mainStep(b, std::nullopt);
    runDevices(b);
    return goesOn;
}

// What a level counts straight ahead through a routine the editor shares: a block passing a
// pair.
std::vector<std::pair<std::string, int>> sharedRecords(const Board& inLevel) {
    std::vector<std::pair<std::string, int>> out;
    for (const auto& r : recordsBut(inLevel))
        if (r.first == "stPortalsBlock" || (r.first == "ach" && r.second == 49)) out.push_back(r);
    return out;
}

Board onEditorBoard(Board b) {
    b.creator = true;
    return b;
}

TEST(CellEntry, TheEditorIsQuietOnlyWhereTheSlideItselfWouldSoundOrCount) {
    for (const Case& c : cases()) {
        for (int d = 0; d < 4; ++d) {
            SCOPED_TRACE(std::string(c.what) + ", direction " + std::to_string(d));
            Board levelStraight = setUp(c, d, false);
            stepFrame(levelStraight);
            Board straight = onEditorBoard(setUp(c, d, false));
            const bool goesOn = editorFrame(straight);
            {
                SCOPED_TRACE("straight ahead in the editor");
                Expect x = c.both;
                if (c.editorSounds) x.sounds = *c.editorSounds;
                expectOutcome(straight, x, d, false);
                EXPECT_EQ(goesOn, !c.endsOwnersStep);
                EXPECT_EQ(recordsBut(straight), sharedRecords(levelStraight));
            }
            Board inLevel = setUp(c, d, true);
            stepFrame(inLevel);
            Board paired = onEditorBoard(setUp(c, d, true));
            {
                SCOPED_TRACE("beyond a pair in the editor");
                EXPECT_TRUE(editorFrame(paired));
                expectOutcome(paired, c.throughPair ? *c.throughPair : c.both, d, true);
                EXPECT_EQ(soundsBut(paired, BoardSound::portal), soundsBut(inLevel, BoardSound::portal));
                EXPECT_EQ(recordsBut(paired), recordsBut(inLevel));
            }
        }
    }
}

}  // namespace
}  // namespace board::test
