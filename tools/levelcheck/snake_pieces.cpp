/*
 * Derives the cell codes of a start snake from the positions of its segments, head first. Steps
 * between neighbouring cells become directions 0 to 3, and the pair of directions around a segment
 * picks its straight, bend or tail piece.
 */
#include "snake_pieces.h"

#include "content_codes.h"

namespace levelcheck {
namespace {

// The table is in direction order, so d must be 0 to 3.
int straightPiece(int d) {
    static const int pieces[] = {code::kBodyUp, code::kBodyRight, code::kBodyDown, code::kBodyLeft};
    return pieces[d];
}

// A bend named by the way the body arrives and the way it leaves.
int bendPiece(int in, int out) {
    using namespace code;
    constexpr int U = 0, R = 1, D = 2, L = 3;
    if (in == D && out == R) return kBendDownRight;
    if (in == L && out == D) return kBendLeftDown;
    if (in == U && out == L) return kBendUpLeft;
    if (in == R && out == U) return kBendRightUp;
    if (in == L && out == U) return kBendLeftUp;
    if (in == U && out == R) return kBendUpRight;
    if (in == R && out == D) return kBendRightDown;
    if (in == D && out == L) return kBendDownLeft;
    return -1;   // a reversal: not a shape
}

int tailPiece(int sideOfNext) {
    static const int pieces[] = {code::kTailUp, code::kTailRight, code::kTailDown, code::kTailLeft};
    return pieces[sideOfNext];
}

}  // namespace

int directionBetween(const Cell& from, const Cell& to) {
    const int dc = to.column - from.column, dr = to.row - from.row;
    if (dc == 0 && dr == -1) return 0;
    if (dc == 1 && dr == 0) return 1;
    if (dc == 0 && dr == 1) return 2;
    if (dc == -1 && dr == 0) return 3;
    return -1;
}

// Directions run towards the head. With segment k + 1 at (column 3, row 4), k at (3, 5) and k - 1
// at (4, 5), in is 2, out is 1 and the piece is kBendDownRight. k must be below s.size().
int snakePieceCode(const std::vector<Cell>& s, std::size_t k) {
    if (k == 0) return code::kHead;
    const int out = directionBetween(s[k], s[k - 1]);
    if (out < 0) return -1;
    int even;
    // The tail has no segment behind it, so this test must come before s[k + 1] is read.
    if (k + 1 == s.size()) {
        even = tailPiece(out);
    } else {
        const int in = directionBetween(s[k + 1], s[k]);
        if (in < 0) return -1;
        even = in == out ? straightPiece(out) : bendPiece(in, out);
        if (even < 0) return -1;
    }
    // The neck carries the first stripe, and the stripes alternate from there.
    return k % 2 == 0 ? even + 1 : even;
}

bool snakeIsBent(const std::vector<Cell>& s) {
    // Written as k + 1 < size so that an empty snake does not wrap around; fewer than three
    // segments are never bent.
    for (std::size_t k = 1; k + 1 < s.size(); ++k)
        if (directionBetween(s[k + 1], s[k]) != directionBetween(s[k], s[k - 1])) return true;
    return false;
}

}  // namespace levelcheck
