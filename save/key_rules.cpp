/*
 * Keeps one table with the starting value and accepted range of each key that has a rule, and
 * derives everything else from it. checkValue fits a single value to a rule, repairValues applies
 * that to a whole map and reports each change, and firstLaunchMap fills a new map with the
 * starting values. Keys without a rule pass through a repair untouched.
 */
#include "save/key_rules.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "save/save_keys.h"

namespace save {

namespace {

using Table = std::unordered_map<std::string, KeyRule>;

// "dailyTime" counts days since 1970; the calendar the game reads ends with the year 9999
constexpr double kLastDay = 2932896;

KeyRule count(double first = 0) { return KeyRule{first, 0, kMaxCount}; }
KeyRule flag(bool on) { return KeyRule{on ? 1.0 : 0.0, 0, 1}; }

Table buildTable() {
    Table t;
    t[kGoogle] = flag(false);
    t[kAdFree] = flag(false);
    t[kLaunched] = KeyRule{1, 1, kMaxCount};
    // A choice: the valid numbers are 0 to 5, and a stored 9 reads as 0, not 5.
    t[kSnakeSkin] = KeyRule{0, 0, kSkins - 1, true, true};
    t[kEggs] = count();
    // Three stars for each of 12 times 15 levels, so at most 540.
    t[kStars] = KeyRule{0, 0, 3.0 * kEpisodes * kLevelsPerEpisode};
    t[kSound] = flag(true);
    t[kMusic] = flag(true);
    t[kReviewAsk] = flag(false);
    for (int G = 0; G < kEpisodes; ++G)
        for (int L = 0; L < kLevelsPerEpisode; ++L) {
            t[starsKey(G, L)] = KeyRule{-1, -1, 3};   // -1 never finished, 0 skipped
            t[collectKey(G, L)] = KeyRule{0, 0, 3};
            t[movesKey(G, L)] = count();               // 0: no finish yet
            t[timeKey(G, L)] = KeyRule{-1, -1, kMaxCount, false};   // seconds; -1 none yet
        }
    for (int n = 0; n < kSkins; ++n) t[skinKey(n)] = flag(n == 0);
    // Episodes 0, 1 and 2 start at 1, the rest at 0.
    for (int n = 0; n < kEpisodes; ++n) t[episodeKey(n)] = flag(n <= 2);
    for (int n = 0; n < kAchievements; ++n) t[achCompKey(n)] = flag(false);
    for (int n = 0; n < kBonusRows; ++n) t[bonusKey(n)] = flag(false);
    // a first launch writes its own date-time; a save without one has long been due
    t[kDailyTime] = KeyRule{0, 0, kLastDay, false};
    t[kTodaysDaily] = flag(false);
    for (const char* k : kStatisticKeys) t[k] = count();
    return t;
}

const Table& table() {
    // Built on the first call and not changed afterwards, so the pointers keyRule() hands out stay
    // valid.
    static const Table t = buildTable();
    return t;
}

}  // namespace

const KeyRule* keyRule(const std::string& key) {
    const auto it = table().find(key);
    return it == table().end() ? nullptr : &it->second;
}

Checked checkValue(const KeyRule& rule, const rt::Value& stored) {
    // NaN has to be caught here: it compares false with both bounds, so clamp would let it
    // through.
    if (stored.isText() || std::isnan(stored.number())) return {rule.first, true};
    const double v = stored.number();
    double fitted = std::clamp(v, rule.min, rule.max);
    // Cutting after the clamp stays in range because the bounds of the whole-number rules are
    // whole themselves. An egg count of 3.7 becomes 3 and is reported as repaired; a skin of 2.5
    // also differs from its cut value, but as a choice it goes back to 0.
    if (rule.whole) fitted = std::trunc(fitted);
    if (fitted == v) return {v, false};
    return {rule.choice ? rule.first : fitted, true};
}

std::vector<std::string> repairValues(Values& values) {
    std::vector<std::string> lines;
    for (auto& [key, value] : values) {
        const KeyRule* rule = keyRule(key);
        if (!rule) continue;
        const Checked c = checkValue(*rule, value);
        if (!c.repaired) continue;
        // The tests follow the order in checkValue, so what reaches the last branch is a number in
        // range with a fraction. The text must be built before the value is overwritten below.
        std::string why;
        if (value.isText())
            why = "\"" + value.text() + "\" is no number";
        else if (std::isnan(value.number()))
            why = "NaN is no number";
        else if (value.number() < rule->min || value.number() > rule->max)
            why = value.text() + " is outside " + rt::formatNumber(rule->min) + " to " + rt::formatNumber(rule->max);
        else
            why = value.text() + " is no whole number";
        lines.push_back(key + " " + why + "; using " + rt::formatNumber(c.value));
        value = c.value;
    }
    return lines;
}

Values firstLaunchMap(const std::string& languageCode, double dailyTime) {
    Values m;
    // The table supplies 836 keys; the language, which has no rule, is the 837th, and the daily
    // time replaces the 0 from its rule.
    for (const auto& [key, rule] : table()) m[key] = rule.first;
    m[kLanguage] = languageCode;
    m[kDailyTime] = dailyTime;
    return m;
}

}  // namespace save
