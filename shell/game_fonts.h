#pragma once
#include <string>
#include <vector>

namespace rt {
class Graphics;
}

namespace game {

// The five font slots of the languages: 0 Latin, 1 Cyrillic, 2 Korean, 3 Japanese, 4 Chinese.
constexpr int kLanguageFontSlots = 5;
constexpr int kFontPixelSize = 48;   // texts are drawn at scales of about 0.5 to 1.5

// Loads every slot; a slot whose font is not installed falls back to the Latin one. The
// problems found, one message each (empty when all five loaded).
std::vector<std::string> loadGameFonts(rt::Graphics& graphics);

}  // namespace game
