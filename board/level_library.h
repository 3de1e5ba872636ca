#pragma once
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "board/definition_error.h"
#include "board/level_definition.h"
#include "board/level_name.h"
#include "runtime/embedded_file.h"

// The level definitions compiled into the game, found by their routine's name
// ("group" + G + "level" + L). Each is parsed once, on first use.

namespace board {

class LevelLibrary {
public:
    // A table as quillop_embed writes it, ended by an entry with no name.
    explicit LevelLibrary(const quillop::EmbeddedFile* table);

    // The shipped levels (levels/*.txt).
    static LevelLibrary& shipped();

    // The parsed definition, or nullptr and the reason: no such definition, or a
    // malformed one (with its file and line).
    const LevelDefinition* find(std::string_view name, DefinitionError* error);
    const LevelDefinition* find(int group, int level, DefinitionError* error) {
        return find(routineName(group, level), error);
    }

    std::vector<std::string> names() const;

private:
    struct Entry {
        const quillop::EmbeddedFile* file = nullptr;
        bool parsed = false;
        std::unique_ptr<LevelDefinition> definition;
        DefinitionError error;
    };
    std::map<std::string, Entry, std::less<>> entries_;
    std::mutex mutex_;
};

}  // namespace board
