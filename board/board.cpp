/*
 * Gives the rules their two kinds of helper: functions that ask for a side effect, and lookups of
 * devices by cell or by link. Each side effect becomes an event appended to the board in call
 * order, and nothing is played or saved here.
 */
#include "board/board.h"

namespace board {

namespace {

// The event is built only when events are kept: the solver turns them off.
template <typename Fill>
void push(Board& b, BoardEventKind kind, Fill fill) {
    // With events off, `fill` is not called either, so it must do nothing but fill the event.
    if (!b.keepEvents) return;
    BoardEvent e;
    e.kind = kind;
    fill(e);
    b.events.push_back(e);
}

}  // namespace

void playSound(Board& b, BoardSound s) {
    push(b, BoardEventKind::Sound, [&](BoardEvent& e) { e.sound = s; });
}

// The event keeps the pointer and not the text, so `key` must outlive the event; the same holds
// for `gateKey`.
void statAdd(Board& b, const char* key, double delta) {
    push(b, BoardEventKind::StatAdd, [&](BoardEvent& e) {
        e.key = key;
        e.value = delta;
    });
}

void statSet(Board& b, const char* key, double value) {
    push(b, BoardEventKind::StatSet, [&](BoardEvent& e) {
        e.key = key;
        e.value = value;
    });
}

void grantAchievement(Board& b, int number) {
    push(b, BoardEventKind::Achievement, [&](BoardEvent& e) { e.number = number; });
}

// The gate is only recorded here. It is tested when the events are applied to the save map.
void grantAchievementAt(Board& b, int number, const char* gateKey, double gateMin) {
    push(b, BoardEventKind::Achievement, [&](BoardEvent& e) {
        e.number = number;
        e.gateKey = gateKey;
        e.gateMin = gateMin;
    });
}

void bloodBurst(Board& b, double x, double y, int minCount, int maxCount) {
    push(b, BoardEventKind::BloodBurst, [&](BoardEvent& e) {
        e.x = x;
        e.y = y;
        e.minCount = minCount;
        e.maxCount = maxCount;
    });
}

void brickBreak(Board& b, double x, double y) {
    push(b, BoardEventKind::BrickBreak, [&](BoardEvent& e) {
        e.x = x;
        e.y = y;
    });
}

void startShake(Board& b) {
    // Set even when events are off, as it is board state and not an event.
    b.shake = 1;
    push(b, BoardEventKind::ShakeStart, [](BoardEvent& e) { e.frames = 4; });
}

void armRestart(Board& b, int frames) {
    push(b, BoardEventKind::ArmRestart, [&](BoardEvent& e) { e.frames = frames; });
}

const Hole* holeAt(const Board& b, int r, int c) {
    for (const Hole& h : b.holes)
        if (h.objY == r && h.objX == c) return &h;
    return nullptr;
}

const Hole* partnerOf(const Board& b, const Hole& h) {
    // An unlinked hole has a negative index and so has no partner; a hole linked to itself has
    // none either. The pointer returned is into `holes` and does not survive a change to that
    // list.
    if (h.linkedUp < 0 || h.linkedUp >= static_cast<int>(b.holes.size())) return nullptr;
    const Hole* p = &b.holes[static_cast<std::size_t>(h.linkedUp)];
    return p == &h ? nullptr : p;
}

const LaserHead* laserHeadAt(const Board& b, int r, int c) {
    for (const LaserHead& h : b.laserHeads)
        if (h.objY == r && h.objX == c) return &h;
    return nullptr;
}

int newIdentity(Board& b) { return b.nextIdentity++; }

// `nextIdentity` is left alone: if 100000 and 100001 were handed out, the next device gets 100002,
// not a reused number.
void clearDevices(Board& b) {
    b.switches.clear();
    b.exitDoors.clear();
    b.regularDoors.clear();
    b.laserHeads.clear();
    b.doorMoves.clear();
    b.oneWays.clear();
    b.holes.clear();
    b.creationOrder.clear();
}

}  // namespace board
