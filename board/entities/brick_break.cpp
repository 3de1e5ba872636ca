/*
 * Plays a break animation once at the given spot: shown at speed 1, it destroys itself when the
 * animation ends.
 */
#include "board/entities/brick_break.h"

#include "runtime/world.h"

namespace board::entities {

BrickBreak::BrickBreak(double atX, double atY) {
    x = atX;
    y = atY;
}

void BrickBreak::onCreate() {
    groups = rt::kGroupLevelPiece;
    depth = 10;
    sprite = world().graphics().sprite("spr_brickBreak");
    imageSpeed = 1;
}

void BrickBreak::onAnimationEnd() { world().destroy(this); }

}  // namespace board::entities
