#pragma once
#include <string>

#include "save/key_rules.h"

namespace save {

// `saveInfo`'s type: every persistent key of the game, held in memory for the whole run and
// written whole to the save file. A key the map lacks reads as its first-launch value, so a
// save from before a key existed (or one edited by hand) means what a new one would.
class SaveMap {
public:
    // A text reads as 0; a key that no first launch creates, missing, as 0 too.
    double num(const std::string& key) const;
    long long integer(const std::string& key) const { return static_cast<long long>(num(key)); }
    // "" when missing
    std::string text(const std::string& key) const;
    bool has(const std::string& key) const { return map_.count(key) != 0; }
    void set(const std::string& key, rt::Value v) { map_[key] = std::move(v); }
    void add(const std::string& key, double delta) { map_[key] = rt::Value(num(key) + delta); }

    const Values& map() const { return map_; }
    Values& map() { return map_; }

private:
    Values map_;
};

}  // namespace save
