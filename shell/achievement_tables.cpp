#include "shell/achievement_tables.h"

#include <algorithm>
#include <array>

#include "platform/service_settings.h"
#include "shell/globals.h"
#include "shell/run_context.h"

namespace game {

namespace {

// 0 marks the egg achievements, whose target is the episode's egg total.
constexpr std::array<int, kAchievements> kSteps{
    1,                                        // 0 first level finished
    15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15,   // 1-12 episode finished
    10, 30,                                   // 13, 14 three-star finishes
    15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15,   // 15-26 episode all three stars
    1, 15, 80,                                // 27-29 eggs delivered
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,       // 30-41 every egg of an episode
    5, 12, 20,                                // 42-44 bends at once
    1, 1, 1,                                  // 45-47 flags
    50,                                       // 48 switch presses
    1,                                        // 49 block through holes
    50,                                       // 50 passages through holes
    50,                                       // 51 launches
    1, 1, 1,                                  // 52-54 flags
    10, 20, 30,                               // 55-57 snake length
    1,                                        // 58 a skin bought
    6,                                        // 59 every skin owned
    5,                                        // 60 every bonus action
    150, 2000, 5000,                          // 61-63 moves
    1, 1,                                     // 64, 65 flags
};

// Small goals pay little, long ones more; each stays at or below 200 eggs, which is what
// an achievement pop-up can fly in its lifetime.
constexpr std::array<int, kAchievements> kRewards{
    10,                                                   // 0
    30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140,  // 1-12
    50, 100,                                              // 13, 14
    60, 70, 80, 90, 100, 110, 120, 130, 140, 150, 160, 170,   // 15-26
    10, 40, 100,                                          // 27-29
    40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150,  // 30-41
    10, 30, 60,                                           // 42-44
    20, 50, 20,                                           // 45-47
    40,                                                   // 48
    20,                                                   // 49
    40,                                                   // 50
    100,                                                  // 51
    10, 10, 20,                                           // 52-54
    20, 40, 80,                                           // 55-57
    30,                                                   // 58
    150,                                                  // 59
    100,                                                  // 60
    20, 80, 150,                                          // 61-63
    100,                                                  // 64
    50,                                                   // 65
};

std::string idOf(const std::vector<std::string>& ids, int n) {
    return n >= 0 && static_cast<std::size_t>(n) < ids.size() ? ids[static_cast<std::size_t>(n)] : std::string();
}

bool valid(int n) { return n >= 0 && n < kAchievements; }

}  // namespace

int achSteps(int n) {
    if (!valid(n)) return 1;
    if (n >= 30 && n <= 41) return std::max(1, globals().eggsTotal[static_cast<std::size_t>(n - 30)]);
    return kSteps[static_cast<std::size_t>(n)];
}

int achReward(int n) { return valid(n) ? kRewards[static_cast<std::size_t>(n)] : 0; }

int achTab(int n) {
    if (n <= 41) return 0;
    if (n == 51 || n == 58 || n == 59 || n == 60 || n == 64 || n == 65) return 2;
    return 1;
}

std::string achGoogleNum(int n) { return idOf(run().achievementsGoogle, n); }
std::string achGameCenterNum(int n) { return idOf(run().achievementsGameCenter, n); }

void setAchievementIds(std::vector<std::string> google, std::vector<std::string> gameCenter) {
    run().achievementsGoogle = std::move(google);
    run().achievementsGameCenter = std::move(gameCenter);
}

void setAchievementIds(const platform::ServiceSettings& settings) {
    setAchievementIds(settings.achievementsGoogle, settings.achievementsGameCenter);
}

}  // namespace game
