/*
 * Turns an SDL key press into the game's key in two passes: by scancode, the key's place on the
 * board, then by keycode, what the layout makes of it. The first match wins, and what neither pass
 * knows comes out as Unknown. The range arithmetic needs Key to hold its digits, letters and
 * function keys each in unbroken ascending order.
 */
#include "runtime/sdl_keys.h"

namespace rt {

Key keyFromSdl(const SDL_Keysym& sym) {
    if (sym.scancode == SDL_SCANCODE_AC_BACK) return Key::Back;
    // The editor's keys by their place on the keyboard (digits, function keys, arrows, Space,
    // Backspace), so that layouts whose digit row types other characters (AZERTY) still give
    // its number keys.
    const SDL_Scancode sc = sym.scancode;
    // SDL numbers the digit row 1 to 9 and then 0, so 0 needs its own line. SDL_SCANCODE_3 is 2
    // past SDL_SCANCODE_1 and gives Num1 + 2.
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9)
        return static_cast<Key>(static_cast<int>(Key::Num1) + (sc - SDL_SCANCODE_1));
    if (sc == SDL_SCANCODE_0) return Key::Num0;
    if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + (sc - SDL_SCANCODE_F1));
    switch (sc) {
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        default: break;
    }
    const SDL_Keycode k = sym.sym;
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
    // The keypad's digits have keycodes outside this range and end as Unknown.
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Num0) + (k - SDLK_0));
    switch (k) {
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_TAB: return Key::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_SPACE: return Key::Space;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LCTRL: return Key::LCtrl;
        case SDLK_RCTRL: return Key::RCtrl;
        case SDLK_LSHIFT: return Key::LShift;
        case SDLK_RSHIFT: return Key::RShift;
        case SDLK_LALT: return Key::LAlt;
        case SDLK_RALT: return Key::RAlt;
        case SDLK_UP: return Key::Up;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_DOWN: return Key::Down;
        case SDLK_LEFT: return Key::Left;
        // A keycode ignores Shift, so where plus is typed as Shift and equals, the press arrives
        // as SDLK_EQUALS.
        case SDLK_PLUS:
        case SDLK_EQUALS:
        case SDLK_KP_PLUS: return Key::Plus;
        case SDLK_MINUS:
        case SDLK_KP_MINUS: return Key::Minus;
        default: return Key::Unknown;
    }
}

}  // namespace rt
