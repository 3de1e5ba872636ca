/*
 * Turns the tile's sprite by -90 degrees per direction step: dir 3 gives -270.
 */
#include "board/entities/one_way.h"

namespace board::entities {

void OneWay::show(Board& b, int index) {
    showSprite("spr_oneWay");
    imageSpeed = 0.1;
    imageAngle = -90.0 * b.oneWays[static_cast<std::size_t>(index)].dir;
}

}  // namespace board::entities
