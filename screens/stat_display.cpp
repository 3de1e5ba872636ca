/*
 * Maps a statistics row to its save key and reads the number behind it afresh on each call; a row
 * out of range gives a null key, which becomes an empty result.
 */
#include "screens/stat_display.h"

#include <array>

#include "save/save_keys.h"
#include "shell/save_info.h"

namespace screens {

namespace {

// The position is the row number. Fewer entries than kStatRows would still compile and leave null
// keys at the end.
constexpr std::array<const char*, kStatRows> kKeys{
    save::kStBends,  save::kStSize,  save::kStMoves,  save::kStLaserCut, save::kStSwitches, save::kStPortals,
    save::kStPortalsBlock, save::kStSwitchesBlock, save::kStLevels, save::kSt3Star, save::kStSkips, save::kStBaskets,
    save::kLaunched, save::kStars, save::kStSaw, save::kStLaser, save::kStRetry};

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
