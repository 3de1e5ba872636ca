#pragma once
#include <optional>
#include <string>
#include <vector>

#include "level_trace.h"

namespace levelcheck {

// One level definition in the export text form.
struct DefinitionSource {
    std::string name;     // "group0level3"
    std::string origin;   // path, for messages
    std::string text;
};

// The definitions that the game embeds from levels/.
std::vector<DefinitionSource> embeddedDefinitions();

// Runs every phase of a definition through the board's level-definition interpreter and
// records, phase by phase, the assignments made and the count returned. Phases that the
// definition does not answer are left out; whether the board's loader can read the
// definition goes into `loaderRefusal`. On a definition the interpreter rejects,
// returns nothing with the interpreter's message in `error`.
std::optional<LevelTrace> traceDefinition(const DefinitionSource& source, std::string& error);

// "group<G>level<L>" -> G and L; false for any other name.
bool parseDefinitionName(const std::string& name, int& group, int& level);

}  // namespace levelcheck
