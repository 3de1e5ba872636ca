#pragma once
#include "board/level_data.h"
#include "finding.h"
#include "level_facts.h"

namespace levelcheck {

// Everything that the episode tables say of one level: header, snake, exit, element
// counts, driving switches with what they drive, always-on laser pairs, the moving door,
// arrows, hole pairs, the counts returned and the last phase answered.
void checkTableRow(const board::LevelData& level, const LevelFacts& facts, Findings& findings);

}  // namespace levelcheck
