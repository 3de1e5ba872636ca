/*
 * Copies a door's board record to its sprite: linkNumber picks the sprite, frame the image.
 */
#include "board/entities/regular_door.h"

#include "board/device_sprites.h"

namespace board::entities {

void RegularDoor::show(Board& b, int index) {
    const auto& d = b.regularDoors[static_cast<std::size_t>(index)];
    showSprite(regularDoorSprite(d.linkNumber));
    imageIndex = d.frame;
}

}  // namespace board::entities
