#pragma once
#include "runtime/graphics.h"

namespace screens::colors {

// Text colours of the menus and popups (the art guide's palette).
constexpr rt::Color kInk = rt::Color::rgb(0x2a, 0x21, 0x35);
constexpr rt::Color kPanelTitle = rt::Color::white();
constexpr rt::Color kRowText = kInk;
constexpr rt::Color kDarkGrey = rt::Color::rgb(0x40, 0x40, 0x40);   // version label, locked tiles
constexpr rt::Color kCardText = rt::Color::white();
constexpr rt::Color kEggText = rt::Color::white();
constexpr rt::Color kPanelBody = rt::Color::rgb(0xfb, 0xf4, 0xe4);   // full-screen panels

}  // namespace screens::colors
