#include "board/hole_passage.h"

#include "board/laser_rules.h"
#include "board/movement.h"
#include "board/snake_body.h"

namespace board {

namespace {

bool blockMayLeavePair(int code, int d) { return isBlockTarget(code, d) && code != cellHole; }

void stopWith(Board& b, BoardSound s) {
    playSound(b, s);
    b.mySpeed = 0;
}

}  // namespace

const Hole* partnerHoleAt(const Board& b, int r, int c) {
    const Hole* h = holeAt(b, r, c);
    return h ? partnerOf(b, *h) : nullptr;
}

bool checkPortBlock(const Board& b, int d) {
    const Hole* p = partnerHoleAt(b, b.headRow() + 2 * rowStep(d), b.headCol() + 2 * colStep(d));
    if (!p) return false;
    return blockMayLeavePair(b.cell(p->objY + rowStep(d), p->objX + colStep(d)), d);
}

bool holeBlockPassage(Board& b, int d) {
    const Hole* p = partnerHoleAt(b, b.headRow() + 2 * rowStep(d), b.headCol() + 2 * colStep(d));
    if (p) {
        const int r1 = p->objY + rowStep(d), c1 = p->objX + colStep(d);
        if (blockMayLeavePair(b.cell(r1, c1), d)) {
            b.setCell(r1, c1, cellBlock);
            grantAchievement(b, 49);
            statAdd(b, save::kStPortalsBlock);
            return true;
        }
    }
    b.mySpeed = 0;
    return false;
}

void holePassage(Board& b, int d) {
    const Hole* p = partnerHoleAt(b, b.headRow() + rowStep(d), b.headCol() + colStep(d));
    if (!p) {
        stopWith(b, BoardSound::normHit);
        return;
    }
    const int pr = p->objY, pc = p->objX;
    const int r1 = pr + rowStep(d), c1 = pc + colStep(d);
    const int c = b.cell(r1, c1);
    if (c < 70) {
        if (isOtherArrow(c, d) || c == cellHole) {
            stopWith(b, BoardSound::normHit);
            return;
        }
        if (c == cellFood) {
            b.lengthChange += 1;
            playSound(b, BoardSound::item1);
        } else if (c == cellFoodBig) {
            b.lengthChange += 3;
            playSound(b, BoardSound::item2);
        } else if (c == cellExitOpen) {
            b.Exit = 1;
        } else if (c == cellEgg) {
            eggPickup(b, r1, c1);
        }
        // The passage counts before a block behind the partner is known to move.
        statAdd(b, save::kStPortals);
        grantAchievement(b, 50);
        playSound(b, BoardSound::portal);
        if (c == cellExitOpen) {
            playSound(b, BoardSound::levelPass);
            snakeStep(b, r1, c1, b.lengthChange > 0);
            return;
        }
        if (c == cellBlock) {
            const int r2 = r1 + rowStep(d), c2 = c1 + colStep(d);
            const int beyond = b.cell(r2, c2);
            if (beyond == cellEmpty || beyond == cellDoorMoveOpen || beyond == cellRegularDoorOpen ||
                beyond == ownArrow(d)) {
                b.setCell(r2, c2, cellBlock);
                snakeStep(b, r1, c1, false);
                relightAfterPush(b, d, r1, c1);
            } else if (isBeamAcross(beyond, d)) {
                b.setCell(r2, c2, cellBlock);
                snakeStep(b, r1, c1, false);
                shadowAfterPush(b, d, r2, c2);
            } else if (isBeamAlong(beyond, d)) {
                b.setCell(r2, c2, cellBlock);
                snakeStep(b, r1, c1, false);
            } else {
                stopWith(b, BoardSound::moveBlockHit);
            }
            return;
        }
        snakeStep(b, r1, c1, plainStepGrows(b));
        return;
    }
    if (isDeadly(c)) {
        const double reach = 77 + 18 * b.deadCount;
        deathFrame(b, r1, c1, b.cellCentreX(pc) + colStep(d) * reach, b.cellCentreY(pr) + rowStep(d) * reach, 3, 4);
        return;
    }
    stopWith(b, BoardSound::normHit);
}

}  // namespace board
