#pragma once
#include <optional>
#include <string>
#include <vector>

#include "board/level_data.h"
#include "finding.h"

namespace levelcheck {

// One level definition in the export text form.
struct DefinitionSource {
    std::string name;     // "group0level3"
    std::string origin;   // path, for messages
    std::string text;
};

// The definitions that the game embeds from levels/.
std::vector<DefinitionSource> embeddedDefinitions();

// The definition as the board's loader reads it, held to the export form: its text must
// be exactly what the export writes for the data it holds. A text the interpreter or the
// loader refuses, and the first line that departs from the export, go to `findings`;
// nothing when the loader cannot read it.
std::optional<board::LevelData> readDefinition(const DefinitionSource& source, Findings& findings);

}  // namespace levelcheck
