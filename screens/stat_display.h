#pragma once
#include <optional>

namespace screens {

// The statistics screen's seventeen rows: 0 to 7 gameplay, 8 to 13 progress, 14 to 16 the
// three ways an attempt ends (saw, laser, restart).
constexpr int kStatRows = 17;

// The save key behind row i; nullptr outside 0 to 16.
const char* statKey(int row);
// `statDisplay`: the saved value of row i, read from the save map now; nothing outside 0 to 16.
std::optional<double> statDisplay(int row);

}  // namespace screens
