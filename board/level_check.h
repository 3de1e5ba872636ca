#pragma once
#include <vector>

#include "board/definition_error.h"
#include "board/level_name.h"
#include "runtime/embedded_file.h"

namespace board {

// Every definition of an embedded table read and built as the game would: a file whose
// name is not "group<G>level<L>", that does not parse or that cannot build a board is
// reported with its file, line and reason.
std::vector<DefinitionError> checkLevelFiles(const quillop::EmbeddedFile* table);

}  // namespace board
