// Feeds arbitrary bytes to the level-definition reader, as a --level-file or an editor
// export would reach it: it must refuse or accept, never crash, hang or read out of bounds,
// and what it accepts must write back to a text that reads to the same data and writes
// the same text again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "board/level_data.h"
#include "board/level_definition.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    board::DefinitionError error;
    const auto definition = board::LevelDefinition::parse(text, "fuzz.txt", &error);
    if (!definition) return 0;
    board::LevelHeader header;
    definition->answer(0, header);
    const auto level = board::readLevelData(*definition, &error);
    if (!level) return 0;
    const std::string once = board::writeLevelDefinition(*level);
    const auto again = board::LevelDefinition::parse(once, "again.txt", &error);
    if (!again) std::abort();
    const auto reread = board::readLevelData(*again, &error);
    if (!reread || board::writeLevelDefinition(*reread) != once) std::abort();
    return 0;
}
