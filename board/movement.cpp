#include "board/movement.h"

#include <utility>

#include "board/hole_passage.h"
#include "board/laser_rules.h"
#include "board/snake_body.h"
#include "board/snake_pieces.h"

namespace board {

namespace {

void stopWith(Board& b, BoardSound s) {
    playSound(b, s);
    b.mySpeed = 0;
}

// Rule P: the head pushes the block in (ar, ac).
void push(Board& b, int d, int ar, int ac) {
    const int br = ar + rowStep(d), bc = ac + colStep(d);
    const int beyond = b.cell(br, bc);
    if (beyond == cellHole) {
        const Hole* h = holeAt(b, br, bc);
        if (!h || !partnerOf(b, *h)) {   // a hole without a partner is a wall
            stopWith(b, BoardSound::moveBlockHit);
            return;
        }
        if (holeBlockPassage(b, d)) snakeStep(b, ar, ac, plainStepGrows(b));
        return;
    }
    if (beyond == cellEmpty || beyond == cellDoorMoveOpen || beyond == cellRegularDoorOpen || beyond == ownArrow(d)) {
        b.setCell(br, bc, cellBlock);
        snakeStep(b, ar, ac, false);
        relightAfterPush(b, d, ar, ac);
    } else if (isBeamAcross(beyond, d)) {
        b.setCell(br, bc, cellBlock);
        snakeStep(b, ar, ac, false);
        shadowAfterPush(b, d, br, bc);
    } else if (isBeamAlong(beyond, d)) {
        b.setCell(br, bc, cellBlock);
        snakeStep(b, ar, ac, false);
    } else {
        stopWith(b, BoardSound::moveBlockHit);
    }
}

// Rule R: the head hits a reverser; head and tail swap.
void reverseAtReverser(Board& b) {
    playSound(b, BoardSound::reverse);
    b.mySpeed = 0;
    b.touch = 0;
    const int L = b.length;
    if (L < 2) return;
    const int t = L - 1;
    // Across a hole pair the two ends of a link are not neighbours: then the pieces' own
    // directions stand in for the positions.
    int toNeck = neighbourDirection(b.myY[0], b.myX[0], b.myY[1], b.myX[1]);
    if (toNeck < 0) toNeck = reverseOf(b.myDirection);
    int newHeading = neighbourDirection(b.myY[t - 1], b.myX[t - 1], b.myY[t], b.myX[t]);
    if (newHeading < 0) {
        const int pointing = leavingDirection(b.cell(b.myY[t], b.myX[t]));
        newHeading = pointing >= 0 ? reverseOf(pointing) : reverseOf(b.myDirection);
    }
    b.setCell(b.myY[0], b.myX[0], withStripe(tailPiece(toNeck), L % 2 == 1));
    b.setCell(b.myY[t], b.myX[t], cellHead);
    b.myDirection = newHeading;
    if (L > 2) {
        reverse(b);
    } else {
        std::swap(b.myX[0], b.myX[1]);
        std::swap(b.myY[0], b.myY[1]);
    }
}

// Rule B: the sliding head wears down a break block.
void hitBreakBlock(Board& b, int r, int c) {
    const int code = b.cell(r, c) - 1;
    if (code < cellBreakBlock) {
        playSound(b, BoardSound::blockBreak);
        brickBreak(b, b.cellCentreX(c), b.cellCentreY(r));
        b.setCell(r, c, cellEmpty);
    } else {
        b.setCell(r, c, code);
        playSound(b, BoardSound::countBlock);
    }
    b.mySpeed = 0;
}

// Rule S.
void stopAt(Board& b, int n) {
    if (isTailPiece(n)) grantAchievement(b, 45);
    if (isSnakePiece(n)) {
        const int r = b.headRow(), c = b.headCol();
        if (isSnakePiece(b.cell(r - 1, c)) && isSnakePiece(b.cell(r + 1, c)) && isSnakePiece(b.cell(r, c + 1)) &&
            isSnakePiece(b.cell(r, c - 1)))
            grantAchievement(b, 46);
    }
    stopWith(b, BoardSound::normHit);
}

}  // namespace

bool plainStepGrows(const Board& b) { return b.lengthChange > 0 || b.growMode == 1; }

void deathFrame(Board& b, int r, int c, double bx, double by, int minBlood, int maxBlood) {
    const int n = b.cell(r, c);
    const bool saw = n == cellBlade || n == cellBladeBloody;   // read before the blade turns bloody
    if (n == cellBlade) b.setCell(r, c, cellBladeBloody);
    bloodBurst(b, bx, by, minBlood, maxBlood);
    if (!b.dead) {
        playSound(b, BoardSound::death);
        b.dead = 1;
        startShake(b);
        if (saw) {
            statAdd(b, save::kStSaw);
            grantAchievement(b, 52);
        } else {
            statAdd(b, save::kStLaser);
            grantAchievement(b, 53);
        }
    }
    b.deadCount += 1;
    deathDrainFrame(b);
}

void moveSnake(Board& b) {
    if (b.length <= 0) return;
    if (b.Exit) {
        exitDrainFrame(b);
        return;
    }
    const int d = b.myDirection;
    const int ar = b.headRow() + rowStep(d), ac = b.headCol() + colStep(d);
    const int n = b.cell(ar, ac);
    if (n < 70) {
        if (n == cellExitOpen) {   // rule E
            b.Exit = 1;
            playSound(b, BoardSound::levelPass);
            snakeStep(b, ar, ac, b.lengthChange > 0);
            return;
        }
        if (isOtherArrow(n, d)) {
            stopWith(b, BoardSound::normHit);
            return;
        }
        if (n == cellBlock) {
            push(b, d, ar, ac);
            return;
        }
        if (n == cellHole) {
            holePassage(b, d);
            return;
        }
        if (n == cellFood) {
            b.lengthChange += 1;
            playSound(b, BoardSound::item1);
        } else if (n == cellFoodBig) {
            b.lengthChange += 3;
            playSound(b, BoardSound::item2);
        } else if (n == cellEgg) {
            eggPickup(b, ar, ac);
        }
        snakeStep(b, ar, ac, plainStepGrows(b));
        return;
    }
    if (isDeadly(n)) {
        const double reach = 77 + 18 * b.deadCount;
        deathFrame(b, ar, ac, b.cellCentreX(b.headCol()) + colStep(d) * reach,
                   b.cellCentreY(b.headRow()) + rowStep(d) * reach, d == dirUp ? 2 : 3, 4);
        return;
    }
    if (isReverser(n)) {
        reverseAtReverser(b);
        return;
    }
    if (isBreakBlock(n)) {
        hitBreakBlock(b, ar, ac);
        return;
    }
    stopAt(b, n);
}

void sizeRecord(Board& b) {
    if (b.length <= b.biggestSize) return;
    b.biggestSize = b.length;
    statSet(b, save::kStSize, b.length);
    if (b.length >= 10) grantAchievement(b, 55);
    if (b.length >= 20) grantAchievement(b, 56);
    if (b.length >= 30) grantAchievement(b, 57);
}

}  // namespace board
