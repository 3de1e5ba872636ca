/*
 * Builds and reads level names such as group0level12, strictly enough that a name which parses is
 * exactly the one routineName builds from its two numbers.
 */
#include "board/level_name.h"

namespace board {

namespace {

// At most four digits: far beyond any episode, and no overflow.
bool readNumber(std::string_view text, std::size_t& pos, int& out) {
    const std::size_t start = pos;
    int v = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && pos - start < 4) v = v * 10 + (text[pos++] - '0');
    const std::size_t digits = pos - start;
    // A lone 0 passes, but 07 is refused.
    if (digits == 0 || (digits > 1 && text[start] == '0')) return false;
    // A fifth digit refuses the whole text, so 12345 is not read as 1234.
    if (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') return false;
    out = v;
    return true;
}

}  // namespace

std::string routineName(int group, int level) {
    return "group" + std::to_string(group) + "level" + std::to_string(level);
}

std::optional<LevelName> parseRoutineName(std::string_view name) {
    constexpr std::string_view group = "group", level = "level";
    if (name.substr(0, group.size()) != group) return std::nullopt;
    std::size_t pos = group.size();
    LevelName out;
    if (!readNumber(name, pos, out.group)) return std::nullopt;
    // Here pos is at most the name's size, so substr cannot throw; a name ending after its first
    // number is refused.
    if (name.substr(pos, level.size()) != level) return std::nullopt;
    pos += level.size();
    if (!readNumber(name, pos, out.level) || pos != name.size()) return std::nullopt;
    return out;
}

bool isRoutineName(std::string_view name) { return parseRoutineName(name).has_value(); }

}  // namespace board
