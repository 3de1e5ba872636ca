/*
 * Maps key names to keys and back, and turns pointer and key events into the state the game reads
 * in a frame. An event sets a lasting flag (down, held) and a one-frame flag (pressed, released);
 * beginFrame clears only the one-frame ones, so it has to run before the new frame's events are
 * fed in. A press and a release fed in the same frame both show. Button 0 also drives the plain
 * pointer flags, and Backspace, or Escape while escapeIsBack_ is set, also drives Back.
 */
#include "runtime/input.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <utility>

namespace rt {

namespace {

struct KeyNameEntry {
    Key key;
    const char* name;   // the SDL spelling, also what keyName() gives
};

// SDL key names; matching ignores case. Aliases follow the canonical entry.
constexpr KeyNameEntry kNames[] = {
    {Key::Back, "AC Back"}, {Key::Back, "Back"},
    {Key::Escape, "Escape"}, {Key::Backspace, "Backspace"}, {Key::Tab, "Tab"},
    {Key::Enter, "Return"}, {Key::Enter, "Enter"}, {Key::Enter, "Keypad Enter"},
    {Key::Space, "Space"}, {Key::Delete, "Delete"},
    {Key::LCtrl, "Left Ctrl"}, {Key::RCtrl, "Right Ctrl"}, {Key::LShift, "Left Shift"},
    {Key::RShift, "Right Shift"}, {Key::LAlt, "Left Alt"}, {Key::RAlt, "Right Alt"},
    {Key::Up, "Up"}, {Key::Right, "Right"}, {Key::Down, "Down"}, {Key::Left, "Left"},
    {Key::A, "A"}, {Key::B, "B"}, {Key::C, "C"}, {Key::D, "D"}, {Key::E, "E"}, {Key::F, "F"},
    {Key::G, "G"}, {Key::H, "H"}, {Key::I, "I"}, {Key::J, "J"}, {Key::K, "K"}, {Key::L, "L"},
    {Key::M, "M"}, {Key::N, "N"}, {Key::O, "O"}, {Key::P, "P"}, {Key::Q, "Q"}, {Key::R, "R"},
    {Key::S, "S"}, {Key::T, "T"}, {Key::U, "U"}, {Key::V, "V"}, {Key::W, "W"}, {Key::X, "X"},
    {Key::Y, "Y"}, {Key::Z, "Z"},
    {Key::Num0, "0"}, {Key::Num1, "1"}, {Key::Num2, "2"}, {Key::Num3, "3"}, {Key::Num4, "4"},
    {Key::Num5, "5"}, {Key::Num6, "6"}, {Key::Num7, "7"}, {Key::Num8, "8"}, {Key::Num9, "9"},
    {Key::F1, "F1"}, {Key::F2, "F2"}, {Key::F3, "F3"}, {Key::F4, "F4"}, {Key::F5, "F5"},
    {Key::F6, "F6"}, {Key::F7, "F7"}, {Key::F8, "F8"}, {Key::F9, "F9"}, {Key::F10, "F10"},
    {Key::F11, "F11"}, {Key::F12, "F12"},
    {Key::Plus, "+"}, {Key::Plus, "="}, {Key::Plus, "Keypad +"},
    {Key::Minus, "-"}, {Key::Minus, "Keypad -"},
};

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal takes no end for b and would read past a
    // shorter one.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // tolower is undefined for negative values other than EOF, which a plain char can
               // hold, hence the casts.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

// The whole name has to match: "escape" gives Key::Escape, "Esc" gives Unknown.
Key keyFromName(const std::string& name) {
    for (const auto& e : kNames)
        if (sameIgnoringCase(name, e.name)) return e.key;
    return Key::Unknown;
}

// The first entry for a key wins, so the table's order matters: Key::Enter gives "Return",
// although "Enter" and "Keypad Enter" are also accepted by keyFromName.
const char* keyName(Key k) {
    for (const auto& e : kNames)
        if (e.key == k) return e.name;
    return "Unknown";
}

void Input::beginFrame() {
    pressed_ = released_ = false;
    for (int b = 0; b < 3; ++b) bpressed_[b] = breleased_[b] = false;
    wheel_ = 0;
    pressedKeys_.fill(false);
    releasedKeys_.fill(false);
}

// The pointer moves even when the button is out of range. The modifiers are copied at this moment,
// so a modifier's keyDown has to be fed before the press it should count for.
void Input::pointerPress(double x, double y, int button) {
    pointerMove(x, y);
    if (button < 0 || button >= 3) return;
    bdown_[button] = bpressed_[button] = true;
    pressMods_[button] = modifiers();
    if (button == 0) down_ = pressed_ = true;
}

void Input::pointerRelease(double x, double y, int button) {
    pointerMove(x, y);
    if (button < 0 || button >= 3) return;
    bdown_[button] = false;
    breleased_[button] = true;
    if (button == 0) {
        down_ = false;
        released_ = true;
    }
}

void Input::keyDown(Key k) {
    // Count is one past the last valid index of the key arrays.
    if (k == Key::Unknown || k == Key::Count) return;
    // Held keys are not filtered: a second keyDown without a keyUp raises the pressed flag again.
    pressedKeys_[idx(k)] = heldKeys_[idx(k)] = true;
    if (k == Key::Backspace || (k == Key::Escape && escapeIsBack_))
        pressedKeys_[idx(Key::Back)] = heldKeys_[idx(Key::Back)] = true;
}

void Input::keyUp(Key k) {
    if (k == Key::Unknown || k == Key::Count) return;
    heldKeys_[idx(k)] = false;
    releasedKeys_[idx(k)] = true;
    if (k == Key::Backspace || (k == Key::Escape && escapeIsBack_)) {
        heldKeys_[idx(Key::Back)] = false;
        releasedKeys_[idx(Key::Back)] = true;
    }
}

WindowKeyEffect windowKeyEffect(Key k, bool altHeld) {
    if (k == Key::F11) return {true, true};
    if (k == Key::Enter && altHeld) return {true, false};
    // Any other key, Enter without Alt included, gets the defaults: no toggle, and the game sees
    // it.
    return {};
}

}  // namespace rt
