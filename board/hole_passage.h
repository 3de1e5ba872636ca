#pragma once
#include "board/board.h"

// Hole pairs: whatever enters a hole comes out beyond its partner and goes on in the same
// direction. A hole without a partner acts as a wall; a second hole right beyond a partner
// takes neither the head nor a block. The head's own passage is a cell rule: board/movement.h.

namespace board {

// The swipe check for a block with a hole behind it, in direction d: could the block come
// out beyond the partner? Changes nothing.
bool checkPortBlock(const Board& b, int d);
inline bool checkPortUpBlock(const Board& b) { return checkPortBlock(b, dirUp); }
inline bool checkPortRightBlock(const Board& b) { return checkPortBlock(b, dirRight); }
inline bool checkPortDownBlock(const Board& b) { return checkPortBlock(b, dirDown); }
inline bool checkPortLeftBlock(const Board& b) { return checkPortBlock(b, dirLeft); }

// A pushed block passes the pair two cells ahead of the head. True when the block stands
// beyond the partner (the caller then steps the head); false when the snake has stopped.
bool holeBlockPassage(Board& b, int d);
inline bool holeUpBlock(Board& b) { return holeBlockPassage(b, dirUp); }
inline bool holeRightBlock(Board& b) { return holeBlockPassage(b, dirRight); }
inline bool holeDownBlock(Board& b) { return holeBlockPassage(b, dirDown); }
inline bool holeLeftBlock(Board& b) { return holeBlockPassage(b, dirLeft); }

// The partner of the hole at (r, c), or nullptr when none is there or it has no partner.
const Hole* partnerHoleAt(const Board& b, int r, int c);

}  // namespace board
