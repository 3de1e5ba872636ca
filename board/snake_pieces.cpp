#include "board/snake_pieces.h"

namespace board {

namespace {

// The direction from segment `from` to segment `to`.
int stepBetween(const std::vector<int>& xs, const std::vector<int>& ys, std::size_t from, std::size_t to) {
    return neighbourDirection(ys[from], xs[from], ys[to], xs[to]);
}

}  // namespace

int laidPieceCode(const std::vector<int>& xs, const std::vector<int>& ys, std::size_t k) {
    if (k == 0) return cellHead;
    const int out = stepBetween(xs, ys, k, k - 1);
    if (out < 0) return -1;
    int shape;
    if (k + 1 == xs.size()) {
        shape = tailPiece(out);
    } else {
        const int in = stepBetween(xs, ys, k + 1, k);
        if (in < 0 || in == reverseOf(out)) return -1;
        shape = turnPiece(out, in);
    }
    // The neck carries the first stripe, and the stripes alternate from there.
    return withStripe(shape, k % 2 == 0);
}

bool laidSnakeIsBent(const std::vector<int>& xs, const std::vector<int>& ys) {
    for (std::size_t k = 1; k + 1 < xs.size(); ++k)
        if (stepBetween(xs, ys, k + 1, k) != stepBetween(xs, ys, k, k - 1)) return true;
    return false;
}

}  // namespace board
