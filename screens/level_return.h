#pragma once
#include <functional>

namespace screens {

// What the menu needs of the level screen when the shop opened over a paused level is left:
// the level screen sets it when its type exists. It shows `Main` and every level piece again,
// sets `pause` on the level screen and on `Main` and arms `Main`'s timer 4 for 5 frames (which
// clears `pauseLock`). Unset, nothing of the level is touched.
std::function<void()>& levelReturnFromShop();

}  // namespace screens
