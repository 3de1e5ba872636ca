#pragma once
#include <map>
#include <string>

#include "runtime/value.h"

// What each key of the save map holds before anything has changed it.

namespace save {

// The save map's entries; the same map type as the save store's.
using Values = std::map<std::string, rt::Value>;

struct KeyRule {
    double first = 0;   // the value a first launch gives the key
};

// The rule of a key that a first launch creates; nullptr for every other key ("language",
// which is a text, the per-egg keys, whose absence means something, the bonus level's).
const KeyRule* keyRule(const std::string& key);

// Every key a first launch creates, with its value: 837 keys. `languageCode` is the start-up
// language and `dailyTime` the date-time of the launch, the two values no rule can know.
Values firstLaunchMap(const std::string& languageCode, double dailyTime);

}  // namespace save
