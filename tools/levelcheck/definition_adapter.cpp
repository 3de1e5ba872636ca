/*
 * Turns level definitions in text form into traces of what each phase writes. traceDefinition
 * parses the text, then answers its phases one after another into a RecordingFields, whose list
 * becomes that phase's assignments. The loader is asked separately at the end, so a definition
 * that parses but does not load still gets its full trace.
 */
#include "definition_adapter.h"

#include <cctype>

#include "board/definition_error.h"
#include "board/level_data.h"
#include "board/level_definition.h"
#include "levels/level_files.h"

namespace levelcheck {
namespace {

// Records what a phase writes into the entity that runs it, in statement order.
class RecordingFields : public board::PhaseFields {
public:
    std::vector<Assignment> written;

    void assign(const board::Assignment& a) override {
        Assignment out;
        out.field = board::fieldName(a.field);
        // Only the indexes the field really takes are kept, so a field without any leaves `index`
        // empty.
        const int indexes = board::fieldIndexCount(a.field);
        if (indexes >= 1) out.index.push_back(a.index0);
        if (indexes >= 2) out.index.push_back(a.index1);
        out.value = a.value;
        written.push_back(std::move(out));
    }
};

}  // namespace

std::vector<DefinitionSource> embeddedDefinitions() {
    std::vector<DefinitionSource> out;
    for (std::size_t i = 0; i < quillop_level_files_count; ++i) {
        const auto& f = quillop_level_files[i];
        // The text is built from pointer and size, so its length does not depend on a terminating
        // zero.
        out.push_back({f.name, f.path, std::string(f.data, f.size)});
    }
    return out;
}

std::optional<LevelTrace> traceDefinition(const DefinitionSource& source, std::string& error) {
    board::DefinitionError why;
    const auto definition = board::LevelDefinition::parse(source.text, source.origin, &why);
    if (!definition) {
        error = why.message();
        return std::nullopt;
    }
    LevelTrace trace;
    trace.source = source.origin;
    // Run each answered phase as the loader does and keep what it wrote.
    for (const auto& phase : definition->phases()) {
        // A fresh recorder for each phase keeps one phase's writes out of the next one's list.
        RecordingFields fields;
        definition->answer(phase.number, fields);
        PhaseTrace p;
        p.phase = phase.number;
        p.assignments = std::move(fields.written);
        if (phase.result) p.returned = *phase.result;
        trace.phases.push_back(std::move(p));
    }
    board::DefinitionError refusal;
    if (!board::readLevelData(*definition, &refusal)) trace.loaderRefusal = refusal.message();
    return trace;
}

bool parseDefinitionName(const std::string& name, int& group, int& level) {
    auto number = [&](std::size_t& i, int& out) {
        const std::size_t start = i;
        while (i < name.size() && std::isdigit(static_cast<unsigned char>(name[i]))) ++i;
        // One to three digits without a leading zero: "0" and "12" pass, "01" and "1000" do not.
        // The limit also keeps std::stoi within range.
        if (i == start || i - start > 3 || (name[start] == '0' && i - start > 1)) return false;
        out = std::stoi(name.substr(start, i - start));
        return true;
    };
    if (name.rfind("group", 0) != 0) return false;
    std::size_t i = 5;
    if (!number(i, group)) return false;
    if (name.compare(i, 5, "level") != 0) return false;
    i += 5;
    // The number must end the name: in "group12level3" it stops at 13, the full length, while
    // "group12level3x" is refused.
    return number(i, level) && i == name.size();
}

}  // namespace levelcheck
