/*
 * Decides when achievements are earned, announces and pays them, and builds the sorted rows for
 * the achievements screen. Granting and listing are separate paths over the same save map:
 * checkAchOver tests the level just finished and goes through grantAchievement to achAlert, while
 * achSetup works out progress afresh through achComp and achPerc and grants nothing. Both paths
 * read the statistic goals from one table, so they share one progress rule. The finished level's
 * stars, deliveries and statistics have to be in the save map before checkAchOver runs.
 */
#include "shell/achievements.h"

#include <algorithm>
#include <cmath>

#include "save/save_keys.h"
#include "shell/achievement_tables.h"
#include "shell/languages.h"
#include "shell/save_info.h"
#include "shell/save_load.h"
#include "shell/shell_hooks.h"

namespace game {

namespace {

bool isSet(const save::SaveMap& s, const std::string& key) { return s.num(key) != 0; }

double clampTo(double v, double top) { return std::clamp(v, 0.0, top); }

// With threeOnly a level counts only at exactly 3 stars, otherwise at anything above 0.
int levelsWithStars(const save::SaveMap& s, int group, bool threeOnly) {
    int count = 0;
    for (int L = 0; L < kLevelsPerEpisode; ++L) {
        const double stars = s.num(save::starsKey(group, L));
        if (threeOnly ? stars == 3 : stars > 0) ++count;
    }
    return count;
}

double starSum(const save::SaveMap& s, int group) {
    double sum = 0;
    for (int L = 0; L < kLevelsPerEpisode; ++L) sum += s.num(save::starsKey(group, L));
    return sum;
}

double eggsDelivered(const save::SaveMap& s, int group) {
    double sum = 0;
    for (int L = 0; L < kLevelsPerEpisode; ++L) sum += s.num(save::collectKey(group, L));
    return sum;
}

// The achievements whose progress is one statistic, counted up to the achievement's steps;
// in number order.
struct StatGoal {
    int n;
    const char* key;
};
// Several rows read the same statistic and differ only in their achSteps. Each row shows up in
// achComp by itself, but a row is granted from here only if its number lies in a range that
// checkAchOver passes to grantReached.
constexpr StatGoal kStatGoals[] = {
    {13, save::kSt3Star},    {14, save::kSt3Star},   {27, save::kStBaskets}, {28, save::kStBaskets},
    {29, save::kStBaskets},  {42, save::kStBends},   {43, save::kStBends},   {44, save::kStBends},
    {48, save::kStSwitches}, {50, save::kStPortals}, {51, save::kLaunched},  {55, save::kStSize},
    {56, save::kStSize},     {57, save::kStSize},    {61, save::kStMoves},   {62, save::kStMoves},
    {63, save::kStMoves},
};

// Capped at the goal's steps, so a statistic of 120 against 100 steps gives 100. The progress
// ratio therefore stops at 1, and the test in grantReached holds once the raw statistic has
// reached the steps.
double statProgress(const save::SaveMap& s, const StatGoal& goal) {
    return clampTo(s.num(goal.key), achSteps(goal.n));
}

// Grants the statistic goals numbered `first` to `last` that the save has reached.
void grantReached(const save::SaveMap& s, int first, int last) {
    for (const StatGoal& goal : kStatGoals)
        if (goal.n >= first && goal.n <= last && statProgress(s, goal) >= achSteps(goal.n)) grantAchievement(goal.n);
}

// the three tabs in table order
const std::array<std::vector<int>, 3>& tabOrder() {
    // Built once on first use. The ranges and the last list place each number from 0 to 65 in
    // exactly one tab; achBuildLists uses the numbers as array indexes, so they must stay below
    // kAchievements.
    static const std::array<std::vector<int>, 3> order = [] {
        std::array<std::vector<int>, 3> t;
        for (int n = 0; n <= 41; ++n) t[0].push_back(n);
        for (int n = 42; n <= 50; ++n) t[1].push_back(n);
        for (int n = 52; n <= 57; ++n) t[1].push_back(n);
        for (int n = 61; n <= 63; ++n) t[1].push_back(n);
        t[2] = {51, 58, 59, 60, 64, 65};
        return t;
    }();
    return order;
}

}  // namespace

// The flag is set before achAlert, so its save covers the flag and the reward together. A second
// call finds the flag and returns false, which keeps the reward from being paid twice.
bool grantAchievement(int n) {
    save::SaveMap& s = saveInfo();
    const std::string key = save::achCompKey(n);
    if (n < 0 || n >= kAchievements || isSet(s, key)) return false;
    s.set(key, 1);
    achAlert(n);
    return true;
}

// Pays without looking at the granted flag, so a repeated direct call would pay again;
// grantAchievement is the guarded way in.
void achAlert(int n) {
    if (n < 0 || n >= kAchievements) return;
    ShellHooks& h = shellHooks();
    const int reward = achReward(n);
    if (h.achievementPopup) h.achievementPopup(n, reward);
    if (h.playSound) h.playSound("snd_achievement");
    saveInfo().add(save::kEggs, reward);
    saveSave();
    // A missing hook counts as offline. The reward is already saved at this point, so the early
    // returns below affect only the posting.
    const bool online = h.onlineSignedIn && h.onlineSignedIn() && h.networkConnected && h.networkConnected();
    if (!online) return;   // the next sign-in posts every granted achievement again
    const std::string id = globals().release == 2 ? achGameCenterNum(n) : achGoogleNum(n);
    if (id.empty()) {
        writeDebugLog("achievement " + std::to_string(n) + " has no online id");
        return;
    }
    if (h.postAchievement) h.postAchievement(id, 100);
}

// Numbers follow from the episode by a fixed offset. For group 3, finishing level 14 grants 4, a
// full star sum grants 18 and delivering the episode's eggs grants 33. Achievement 0 needs no more
// than this call.
void checkAchOver() {
    const save::SaveMap& s = saveInfo();
    const Globals& g = globals();
    const bool episode = g.group >= 0 && g.group < kEpisodes;
    grantAchievement(0);
    for (int n = 1; n <= 12; ++n)
        if (g.group == n - 1 && g.level == 14) grantAchievement(n);
    grantReached(s, 13, 14);
    // 45 is 3 stars on each of 15 levels.
    for (int n = 15; n <= 26; ++n)
        if (episode && g.group == n - 15 && starSum(s, g.group) == 45) grantAchievement(n);
    grantReached(s, 27, 29);
    for (int n = 30; n <= 41; ++n)
        if (episode && g.group == n - 30 &&
            eggsDelivered(s, g.group) >= g.eggsTotal[static_cast<std::size_t>(g.group)])
            grantAchievement(n);
    grantReached(s, 61, 63);
}

std::array<double, kAchievements> achComp(const save::SaveMap& s) {
    std::array<double, kAchievements> v{};
    // These achievements have no counter here, so their granted flag serves as progress: 0 until
    // grantAchievement stores 1.
    auto flag = [&](int n) { v[static_cast<std::size_t>(n)] = s.num(save::achCompKey(n)); };
    v[0] = clampTo(s.num(save::kStLevels), 1);
    for (int G = 0; G < kEpisodes; ++G) {
        v[static_cast<std::size_t>(1 + G)] = clampTo(levelsWithStars(s, G, false), 15);
        v[static_cast<std::size_t>(15 + G)] = clampTo(levelsWithStars(s, G, true), 15);
        // Left uncapped, unlike the star counts; achPerc clamps its result and achBuildLists
        // accepts any ratio from 1 up.
        v[static_cast<std::size_t>(30 + G)] = eggsDelivered(s, G);
    }
    for (const StatGoal& goal : kStatGoals) v[static_cast<std::size_t>(goal.n)] = statProgress(s, goal);
    for (int n : {45, 46, 47, 49, 52, 53, 54, 58, 64, 65}) flag(n);
    double skins = 0;
    for (int k = 0; k <= 5; ++k) skins += isSet(s, save::skinKey(k)) ? 1 : 0;
    v[59] = skins;
    double bonuses = 0;
    for (int k = 1; k <= 5; ++k) bonuses += isSet(s, save::bonusKey(k)) ? 1 : 0;
    v[60] = bonuses;
    return v;
}

// One sixteenth is 6.25 percent, and the percentage is cut to a whole number first: 7 of 15 gives
// 46, then 7.36. achSteps is the divisor and so has to be above 0.
std::array<double, kAchievements> achPerc(const std::array<double, kAchievements>& achStat) {
    std::array<double, kAchievements> p{};
    for (int n = 0; n < kAchievements; ++n) {
        const double percent = std::floor(achStat[static_cast<std::size_t>(n)] / achSteps(n) * 100);
        p[static_cast<std::size_t>(n)] = std::clamp(percent / 6.25, 0.0, 16.0);
    }
    return p;
}

AchievementLists achBuildLists(const save::SaveMap& save) {
    AchievementLists out;
    out.achStat = achComp(save);
    out.achPerc = achPerc(out.achStat);
    for (std::size_t tab = 0; tab < 3; ++tab) {
        for (int n : tabOrder()[tab]) {
            AchievementRow row;
            row.n = n;
            // The hidden achievement stays at key 0 until it is granted, so its place in the list
            // shows no progress.
            if (n == 65) {
                row.hidden = 1;
                row.key = isSet(save, save::achCompKey(65)) ? -1 : 0;
            } else {
                row.key = out.achStat[static_cast<std::size_t>(n)] / achSteps(n);
            }
            if (row.key >= 1 || (n == 65 && row.key == -1)) {
                row.key = -1;
                ++out.achCompNum[tab];
            }
            out.ach[tab].push_back(row);
        }
        std::stable_sort(out.ach[tab].begin(), out.ach[tab].end(),
                         [](const AchievementRow& a, const AchievementRow& b) { return a.key > b.key; });
    }
    return out;
}

AchievementLists achSetup() {
    languageAch();
    return achBuildLists(saveInfo());
}

// Episodes from totalEpisodes on stay 0. Without the hook the totals are 0 as well, though the log
// lines are still written.
std::array<int, kEpisodes> eggTotals() {
    std::array<int, kEpisodes> totals{};
    const auto& eggsOf = shellHooks().eggsOfLevel;
    for (int G = 0; G < globals().totalEpisodes && G < kEpisodes; ++G) {
        for (int L = 0; L < kLevelsPerEpisode; ++L)
            if (eggsOf) totals[static_cast<std::size_t>(G)] += eggsOf(G, L);
        writeDebugLog("episode " + std::to_string(G) + " eggs: " + std::to_string(totals[static_cast<std::size_t>(G)]));
    }
    return totals;
}

}  // namespace game
