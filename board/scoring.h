#pragma once
#include <vector>

#include "save/save_map.h"

// The rule side of a finished or skipped level: stars, the eggs it pays or costs and the
// progress it records.

namespace board {

// round(1.5 x goal), an exact half rounding up: goal 11 allows 17 moves for two stars.
int twoStarLimit(int movesGoal);
// 3 within the goal, 2 within one and a half times it, else 1.
int starsFor(int moves, int movesGoal);

struct FinishScore {
    int stars = 1;
    int oldStars = 0;       // the level's best before, 0 to 3
    int starBonus = 0;      // 20 per new star
    int eggBonus = 0;       // 30 per egg delivered
    int scoreBonus = 0;     // both
    int eggsRecorded = 0;
};

// Records a finish in the save map: the delivered eggs (only those the attempt listed),
// stars, best time and moves, the egg balance and the statistics. `eggsTaken` is the
// attempt's list of egg numbers in the order taken.
FinishScore scoreFinish(save::SaveMap& save, int group, int level, int moves, int movesGoal,
                        const std::vector<int>& eggsTaken, double playSeconds);

// The eggs a skip costs.
inline constexpr int skipPrice = 200;

// Records a paid skip in the save map: the price leaves the balance, the level counts as
// skipped (0 stars: the next level opens, no stars are paid), one more skip, and the
// attempt's moves. Saving it, once, is the caller's.
void scoreSkip(save::SaveMap& save, int group, int level, int moves);

}  // namespace board
