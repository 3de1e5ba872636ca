#pragma once
#include <optional>

#include "finding.h"
#include "level_content.h"
#include "level_trace.h"

namespace levelcheck {

// Walks the phases of a traced definition in the loader's order and rebuilds what the
// loader would read. Faults of form (phase numbering, statement order, missing or extra
// phases, values that cannot be read) go to `findings`. Returns nothing when the
// definition cannot be read far enough to give a board.
std::optional<LevelContent> decodeTrace(const LevelTrace& trace, Findings& findings);

}  // namespace levelcheck
