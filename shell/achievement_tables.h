#pragma once
#include <string>
#include <vector>

namespace platform {
struct ServiceSettings;
}

namespace game {

// The per-achievement tables: progress target, egg reward, list tab, and the identifiers
// at the two online services (configuration, read from the services' settings).

// `achSteps`: the progress at which achievement n counts as done (above 0). Achievements
// 30 to 41 take their episode's entry of `eggsTotal`.
int achSteps(int n);
// `achReward`: eggs paid for achievement n, 1 or more.
int achReward(int n);
// The achievements screen's tab of n: 0, 1 or 2.
int achTab(int n);

// `achGoogleNum` / `achGameCenterNum`: the id of n at the Android / iOS flavour's service;
// "" when the settings name none.
std::string achGoogleNum(int n);
std::string achGameCenterNum(int n);
void setAchievementIds(std::vector<std::string> google, std::vector<std::string> gameCenter);
void setAchievementIds(const platform::ServiceSettings& settings);

}  // namespace game
