/*
 * Turns the result of a level attempt into stars and writes the outcome into the save map. A
 * finish appends the delivered eggs, then pays only for stars above the stored best. The old star
 * count is read before it is overwritten, since the bonus, the star total and the first-finish
 * count all depend on it.
 */
#include "board/scoring.h"

#include <algorithm>

#include "save/save_keys.h"

namespace board {

int twoStarLimit(int movesGoal) { return movesGoal <= 0 ? 0 : (3 * movesGoal + 1) / 2; }

int starsFor(int moves, int movesGoal) {
    if (moves <= movesGoal) return 3;
    if (moves <= twoStarLimit(movesGoal)) return 2;
    return 1;
}

FinishScore scoreFinish(save::SaveMap& save, int group, int level, int moves, int movesGoal,
                        const std::vector<int>& eggsTaken, double playSeconds) {
    FinishScore f;
    const int n = static_cast<int>(eggsTaken.size());
    if (n > 0) {
        // Egg keys continue from the stored count: with 2 already recorded and 1 taken, the new
        // egg goes to index 2 and the count becomes 3.
        const std::string countKey = save::collectKey(group, level);
        const int before = save.integer(countKey);
        for (int i = 0; i < n; ++i)
            save.set(save::collectEggKey(group, level, before + i), rt::Value(eggsTaken[static_cast<std::size_t>(i)]));
        save.set(countKey, rt::Value(before + n));
        f.eggBonus = 30 * n;
    }
    f.eggsRecorded = n;

    f.stars = starsFor(moves, movesGoal);
    const std::string starsKey = save::starsKey(group, level);
    f.oldStars = std::clamp(save.integer(starsKey), 0, 3);
    // Going from 1 star to 3 gives a starBonus of 40 and raises the star total by 2; an equal or
    // lower result changes no star value.
    if (f.stars > f.oldStars) {
        if (f.stars == 3) save.add(save::kSt3Star, 1);
        f.starBonus = 20 * (f.stars - f.oldStars);
        save.set(starsKey, rt::Value(f.stars));
        save.add(save::kStars, f.stars - f.oldStars);
    }

    const std::string timeKey = save::timeKey(group, level);
    const double bestTime = save.num(timeKey);
    // A stored -1 counts as no time yet; for the moves below, 0 does.
    if (bestTime == -1 || bestTime > playSeconds) save.set(timeKey, rt::Value(playSeconds));

    const std::string movesKey = save::movesKey(group, level);
    const double bestMoves = save.num(movesKey);
    if (bestMoves == 0 || bestMoves > moves) save.set(movesKey, rt::Value(moves));

    f.scoreBonus = f.starBonus + f.eggBonus;
    save.add(save::kEggs, f.scoreBonus);
    save.add(save::kStMoves, moves);
    // A skipped level holds 0 stars, so finishing it later still counts here.
    if (f.oldStars < 1) save.add(save::kStLevels, 1);
    save.add(save::kStBaskets, n);
    return f;
}

void scoreSkip(save::SaveMap& save, int group, int level, int moves) {
    save.add(save::kEggs, -skipPrice);
    save.set(save::starsKey(group, level), rt::Value(0));
    save.add(save::kStSkips, 1);
    save.add(save::kStMoves, moves);
}

}  // namespace board
