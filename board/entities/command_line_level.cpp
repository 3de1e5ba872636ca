/*
 * Turns the two level options into a start request and later starts that level. Each option's
 * reader validates at parse time, down to reading the level data, and returns an error text, where
 * an empty string means success. The request is filled in only after the checks pass, so a failed
 * option leaves it as it was.
 */
#include "board/entities/command_line_level.h"

#include <fstream>
#include <vector>

#include "board/entities/level_start_sequence.h"
#include "board/level_data.h"
#include "board/level_library.h"
#include "runtime/command_line.h"
#include "runtime/world.h"
#include "shell/globals.h"

namespace board::entities {

namespace {

constexpr int bonusGroup = 100;
// far beyond any level the editor can export
constexpr std::streamsize largestDefinitionFile = 16 * 1024 * 1024;

// Accepts plain digits only, so a sign, a space or an empty text gives nullopt. The limit of nine
// digits keeps std::stoi in range: 999999999 fits a 32-bit int, while ten digits might not and
// would throw.
std::optional<int> wholeNumber(const std::string& text) {
    if (text.empty() || text.size() > 9) return std::nullopt;
    for (char ch : text)
        if (ch < '0' || ch > '9') return std::nullopt;
    return std::stoi(text);
}

std::string readLevelOption(const std::vector<std::string>& v, CommandLineLevel& out) {
    // Each reader looks for the other's result, so whichever option is parsed second reports the
    // clash.
    if (out.file) return "--level and --level-file cannot be given together";
    const auto g = wholeNumber(v[0]), l = wholeNumber(v[1]);
    if (!g || !l) return "--level takes an episode and a level as whole numbers, not '" + v[0] + " " + v[1] + "'";
    DefinitionError error;
    const LevelDefinition* def = levelLibrary().find(*g, *l, &error);
    if (!def) return "--level " + v[0] + " " + v[1] + ": no level definition " + routineName(*g, *l);
    if (!readLevelData(*def, &error)) return "--level " + v[0] + " " + v[1] + ": " + error.message();
    out.group = *g;
    out.level = *l;
    return "";
}

std::string readLevelFileOption(const std::vector<std::string>& v, CommandLineLevel& out) {
    if (out.group) return "--level and --level-file cannot be given together";
    const std::string& path = v[0];
    std::ifstream in(path, std::ios::binary);
    if (!in) return "--level-file: cannot read " + path;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    // tellg gives -1 when the seek or the stream failed, for which no buffer can be sized.
    if (size < 0) return "--level-file: cannot read " + path;
    if (size > largestDefinitionFile) return "--level-file: " + path + " is too large for a level definition";
    in.seekg(0, std::ios::beg);
    std::string text(static_cast<std::size_t>(size), '\0');
    if (!in.read(text.data(), size)) return "--level-file: cannot read " + path;
    DefinitionError error;
    auto def = LevelDefinition::parse(text, path, &error);
    if (!def || !readLevelData(*def, &error)) return "--level-file: " + error.message();
    out.file = std::make_shared<const LevelDefinition>(std::move(*def));
    return "";
}

}  // namespace

void addLevelOptions(rt::OptionParser& parser, CommandLineLevel& out) {
    parser.add("--level", {"G", "L"}, "start level L of episode G at once",
               [&out](const std::vector<std::string>& v) { return readLevelOption(v, out); });
    parser.add("--level-file", {"FILE"}, "start the level definition FILE at once, in episode 0's style",
               [&out](const std::vector<std::string>& v) { return readLevelFileOption(v, out); });
}

bool startCommandLineLevel(rt::World& world, const CommandLineLevel& request) {
    if (!request.requested()) return false;
    game::Globals& g = game::globals();
    // The globals must be set before startLevel, which looks the level up by them when there is no
    // file. A file runs as group 0, level 0.
    g.group = request.file ? 0 : *request.group;
    g.level = request.file ? 0 : *request.level;
    g.bonus = g.group == bonusGroup ? 1 : 0;
    // A bonus level (group 100) is started without sweeping the level pieces already in the world.
    return startLevel(world, g.bonus == 0, request.file) != nullptr;
}

}  // namespace board::entities
