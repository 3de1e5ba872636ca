/*
 * Picks the sprite by link number, copies the frame, and turns the record's angle into a rotation
 * with two scale factors.
 */
#include "board/entities/laser_head.h"

#include "board/device_sprites.h"

namespace board::entities {

void LaserHead::show(Board& b, int index) {
    const auto& h = b.laserHeads[static_cast<std::size_t>(index)];
    showSprite(laserHeadSprite(h.linkNumber));
    imageIndex = h.frame;
    const HeadOrientation o = laserHeadOrientation(h.angle);
    imageAngle = o.angle;
    xscale = o.xscale;
    yscale = o.yscale;
}

}  // namespace board::entities
