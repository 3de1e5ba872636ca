/*
 * Draws an instance's sprite through its world's graphics and tests whether a point lies in its
 * hit box; without the sprite, world or graphics they need, drawing does nothing and the test
 * answers false.
 */
#include "runtime/instance.h"

#include <cmath>

#include "runtime/world.h"

namespace rt {

void Instance::drawSelf() {
    if (sprite == kNoSprite || !world_ || !world_->services().graphics) return;
    world_->graphics().drawSprite(sprite, static_cast<int>(std::floor(imageIndex)), x, y, xscale, yscale,
                                  imageAngle, imageBlend, imageAlpha);
}

bool Instance::containsPoint(double px, double py) const {
    double w, h;
    // Both mask sizes must be positive; setting one alone leaves the sprite's size in use.
    if (maskW > 0 && maskH > 0) {
        w = maskW;
        h = maskH;
    } else {
        if (sprite == kNoSprite || !world_ || !world_->services().graphics) return false;
        const Graphics& g = world_->graphics();
        w = g.spriteWidth(sprite) * std::fabs(xscale);
        // fabs keeps a mirrored sprite, with negative scale, from getting a negative size.
        h = g.spriteHeight(sprite) * std::fabs(yscale);
    }
    // Edges count as inside: a box 10 wide at x = 100 takes 95 to 105.
    return std::fabs(px - x) <= w / 2 && std::fabs(py - y) <= h / 2;
}

}  // namespace rt
