// The pieces a level's grid is drawn with: wall pieces and corner decorations from the
// walls around, and the pieces of a snake laid on its cells.
#include <gtest/gtest.h>

#include "board/snake_pieces.h"
#include "board/wall_pieces.h"

namespace board {
namespace {

// A 5 x 5 grid with a wall in the middle and walls at the named neighbours.
Grid around(bool up, bool right, bool down, bool left) {
    Grid g(5, 5, cellEmpty);
    g.set(2, 2, cellWall);
    if (up) g.set(1, 2, cellWall);
    if (right) g.set(2, 3, cellWall);
    if (down) g.set(3, 2, cellWall);
    if (left) g.set(2, 1, cellWall);
    return g;
}

struct WallCase {
    bool up, right, down, left;
    int expected;
};

TEST(WallPieces, NeighboursGiveThePiece) {
    const WallCase cases[] = {
        {false, false, false, false, 118},
        {true, false, false, false, 112}, {false, true, false, false, 113},
        {false, false, true, false, 110}, {false, false, false, true, 111},
        {true, true, false, false, 109},  {false, true, true, false, 106},
        {false, false, true, true, 107},  {true, false, false, true, 108},
        {true, false, true, false, 105},  {false, true, false, true, 105},
        {true, true, true, false, 105},   {true, true, true, true, 105},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(wallPieceByNeighbours(around(c.up, c.right, c.down, c.left), 2, 2), c.expected)
            << c.up << c.right << c.down << c.left;
    }
}

TEST(WallPieces, EveryCodeRoundTrips) {
    for (int v = 105; v <= 118; ++v) EXPECT_EQ(wallCodeFor(roundedCorners(v)), v);
    EXPECT_EQ(roundedCorners(114), cornerTopLeft | cornerTopRight | cornerBottomRight);   // all but bottom-left
    EXPECT_EQ(roundedCorners(117), cornerTopLeft | cornerTopRight | cornerBottomLeft);    // all but bottom-right
}

TEST(CornerDecorations, WallsThatMeetAroundAFloorCell) {
    Grid g(3, 3, cellEmpty);
    // Floor in the middle; walls above and to the left close its top-left corner.
    g.set(0, 1, cellWall);
    g.set(1, 0, cellWall);
    EXPECT_EQ(decorationFor(closedCorners(g, 1, 1)), 401);
    g.set(1, 2, cellWall);
    EXPECT_EQ(decorationFor(closedCorners(g, 1, 1)), 405);   // both top
    g.set(2, 1, cellWall);
    EXPECT_EQ(decorationFor(closedCorners(g, 1, 1)), 413);   // all four
    // A rounded corner on the wall above leaves that corner open.
    g.set(0, 1, 112);   // bottom-left and bottom-right rounded
    EXPECT_EQ(decorationFor(closedCorners(g, 1, 1)), 407);   // both bottom
    g.set(0, 1, 109);   // bottom-left rounded only
    EXPECT_EQ(decorationFor(closedCorners(g, 1, 1)), 410);   // all but top-left
}

// Even on the board owner's grid, which reads walls off its edge.
TEST(CornerDecorations, OffTheBoardCountsAsNoWall) {
    Grid g(2, 2, cellWall);
    g.set(0, 0, cellEmpty);
    g.set(1, 0, cellEmpty);
    g.set(1, 1, cellEmpty);
    EXPECT_EQ(closedCorners(g, 0, 0), 0);
    EXPECT_EQ(wallPieceByNeighbours(g, 0, 1), 118);
    EXPECT_EQ(decorationFor(cornerTopLeft | cornerBottomRight), 414);
    EXPECT_EQ(decorationFor(cornerTopRight | cornerBottomLeft), 415);
    EXPECT_EQ(decorationFor(0), 0);
}

TEST(LaidSnake, StraightSnakeHeadingRight) {
    // Head at the right end: from the tail 96, 75, 74, head.
    const std::vector<int> xs{4, 3, 2, 1}, ys{1, 1, 1, 1};
    EXPECT_EQ(laidPieceCode(xs, ys, 0), cellHead);
    EXPECT_EQ(laidPieceCode(xs, ys, 1), 74);
    EXPECT_EQ(laidPieceCode(xs, ys, 2), 75);
    EXPECT_EQ(laidPieceCode(xs, ys, 3), 96);
    EXPECT_FALSE(laidSnakeIsBent(xs, ys));
}

TEST(LaidSnake, BentSnake) {
    // Tail below, then right, then up into the head.
    const std::vector<int> xs{2, 2, 1, 1}, ys{1, 2, 2, 3};
    EXPECT_EQ(laidPieceCode(xs, ys, 1), 84);   // arrives moving right, leaves moving up
    EXPECT_EQ(laidPieceCode(xs, ys, 2), 89);   // arrives moving up, leaves moving right; second stripe
    EXPECT_EQ(laidPieceCode(xs, ys, 3), 94);   // tail, next segment above
    EXPECT_TRUE(laidSnakeIsBent(xs, ys));
    EXPECT_EQ(neighbourDirection(ys[1], xs[1], ys[0], xs[0]), dirUp);
}

TEST(LaidSnake, ApartOrFoldedSegmentsGiveNoPiece) {
    EXPECT_EQ(laidPieceCode({2, 4}, {1, 1}, 1), -1);
    EXPECT_EQ(laidPieceCode({2, 3, 2}, {1, 1, 1}, 1), -1);   // the body turns back on itself
}

}  // namespace
}  // namespace board
