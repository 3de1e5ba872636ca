#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace game {

// What the shell's rules call outside themselves. Start-up wires each to the platform,
// the runtime or the entity that owns it; an unset hook does nothing (or answers "no").
struct ShellHooks {
    // analytics: category and action texts
    std::function<void(const std::string& category, const std::string& action)> analytics;
    std::function<void(const std::string& text)> debugLog;
    // the device's preferred language, e.g. "de" (anything else falls back to English)
    std::function<std::string()> deviceLanguage;
    // wall clock, Unix seconds
    std::function<std::int64_t()> unixNow;
    // the drawing font slot, 0 to 4
    std::function<void(int slot)> setFont;
    std::function<void(const std::string& sound)> playSound;
    // online achievements and leaderboards service
    std::function<bool()> onlineSignedIn;
    std::function<bool()> networkConnected;
    std::function<void(const std::string& id, double percent)> postAchievement;
    // the persistent controller's part of a grant: the pop-up slot and its egg flight
    std::function<void(int achievement, int reward)> achievementPopup;
    // phase 0 of level definition group<G>level<L>: its collectible eggs
    std::function<int(int group, int level)> eggsOfLevel;
    // the advertising network: ask for the next rewarded video
    std::function<void()> requestRewardedVideo;
};

// The run's hooks (run().hooks).
ShellHooks& shellHooks();

// Small helpers that call a hook only when it is set.
void sendAnalytics(const std::string& category, const std::string& action);
void writeDebugLog(const std::string& text);

}  // namespace game
