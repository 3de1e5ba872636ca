#pragma once
#include <array>
#include <string>

// The names of the save map's keys. Numbers in a name are decimal without leading zeros.

namespace save {

// Sizes of the numbered key families.
constexpr int kEpisodes = 12;
constexpr int kLevelsPerEpisode = 15;
constexpr int kAchievements = 66;
constexpr int kSkins = 6;
constexpr int kBonusRows = 6;

// Settings and state.
inline constexpr char kGoogle[] = "google";
inline constexpr char kAdFree[] = "adFree";
inline constexpr char kLaunched[] = "launched";
inline constexpr char kSnakeSkin[] = "snakeSkin";
inline constexpr char kEggs[] = "eggs";
inline constexpr char kStars[] = "stars";
inline constexpr char kSound[] = "sound";
inline constexpr char kMusic[] = "music";
inline constexpr char kReviewAsk[] = "reviewAsk";
inline constexpr char kLanguage[] = "language";
inline constexpr char kDailyTime[] = "dailyTime";
inline constexpr char kTodaysDaily[] = "todaysDaily";

// Statistics.
inline constexpr char kStBends[] = "stBends";
inline constexpr char kStSize[] = "stSize";
inline constexpr char kStMoves[] = "stMoves";
inline constexpr char kStLaserCut[] = "stLaserCut";
inline constexpr char kStSwitches[] = "stSwitches";
inline constexpr char kStPortals[] = "stPortals";
inline constexpr char kStPortalsBlock[] = "stPortalsBlock";
inline constexpr char kStSwitchesBlock[] = "stSwitchesBlock";
inline constexpr char kStLevels[] = "stLevels";
inline constexpr char kSt3Star[] = "st3Star";
inline constexpr char kStSkips[] = "stSkips";
inline constexpr char kStBaskets[] = "stBaskets";
inline constexpr char kStSaw[] = "stSaw";
inline constexpr char kStLaser[] = "stLaser";
inline constexpr char kStRetry[] = "stRetry";

// The fifteen statistics counters, in the order of the statistics screen.
inline constexpr std::array<const char*, 15> kStatisticKeys{
    kStBends, kStSize,   kStMoves,  kStLaserCut, kStSwitches, kStPortals, kStPortalsBlock, kStSwitchesBlock,
    kStLevels, kSt3Star, kStSkips, kStBaskets, kStSaw,      kStLaser,   kStRetry};

// Per level.
std::string starsKey(int group, int level);               // "starsGroup<G>Level<L>"
std::string collectKey(int group, int level);             // "collectGroup<G>Level<L>"
std::string collectEggKey(int group, int level, int k);   // "collectGroup<G>Level<L>Egg<k>"
std::string movesKey(int group, int level);               // "movesGroup<G>Level<L>"
std::string timeKey(int group, int level);                // "timeGroup<G>Level<L>"

// Numbered families.
std::string skinKey(int n);      // "skin<n>"
std::string episodeKey(int n);   // "episode<n>"
std::string achCompKey(int n);   // "achComp<n>"
std::string bonusKey(int n);     // "bonus<n>"

}  // namespace save
