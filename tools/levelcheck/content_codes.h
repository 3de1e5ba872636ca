/*
 * Gives the cell codes of the board layer a second set of names, and adds the range ends and
 * yes-or-no tests that rules about level content need. Apart from kWallLast and kNone the values
 * are taken from board/cell_codes.h, so a code renumbered there follows here. The tests either
 * compare against a closed range built from these names or hand the code on to the board's own
 * test.
 */
#pragma once
// The board's cell codes under the names the content rules use.
#include "board/cell_codes.h"

namespace levelcheck::code {

constexpr int kEmpty = board::cellEmpty;
constexpr int kHead = board::cellHead;
constexpr int kFood = board::cellFood;
constexpr int kFoodBig = board::cellFoodBig;
constexpr int kOneWayUp = board::cellOneWayUp;          // + direction
constexpr int kBlock = board::cellBlock;
constexpr int kEgg = board::cellEgg;
constexpr int kHole = board::cellHole;
constexpr int kDoorMoveOpen = board::cellDoorMoveOpen;
constexpr int kRegularDoorOpen = board::cellRegularDoorOpen;
constexpr int kSnakeFirst = board::cellBodyUp;
// One past cellTailLeft: the snake range ends on a code that has no name of its own here.
constexpr int kSnakeLast = board::cellTailLeft + 1;
constexpr int kWall = board::cellWall;
constexpr int kWallLast = 119;                          // every code a neighbour counts as wall
constexpr int kReverser = board::cellReverser;
constexpr int kBlade = board::cellBlade;
constexpr int kBeamTop = board::cellBeamTop;
constexpr int kBeamVertical = board::cellBeamVertical;
constexpr int kBeamBottom = board::cellBeamBottom;
constexpr int kBeamLeft = board::cellBeamLeft;
constexpr int kBeamHorizontal = board::cellBeamHorizontal;
constexpr int kBeamRight = board::cellBeamRight;
// A block with 3 hits left is therefore kBreakBlock + 2.
constexpr int kBreakBlock = board::cellBreakBlock;      // + hits left - 1
constexpr int kDoorMoveClosed = board::cellDoorMoveClosed;
constexpr int kRegularDoorClosed = board::cellRegularDoorClosed;
constexpr int kExitClosed = board::cellExitClosed;
constexpr int kLaserHeadUp = board::cellLaserHeadUp;    // + angle
// Added to a beam's code, this gives the code kept for the same cell in the background grid.
constexpr int kBeamMemoryOffset = board::beamMemoryOffset;
constexpr int kDecoFirst = board::decoCorner1;
constexpr int kDecoLast = board::decoCornerDiagonal + 1;

constexpr int kBodyUp = board::cellBodyUp, kBodyDown = board::cellBodyDown, kBodyRight = board::cellBodyRight,
              kBodyLeft = board::cellBodyLeft;
constexpr int kBendDownRight = board::cellBendDownRight, kBendLeftDown = board::cellBendLeftDown,
              kBendUpLeft = board::cellBendUpLeft, kBendRightUp = board::cellBendRightUp;
constexpr int kBendLeftUp = board::cellBendLeftUp, kBendUpRight = board::cellBendUpRight,
              kBendRightDown = board::cellBendRightDown, kBendDownLeft = board::cellBendDownLeft;
constexpr int kTailUp = board::cellTailUp, kTailRight = board::cellTailRight, kTailDown = board::cellTailDown,
              kTailLeft = board::cellTailLeft;

constexpr int kNone = -4;                               // "no id" in records

// Both ends count: 119 is still a wall, 120 is not.
inline bool isWall(int c) { return c >= kWall && c <= kWallLast; }
inline bool isBeam(int c) { return board::isBeam(c); }
inline bool isBeamMemory(int c) { return board::isBeamMemory(c); }
// Holds only while the four head codes stay consecutive, from up to left.
inline bool isLaserHead(int c) { return c >= kLaserHeadUp && c <= board::cellLaserHeadLeft; }
inline bool isOneWay(int c) { return board::isArrow(c); }
inline bool isSnakePiece(int c) { return board::isSnakePiece(c); }
inline bool isBreakBlock(int c) { return board::isBreakBlock(c); }

}  // namespace levelcheck::code
