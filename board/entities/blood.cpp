#include "board/entities/blood.h"

#include "runtime/world.h"

namespace board::entities {

Blood::Blood(double atX, double atY) {
    x = atX;
    y = atY;
}

void Blood::onCreate() {
    groups = rt::kGroupLevelPiece;
    depth = 10;   // over the board and its devices
    sprite = world().graphics().sprite("spr_blood");
    imageSpeed = 1;
    arm(kFade, 70);
}

void Blood::onAnimationEnd() {
    imageSpeed = 0;
    imageIndex = world().graphics().spriteFrames(sprite) - 1;
}

void Blood::onTimer(int index) {
    if (index != kFade) return;
    imageAlpha -= 0.01;
    arm(kFade, 3);
}

void Blood::onStep() {
    // a hundred steps of 0.01 leave a rounding rest above zero
    if (imageAlpha <= 1e-9) world().destroy(this);
}

}  // namespace board::entities
