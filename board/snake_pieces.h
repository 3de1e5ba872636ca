#pragma once
#include <cstddef>
#include <vector>

#include "board/cell_codes.h"

// The shapes of the snake's pieces: which way each one leaves its cell, the turn table
// of the neck and the reversed shapes.

namespace board {

// The shape of a piece, stripe ignored (the even code).
constexpr int shapeOf(int code) { return code & ~1; }
constexpr bool isSecondStripe(int code) { return (code & 1) != 0; }
constexpr int withStripe(int shape, bool second) { return shape + (second ? 1 : 0); }
// The other stripe of a piece.
constexpr int switchedStripe(int code) { return (code & 1) ? code - 1 : code + 1; }

constexpr bool isStraightOrBend(int code) { return code >= cellBodyUp && code <= 93; }

constexpr int straightPiece(int d) {
    return d == dirUp ? cellBodyUp : d == dirRight ? cellBodyRight : d == dirDown ? cellBodyDown : cellBodyLeft;
}

// The tail piece that points toward direction d (at the next segment).
constexpr int tailPiece(int d) {
    return d == dirUp ? cellTailUp : d == dirRight ? cellTailRight : d == dirDown ? cellTailDown : cellTailLeft;
}

// The direction in which a straight or bend piece leaves its cell toward the head, or in
// which a tail piece points; -1 for anything else.
constexpr int leavingDirection(int code) {
    switch (shapeOf(code)) {
    case cellBodyUp: case cellBendRightUp: case cellBendLeftUp: case cellTailUp: return dirUp;
    case cellBodyDown: case cellBendLeftDown: case cellBendRightDown: case cellTailDown: return dirDown;
    case cellBodyRight: case cellBendDownRight: case cellBendUpRight: case cellTailRight: return dirRight;
    case cellBodyLeft: case cellBendUpLeft: case cellBendDownLeft: case cellTailLeft: return dirLeft;
    default: return -1;
    }
}

// The neck piece for heading h when the heading before the swipe was `from`
// (anything but a turn gives the straight piece).
constexpr int turnPiece(int h, int from) {
    switch (h) {
    case dirUp: return from == dirRight ? cellBendRightUp : from == dirLeft ? cellBendLeftUp : cellBodyUp;
    case dirRight: return from == dirUp ? cellBendUpRight : from == dirDown ? cellBendDownRight : cellBodyRight;
    case dirDown: return from == dirRight ? cellBendRightDown : from == dirLeft ? cellBendLeftDown : cellBodyDown;
    default: return from == dirUp ? cellBendUpLeft : from == dirDown ? cellBendDownLeft : cellBodyLeft;
    }
}

constexpr bool isBend(int code) { return code >= cellBendDownRight && code <= 93; }

// The same piece travelled the other way.
constexpr int reversedShape(int shape) {
    switch (shape) {
    case cellBodyUp: return cellBodyDown;
    case cellBodyDown: return cellBodyUp;
    case cellBodyRight: return cellBodyLeft;
    case cellBodyLeft: return cellBodyRight;
    case cellBendDownRight: return cellBendLeftUp;
    case cellBendLeftUp: return cellBendDownRight;
    case cellBendLeftDown: return cellBendUpRight;
    case cellBendUpRight: return cellBendLeftDown;
    case cellBendUpLeft: return cellBendRightDown;
    case cellBendRightDown: return cellBendUpLeft;
    case cellBendRightUp: return cellBendDownLeft;
    case cellBendDownLeft: return cellBendRightUp;
    default: return shape;
    }
}

// The code of segment k of a snake lying on the cells (xs[i], ys[i]), head first: the
// head, a straight or bend piece or the tail, with the stripe of its index. -1 when a
// segment does not lie beside the ones around it, or the body turns back on itself.
int laidPieceCode(const std::vector<int>& xs, const std::vector<int>& ys, std::size_t k);

// True when some segment of the body turns.
bool laidSnakeIsBent(const std::vector<int>& xs, const std::vector<int>& ys);

}  // namespace board
