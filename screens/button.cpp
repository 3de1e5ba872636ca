/*
 * Turns the pointer state of a frame into button clicks. The pressed flag is all a button
 * remembers between frames: press sets it, track clears it when the pointer leaves, and release
 * fires if it is still set.
 */
#include "screens/button.h"

#include "runtime/input.h"

namespace screens {

PointerFrame PointerFrame::from(const rt::Input& input) {
    PointerFrame p;
    p.pressed = input.buttonPressed(0);
    p.released = input.buttonReleased(0);
    p.down = input.buttonDown(0);
    p.x = input.pointerX();
    p.y = input.pointerY();
    return p;
}

Button Button::circle(double x, double y, double r) {
    Button b;
    b.round_ = true;
    b.cx_ = x;
    b.cy_ = y;
    b.r_ = r;
    return b;
}

bool Button::contains(double x, double y) const {
    // Compares squared distances, which needs no root; the edge counts as inside.
    if (round_) return (x - cx_) * (x - cx_) + (y - cy_) * (y - cy_) <= r_ * r_;
    return rect_.contains(x, y);
}

std::pair<double, double> Button::centre() const {
    if (round_) return {cx_, cy_};
    return {(rect_.left + rect_.right) / 2, (rect_.top + rect_.bottom) / 2};
}

bool Button::press(const PointerFrame& p) {
    if (!p.pressed || !contains(p.x, p.y)) return false;
    pressed = 1;
    return true;
}

void Button::track(const PointerFrame& p) {
    // Sliding back in does not arm the button again, since press() needs a pointer that went down
    // in that frame.
    if (pressed && !contains(p.x, p.y)) pressed = 0;
}

bool Button::release(const PointerFrame& p) {
    if (!p.released || !pressed) return false;
    // Cleared before the position test, so a release outside disarms the button without firing it.
    pressed = 0;
    return contains(p.x, p.y);
}

bool Button::update(const PointerFrame& p) {
    // In this order a press and release within one frame still fire.
    press(p);
    track(p);
    return release(p);
}

Button* pressFirst(std::initializer_list<Button*> buttons, const PointerFrame& p) {
    if (!p.pressed) return nullptr;
    for (Button* b : buttons)
        if (b->press(p)) return b;
    return nullptr;
}

Button* updateButtons(std::initializer_list<Button*> buttons, const PointerFrame& p) {
    pressFirst(buttons, p);
    Button* fired = nullptr;
    for (Button* b : buttons) {
        b->track(p);
        // The loop goes on after a button has fired so that the others are tracked and released
        // too; the first one in the list is reported.
        if (b->release(p) && !fired) fired = b;
    }
    return fired;
}

}  // namespace screens
