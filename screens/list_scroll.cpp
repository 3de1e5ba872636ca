/*
 * Moves one scrolled axis frame by frame. dragFrame follows the held pointer and, on release,
 * names the motion to arm; motionFrame then runs that motion for one frame and names the next, so
 * a coast can turn into a spring-back and a spring-back ends in None. All share ScrollState, where
 * scrollDif is the last drag delta and afterwards the speed carried into the coast or spring. The
 * thumb functions turn the resulting offset into a scroll-bar position.
 */
#include "screens/list_scroll.h"

#include <algorithm>
#include <cmath>

namespace screens {

ScrollFeel cardRowFeel() { return {12, 9, 130, 16, 8}; }
ScrollFeel fullListFeel() { return {6, 5, 75, 8, 4}; }
ScrollFeel popupListFeel() { return {6, 5, 40, 8, 4}; }

DragOutcome dragFrame(ScrollState& s, const ScrollFeel& feel, const ScrollBounds& b, const DragInput& in) {
    DragOutcome out;
    // a press also stops a coast (its speed is gone) and sends a spring-back to its gap phase
    if (in.pressed) {
        s.anchor = in.along;
        s.scrollDif = 0;
    }
    if (s.scroll == 1) {
        if (in.released) {
            // The bounds are tested before the speed, so a release beyond an end springs back even
            // when the content is still moving.
            if (s.offset > b.nearRelease)
                out.arm = ScrollMotion::SpringNear;
            else if (s.offset < b.farBound)
                out.arm = ScrollMotion::SpringFar;
            else if (s.scrollDif != 0)
                out.arm = ScrollMotion::Coast;
            s.scroll = 0;
        } else {
            // Measured from the anchor, which advances just when the content moves. With a
            // threshold of 5, two frames of 3 px each move nothing and then 6.
            s.scrollDif = in.along - s.anchor;
            if (s.scrollDif < -feel.threshold || s.scrollDif > feel.threshold) {
                if (s.scrollDif < 0)
                    s.scrollDif = s.offset < b.farBound ? s.scrollDif / 3 : std::max(s.scrollDif, -feel.cap);
                else
                    s.scrollDif = s.offset > b.nearDamp ? s.scrollDif / 3 : std::min(s.scrollDif, feel.cap);
                s.offset += s.scrollDif;
                // Set to the pointer even when the cap cut the move short, so the distance cut off
                // is dropped and not caught up later.
                s.anchor = in.along;
            }
        }
    } else if (in.down && in.inStartArea && std::abs(in.along - s.anchor) > feel.startDistance) {
        // The anchor stays where the press put it, so the distance that started the drag counts in
        // the next frame's delta.
        s.scroll = 1;
        out.started = true;
    }
    return out;
}

ScrollMotion coastFrame(ScrollState& s, const ScrollBounds& b) {
    // The speed never crosses 0: a speed left fractional by the damped drag would otherwise
    // swing around 0 and coast for ever.
    if (s.scrollDif < 0) {
        s.offset += s.scrollDif;
        // Slows after moving, by 2 above a speed of 40 and by 1 below it. A speed of 3 covers 3 +
        // 2 + 1 = 6 px, and the call after that returns None.
        s.scrollDif = std::min(0.0, s.scrollDif + (s.scrollDif < -40 ? 2 : 1));
        return s.offset < b.farBound ? ScrollMotion::SpringFar : ScrollMotion::Coast;
    }
    if (s.scrollDif > 0) {
        s.offset += s.scrollDif;
        s.scrollDif = std::max(0.0, s.scrollDif - (s.scrollDif > 40 ? 2 : 1));
        return s.offset > b.nearRelease ? ScrollMotion::SpringNear : ScrollMotion::Coast;
    }
    return ScrollMotion::None;
}

// Larger gaps close in larger steps: 130 shrinks to 80, 55, 49, 43 and 37, then goes on by 3. A
// last gap below 1 still takes a full step, which leaves no positive gap and so ends the spring.
double springGapStep(double gap) {
    if (gap > 125) return 50;
    if (gap > 75) return 25;
    if (gap > 40) return 6;
    if (gap > 15) return 3;
    if (gap > 5) return 2;
    return 1;
}

// Runs in two phases: the leftover speed first carries the content further out, then the gap to
// nearRest closes.
bool springNearFrame(ScrollState& s, const ScrollFeel& feel, const ScrollBounds& b) {
    if (s.scrollDif > 0) {
        // both steps in one frame
        double a = s.scrollDif;
        // With steps of 8 and 4, a speed of 30 moves 12 px in this frame and leaves 18. A
        // remainder of at most smallStep moves the content back inward and ends the phase.
        if (a > 20) {
            s.offset += feel.bigStep;
            a -= feel.bigStep;
        }
        if (a > feel.smallStep) {
            s.offset += feel.smallStep;
            a -= feel.smallStep;
        } else {
            s.offset -= a;
            a = 0;
        }
        s.scrollDif = a;
        return true;
    }
    const double gap = s.offset - b.nearRest;
    if (gap <= 0) return false;
    s.offset -= springGapStep(gap);
    return true;
}

bool springFarFrame(ScrollState& s, const ScrollFeel& feel, const ScrollBounds& b) {
    if (s.scrollDif < 0) {
        // one step a frame
        double a = -s.scrollDif;
        // With the same steps a speed of 30 moves just 8 px here and leaves 22.
        if (a > 20) {
            s.offset -= feel.bigStep;
            a -= feel.bigStep;
        } else if (a > feel.smallStep) {
            s.offset -= feel.smallStep;
            a -= feel.smallStep;
        } else {
            s.offset += a;
            a = 0;
        }
        // Restores the negative sign. An a of 0 gives -0.0, which is not below 0, so the next
        // frame enters the gap phase.
        s.scrollDif = -a;
        return true;
    }
    const double gap = b.farRest - s.offset;
    if (gap <= 0) return false;
    s.offset += springGapStep(gap);
    return true;
}

int ScrollTimers::timerOf(ScrollMotion m) const {
    switch (m) {
        case ScrollMotion::Coast: return coast;
        case ScrollMotion::SpringNear: return nearEnd;
        case ScrollMotion::SpringFar: return farEnd;
        case ScrollMotion::None: break;
    }
    return -1;
}

ScrollMotion ScrollTimers::motionOf(int timer) const {
    if (timer == coast) return ScrollMotion::Coast;
    if (timer == nearEnd) return ScrollMotion::SpringNear;
    if (timer == farEnd) return ScrollMotion::SpringFar;
    return ScrollMotion::None;
}

ScrollMotion motionFrame(ScrollMotion m, ScrollState& s, const ScrollFeel& feel, const ScrollBounds& b) {
    switch (m) {
        case ScrollMotion::Coast: return coastFrame(s, b);
        case ScrollMotion::SpringNear: return springNearFrame(s, feel, b) ? m : ScrollMotion::None;
        case ScrollMotion::SpringFar: return springFarFrame(s, feel, b) ? m : ScrollMotion::None;
        case ScrollMotion::None: break;
    }
    return ScrollMotion::None;
}

double thumbPosition(double scrollY, double scrollScale) {
    // Keeps a scale of 0 from being a divisor; a scale of 0 or less puts the thumb at its start.
    if (scrollScale <= 0) return 0;
    return std::clamp(-scrollY / scrollScale, 0.0, 1.0);
}

double thumbY(double scrollY, double scrollScale, double areaY, double areaHeight, double offset, double travel) {
    // The popup settings list at its far rest: 176 / 211 of an area 314 px high is about 261.9,
    // just within its travel of 262.
    return areaY + offset + std::clamp(areaHeight * thumbPosition(scrollY, scrollScale), 0.0, travel);
}

}  // namespace screens
