/*
 * Reads a level definition in three stages: the interpreter parses the text, the loader builds the
 * data, and the data is written out again and compared with the text. A failure in either of the
 * first two ends the reading with one finding and no data. A mismatch in the third adds a finding
 * but still hands the data back.
 */
#include "definition_reading.h"

#include "board/definition_error.h"
#include "board/level_definition.h"
#include "levels/level_files.h"

namespace levelcheck {
namespace {

// The views point into `text`, so the caller must keep that string alive. A final newline yields
// one more, empty line: "a\n" gives "a" and "", so a missing last newline still shows up as a
// difference.
std::vector<std::string_view> lines(std::string_view text) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        out.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

// The first line where the text departs from what the export writes for its data.
void checkExportForm(const DefinitionSource& source, const board::LevelData& data, Findings& findings) {
    const std::string exported = board::writeLevelDefinition(data);
    if (exported == source.text) return;
    const auto want = lines(exported), have = lines(source.text);
    // Stops at the first differing line or at the end of the shorter text, which is then reported
    // as "the end of the text".
    std::size_t i = 0;
    while (i < want.size() && i < have.size() && want[i] == have[i]) ++i;
    findings.add("definition line " + std::to_string(i + 1) + " (the export form)",
                 i < want.size() ? "\"" + std::string(want[i]) + "\"" : "the end of the text",
                 i < have.size() ? "\"" + std::string(have[i]) + "\"" : "the end of the text");
}

}  // namespace

std::vector<DefinitionSource> embeddedDefinitions() {
    std::vector<DefinitionSource> out;
    for (std::size_t i = 0; i < quillop_level_files_count; ++i) {
        const auto& f = quillop_level_files[i];
        out.push_back({f.name, f.path, std::string(f.data, f.size)});
    }
    return out;
}

std::optional<board::LevelData> readDefinition(const DefinitionSource& source, Findings& findings) {
    board::DefinitionError why;
    const auto definition = board::LevelDefinition::parse(source.text, source.origin, &why);
    if (!definition) {
        findings.add("definition " + source.origin, "readable by the interpreter", why.message());
        return std::nullopt;
    }
    auto data = board::readLevelData(*definition, &why);
    if (!data) {
        findings.add("the board's loader", "reads the definition", why.message());
        return std::nullopt;
    }
    checkExportForm(source, *data, findings);
    return data;
}

}  // namespace levelcheck
