/*
 * Builds the numbered key names from a fixed prefix and decimal numbers. Saved values are found by
 * these exact strings, so changing a prefix would leave existing entries unread.
 */
#include "save/save_keys.h"

namespace save {

namespace {
// The word between the numbers keeps them apart: group 1, level 11 gives "1Level11" and group 11,
// level 1 gives "11Level1".
std::string levelKey(const char* prefix, int group, int level) {
    return prefix + std::to_string(group) + "Level" + std::to_string(level);
}
}  // namespace

std::string starsKey(int group, int level) { return levelKey("starsGroup", group, level); }
std::string collectKey(int group, int level) { return levelKey("collectGroup", group, level); }
std::string collectEggKey(int group, int level, int k) { return collectKey(group, level) + "Egg" + std::to_string(k); }
std::string movesKey(int group, int level) { return levelKey("movesGroup", group, level); }
std::string timeKey(int group, int level) { return levelKey("timeGroup", group, level); }
std::string skinKey(int n) { return "skin" + std::to_string(n); }
std::string episodeKey(int n) { return "episode" + std::to_string(n); }
std::string achCompKey(int n) { return "achComp" + std::to_string(n); }
std::string bonusKey(int n) { return "bonus" + std::to_string(n); }

}  // namespace save
