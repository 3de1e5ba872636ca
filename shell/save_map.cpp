/*
 * Looks values up with `find`, so asking for a missing key gives a default and never adds it.
 */
#include "shell/save_map.h"

namespace game {

double SaveMap::num(const std::string& key) const {
    auto it = map_.find(key);
    return it == map_.end() ? 0.0 : it->second.number();
}

std::string SaveMap::text(const std::string& key) const {
    auto it = map_.find(key);
    return it == map_.end() ? std::string() : it->second.text();
}

}  // namespace game
