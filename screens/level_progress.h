#pragma once
#include <optional>
#include <string>

namespace screens {

// What the episode and level selects read from the save map and the level definitions.

// A level's collectible eggs: phase 0 of definition group<G>level<L>. Nothing when the
// definition is missing or cannot be read (reported once per level in the debug log).
std::optional<int> levelEggCount(int group, int level);
// The definition exists and reads: the level can be started.
bool levelDefinitionUsable(int group, int level);

// Episode i is open while "episode<i>" is not 0.
bool episodeUnlocked(int episode);
// Level 0 of an episode is open; level L once level L - 1 was finished or skipped.
bool levelOpen(int group, int level);
// "starsGroup<G>Level<L>" clamped to 0..3 (-1, never finished, counts 0).
int levelStars(int group, int level);
// The sum of an episode's 15 level stars.
int episodeStars(int episode);
// "collectGroup<G>Level<L>" is below the level's egg count; a level without a usable
// definition holds no eggs.
bool levelHasEggsLeft(int group, int level);
bool episodeHasEggsLeft(int episode);

// `romNum`: "I" to "XII" for episodes 0 to 11.
std::optional<std::string> romNum(int episode);
// The level screen's title: "title", the episode's numeral and the level's number; in the
// bonus level a blank and "title2".
std::string levelTitle(int group, int level, bool bonus);
// The level select's title: "title" and the episode's numeral.
std::string levelSelectTitle(int group);
// `levelBackground`: the full-screen background of board style 0 to 5.
std::optional<std::string> levelBackground(int style);
// `eggsLevelTotal`: 1 for episode 0, levels 0 to 13; nothing otherwise. Kept for its table;
// the screens count eggs from the level definitions.
std::optional<int> eggsLevelTotal(int group, int level);

}  // namespace screens
