/*
 * Maps between wall or decoration codes and sets of corner bits, using two tables whose positions
 * follow the code order. A wall gets its piece from which of its four side neighbours are walls; a
 * floor cell gets its decoration from how the walls beside it are rounded. Wall pieces must
 * therefore be settled before closedCorners runs, since it goes by the codes already in the grid.
 */
#include "board/wall_pieces.h"

#include <array>

#include "board/cell_codes.h"

namespace board {
namespace {

constexpr int TL = cornerTopLeft, TR = cornerTopRight, BR = cornerBottomRight, BL = cornerBottomLeft;

// Index: code - 105.
constexpr std::array<int, 14> kWallRounded{0,       TL,      TR,      BR,      BL,      TL | TR, TR | BR,
                                           BL | BR, TL | BL, TL | TR | BR, TR | BR | BL, TL | BR | BL, TL | TR | BL,
                                           TL | TR | BR | BL};
// Index: code - 401.
constexpr std::array<int, 15> kDecoCorners{TL,      TR,           BR,           BL,           TL | TR,
                                           TR | BR, BR | BL,      TL | BL,      TL | TR | BR, TR | BR | BL,
                                           TL | BR | BL, TL | TR | BL, TL | TR | BR | BL, TL | BR, TR | BL};

bool wallAt(const Grid& g, int r, int c) { return g.inside(r, c) && isWall(g.at(r, c)); }

// The wall test is needed because roundedCorners also answers 0 for codes that are no wall, which
// would pass as a square corner.
bool squareCorner(const Grid& g, int r, int c, int corner) {
    return wallAt(g, r, c) && (roundedCorners(g.at(r, c)) & corner) == 0;
}

}  // namespace

int roundedCorners(int wallCode) {
    if (wallCode < cellWall || wallCode > cellWallRound4) return 0;
    return kWallRounded[static_cast<std::size_t>(wallCode - cellWall)];
}

int wallCodeFor(int corners) {
    for (std::size_t i = 0; i < kWallRounded.size(); ++i)
        if (kWallRounded[i] == corners) return cellWall + static_cast<int>(i);
    // The table lacks the two diagonal pairs, which end up here. wallPieceByNeighbours can't yield
    // them: opposite corners both round only when all four neighbours are missing, and then the
    // other two round as well.
    return cellWall;
}

int wallPieceByNeighbours(const Grid& g, int r, int c) {
    const bool up = wallAt(g, r - 1, c), down = wallAt(g, r + 1, c), left = wallAt(g, r, c - 1), right = wallAt(g, r, c + 1);
    // With a wall only on the right, both left corners round and the result is 113.
    int rounded = 0;
    if (!up && !left) rounded |= TL;
    if (!up && !right) rounded |= TR;
    if (!down && !right) rounded |= BR;
    if (!down && !left) rounded |= BL;
    return wallCodeFor(rounded);
}

int closedCorners(const Grid& g, int r, int c) {
    int corners = 0;
    // A corner counts when the two walls beside it leave that corner square.
    if (squareCorner(g, r - 1, c, BL) && squareCorner(g, r, c - 1, TR)) corners |= TL;
    if (squareCorner(g, r - 1, c, BR) && squareCorner(g, r, c + 1, TL)) corners |= TR;
    if (squareCorner(g, r + 1, c, TR) && squareCorner(g, r, c + 1, BL)) corners |= BR;
    if (squareCorner(g, r + 1, c, TL) && squareCorner(g, r, c - 1, BR)) corners |= BL;
    return corners;
}

int decorationFor(int corners) {
    if (corners == 0) return decoNone;
    // All 15 non-empty sets are listed, diagonals included: top left with bottom right gives 414.
    for (std::size_t i = 0; i < kDecoCorners.size(); ++i)
        if (kDecoCorners[i] == corners) return decoCorner1 + static_cast<int>(i);
    return decoNone;
}

}  // namespace board
