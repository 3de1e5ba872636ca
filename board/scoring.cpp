#include "board/scoring.h"

#include <algorithm>

#include "board/save_values.h"

namespace board {

int twoStarLimit(int movesGoal) { return movesGoal <= 0 ? 0 : (3 * movesGoal + 1) / 2; }

int starsFor(int moves, int movesGoal) {
    if (moves <= movesGoal) return 3;
    if (moves <= twoStarLimit(movesGoal)) return 2;
    return 1;
}

FinishScore scoreFinish(game::SaveMap& save, int group, int level, int moves, int movesGoal,
                        const std::vector<int>& eggsTaken, double playSeconds) {
    FinishScore f;
    const int n = static_cast<int>(eggsTaken.size());
    if (n > 0) {
        const std::string countKey = eggCountKey(group, level);
        const int before = static_cast<int>(saveNumber(save, countKey));
        for (int i = 0; i < n; ++i)
            save.set(eggKey(group, level, before + i), rt::Value(eggsTaken[static_cast<std::size_t>(i)]));
        save.set(countKey, rt::Value(before + n));
        f.eggBonus = 30 * n;
    }
    f.eggsRecorded = n;

    f.stars = starsFor(moves, movesGoal);
    const std::string starsKey = levelKey("starsGroup", group, level);
    f.oldStars = std::clamp(static_cast<int>(saveNumber(save, starsKey)), 0, 3);
    if (f.stars > f.oldStars) {
        if (f.stars == 3) saveAdd(save, "st3Star", 1);
        f.starBonus = 20 * (f.stars - f.oldStars);
        save.set(starsKey, rt::Value(f.stars));
        saveAdd(save, "stars", f.stars - f.oldStars);
    }

    const std::string timeKey = levelKey("timeGroup", group, level);
    const double bestTime = save.has(timeKey) ? saveNumber(save, timeKey) : -1;
    if (bestTime == -1 || bestTime > playSeconds) save.set(timeKey, rt::Value(playSeconds));

    const std::string movesKey = levelKey("movesGroup", group, level);
    const double bestMoves = saveNumber(save, movesKey);
    if (bestMoves == 0 || bestMoves > moves) save.set(movesKey, rt::Value(moves));

    f.scoreBonus = f.starBonus + f.eggBonus;
    saveAdd(save, "eggs", f.scoreBonus);
    saveAdd(save, "stMoves", moves);
    if (f.oldStars < 1) saveAdd(save, "stLevels", 1);
    saveAdd(save, "stBaskets", n);
    return f;
}

}  // namespace board
