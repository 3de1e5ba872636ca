/*
 * Builds the names under which progress is saved and the complete map that a first launch starts
 * from. The map uses the same key functions as the rest of the game, so a key's spelling is
 * settled in one place. Changing a spelling would cut existing saves off from their values.
 */
#include "shell/save_keys.h"

#include "shell/globals.h"

namespace game {

namespace {
// Group 2, level 5 with the prefix "starsGroup" gives "starsGroup2Level5"; collectEggKey(2, 5, 0)
// extends its level key to "collectGroup2Level5Egg0". Both numbers count from 0.
std::string levelKey(const char* prefix, int group, int level) {
    return prefix + std::to_string(group) + "Level" + std::to_string(level);
}
}  // namespace

std::string starsKey(int group, int level) { return levelKey("starsGroup", group, level); }
std::string collectKey(int group, int level) { return levelKey("collectGroup", group, level); }
std::string collectEggKey(int group, int level, int k) {
    return collectKey(group, level) + "Egg" + std::to_string(k);
}
std::string movesKey(int group, int level) { return levelKey("movesGroup", group, level); }
std::string timeKey(int group, int level) { return levelKey("timeGroup", group, level); }
std::string skinKey(int n) { return "skin" + std::to_string(n); }
std::string episodeKey(int n) { return "episode" + std::to_string(n); }
std::string achCompKey(int n) { return "achComp" + std::to_string(n); }
std::string bonusKey(int n) { return "bonus" + std::to_string(n); }

const std::array<const char*, 15> kStatisticKeys{
    "stBends", "stSize", "stMoves", "stLaserCut", "stSwitches", "stPortals", "stPortalsBlock", "stSwitchesBlock",
    "stLevels", "st3Star", "stSkips", "stBaskets", "stSaw", "stLaser", "stRetry"};

platform::KeyValueMap firstLaunchMap(const std::string& languageCode, double dailyTime) {
    const Globals& g = globals();
    platform::KeyValueMap m;
    m["google"] = 0;
    m["adFree"] = 0;
    // Counts the launch in progress, so the first one is already number 1.
    m["launched"] = 1;
    m["snakeSkin"] = 0;
    m["eggs"] = 0;
    m["stars"] = 0;
    m["sound"] = 1;
    m["music"] = 1;
    m["reviewAsk"] = 0;
    m["language"] = languageCode;
    // Stars and time start at -1, which keeps a stored 0 distinct from the start value. The keys
    // of single eggs are not entered here.
    for (int G = 0; G < g.totalEpisodes; ++G)
        for (int L = 0; L < kLevelsPerEpisode; ++L) {
            m[starsKey(G, L)] = -1;
            m[collectKey(G, L)] = 0;
            m[movesKey(G, L)] = 0;
            m[timeKey(G, L)] = -1;
        }
    // Skin 0 alone starts at 1, and so do episodes 0 to 2; the other skins and episodes start at
    // 0.
    for (int n = 0; n < 6; ++n) m[skinKey(n)] = n == 0 ? 1 : 0;
    for (int n = 0; n < g.totalEpisodes; ++n) m[episodeKey(n)] = n <= 2 ? 1 : 0;
    for (int n = 0; n < g.achTotal; ++n) m[achCompKey(n)] = 0;
    for (int n = 0; n < 6; ++n) m[bonusKey(n)] = 0;
    m["dailyTime"] = dailyTime;
    m["todaysDaily"] = 0;
    for (const char* k : kStatisticKeys) m[k] = 0;
    return m;
}

}  // namespace game
