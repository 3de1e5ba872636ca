#include "save/save_map.h"

namespace save {

double SaveMap::num(const std::string& key) const {
    const auto it = map_.find(key);
    if (it != map_.end()) return it->second.number();
    const KeyRule* rule = keyRule(key);
    return rule ? rule->first : 0.0;
}

std::string SaveMap::text(const std::string& key) const {
    const auto it = map_.find(key);
    return it == map_.end() ? std::string() : it->second.text();
}

}  // namespace save
