/*
 * Takes each file of an embedded table through a name check, a parse and a trial board build, and
 * gathers at most one error per file, so that a bad level does not stop the rest.
 */
#include "board/level_check.h"

#include <string_view>

#include "board/level_loader.h"

namespace board {

std::vector<DefinitionError> checkLevelFiles(const quillop::EmbeddedFile* table) {
    std::vector<DefinitionError> errors;
    // A null name ends the table.
    for (const quillop::EmbeddedFile* f = table; f && f->name; ++f) {
        if (!isRoutineName(f->name)) {
            errors.push_back({f->path, 1, std::string("the file name must be group<G>level<L>.txt, not ") + f->name});
            continue;
        }
        DefinitionError why;
        auto def = LevelDefinition::parse(std::string_view(f->data, f->size), f->path, &why);
        if (!def) {
            errors.push_back(why);
            continue;
        }
        Board b;
        if (!loadLevel(b, *def, LoadContext{}, &why)) errors.push_back(why);
    }
    return errors;
}

}  // namespace board
