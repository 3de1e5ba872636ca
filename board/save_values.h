#pragma once
#include <string>

#include "shell/save_map.h"

// The save keys the board reads and writes, and number access to the save map.

namespace board {

// A missing key, or a text, reads as 0.
inline double saveNumber(const game::SaveMap& save, const std::string& key) {
    const auto it = save.map().find(key);
    return it == save.map().end() ? 0.0 : it->second.number();
}

inline void saveAdd(game::SaveMap& save, const std::string& key, double delta) {
    save.set(key, rt::Value(saveNumber(save, key) + delta));
}

inline std::string levelKey(const char* prefix, int group, int level) {
    return prefix + std::to_string(group) + "Level" + std::to_string(level);
}

// "collectGroup<G>Level<L>": eggs of the level delivered so far.
inline std::string eggCountKey(int group, int level) { return levelKey("collectGroup", group, level); }
// "collectGroup<G>Level<L>Egg<k>": the number of the k-th delivered egg.
inline std::string eggKey(int group, int level, int k) { return eggCountKey(group, level) + "Egg" + std::to_string(k); }

inline std::string achievementKey(int number) { return "achComp" + std::to_string(number); }

}  // namespace board
