#pragma once
#include <optional>

#include "board/board.h"

// Reading a swipe from the pointer, and trying it on the board.

namespace board {

// The primary pointer button in this frame.
struct PointerSample {
    bool pressed = false;   // went down in this frame
    bool held = false;      // is down
    double x = 0, y = 0;    // view coordinates
};

struct ViewRect {
    double left = 0, top = 0, width = 1280, height = 720;
};

// A drag must go beyond this many pixels on its axis to count.
inline constexpr double swipeThreshold = 70;
// Presses on this band at the top of the view (the level's top bar) start no swipe.
inline constexpr double swipeTopBand = 103;

// Tracks the gesture in the board's `touch`, `mousex`, `mousey` and answers the direction
// to try in this frame, if any; the reference point moves to the pointer after every try.
// `starts`: this frame's press begins a gesture. Only read while the snake stands with more
// than one segment.
std::optional<int> trackSwipe(Board& b, const PointerSample& p, bool starts);

// In a level a press starts a gesture inside the view, below its top bar.
bool pressStartsSwipe(const PointerSample& p, const ViewRect& view);
inline std::optional<int> readSwipe(Board& b, const PointerSample& p, const ViewRect& view) {
    return trackSwipe(b, p, pressStartsSwipe(p, view));
}

// Whether a swipe in direction d would be accepted; changes nothing.
bool swipeAllowed(const Board& b, int d);

// Tries direction d: when allowed, the move starts (`mySpeed` 1, one more move, every
// moving door toggles) and the gesture ends. Returns whether it was accepted.
bool trySwipe(Board& b, int d);

}  // namespace board
