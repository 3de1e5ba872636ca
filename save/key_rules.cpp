#include "save/key_rules.h"

#include <unordered_map>

#include "save/save_keys.h"

namespace save {

namespace {

using Table = std::unordered_map<std::string, KeyRule>;

Table buildTable() {
    Table t;
    auto flag = [&t](const std::string& key, bool on) { t[key] = KeyRule{on ? 1.0 : 0.0}; };
    flag(kGoogle, false);
    flag(kAdFree, false);
    t[kLaunched] = KeyRule{1};
    t[kSnakeSkin] = KeyRule{0};
    t[kEggs] = KeyRule{0};
    t[kStars] = KeyRule{0};
    flag(kSound, true);
    flag(kMusic, true);
    flag(kReviewAsk, false);
    for (int G = 0; G < kEpisodes; ++G)
        for (int L = 0; L < kLevelsPerEpisode; ++L) {
            t[starsKey(G, L)] = KeyRule{-1};   // never finished
            t[collectKey(G, L)] = KeyRule{0};
            t[movesKey(G, L)] = KeyRule{0};    // no finish yet
            t[timeKey(G, L)] = KeyRule{-1};    // no time yet
        }
    for (int n = 0; n < kSkins; ++n) flag(skinKey(n), n == 0);
    for (int n = 0; n < kEpisodes; ++n) flag(episodeKey(n), n <= 2);
    for (int n = 0; n < kAchievements; ++n) flag(achCompKey(n), false);
    for (int n = 0; n < kBonusRows; ++n) flag(bonusKey(n), false);
    // a first launch writes its own date-time; a save without one has long been due
    t[kDailyTime] = KeyRule{0};
    flag(kTodaysDaily, false);
    for (const char* k : kStatisticKeys) t[k] = KeyRule{0};
    return t;
}

const Table& table() {
    static const Table t = buildTable();
    return t;
}

}  // namespace

const KeyRule* keyRule(const std::string& key) {
    const auto it = table().find(key);
    return it == table().end() ? nullptr : &it->second;
}

Values firstLaunchMap(const std::string& languageCode, double dailyTime) {
    Values m;
    for (const auto& [key, rule] : table()) m[key] = rule.first;
    m[kLanguage] = languageCode;
    m[kDailyTime] = dailyTime;
    return m;
}

}  // namespace save
