#pragma once
#include <vector>

#include "board/board_events.h"
#include "save/save_map.h"

namespace board {

// Applies the statistics and achievement requests among the board's events to the save
// map, in order. An achievement is met once: its "achComp" flag is set here and its number
// returned, for the pop-up and the reward; one already met is skipped.
std::vector<int> applyStatistics(const BoardEvents& events, save::SaveMap& save);

}  // namespace board
