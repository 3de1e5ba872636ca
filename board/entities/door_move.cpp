/*
 * Mirrors the frame held in the door's record, without animating it.
 */
#include "board/entities/door_move.h"

namespace board::entities {

void DoorMove::show(Board& b, int index) {
    showSprite("spr_doorMove");
    imageIndex = b.doorMoves[static_cast<std::size_t>(index)].frame;
}

}  // namespace board::entities
