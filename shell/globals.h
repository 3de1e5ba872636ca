#pragma once
#include <array>
#include <string>

#include "save/save_keys.h"

namespace game {

using save::kAchievements;
using save::kEpisodes;
using save::kLevelsPerEpisode;
constexpr int kLanguages = 12;

// The game's version text: the project's version of the build.
const char* gameVersion();

// The run's global configuration and counters, with their start values. None of them
// is saved; the save map holds everything that persists.
struct Globals {
    std::string version = gameVersion();
    std::string saveFile = "SAVE.bin";
    int extraWidth = 0;    // margin between the 1280-wide layout and the view
    int extraHeight = 0;   // margin between the 720-high layout and the view
    int rewardType = -1;   // 0 shop, 1 level-over multiplier, 2 level skip; -1 none asked yet
    int release = 1;       // 1 Android flavour, 2 iOS flavour
    int showAd = 0;
    int adMultiplier = 2;
    int multiplier = 2;
    int adGames = 0;
    int videosWatched = 0;
    int adCount = 0;
    int banner = 0;
    int reward_loaded = 0;
    int bonus = 0;
    int group = 0;
    int level = 0;
    int creator = 0;
    int dailyCan = 1;
    int roundsPlayed = 0;
    int reviewLater = 0;
    int prevMenu = 0;
    int totalLang = kLanguages;
    int totalEpisodes = kEpisodes;
    int achTotal = kAchievements;
    std::array<int, kEpisodes> eggsTotal{17, 21, 27, 26, 37, 32, 28, 25, 35, 39, 41, 45};

    // the current language record (a translation-module handle, -1 none) and its font slot
    long long language = -1;
    int fontBig = 0;
};

// The run's globals (run().globals).
Globals& globals();

// Start-up step 7: the table's configuration and per-run counters. Leaves the version,
// the save file name, the margins and the language alone.
void setGlobalDefaults();

// Start-up step 6: the margins between the design layout and the fitted view.
void computeMargins(double viewWidth, double viewHeight);

}  // namespace game
