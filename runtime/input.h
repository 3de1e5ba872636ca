#pragma once
#include <array>
#include <string>
#include <unordered_set>

namespace rt {

// Keys the game reads, independent of any back end.
enum class Key : int {
    Unknown = 0,
    Back,        // the device's back key (keyboard Back, Backspace; Escape outside the editor)
    Escape, Backspace, Tab, Enter, Space, Delete,
    LCtrl, RCtrl, LShift, RShift, LAlt, RAlt,
    Up, Right, Down, Left,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Plus, Minus,
    Count
};

// The modifier keys held, as a pointer press saw them.
struct Modifiers {
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
    bool tab = false;
};

// Key names as written in scripts ("Escape", "Left", "A", "F11"); Unknown when not known.
Key keyFromName(const std::string& name);
const char* keyName(Key k);

// What a key does to the window: F11, and Enter with Alt held, toggle full screen; F11 then
// reaches the game as well, Alt+Enter does not.
struct WindowKeyEffect {
    bool toggleFullscreen = false;
    bool toGame = true;
};
WindowKeyEffect windowKeyEffect(Key k, bool altHeld);

// Input state of the current frame, in view (design) coordinates. The back end fills it
// before the frame's input handlers run; "pressed"/"released" hold for one frame.
class Input {
public:
    // pointer (the mouse acts as the touch)
    double pointerX() const { return px_; }
    double pointerY() const { return py_; }
    bool pointerDown() const { return down_; }
    bool pointerPressed() const { return pressed_; }
    bool pointerReleased() const { return released_; }
    // per button: 0 left (the touch), 1 right, 2 middle
    bool buttonDown(int b) const { return b >= 0 && b < 3 && bdown_[b]; }
    bool buttonPressed(int b) const { return b >= 0 && b < 3 && bpressed_[b]; }
    bool buttonReleased(int b) const { return b >= 0 && b < 3 && breleased_[b]; }
    double wheel() const { return wheel_; }

    bool keyPressed(Key k) const { return pressedKeys_[idx(k)]; }
    bool keyReleased(Key k) const { return releasedKeys_[idx(k)]; }
    bool keyHeld(Key k) const { return heldKeys_[idx(k)]; }
    bool ctrlHeld() const { return keyHeld(Key::LCtrl) || keyHeld(Key::RCtrl); }
    bool shiftHeld() const { return keyHeld(Key::LShift) || keyHeld(Key::RShift); }
    bool altHeld() const { return keyHeld(Key::LAlt) || keyHeld(Key::RAlt); }
    Modifiers modifiers() const { return {ctrlHeld(), shiftHeld(), altHeld(), keyHeld(Key::Tab)}; }
    // The modifiers held when the button last went down: a key let go later in the same
    // frame still counts for that press.
    Modifiers pressModifiers(int b) const { return b >= 0 && b < 3 ? pressMods_[b] : Modifiers{}; }
    bool backPressed() const { return keyPressed(Key::Back); }

    // Escape counts as the back key unless this is off (the level editor turns it off).
    void setEscapeIsBack(bool on) { escapeIsBack_ = on; }
    bool escapeIsBack() const { return escapeIsBack_; }

    // --- fed by the back end / driver ---
    void beginFrame();  // clears the one-frame flags
    void pointerMove(double x, double y) { px_ = x; py_ = y; }
    void pointerPress(double x, double y, int button = 0);
    void pointerRelease(double x, double y, int button = 0);
    void wheelMove(double dy) { wheel_ += dy; }
    void keyDown(Key k);  // also raises Back for Backspace / Escape as configured
    void keyUp(Key k);

private:
    static std::size_t idx(Key k) { return static_cast<std::size_t>(k); }
    double px_ = 0, py_ = 0;
    bool down_ = false, pressed_ = false, released_ = false;
    bool bdown_[3]{}, bpressed_[3]{}, breleased_[3]{};
    Modifiers pressMods_[3]{};
    double wheel_ = 0;
    std::array<bool, static_cast<std::size_t>(Key::Count)> pressedKeys_{}, releasedKeys_{}, heldKeys_{};
    bool escapeIsBack_ = true;
};

}  // namespace rt
