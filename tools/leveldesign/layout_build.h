#pragma once
#include <optional>
#include <string>
#include <vector>

#include "board/level_data.h"
#include "layout_source.h"

namespace leveldesign {

// A layout turned into the level data that its definition holds: wall pieces from their
// neighbours, corner decorations from the walls, the snake's pieces, the beams with their
// memory, and the device records with ids given in a fixed order. Without the hole-count
// phase when the layout says so.
std::optional<board::LevelData> buildLevel(const LayoutSource& source, LayoutError& error);

// The ids the records get, in record order: switches, the exit, regular doors, laser
// heads, holes.
inline constexpr int firstId = 100041;

}  // namespace leveldesign
