#pragma once
#include <array>
#include <string>

#include "platform/kv_store.h"

namespace game {

// Names of the save map's keys; numbers are decimal without leading zeros.
std::string starsKey(int group, int level);            // "starsGroup<G>Level<L>"
std::string collectKey(int group, int level);          // "collectGroup<G>Level<L>"
std::string collectEggKey(int group, int level, int k);  // "collectGroup<G>Level<L>Egg<k>"
std::string movesKey(int group, int level);            // "movesGroup<G>Level<L>"
std::string timeKey(int group, int level);             // "timeGroup<G>Level<L>"
std::string skinKey(int n);                            // "skin<n>"
std::string episodeKey(int n);                         // "episode<n>"
std::string achCompKey(int n);                         // "achComp<n>"
std::string bonusKey(int n);                           // "bonus<n>"

// The fifteen statistics counters.
extern const std::array<const char*, 15> kStatisticKeys;

// Every key a first launch creates, with its value: 837 keys. `languageCode` is the
// start-up language, `dailyTime` the date-time of the launch (see date_time.h).
platform::KeyValueMap firstLaunchMap(const std::string& languageCode, double dailyTime);

}  // namespace game
