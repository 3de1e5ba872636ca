/*
 * Shows a switch from its board record: exit switches copy their frame, the others play an
 * animation on request.
 */
#include "board/entities/switch.h"

#include "board/device_sprites.h"

namespace board::entities {

void Switch::show(Board& b, int index) {
    auto& s = b.switches[static_cast<std::size_t>(index)];
    showSprite(switchSprite(s.switchType, s.linkNumber));
    if (s.switchType == switchExit) {
        imageSpeed = 0;
        imageIndex = s.frame;
        return;
    }
    // the rules ask for the press (+1) or release (-1) animation; it plays here
    if (s.imageSpeed != 0) {
        imageSpeed = s.imageSpeed;
        // Clearing the request makes it start the animation once, not on every show.
        s.imageSpeed = 0;
    }
}

void Switch::onAnimationEnd() {
    const BoardOwner* o = owner();
    const int i = recordIndex();
    if (!o || i < 0) return;
    const auto& s = o->board().switches[static_cast<std::size_t>(i)];
    imageSpeed = 0;
    // Rests on image 9 for state 1, otherwise 0.
    imageIndex = s.state == 1 ? 9 : 0;
}

}  // namespace board::entities
