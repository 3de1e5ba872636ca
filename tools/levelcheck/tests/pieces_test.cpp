#include <gtest/gtest.h>

#include "content_codes.h"
#include "snake_pieces.h"
#include "wall_pieces.h"

namespace levelcheck {
namespace {

// A 5 x 5 grid with a wall in the middle and walls at the named neighbours.
Grid around(bool up, bool right, bool down, bool left) {
    Grid g(5, 5);
    g.set(2, 2, code::kWall);
    if (up) g.set(1, 2, code::kWall);
    if (right) g.set(2, 3, code::kWall);
    if (down) g.set(3, 2, code::kWall);
    if (left) g.set(2, 1, code::kWall);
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
    EXPECT_EQ(roundedCorners(114), kTopLeft | kTopRight | kBottomRight);   // all but bottom-left
    EXPECT_EQ(roundedCorners(117), kTopLeft | kTopRight | kBottomLeft);    // all but bottom-right
}

TEST(CornerDecorations, WallsThatMeetAroundAFloorCell) {
    Grid g(3, 3);
    // Floor in the middle; walls above and to the left close its top-left corner.
    g.set(0, 1, code::kWall);
    g.set(1, 0, code::kWall);
    EXPECT_EQ(decorationFor(closedCorners(g, 1, 1)), 401);
    g.set(1, 2, code::kWall);
    EXPECT_EQ(decorationFor(closedCorners(g, 1, 1)), 405);   // both top
    g.set(2, 1, code::kWall);
    EXPECT_EQ(decorationFor(closedCorners(g, 1, 1)), 413);   // all four
    // A rounded corner on the wall above leaves that corner open.
    g.set(0, 1, 112);   // bottom-left and bottom-right rounded
    EXPECT_EQ(decorationFor(closedCorners(g, 1, 1)), 407);   // both bottom
    g.set(0, 1, 109);   // bottom-left rounded only
    EXPECT_EQ(decorationFor(closedCorners(g, 1, 1)), 410);   // all but top-left
}

TEST(CornerDecorations, OffTheBoardCountsAsNoWall) {
    Grid g(2, 2);
    g.set(0, 1, code::kWall);
    EXPECT_EQ(closedCorners(g, 0, 0), 0);
    EXPECT_EQ(decorationFor(kTopLeft | kBottomRight), 414);
    EXPECT_EQ(decorationFor(kTopRight | kBottomLeft), 415);
    EXPECT_EQ(decorationFor(0), 0);
}

TEST(SnakePieces, StraightSnakeHeadingRight) {
    // Head at the right end: from the tail 96, 75, 74, head.
    const std::vector<Cell> s{{4, 1}, {3, 1}, {2, 1}, {1, 1}};
    EXPECT_EQ(snakePieceCode(s, 0), 1);
    EXPECT_EQ(snakePieceCode(s, 1), 74);
    EXPECT_EQ(snakePieceCode(s, 2), 75);
    EXPECT_EQ(snakePieceCode(s, 3), 96);
    EXPECT_FALSE(snakeIsBent(s));
}

TEST(SnakePieces, BentSnake) {
    // Tail below, then right, then up into the head.
    const std::vector<Cell> s{{2, 1}, {2, 2}, {1, 2}, {1, 3}};
    EXPECT_EQ(snakePieceCode(s, 1), 84);   // arrives moving right, leaves moving up
    EXPECT_EQ(snakePieceCode(s, 2), 89);   // arrives moving up, leaves moving right; second stripe
    EXPECT_EQ(snakePieceCode(s, 3), 94);   // tail, next segment above
    EXPECT_TRUE(snakeIsBent(s));
    EXPECT_EQ(directionBetween(s[1], s[0]), 0);
}

TEST(SnakePieces, ApartSegmentsGiveNoPiece) {
    const std::vector<Cell> s{{2, 1}, {4, 1}};
    EXPECT_EQ(snakePieceCode(s, 1), -1);
}

}  // namespace
}  // namespace levelcheck
