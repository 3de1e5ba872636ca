#pragma once
#include <map>
#include <string>
#include <vector>

#include "runtime/value.h"

// What each key of the save map holds: its value before anything has changed it, and the
// numbers that fit where the game uses it.

namespace save {

// The save map's entries; the same map type as the save store's.
using Values = std::map<std::string, rt::Value>;

// The largest count the game keeps (eggs, launches, statistics, moves): what an int holds.
constexpr double kMaxCount = 2147483647;

struct KeyRule {
    double first = 0;       // the value a first launch gives the key
    double min = 0, max = 0;
    bool whole = true;      // only whole numbers
    // The number names one of a few things (a skin): a value outside means nothing, so it
    // reads as `first` rather than the nearest end of the range.
    bool choice = false;
};

// The rule of a key that a first launch creates; nullptr for every other key ("language",
// which is a text, the per-egg keys, whose absence means something, the bonus level's).
const KeyRule* keyRule(const std::string& key);

// A stored value made to fit its key: a text or a NaN reads as the first value, a number
// outside the range as the nearest end, a fraction of a whole-number key without it.
struct Checked {
    double value = 0;
    bool repaired = false;   // `value` is not what was stored
};
Checked checkValue(const KeyRule& rule, const rt::Value& stored);

// Every value of the map that does not fit its key is replaced by its checked value; one
// line for the log per repair ("eggs 3e+09 is outside 0 to 2147483647; using 2147483647").
std::vector<std::string> repairValues(Values& values);

// Every key a first launch creates, with its value: 837 keys. `languageCode` is the start-up
// language and `dailyTime` the date-time of the launch, the two values no rule can know.
Values firstLaunchMap(const std::string& languageCode, double dailyTime);

}  // namespace save
