/*
 * Turns pointer drags into moves of the snake. trackSwipe keeps the gesture in touch, mousex and
 * mousey and yields a direction to try; trySwipe tests a direction with swipeAllowed and, on
 * success, sets the heading and starts the slide. swipeAllowed only looks at the cells ahead, so a
 * refused swipe costs no move and leaves heading and doors alone.
 */
#include "board/swipe_input.h"

#include <cmath>

#include "board/hole_passage.h"

namespace board {

bool pressStartsSwipe(const PointerSample& p, const ViewRect& view) {
    return p.pressed && p.x >= view.left && p.x <= view.left + view.width && p.y >= view.top + swipeTopBand &&
           p.y <= view.top + view.height;
}

std::optional<int> trackSwipe(Board& b, const PointerSample& p, bool starts) {
    if (starts) {
        b.touch = 1;
        b.mousex = p.x;
        b.mousey = p.y;
    }
    if (!p.held) b.touch = 0;
    if (!b.touch) return std::nullopt;
    const double dx = b.mousex - p.x, dy = b.mousey - p.y;
    std::optional<int> dir;
    // The longer axis wins, a tie going to the vertical. From (500, 400) to (420, 430), dx is 80
    // and dy is -30, which gives dirLeft.
    if (std::fabs(dx) > std::fabs(dy)) {
        if (std::fabs(dx) > swipeThreshold) dir = dx > 0 ? dirLeft : dirRight;
    } else if (std::fabs(dy) > swipeThreshold) {
        dir = dy > 0 ? dirUp : dirDown;
    }
    // Measuring afresh from here means a refused drag must cover more than another 70 pixels
    // before the next try.
    if (dir) {
        b.mousex = p.x;
        b.mousey = p.y;
    }
    return dir;
}

bool swipeAllowed(const Board& b, int d) {
    if (b.length < 1 || d < 0 || d > 3) return false;
    if (d == reverseOf(b.myDirection)) return false;
    const int ar = b.headRow() + rowStep(d), ac = b.headCol() + colStep(d);
    const int n = b.cell(ar, ac);
    if (refusesSwipe(n, d)) return false;
    if (n == cellBlock) {
        const int br = ar + rowStep(d), bc = ac + colStep(d);
        const int beyond = b.cell(br, bc);
        if (beyond == cellHole) return checkPortBlock(b, d);
        return isBlockTarget(beyond, d);
    }
    if (n == cellHole) {
        const Hole* partner = partnerHoleAt(b, ar, ac);
        if (!partner) return false;   // a hole without a partner is a wall
        // With the head at row 4, column 2 going right into a hole at (4, 3) whose partner is at
        // (7, 6), past is the cell (7, 7), and a block there would need room at (7, 8).
        const int pr = partner->objY + rowStep(d), pc = partner->objX + colStep(d);
        const int past = b.cell(pr, pc);
        if (past == cellBlock) {
            const int q = b.cell(pr + rowStep(d), pc + colStep(d));
            return isBlockTargetBeyondPair(q, d);
        }
        if (past == cellHole && !partnerHoleAt(b, pr, pc)) return false;   // a lone hole is a wall here too
        return !refusesSwipe(past, d);
    }
    return true;
}

bool trySwipe(Board& b, int d) {
    if (!swipeAllowed(b, d)) return false;
    // Saved before the heading changes, because snakeStep picks the neck's bend from both.
    b.oldDirection = b.myDirection;
    b.myDirection = d;
    b.mySpeed = 1;
    b.moves += 1;
    for (DoorMove& door : b.doorMoves) door.doorSwitch = 1;
    b.touch = 0;
    return true;
}

}  // namespace board
