#pragma once
#include <memory>
#include <optional>

#include "board/level_definition.h"

namespace rt {
class OptionParser;
class World;
}  // namespace rt

namespace board::entities {

// The level the command line asks to start at once.
struct CommandLineLevel {
    std::optional<int> group, level;                 // --level G L
    std::shared_ptr<const LevelDefinition> file;     // --level-file FILE

    bool requested() const { return group.has_value() || file != nullptr; }
};

// Adds `--level G L` and `--level-file FILE` to the driver's options; what they name is
// checked at once (a definition that is missing or does not read is an option error).
void addLevelOptions(rt::OptionParser& parser, CommandLineLevel& out);

// Starts the requested level as if it were chosen in the level select, as the run's first
// screen (game::FirstScreen). false when no level was requested or it could not be built.
bool startCommandLineLevel(rt::World& world, const CommandLineLevel& request);

}  // namespace board::entities
