#pragma once
#include <cstddef>

#include <nlohmann/json.hpp>

#include "board/level_data.h"

namespace levelcheck {

// The data row that records what one of our own levels holds, in the form of the tables'
// rows (rules "own"), with the solver's fewest moves and the number of standing positions
// reachable from the start. Held to it, a later edit cannot change the level unnoticed.
nlohmann::ordered_json factsRowOf(int group, int level, const board::LevelData& data, int fewestMoves,
                                  std::size_t reachablePositions);

}  // namespace levelcheck
