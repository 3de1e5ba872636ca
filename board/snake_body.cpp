/*
 * Moves, grows, reverses and drains the snake, keeping two records in step: the segment
 * coordinates in myX and myY, head at index 0 and tail at length - 1, and the piece codes in the
 * grid cells under them. snakeStep drives a normal frame: it drops or keeps the tail, lets move
 * shift the segments, then writes head and neck. The drain frames shorten the snake through exit
 * while the head's coordinates stay put.
 */
#include "board/snake_body.h"

#include <algorithm>
#include <utility>

#include "board/snake_pieces.h"

namespace board {

namespace {

// Only enlarges the lists, so coordinates past the length go stale and entry 0 outlives the last
// segment.
void ensureSegments(Board& b, int n) {
    if (static_cast<int>(b.myX.size()) < n) {
        b.myX.resize(static_cast<std::size_t>(n), 0);
        b.myY.resize(static_cast<std::size_t>(n), 0);
    }
}

int segCell(const Board& b, int k) { return b.cell(b.myY[k], b.myX[k]); }
void setSegCell(Board& b, int k, int code) { b.setCell(b.myY[k], b.myX[k], code); }

}  // namespace

int segmentAt(const Board& b, int r, int c) {
    for (int k = 0; k < b.length; ++k)
        if (b.myY[k] == r && b.myX[k] == c) return k;
    return -1;
}

void move(Board& b) {
    const int L = b.length;
    if (L < 2) return;
    const int noted = segCell(b, L - 2);
    // Runs from the tail forward so that each coordinate is copied before it is overwritten. A
    // piece's index rises by one, so its stripe flips.
    for (int k = L - 1; k >= 2; --k) {
        b.myX[k] = b.myX[k - 1];
        b.myY[k] = b.myY[k - 1];
        const int code = segCell(b, k);
        // Only snake pieces carry a stripe; anything else in a segment's cell is left alone.
        if (isSnakePiece(code)) setSegCell(b, k, switchedStripe(code));
    }
    if (L > 2) {
        // The neck has the first stripe, so the tail's follows from the length: with 5 segments it
        // sits at index 4 and takes the second.
        if (isStraightOrBend(noted)) setSegCell(b, L - 1, withStripe(tailPiece(leavingDirection(noted)), L % 2 == 1));
    } else {
        // snakeStep has already put segment 1 in the head's cell, so the tail piece lands where
        // the head was.
        setSegCell(b, L - 1, tailPiece(b.myDirection));
    }
    b.myX[1] = b.myX[0];
    b.myY[1] = b.myY[0];
}

void snakeStep(Board& b, int r, int c, bool grow) {
    if (b.length <= 0) return;
    if (grow) {
        // The third segment creates the first neck. oldDirection may still name an earlier turn,
        // as a two-segment step doesn't clear it, so the old tail cell is kept for tailFix to work
        // out the bend.
        if (b.length == 2) {
            b.tailFix = 1;
            b.tailX = b.myX[1];
            b.tailY = b.myY[1];
        }
        b.lengthChange -= 1;
        b.length += 1;
        ensureSegments(b, b.length);
        if (b.length == 2) {   // grown from a lone head: the new tail stays in the head's cell
            b.myX[1] = b.myX[0];
            b.myY[1] = b.myY[0];
        }
    } else {
        const int t = b.length - 1;
        setSegCell(b, t, cellEmpty);
        if (t >= 1) {
            b.myX[t] = b.myX[t - 1];
            b.myY[t] = b.myY[t - 1];
        }
    }
    move(b);
    b.myX[0] = c;
    b.myY[0] = r;
    b.setCell(r, c, cellHead);
    if (b.length > 2) {
        if (b.tailFix) {
            tailFix(b);
        } else {
            const int neck = turnPiece(b.myDirection, b.oldDirection);
            // A turn bends one cell only; clearing the old heading makes the next step's neck
            // straight.
            if (isBend(neck)) b.oldDirection = -1;
            setSegCell(b, 1, neck);
        }
    }
}

void exit(Board& b) {
    if (b.length > 1) setSegCell(b, 0, withStripe(straightPiece(b.myDirection), b.length % 2 == 1));
    if (b.length > 0) {
        setSegCell(b, b.length - 1, cellEmpty);
        b.length -= 1;
    }
    if (b.length > 1) {
        const int last = b.length - 1;
        const int code = segCell(b, last);
        if (isStraightOrBend(code)) setSegCell(b, last, withStripe(tailPiece(leavingDirection(code)), b.length % 2 == 1));
    } else if (!b.myX.empty()) {
        // Also reached at length 0, so the drain frames must clear this cell after calling exit.
        setSegCell(b, 0, tailPiece(b.myDirection));
    }
}

void reverse(Board& b) {
    const int L = b.length;
    if (L <= 2) return;
    for (int i = 0, j = L - 1; i < j; ++i, --j) {
        std::swap(b.myX[i], b.myX[j]);
        std::swap(b.myY[i], b.myY[j]);
    }
    // Index k becomes L - 1 - k, which changes parity only for an even length: with 4 segments, 1
    // becomes 2 and the stripes switch.
    const bool switchStripe = L % 2 == 0;
    for (int k = L - 2; k >= 1; --k) {
        const int code = segCell(b, k);
        if (code < cellBodyUp || code > 93) continue;
        const bool second = switchStripe ? !isSecondStripe(code) : isSecondStripe(code);
        setSegCell(b, k, withStripe(reversedShape(shapeOf(code)), second));
    }
}

void tailFix(Board& b) {
    const int hr = b.myY[0], hc = b.myX[0];
    int neck = cellBodyUp;
    switch (b.myDirection) {
    // Heading up with the old tail in column 3 and the head in column 4, the snake came from the
    // left, so the neck is cellBendRightUp.
    case dirUp: neck = b.tailX == hc ? cellBodyUp : b.tailX < hc ? cellBendRightUp : cellBendLeftUp; break;
    case dirRight: neck = b.tailY == hr ? cellBodyRight : b.tailY < hr ? cellBendDownRight : cellBendUpRight; break;
    case dirDown: neck = b.tailX == hc ? cellBodyDown : b.tailX < hc ? cellBendRightDown : cellBendLeftDown; break;
    default: neck = b.tailY == hr ? cellBodyLeft : b.tailY < hr ? cellBendDownLeft : cellBendUpLeft; break;
    }
    setSegCell(b, 1, neck);
    b.oldDirection = -1;
    b.tailFix = 0;
}

void eggPickup(Board& b, int row, int column) {
    playSound(b, BoardSound::eggPickup);
    b.collectiblesGot += 1;
    // Editor and bonus boards only count the egg; elsewhere collectibles drops and the egg's slot,
    // 0 to 2, is listed in eggsTotal.
    if (b.creator || b.bonus) return;
    b.collectibles -= 1;
    const std::size_t listed = std::min<std::size_t>(3, std::min(b.eggsX.size(), b.eggsY.size()));
    for (std::size_t i = 0; i < listed; ++i) {
        if (b.eggsY[i] == row && b.eggsX[i] == column) {
            b.eggsTotal.push_back(static_cast<int>(i));
            return;
        }
    }
}

void exitDrainFrame(Board& b) {
    exit(b);
    if (b.length == 0) {
        if (!b.myX.empty()) setSegCell(b, 0, cellEmpty);
        b.finished = 1;
    }
}

void deathDrainFrame(Board& b) {
    // One segment goes here and a second in exit, so a length of 5 runs 3, 1, 0.
    if (b.length > 0) {
        setSegCell(b, b.length - 1, cellEmpty);
        b.length -= 1;
    }
    exit(b);
    if (b.length == 0) {
        b.gameOver = 1;
        if (!b.myX.empty()) setSegCell(b, 0, cellEmpty);
    }
}

}  // namespace board
