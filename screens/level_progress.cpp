/*
 * Answers what the level lists and titles need to know, combining progress from the save map with
 * level definitions from the library. It only reads the save, so answers follow the map's current
 * values. Whether a level is usable and whether it has eggs left both rest on `levelEggCount`,
 * which also logs a missing definition. Episodes and levels count from 0 and are shown from 1.
 */
#include "screens/level_progress.h"

#include <algorithm>
#include <array>
#include <utility>

#include "board/entities/level_start_sequence.h"
#include "board/level_data.h"
#include "board/level_library.h"
#include "screens/ui_text.h"
#include "save/save_keys.h"
#include "shell/globals.h"
#include "shell/run_context.h"
#include "shell/save_info.h"
#include "shell/shell_hooks.h"

namespace screens {

namespace {

// A missing level is reported once in a run, not every time a list is opened.
void reportMissing(int group, int level, const board::DefinitionError& error) {
    // `insert` gives false in `second` for a pair already in the set, which ends the repeat
    // report.
    if (!game::run().levelsReported.insert({group, level}).second) return;
    std::string text = "level " + board::routineName(group, level) + " cannot be used";
    if (!error.reason.empty()) text += ": " + error.message();
    game::writeDebugLog(text);
}

}  // namespace

std::optional<int> levelEggCount(int group, int level) {
    board::DefinitionError error;
    const board::LevelDefinition* def = board::entities::levelLibrary().find(group, level, &error);
    if (!def) {
        reportMissing(group, level, error);
        return std::nullopt;
    }
    board::LevelHeader header;
    def->answer(0, header);
    return header.collectibles;
}

// A level with 0 eggs is still usable; only a missing definition makes this false.
bool levelDefinitionUsable(int group, int level) { return levelEggCount(group, level).has_value(); }

bool episodeUnlocked(int episode) { return game::saveInfo().num(save::episodeKey(episode)) != 0; }

bool levelOpen(int group, int level) {
    if (!episodeUnlocked(group)) return false;
    if (level <= 0) return true;
    // -1 keeps the next level shut, while 0 stars are enough to open it. The first level needs
    // only its episode.
    return game::saveInfo().num(save::starsKey(group, level - 1)) != -1;
}

int levelStars(int group, int level) {
    // A stored -1 becomes 0, so it cannot lower the sum in `episodeStars`: 3, 2 and -1 add up to
    // 5.
    return std::clamp(game::saveInfo().integer(save::starsKey(group, level)), 0, 3);
}

int episodeStars(int episode) {
    int sum = 0;
    for (int l = 0; l < game::kLevelsPerEpisode; ++l) sum += levelStars(episode, l);
    return sum;
}

bool levelHasEggsLeft(int group, int level) {
    const std::optional<int> eggs = levelEggCount(group, level);
    // A level without a definition has no eggs to offer, so it never marks its episode as
    // unfinished.
    if (!eggs) return false;
    return game::saveInfo().num(save::collectKey(group, level)) < *eggs;
}

bool episodeHasEggsLeft(int episode) {
    for (int l = 0; l < game::kLevelsPerEpisode; ++l)
        if (levelHasEggsLeft(episode, l)) return true;
    return false;
}

std::optional<std::string> romNum(int episode) {
    static const std::array<const char*, 12> numerals{"I", "II", "III", "IV", "V", "VI",
                                                      "VII", "VIII", "IX", "X", "XI", "XII"};
    if (episode < 0 || episode >= 12) return std::nullopt;
    return numerals[static_cast<std::size_t>(episode)];
}

std::string levelTitle(int group, int level, bool bonus) {
    if (bonus) return " " + tx("title2");
    // Group 3, level 4 ends in "IV - 5"; group 12 is past the numerals and falls back to "13".
    return tx("title") + " " + romNum(group).value_or(std::to_string(group + 1)) + " - " + std::to_string(level + 1);
}

std::string levelSelectTitle(int group) { return tx("title") + " " + romNum(group).value_or(""); }

std::optional<std::string> levelBackground(int style) {
    if (style < 0 || style > 5) return std::nullopt;
    return "spr_levelBg" + std::to_string(style);
}

std::optional<int> eggsLevelTotal(int group, int level) {
    if (group == 0 && level >= 0 && level <= 13) return 1;
    return std::nullopt;
}

}  // namespace screens
