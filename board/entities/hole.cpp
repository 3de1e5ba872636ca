/*
 * Chooses the sprite by the pair colour in the hole's record.
 */
#include "board/entities/hole.h"

#include "board/device_sprites.h"

namespace board::entities {

void Hole::show(Board& b, int index) {
    showSprite(holeSprite(b.holes[static_cast<std::size_t>(index)].pairColour));
}

}  // namespace board::entities
