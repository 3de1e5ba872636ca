#include "board/movement.h"

#include <utility>

#include "board/hole_passage.h"
#include "board/laser_rules.h"
#include "board/snake_body.h"
#include "board/snake_pieces.h"

namespace board {

namespace {

// The cell the head meets in this frame, and where it meets it from: from its own cell next
// to it, or out of a hole pair, from the partner. Through a pair the head stays in front of
// the entry hole, away from the cell it meets.
struct Approach {
    int code = 0;               // what the cell met holds
    int r = 0, c = 0;           // the cell met
    int fromR = 0, fromC = 0;   // the head's cell, or the partner's
    bool throughPair = false;
};

void stopWith(Board& b, BoardSound s) {
    playSound(b, s);
    b.mySpeed = 0;
}

// A plain step may grow: growth is owed, or the level grows the snake on every step.
bool plainStepGrows(const Board& b) { return b.lengthChange > 0 || b.growMode == 1; }

// A sound of the slide's own rules; the editor's play-test leaves it out.
void ownSound(Board& b, BoardSound s, bool quiet) {
    if (!quiet) playSound(b, s);
}

// The head pushes the block in (r, c) on. A hole right behind the block passes it through
// its pair only when the head pushes straight; beyond a pair a hole takes no block.
void pushBlock(Board& b, int d, int r, int c, bool holeMayPass, bool quiet) {
    const int br = r + rowStep(d), bc = c + colStep(d);
    const int beyond = b.cell(br, bc);
    if (beyond == cellHole && holeMayPass) {
        if (!partnerHoleAt(b, br, bc)) {   // a hole without a partner is a wall
            ownSound(b, BoardSound::moveBlockHit, quiet);
            b.mySpeed = 0;
            return;
        }
        if (holeBlockPassage(b, d)) snakeStep(b, r, c, plainStepGrows(b));
        return;
    }
    if (!isPushTarget(beyond, d)) {
        ownSound(b, BoardSound::moveBlockHit, quiet);
        b.mySpeed = 0;
        return;
    }
    b.setCell(br, bc, cellBlock);
    snakeStep(b, r, c, false);   // a push never grows; owed growth waits for a plain step
    if (isBeamAcross(beyond, d))
        shadowAfterPush(b, d, br, bc);
    else if (!isBeamAlong(beyond, d))
        relightAfterPush(b, d, r, c);
}

// The head hits a reverser; head and tail swap.
void reverseAtReverser(Board& b, bool quiet) {
    ownSound(b, BoardSound::reverse, quiet);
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

// The sliding head wears down a break block.
void hitBreakBlock(Board& b, int r, int c, bool quiet) {
    const int code = b.cell(r, c) - 1;
    if (code < cellBreakBlock) {
        playSound(b, BoardSound::blockBreak);
        brickBreak(b, b.cellCentreX(c), b.cellCentreY(r));
        b.setCell(r, c, cellEmpty);
    } else {
        b.setCell(r, c, code);
        ownSound(b, BoardSound::countBlock, quiet);
    }
    b.mySpeed = 0;
}

// The head stops against the cell next to it; running into its own body may meet an
// achievement, though not in the editor. False when the stop ends the owner's step: a one-way
// arrow of another direction, which the editor meets in silence.
bool stopAgainst(Board& b, int n, int d) {
    if (isOtherArrow(n, d)) {
        ownSound(b, BoardSound::normHit, b.creator);
        b.mySpeed = 0;
        return false;
    }
    if (b.creator) {
        stopWith(b, BoardSound::normHit);
        return true;
    }
    if (isTailPiece(n)) grantAchievement(b, 45);
    if (isSnakePiece(n)) {
        const int r = b.headRow(), c = b.headCol();
        if (isSnakePiece(b.cell(r - 1, c)) && isSnakePiece(b.cell(r + 1, c)) && isSnakePiece(b.cell(r, c + 1)) &&
            isSnakePiece(b.cell(r, c - 1)))
            grantAchievement(b, 46);
    }
    stopWith(b, BoardSound::normHit);
    return true;
}

// A death frame in front of the deadly cell: the blood sprays from the cell the head comes
// from, farther each frame, and two segments drain away. The editor counts no death of its own
// slide; one beyond a pair counts, as the passage does.
void deathFrame(Board& b, int d, const Approach& a, bool quiet) {
    const int n = a.code;
    const bool saw = n == cellBlade || n == cellBladeBloody;   // read before the blade turns bloody
    if (n == cellBlade) b.setCell(a.r, a.c, cellBladeBloody);
    const double reach = 77 + 18 * b.deadCount;
    // Only a straight death upward may spray as few as two splats; every other burst has
    // three or four.
    const int fewestSplats = d == dirUp && !a.throughPair ? 2 : 3;
    bloodBurst(b, b.cellCentreX(a.fromC) + colStep(d) * reach, b.cellCentreY(a.fromR) + rowStep(d) * reach,
               fewestSplats, 4);
    if (!b.dead) {
        playSound(b, BoardSound::death);
        b.dead = 1;
        startShake(b);
        if (!quiet) {
            statAdd(b, saw ? save::kStSaw : save::kStLaser);
            grantAchievement(b, saw ? 52 : 53);
        }
    }
    b.deadCount += 1;
    deathDrainFrame(b);
}

void countPassage(Board& b) {
    statAdd(b, save::kStPortals);
    grantAchievement(b, 50);
    playSound(b, BoardSound::portal);
}

// The head meets a cell: the cell rules, the same whichever way the head comes. Inlined in
// both callers: the slide runs it for every cell, the solver for millions. False when the
// frame ends the owner's step.
[[gnu::always_inline]] inline bool meetCell(Board& b, int d, const Approach& a) {
    const int n = a.code;
    // The editor's play-test is quiet where only the level's own slide sounds or counts; the
    // passage through a pair sounds and counts in the editor too.
    const bool quiet = b.creator && !a.throughPair;
    if (stopsSlidingHead(n, d)) {
        if (!a.throughPair) return stopAgainst(b, n, d);
        stopWith(b, BoardSound::normHit);
        return true;
    }
    if (isDeadly(n)) {
        deathFrame(b, d, a, quiet);
        return true;
    }
    // From beyond a pair the head does not touch the cell it meets: a reverser turns nothing
    // and a break block takes no hit. A hole met there takes nothing either (one straight
    // ahead is passed before it is met).
    if (n == cellHole || (a.throughPair && (isReverser(n) || isBreakBlock(n)))) {
        stopWith(b, BoardSound::normHit);
        return true;
    }
    if (isReverser(n)) {
        reverseAtReverser(b, quiet);
        return true;
    }
    if (isBreakBlock(n)) {
        hitBreakBlock(b, a.r, a.c, quiet);
        return true;
    }
    // The head goes in, or pushes the block there on.
    switch (n) {
    case cellFood:
        b.lengthChange += 1;
        playSound(b, BoardSound::item1);
        break;
    case cellFoodBig:
        b.lengthChange += 3;
        playSound(b, BoardSound::item2);
        break;
    case cellEgg: eggPickup(b, a.r, a.c); break;
    case cellExitOpen: b.Exit = 1; break;
    default: break;
    }
    // A passage counts before a block beyond the partner is known to move.
    if (a.throughPair) countPassage(b);
    if (n == cellBlock) {
        pushBlock(b, d, a.r, a.c, !a.throughPair, quiet);
    } else if (n == cellExitOpen) {
        ownSound(b, BoardSound::levelPass, quiet);
        snakeStep(b, a.r, a.c, b.lengthChange > 0);   // only owed growth: grow mode stops at the exit
    } else {
        snakeStep(b, a.r, a.c, plainStepGrows(b));
    }
    return true;
}

}  // namespace

bool moveSnake(Board& b) {
    if (b.length <= 0) return true;
    if (b.Exit) {
        exitDrainFrame(b);
        return true;
    }
    const int d = b.myDirection;
    const int r = b.headRow(), c = b.headCol();
    const int ar = r + rowStep(d), ac = c + colStep(d);
    const int n = b.cell(ar, ac);
    if (n == cellHole) {
        holePassage(b, d);
        return true;
    }
    return meetCell(b, d, {n, ar, ac, r, c, false});
}

void holePassage(Board& b, int d) {
    const Hole* p = partnerHoleAt(b, b.headRow() + rowStep(d), b.headCol() + colStep(d));
    if (!p) {   // a hole without a partner is a wall
        stopWith(b, BoardSound::normHit);
        return;
    }
    const int r1 = p->objY + rowStep(d), c1 = p->objX + colStep(d);
    (void)meetCell(b, d, {b.cell(r1, c1), r1, c1, p->objY, p->objX, true});
}

}  // namespace board
