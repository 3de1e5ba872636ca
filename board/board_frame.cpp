#include "board/board_frame.h"

#include "board/device_rules.h"
#include "board/movement.h"
#include "board/records.h"
#include "board/swipe_input.h"

namespace board {

void mainStep(Board& b, std::optional<int> swipe) {
    if (b.finished || b.length <= 0) return;
    if (b.mySpeed == 0 && b.length > 1 && swipe) trySwipe(b, *swipe);
    if (b.mySpeed == 1) moveSnake(b);
}

void stepFrame(Board& b, std::optional<int> swipe) {
    mainStep(b, swipe);
    sizeRecord(b);
    runDevices(b);
}

}  // namespace board
