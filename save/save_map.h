#pragma once
#include <string>

#include "save/key_rules.h"

namespace save {

// `saveInfo`'s type: every persistent key of the game, held in memory for the whole run and
// written whole to the save file. A key the map lacks reads as its first-launch value, so a
// save from before a key existed (or one edited by hand) means what a new one would. The
// loader makes every stored number fit its key (key_rules.h); integer() and add() keep to
// the key's range whatever was stored since.
class SaveMap {
public:
    // A text reads as 0; a key that no first launch creates, missing, as 0 too.
    double num(const std::string& key) const;
    // The key's number made to fit it, or for a key no first launch creates the nearest
    // number an int holds (0 for a NaN).
    int integer(const std::string& key) const;
    // "" when missing
    std::string text(const std::string& key) const;
    bool has(const std::string& key) const { return map_.count(key) != 0; }
    void set(const std::string& key, rt::Value v) { map_[key] = std::move(v); }
    // stores num() + delta, made to fit the key
    void add(const std::string& key, double delta);

    const Values& map() const { return map_; }
    Values& map() { return map_; }

private:
    Values map_;
};

}  // namespace save
