#pragma once
#include <optional>
#include <string>
#include <string_view>

// A level's routine name, "group" + G + "level" + L in decimal without leading zeros: the
// name its definition is found by and the stem of its file.

namespace board {

struct LevelName {
    int group = 0;
    int level = 0;
    bool operator==(const LevelName&) const = default;
};

// "group0level0"
std::string routineName(int group, int level);

// The episode and level of a routine name; nothing for any other text (leading zeros,
// signs, spaces, trailing characters, numbers too large).
std::optional<LevelName> parseRoutineName(std::string_view name);

bool isRoutineName(std::string_view name);

}  // namespace board
