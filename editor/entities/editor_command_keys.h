#pragma once
#include "runtime/input.h"

namespace editor::entities {

class Creator;

// The editor's command keys: F1 a new board of the size asked (the layout slots go first),
// digit key 1 the board size, F2 the grow mode, F3 a game level by its episode and number,
// digit key 2 the moves goal, Space the cell code under the pointer, and the arrow keys a
// play-test move. A cancelled prompt, or an answer that no board or level can take, changes
// nothing. False for any other key.
bool commandKey(Creator& c, rt::Key key);

}  // namespace editor::entities
