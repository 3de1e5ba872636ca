/*
 * Lets a swipe or an arrow key start a move only while mayStart holds; playTestFrame runs mainStep
 * whether or not a swipe came.
 */
#include "editor/play_test.h"

#include "board/board_frame.h"

namespace editor {

using namespace board;

namespace {

bool mayStart(const Board& b) { return b.mySpeed == 0 && b.length >= 2; }

}  // namespace

bool playTestFrame(Board& b, const BoardGlobals& g, const PointerSample& p) {
    std::optional<int> swipe;
    if (mayStart(b)) swipe = trackSwipe(b, p, p.pressed && g.mouse == 0);
    return mainStep(b, swipe);
}

bool arrowMove(Board& b, int d) { return mayStart(b) && trySwipe(b, d); }

}  // namespace editor
