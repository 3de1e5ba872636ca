#pragma once

namespace screens {

// The drag, coast and spring-back of everything that scrolls in the menus and the level
// screen. One axis: x for the episode-card row, y for the lists. Larger offsets move the
// content toward the near end (right or down); the near end rests at `nearRest`, the far
// end at `farRest`, which lies at or beyond `farBound`.

// The feel of one drag routine.
struct ScrollFeel {
    double startDistance = 6;   // a held pointer further than this from the anchor starts a drag
    double threshold = 5;       // frame deltas within this move nothing (they add up instead)
    double cap = 40;            // the most a drag moves in one frame
    double bigStep = 8;         // the spring-back's outward steps in its speed phase
    double smallStep = 4;
};

// The card row (`scrolling`), the full-screen lists (`scrolling2`) and the popup lists
// (`scrollSub`).
ScrollFeel cardRowFeel();
ScrollFeel fullListFeel();
ScrollFeel popupListFeel();

struct ScrollBounds {
    double nearRelease = 0;   // a release or coast beyond this springs back to the near end
    double nearDamp = 0;      // a drag beyond this moves at a third of the pointer's speed
    double nearRest = 0;
    double farBound = 0;      // a release or coast beyond this (below it) springs back
    double farRest = 0;
};

// Fields of the scrolling entity: `scroll`, the offset (`scrollX` or `scrollY`),
// `scrollDif` and the drag anchor.
struct ScrollState {
    int scroll = 0;
    double offset = 0;
    double scrollDif = 0;
    double anchor = 0;
};

// The pointer in one frame, reduced to what a drag routine reads.
struct DragInput {
    bool pressed = false;       // went down this frame
    bool released = false;      // went up this frame
    bool down = false;          // held
    double along = 0;           // the pointer's coordinate on the scrolling axis
    bool inStartArea = false;   // the pointer lies inside the routine's start area
};

// What the routine asks of its caller after a frame.
enum class ScrollMotion { None, Coast, SpringNear, SpringFar };
struct DragOutcome {
    ScrollMotion arm = ScrollMotion::None;   // the timer to arm for 1 frame
    bool started = false;                    // a drag started: the pressed entries are released
};

// One frame of a drag routine.
DragOutcome dragFrame(ScrollState& s, const ScrollFeel& feel, const ScrollBounds& b, const DragInput& in);

// One frame of the coast; the motion to arm next (None: the coast has ended).
ScrollMotion coastFrame(ScrollState& s, const ScrollBounds& b);

// One frame of a spring-back; true while it goes on (re-arm its timer).
bool springNearFrame(ScrollState& s, const ScrollFeel& feel, const ScrollBounds& b);
bool springFarFrame(ScrollState& s, const ScrollFeel& feel, const ScrollBounds& b);

// The timers that carry the motion after a release: 2, 3, 4 for the card row; 7, 5, 6 for
// the lists (coast, near end, far end).
struct ScrollTimers {
    int coast = 7, nearEnd = 5, farEnd = 6;
    int timerOf(ScrollMotion m) const;            // -1 for None
    ScrollMotion motionOf(int timer) const;       // None for another timer
};
constexpr ScrollTimers kCardRowTimers{2, 3, 4};
constexpr ScrollTimers kListTimers{7, 5, 6};

// One frame of the motion a timer carries; the motion to arm next (None when it ends).
ScrollMotion motionFrame(ScrollMotion m, ScrollState& s, const ScrollFeel& feel, const ScrollBounds& b);

// The gap phase's step inward for a gap still to close.
double springGapStep(double gap);

// The scroll-bar thumb: `scroll_pos` = clamp(-scrollY / scale, 0, 1), and the thumb's y.
double thumbPosition(double scrollY, double scrollScale);
double thumbY(double scrollY, double scrollScale, double areaY, double areaHeight, double offset, double travel);

}  // namespace screens
