#pragma once
#include <vector>

#include "level_content.h"

namespace levelcheck {

// The direction (0 up, 1 right, 2 down, 3 left) that leads from `from` to the
// orthogonally adjacent `to`; -1 when they are not adjacent.
int directionBetween(const Cell& from, const Cell& to);

// The code that segment k of a start snake (head first) holds: the head code, a straight
// or bend piece, or the tail piece, with the stripe of its index. -1 when the segments
// around k are not adjacent.
int snakePieceCode(const std::vector<Cell>& snake, std::size_t k);

// True when some segment of the body turns.
bool snakeIsBent(const std::vector<Cell>& snake);

}  // namespace levelcheck
