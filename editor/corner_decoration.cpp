/*
 * Chooses background decorations for the editor's floor cells from the wall pieces beside them.
 * checkCorners works out one cell's code; checkCornersRequired runs it on the cells around a given
 * position and writes the results to bgGrid. Both take column before row, while the grid calls
 * take row first.
 */
#include "editor/corner_decoration.h"

#include <initializer_list>

#include "editor/editor_geometry.h"

namespace editor {

namespace {

bool among(int code, std::initializer_list<int> set) {
    for (int v : set)
        if (v == code) return true;
    return false;
}

// Wall codes whose corner at that side is square.
bool squareBottomLeft(int n) { return among(n, {105, 106, 107, 108, 110, 111, 114}); }
// These lists mirror the rounded corners in board/wall_pieces.cpp and must change with them: 112
// rounds both bottom corners, so it stands only in the two top lists.
bool squareTopRight(int n) { return among(n, {105, 106, 108, 109, 112, 113, 116}); }
bool squareBottomRight(int n) { return among(n, {105, 106, 107, 109, 110, 113, 117}); }
bool squareTopLeft(int n) { return among(n, {105, 107, 108, 109, 111, 112, 115}); }

int wallNeighbour(const board::Board& b, int r, int c) {
    // The 0 returned here is in none of the lists above, so a missing wall closes no corner.
    if (r < 0 || c < 0 || r >= b.gameSizeY || c >= b.gameSizeX) return 0;
    const int n = b.cell(r, c);
    return isWallCode(n) ? n : 0;
}

}  // namespace

int checkCorners(const board::Board& b, int column, int row) {
    const int top = wallNeighbour(b, row - 1, column);
    const int right = wallNeighbour(b, row, column + 1);
    const int bottom = wallNeighbour(b, row + 1, column);
    const int left = wallNeighbour(b, row, column - 1);
    const bool tl = squareBottomLeft(top) && squareTopRight(left);
    const bool tr = squareBottomRight(top) && squareTopLeft(right);
    const bool bl = squareTopLeft(bottom) && squareBottomRight(left);
    const bool br = squareTopRight(bottom) && squareBottomLeft(right);
    // indexed by tl, tr, bl, br as bits 3..0
    static constexpr int table[16] = {0,   403, 404, 407, 402, 406, 415, 410,
                                      401, 414, 408, 411, 405, 409, 412, 413};
    // Top left and bottom right closed give 8 | 1 = 9, hence 414, the code decorationFor also has
    // for that pair. The bit order here differs from the Corner enum.
    return table[(tl ? 8 : 0) | (tr ? 4 : 0) | (bl ? 2 : 0) | (br ? 1 : 0)];
}

void checkCornersRequired(board::Board& b, int column, int row) {
    // Diagonal cells are included because they share side walls with the centre, and a wall's
    // rounding can depend on its neighbours.
    static constexpr int around[8][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, 1}, {-1, -1}, {1, 1}, {1, -1}};
    for (const auto& d : around) {
        const int r = row + d[0], c = column + d[1];
        if (r < 0 || c < 0 || r >= b.gameSizeY || c >= b.gameSizeX) continue;
        if (isWallCode(b.cell(r, c))) continue;
        const int deco = checkCorners(b, c, r);
        if (deco > 0) b.bgGrid.set(r, c, deco);
    }
}

}  // namespace editor
