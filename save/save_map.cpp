/*
 * Reads and changes save entries by key, with the key's rule standing in for a missing entry;
 * reading adds nothing to the map.
 */
#include "save/save_map.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace save {

double SaveMap::num(const std::string& key) const {
    const auto it = map_.find(key);
    if (it != map_.end()) return it->second.number();
    const KeyRule* rule = keyRule(key);
    return rule ? rule->first : 0.0;
}

int SaveMap::integer(const std::string& key) const {
    const auto it = map_.find(key);
    const KeyRule* rule = keyRule(key);
    // The ranges of the rules all fit an int, so the cast cannot overflow; it cuts the fraction of
    // a time, 12.9 to 12.
    if (it != map_.end() && rule) return static_cast<int>(checkValue(*rule, it->second).value);
    const double v = num(key);
    if (std::isnan(v)) return 0;
    constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    // Converting a double outside the int range is undefined, hence the clamp first.
    return static_cast<int>(std::clamp(v, lo, hi));
}

std::string SaveMap::text(const std::string& key) const {
    const auto it = map_.find(key);
    return it == map_.end() ? std::string() : it->second.text();
}

void SaveMap::add(const std::string& key, double delta) {
    const rt::Value sum(num(key) + delta);
    const KeyRule* rule = keyRule(key);
    map_[key] = rule ? rt::Value(checkValue(*rule, sum).value) : sum;
}

}  // namespace save
