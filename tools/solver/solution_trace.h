#pragma once
#include <string_view>
#include <vector>

#include "board/board.h"
#include "tools/solver/solver.h"

// Replays a swipe sequence frame by frame and records what it met on the way: the cells
// the head stood on, what it ate, hit and pushed, the switches pressed and the hole pairs
// passed. The level bars ("the shortest finish hits the reverser", "every switch is
// pressed") are read off this record.

namespace solver {

struct SolutionTrace {
    MoveOutcome outcome = MoveOutcome::Refused;   // of the last move played
    int movesPlayed = 0;       // accepted swipes; the replay stops at the first that is not
    bool finished = false;     // the whole sequence was played and the snake left by the exit
    int eggsTaken = 0;

    int smallFoodEaten = 0;
    int bigFoodEaten = 0;
    int reverserHits = 0;
    int breakBlockHits = 0;
    int blockPushes = 0;

    std::vector<bool> headVisited;        // per cell, row-major: the head stood there
    std::vector<bool> switchPressed;      // per switch, creation order
    std::vector<bool> holeEnteredByHead;  // per hole, creation order: the head went in here
    std::vector<bool> holeEnteredByBlock; // a pushed block went in here

    int columns = 0;
    bool visited(int row, int column) const {
        return headVisited[static_cast<std::size_t>(row * columns + column)];
    }
};

// `start` is a freshly loaded board; letters are U R D L.
SolutionTrace traceSolution(const board::Board& start, std::string_view sequence,
                            int maxSlideFrames = 100'000);

// The hole pair (by the index of its first hole) that the hole at `index` belongs to.
int holePairOf(const board::Board& b, int holeIndex);

}  // namespace solver
