// The bottom bar of the main menu, the episode select and the level select: the settings and
// language popups and the egg counter, which opens the shop's eggs tab.
#include <string>

#include "runtime/world.h"
#include "screens/menu.h"
#include "screens/menu_colors.h"
#include "screens/ui_sound.h"
#include "shell/globals.h"
#include "shell/shell_hooks.h"

namespace screens {

// Input and drawing are separate here: bottomBarStep acts only when bottomBarTakesInput finds the
// bar shown and none of the listed popups open, while the draw methods test neither. The buttons'
// pressed state links the two, set during the step and shown as a dark tint. The egg counter has
// its own draw method because the daily wheel also draws it alone.
bool Menu::bottomBarTakesInput() const {
    if (!bottomBarShown()) return false;
    return !overlayAmong({MenuOverlay::Settings, MenuOverlay::Credits, MenuOverlay::Language, MenuOverlay::Quit,
                          MenuOverlay::DailyWheel, MenuOverlay::EpisodeBuy, MenuOverlay::ShopInfo});
}

void Menu::bottomBarStep(const PointerFrame& p) {
    if (!bottomBarTakesInput()) return;
    Button* fired = updateButtons({&settingsButton, &languageButton, &eggCounterButton}, p);
    if (!fired) return;
    playClick(world());
    if (fired == &settingsButton) {
        game::sendAnalytics("MAIN MENU", "CONFIG SELECT");
        openSettings();
    } else if (fired == &languageButton) {
        game::sendAnalytics("MAIN MENU", "LANG SELECT");
        openLanguages();
    } else {
        game::sendAnalytics("MAIN MENU", "SHOP MENU SELECT");
        // leaveShop goes by prevMenu, so the current screen is recorded before openShop changes
        // it: 0 main menu, 1 episode select, 2 level select.
        game::Globals& g = game::globals();
        if (screen == MenuScreen::Main) {
            g.prevMenu = 0;
        } else if (screen == MenuScreen::EpisodeSelect) {
            g.prevMenu = 1;
        } else {
            g.prevMenu = 2;
            backdropShown = true;
        }
        openShop(1, viewLeft() + g.extraWidth);
    }
}

void Menu::drawBottomBar() {
    rt::Graphics& g = world().graphics();
    const double L = viewLeft(), y = viewBottom() - 70;
    auto button = [&](const char* name, double x, const Button& b) {
        const rt::SpriteId s = g.sprite(name);
        g.drawSprite(s, 0, x, y);
        if (b.pressed) g.drawSprite(s, 0, x, y, 1, 1, 0, rt::Color::black(), 0.5);
    };
    button("spr_main6", L + 70, settingsButton);
    button("spr_main7", L + 170, languageButton);
    drawEggCounter();
}

// Everything is placed from the view's right and bottom edges. dailyPayout aims its eggs at
// viewRight() - 315, viewBottom() - 70, beside the icon drawn here, so moving the counter means
// moving that target too.
void Menu::drawEggCounter() {
    rt::Graphics& g = world().graphics();
    const double R = viewRight(), y = viewBottom() - 70;
    const rt::SpriteId plate = g.sprite("spr_main8");
    g.drawSprite(plate, 0, R - 193, y);
    if (eggCounterButton.pressed) g.drawSprite(plate, 0, R - 193, y, 1, 1, 0, rt::Color::black(), 0.5);
    drawEggIcon(R - 320, y);
    g.setTextAlign(rt::HAlign::Left, rt::VAlign::Middle);
    g.drawText(R - 285, y, std::to_string(shownEggs()), colors::kEggText, 1, 0.8, 0.8);
    // Alignment stays set on the graphics object, so centring is put back for whatever text is
    // drawn next.
    g.setTextAlign(rt::HAlign::Center, rt::VAlign::Middle);
}

}  // namespace screens
