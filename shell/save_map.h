#pragma once
#include <string>

#include "platform/kv_store.h"

namespace game {

// `saveInfo`: every persistent key of the game, held in memory for the whole run and
// written whole to the save file. Numbers and texts; a missing key reads as 0 / "".
class SaveMap {
public:
    double num(const std::string& key) const;
    long long integer(const std::string& key) const { return static_cast<long long>(num(key)); }
    std::string text(const std::string& key) const;
    bool has(const std::string& key) const { return map_.count(key) != 0; }
    void set(const std::string& key, rt::Value v) { map_[key] = std::move(v); }
    void add(const std::string& key, double delta) { map_[key] = rt::Value(num(key) + delta); }

    const platform::KeyValueMap& map() const { return map_; }
    platform::KeyValueMap& map() { return map_; }

private:
    platform::KeyValueMap map_;
};

}  // namespace game
