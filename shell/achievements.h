#pragma once
#include <array>
#include <vector>

#include "save/save_map.h"
#include "shell/globals.h"

namespace game {

// The grant rule every site follows: when "achComp<n>" is 0, set it to 1 and call
// `achAlert`(n). true when the achievement was granted now.
bool grantAchievement(int n);

// `achAlert`: hands the pop-up and its flight to the persistent controller (hook), plays
// the sound, pays the reward into "eggs" and saves, and posts the achievement when signed
// in and online. The reward is paid and saved even while no controller is there.
void achAlert(int n);

// `checkAchOver`: the end-of-level tests for the level just finished (`group`, `level`).
void checkAchOver();

// `achComp`: the progress value of every achievement, from the save map.
std::array<double, kAchievements> achComp(const save::SaveMap& save);
// `achPerc`: progress in sixteenths (0 to 16, with fractions) against `achSteps`.
std::array<double, kAchievements> achPerc(const std::array<double, kAchievements>& achStat);

// A row of an achievements tab: the achievement, its sort key (progress ratio, -1 when
// done) and the hidden mark.
struct AchievementRow {
    int n = 0;
    double key = 0;
    int hidden = 0;
};

struct AchievementLists {
    std::array<double, kAchievements> achStat{};
    std::array<double, kAchievements> achPerc{};
    std::array<std::vector<AchievementRow>, 3> ach;
    std::array<int, 3> achCompNum{};
};

// The tab lists from progress values: rows in table order, then sorted largest key first
// (equal keys keep table order).
AchievementLists achBuildLists(const save::SaveMap& save);
// `achSetup`: merges the achievement texts into the current language and builds the lists.
AchievementLists achSetup();

// `eggTotals`: the collectible eggs of every episode, by running phase 0 of each level
// definition (hook); each episode's total goes to the debug log. Returned fresh rather
// than added onto the start-up totals, which already hold them.
std::array<int, kEpisodes> eggTotals();

}  // namespace game
