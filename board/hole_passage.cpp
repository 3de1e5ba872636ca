/*
 * Finds where a pushed block would leave a hole pair, and either tests that cell or puts the block
 * there.
 */
#include "board/hole_passage.h"

namespace board {

const Hole* partnerHoleAt(const Board& b, int r, int c) {
    const Hole* h = holeAt(b, r, c);
    return h ? partnerOf(b, *h) : nullptr;
}

bool checkPortBlock(const Board& b, int d) {
    // The block is one cell ahead, the hole two. Moving right from (4, 3), the hole is (4, 5); a
    // partner at (7, 2) gives exit (7, 3).
    const Hole* p = partnerHoleAt(b, b.headRow() + 2 * rowStep(d), b.headCol() + 2 * colStep(d));
    if (!p) return false;
    return isBlockTargetBeyondPair(b.cell(p->objY + rowStep(d), p->objX + colStep(d)), d);
}

bool holeBlockPassage(Board& b, int d) {
    const Hole* p = partnerHoleAt(b, b.headRow() + 2 * rowStep(d), b.headCol() + 2 * colStep(d));
    if (p) {
        const int r1 = p->objY + rowStep(d), c1 = p->objX + colStep(d);
        if (isBlockTargetBeyondPair(b.cell(r1, c1), d)) {
            b.setCell(r1, c1, cellBlock);
            grantAchievement(b, 49);
            statAdd(b, save::kStPortalsBlock);
            return true;
        }
    }
    b.mySpeed = 0;
    return false;
}

}  // namespace board
