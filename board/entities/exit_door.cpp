/*
 * Takes a non-zero speed from the record once, clearing it there, and holds frame 11 when the
 * animation ends.
 */
#include "board/entities/exit_door.h"

namespace board::entities {

void ExitDoor::show(Board& b, int index) {
    showSprite("spr_exit");
    auto& e = b.exitDoors[static_cast<std::size_t>(index)];
    if (e.imageSpeed != 0) {
        imageSpeed = e.imageSpeed;
        e.imageSpeed = 0;
    }
}

void ExitDoor::onAnimationEnd() {
    imageSpeed = 0;
    imageIndex = 11;
}

}  // namespace board::entities
