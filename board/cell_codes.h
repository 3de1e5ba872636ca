#pragma once
#include <string_view>

// Every code that `gameGrid` and `bgGrid` can hold, and the code classes that the
// movement rules, the hole passages and the swipe checks test. The rules test codes
// and ranges of codes, never device types.

namespace board {

// Directions, shared by the snake's heading, the one-way arrows and the laser heads.
inline constexpr int dirUp = 0;
inline constexpr int dirRight = 1;
inline constexpr int dirDown = 2;
inline constexpr int dirLeft = 3;

constexpr int reverseOf(int d) { return (d + 2) % 4; }
constexpr int rowStep(int d) { return d == dirUp ? -1 : d == dirDown ? 1 : 0; }
constexpr int colStep(int d) { return d == dirRight ? 1 : d == dirLeft ? -1 : 0; }
constexpr bool isVerticalMove(int d) { return d == dirUp || d == dirDown; }
// "up", "right", "down", "left" as the level tools write directions.
constexpr const char* directionName(int d) {
    return d == dirUp ? "up" : d == dirRight ? "right" : d == dirDown ? "down" : d == dirLeft ? "left" : "none";
}
// The direction of such a name; -1 for any other text.
constexpr int directionFromName(std::string_view name) {
    for (int d = dirUp; d <= dirLeft; ++d)
        if (name == directionName(d)) return d;
    return -1;
}
// Direction from cell (r1, c1) to its neighbour (r2, c2), or -1 when they are not neighbours.
constexpr int neighbourDirection(int r1, int c1, int r2, int c2) {
    for (int d = dirUp; d <= dirLeft; ++d)
        if (r2 - r1 == rowStep(d) && c2 - c1 == colStep(d)) return d;
    return -1;
}

// --- gameGrid
inline constexpr int cellEmpty = 0;
inline constexpr int cellHead = 1;
inline constexpr int cellFood = 10;
inline constexpr int cellFoodBig = 11;
inline constexpr int cellExitOpen = 30;
inline constexpr int cellOneWayUp = 35;
inline constexpr int cellOneWayRight = 36;
inline constexpr int cellOneWayDown = 37;
inline constexpr int cellOneWayLeft = 38;
inline constexpr int cellBlock = 40;
inline constexpr int cellEgg = 45;
inline constexpr int cellHole = 50;
inline constexpr int cellDoorMoveOpen = 60;
inline constexpr int cellRegularDoorOpen = 61;

// Snake pieces: the even code is the first stripe, the odd code (even + 1) the second.
inline constexpr int cellBodyUp = 70;
inline constexpr int cellBodyDown = 72;
inline constexpr int cellBodyRight = 74;
inline constexpr int cellBodyLeft = 76;
inline constexpr int cellBendDownRight = 78;
inline constexpr int cellBendLeftDown = 80;
inline constexpr int cellBendUpLeft = 82;
inline constexpr int cellBendRightUp = 84;
inline constexpr int cellBendLeftUp = 86;
inline constexpr int cellBendUpRight = 88;
inline constexpr int cellBendRightDown = 90;
inline constexpr int cellBendDownLeft = 92;
inline constexpr int cellTailUp = 94;
inline constexpr int cellTailRight = 96;
inline constexpr int cellTailDown = 98;
inline constexpr int cellTailLeft = 100;

inline constexpr int cellWall = 105;
inline constexpr int cellWallRound1 = 106;   // 106 to 109
inline constexpr int cellWallRound2 = 110;   // 110 to 113
inline constexpr int cellWallRound3 = 114;   // 114 to 117
inline constexpr int cellWallRound4 = 118;
inline constexpr int cellReverser = 120;
inline constexpr int cellBlade = 130;
inline constexpr int cellBladeBloody = 131;
inline constexpr int cellBeamTop = 140;
inline constexpr int cellBeamVertical = 141;
inline constexpr int cellBeamBottom = 142;
inline constexpr int cellBeamLeft = 143;
inline constexpr int cellBeamHorizontal = 144;
inline constexpr int cellBeamRight = 145;
inline constexpr int cellBreakBlock = 150;   // 150 to 159: hits left = code - 149
inline constexpr int cellDoorMoveClosed = 160;
inline constexpr int cellRegularDoorClosed = 161;
inline constexpr int cellExitClosed = 210;
inline constexpr int cellLaserHeadUp = 240;
inline constexpr int cellLaserHeadRight = 241;
inline constexpr int cellLaserHeadDown = 242;
inline constexpr int cellLaserHeadLeft = 243;

// The editor's hand only; never stored in a grid.
inline constexpr int itemSwitch = 200;
inline constexpr int itemSwitchHold = 201;
inline constexpr int itemSwitchExit = 202;

// --- bgGrid
inline constexpr int decoNone = 0;
inline constexpr int decoCorner1 = 401;        // 401 to 404
inline constexpr int decoCorner2 = 405;        // 405 to 408
inline constexpr int decoCorner3 = 409;        // 409 to 412
inline constexpr int decoCorner4 = 413;
inline constexpr int decoCornerDiagonal = 414; // 414 and 415
inline constexpr int decoBeamTop = 420;
inline constexpr int decoBeamVertical = 421;
inline constexpr int decoBeamBottom = 422;
inline constexpr int decoBeamLeft = 423;
inline constexpr int decoBeamHorizontal = 424;
inline constexpr int decoBeamRight = 425;

// A beam cell's memory in bgGrid is its code plus this.
inline constexpr int beamMemoryOffset = 280;
inline constexpr int largestCode = 425;

// --- code classes (d is the direction of the move)
constexpr int ownArrow(int d) { return cellOneWayUp + d; }
constexpr bool isArrow(int n) { return n >= cellOneWayUp && n <= cellOneWayLeft; }
constexpr bool isLaserHead(int n) { return n >= cellLaserHeadUp && n <= cellLaserHeadLeft; }
constexpr bool isOtherArrow(int n, int d) { return isArrow(n) && n != ownArrow(d); }

constexpr bool isSnakePiece(int n) { return n >= 70 && n <= 101; }
constexpr bool isTailPiece(int n) { return n >= cellTailUp && n <= 101; }
constexpr bool isDeadly(int n) { return n >= 130 && n <= 149; }
constexpr bool isReverser(int n) { return n == cellReverser; }
constexpr bool isBreakBlock(int n) { return n >= 150 && n <= 159; }

constexpr bool isBeam(int n) { return n >= cellBeamTop && n <= cellBeamRight; }
constexpr bool isVerticalBeam(int n) { return n >= cellBeamTop && n <= cellBeamBottom; }
constexpr bool isHorizontalBeam(int n) { return n >= cellBeamLeft && n <= cellBeamRight; }
// The beam family that runs across a move in direction d, and the one along it.
constexpr bool isBeamAcross(int n, int d) { return isVerticalMove(d) ? isHorizontalBeam(n) : isVerticalBeam(n); }
constexpr bool isBeamAlong(int n, int d) { return isVerticalMove(d) ? isVerticalBeam(n) : isHorizontalBeam(n); }
constexpr bool isCornerDecoration(int m) { return m >= decoCorner1 && m <= decoCornerDiagonal + 1; }
constexpr bool isBeamMemory(int m) { return m >= decoBeamTop && m <= decoBeamRight; }
constexpr bool isVerticalBeamMemory(int m) { return m >= decoBeamTop && m <= decoBeamBottom; }
constexpr bool isHorizontalBeamMemory(int m) { return m >= decoBeamLeft && m <= decoBeamRight; }

// Refuses a swipe toward the cell.
constexpr bool refusesSwipe(int n, int d) {
    return isOtherArrow(n, d) || (n >= 70 && n <= 119) || (n >= 150 && n <= 179) || n >= 210;
}

// Stops the sliding head in front of the cell.
constexpr bool stopsSlidingHead(int n, int d) {
    return isOtherArrow(n, d) || (n >= 70 && n != cellReverser && !(n >= 130 && n <= 159));
}

// Block target, wide test: where the swipe checks let a block go.
constexpr bool isBlockTarget(int n, int d) {
    if (n == cellEmpty) return true;
    return n > 30 && n != cellBlock && n != cellEgg && !isOtherArrow(n, d) && !(n >= 70 && n <= 139) &&
           !(n >= 150 && n <= 179) && n < 210;
}

// Block target beyond a hole pair: the wide test, but a second hole takes no block.
constexpr bool isBlockTargetBeyondPair(int n, int d) { return isBlockTarget(n, d) && n != cellHole; }

// Block target of a push while sliding (a hole passes the block through its pair instead).
constexpr bool isPushTarget(int n, int d) {
    return n == cellEmpty || n == cellDoorMoveOpen || n == cellRegularDoorOpen || n == ownArrow(d) || isBeam(n);
}

}  // namespace board
