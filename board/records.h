#pragma once
#include "board/board.h"

// The two records the board keeps for the life of the save file, each carrying three
// achievements: the longest snake ("stSize") and the most bend pieces shown at once
// ("stBends"). A record that rises is written into the save map with the next events.

namespace board {

// At the end of every frame: a longer snake than ever raises "stSize"; 10, 20 and 30
// segments meet achievements 55, 56 and 57.
void sizeRecord(Board& b);

// The bend pieces on the board: the snake's turns shown at once.
int bendsOnBoard(const Board& b);

// A drawn frame shows `bends` bend pieces: more than `record` raises it and "stBends"; 5, 12
// and 20 bends meet achievements 42, 43 and 44.
void bendRecord(Board& b, int bends, int& record);

}  // namespace board
