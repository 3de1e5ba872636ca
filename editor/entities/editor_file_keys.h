#pragma once
#include "runtime/input.h"

namespace editor::entities {

class Creator;

// The editor's file keys: 4 exports the board as a level definition, 5 to 9 save it into
// layout slots 1 to 5, F5 to F9 load those slots, F12 deletes a slot chosen by number and
// Esc deletes the exports. Refusals and failures show a message that does not wait; a failed
// load or save leaves the board and the files as they were. False for any other key.
bool fileKey(Creator& c, rt::Key key);

}  // namespace editor::entities
