#pragma once
#include <initializer_list>
#include <utility>

namespace rt {
class Input;
}

namespace screens {

// A press rectangle (left, top)-(right, bottom), edges included.
struct Rect {
    double left = 0, top = 0, right = 0, bottom = 0;
    bool contains(double x, double y) const { return x >= left && x <= right && y >= top && y <= bottom; }
    // the rectangle of half-sizes hw, hh around (x, y)
    static Rect around(double x, double y, double hw, double hh) { return {x - hw, y - hh, x + hw, y + hh}; }
};

// The pointer (the touch) in one frame.
struct PointerFrame {
    bool pressed = false;    // went down this frame
    bool released = false;   // went up this frame
    bool down = false;       // held
    double x = 0, y = 0;
    static PointerFrame from(const rt::Input& input);
};

// The rule every button of the menus and of the level screen follows: a press inside sets
// its pressed flag, the pointer leaving clears it, a release inside with the flag set acts.
// `pressed` is also the highlight's opacity when the button is drawn.
class Button {
public:
    Button() = default;
    explicit Button(Rect r) : rect_(r) {}
    // a round button of radius r around (x, y)
    static Button circle(double x, double y, double r);

    void setRect(Rect r) {
        rect_ = r;
        round_ = false;
    }
    bool contains(double x, double y) const;
    // the middle of the button, where a press surely lands
    std::pair<double, double> centre() const;

    // The frame's pointer: a press inside arms, leaving disarms, a release inside fires.
    // true on the frame it fires. Use pressFirst for buttons that share a press.
    bool update(const PointerFrame& p);
    // the three steps apart
    bool press(const PointerFrame& p);
    void track(const PointerFrame& p);
    bool release(const PointerFrame& p);

    int pressed = 0;

private:
    Rect rect_;
    bool round_ = false;
    double cx_ = 0, cy_ = 0, r_ = 0;
};

// Within one screen the buttons are tested in table order and the first that holds the
// press takes it. Runs the press step for the list; the caller runs track and release.
Button* pressFirst(std::initializer_list<Button*> buttons, const PointerFrame& p);

// A screen's whole table: press (first wins), then leaving and releasing for each.
// The button that fired, or nullptr.
Button* updateButtons(std::initializer_list<Button*> buttons, const PointerFrame& p);

}  // namespace screens
