#include "board/board.h"

namespace board {

namespace {

void push(Board& b, const BoardEvent& e) {
    if (b.keepEvents) b.events.push_back(e);
}

}  // namespace

void playSound(Board& b, BoardSound s) {
    BoardEvent e;
    e.kind = BoardEventKind::Sound;
    e.sound = s;
    push(b, e);
}

void statAdd(Board& b, const char* key, double delta) {
    BoardEvent e;
    e.kind = BoardEventKind::StatAdd;
    e.key = key;
    e.value = delta;
    push(b, e);
}

void statSet(Board& b, const char* key, double value) {
    BoardEvent e;
    e.kind = BoardEventKind::StatSet;
    e.key = key;
    e.value = value;
    push(b, e);
}

void grantAchievement(Board& b, int number) {
    BoardEvent e;
    e.kind = BoardEventKind::Achievement;
    e.number = number;
    push(b, e);
}

void grantAchievementAt(Board& b, int number, const char* gateKey, double gateMin) {
    BoardEvent e;
    e.kind = BoardEventKind::Achievement;
    e.number = number;
    e.gateKey = gateKey;
    e.gateMin = gateMin;
    push(b, e);
}

void bloodBurst(Board& b, double x, double y, int minCount, int maxCount) {
    BoardEvent e;
    e.kind = BoardEventKind::BloodBurst;
    e.x = x;
    e.y = y;
    e.minCount = minCount;
    e.maxCount = maxCount;
    push(b, e);
}

void brickBreak(Board& b, double x, double y) {
    BoardEvent e;
    e.kind = BoardEventKind::BrickBreak;
    e.x = x;
    e.y = y;
    push(b, e);
}

void startShake(Board& b) {
    b.shake = 1;
    BoardEvent e;
    e.kind = BoardEventKind::ShakeStart;
    e.frames = 4;
    push(b, e);
}

void armRestart(Board& b, int frames) {
    BoardEvent e;
    e.kind = BoardEventKind::ArmRestart;
    e.frames = frames;
    push(b, e);
}

const Hole* holeAt(const Board& b, int r, int c) {
    for (const Hole& h : b.holes)
        if (h.objY == r && h.objX == c) return &h;
    return nullptr;
}

const Hole* partnerOf(const Board& b, const Hole& h) {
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

}  // namespace board
