#include "screens/stat_display.h"

#include <array>

#include "shell/save_info.h"

namespace screens {

namespace {

constexpr std::array<const char*, kStatRows> kKeys{
    "stBends",  "stSize",  "stMoves",  "stLaserCut", "stSwitches", "stPortals", "stPortalsBlock", "stSwitchesBlock",
    "stLevels", "st3Star", "stSkips",  "stBaskets",  "launched",   "stars",     "stSaw",          "stLaser",
    "stRetry"};

}  // namespace

const char* statKey(int row) {
    if (row < 0 || row >= kStatRows) return nullptr;
    return kKeys[static_cast<std::size_t>(row)];
}

std::optional<double> statDisplay(int row) {
    const char* key = statKey(row);
    if (!key) return std::nullopt;
    return game::saveInfo().num(key);
}

}  // namespace screens
