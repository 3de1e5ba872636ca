#include "board/board_frame.h"

#include "board/device_rules.h"
#include "board/movement.h"
#include "board/records.h"
#include "board/swipe_input.h"

namespace board {

bool mainStep(Board& b, std::optional<int> swipe) {
    // A finished attempt has no snake left; the editor may place a new one before any reset.
    if (b.length <= 0) return true;
    if (b.mySpeed == 0 && b.length > 1 && swipe) trySwipe(b, *swipe);
    if (b.mySpeed == 1) return moveSnake(b);
    return true;
}

void stepFrame(Board& b, std::optional<int> swipe) {
    mainStep(b, swipe);
    sizeRecord(b);
    runDevices(b);
}

}  // namespace board
