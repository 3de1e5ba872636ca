/*
 * Fills the renderer's font slots from a table ordered by slot number, lets slot 0 stand in for a
 * script whose own font fails to load, and leaves slot 0 selected.
 */
#include "shell/game_fonts.h"

#include <array>

#include "runtime/graphics.h"

namespace game {

namespace {
struct FontSlot {
    const char* pattern;
    const char* script;
};
const std::array<FontSlot, kLanguageFontSlots> kSlots{{
    {"DejaVu Sans:bold", "Latin"},
    {"DejaVu Sans:bold", "Cyrillic"},
    {"Noto Sans CJK KR:bold", "Korean"},
    {"Noto Sans CJK JP:bold", "Japanese"},
    {"Noto Sans CJK SC:bold", "Chinese"},
}};
}  // namespace

std::vector<std::string> loadGameFonts(rt::Graphics& graphics) {
    std::vector<std::string> problems;
    for (int slot = 0; slot < static_cast<int>(kSlots.size()); ++slot) {
        const FontSlot& f = kSlots[static_cast<std::size_t>(slot)];
        if (graphics.loadFont(slot, f.pattern, kFontPixelSize)) continue;
        std::string message = std::string("font \"") + f.pattern + "\" for " + f.script + " texts is not installed";
        // Slot 0 is itself the fallback, so it gets no second try. The substitute is named only
        // when it loaded; otherwise the message reports just the missing font.
        if (slot != 0 && graphics.loadFont(slot, kSlots[0].pattern, kFontPixelSize))
            message += "; using \"" + std::string(kSlots[0].pattern) + "\"";
        problems.push_back(message);
    }
    graphics.setFont(0);
    return problems;
}

}  // namespace game
