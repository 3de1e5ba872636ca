// The pause menu of a level: its main page (level select, settings, language, music, sound,
// shop) and the settings, credits and language pages, which use the popup lists of the menu.
#include <string>

#include "board/entities/level_start_sequence.h"
#include "board/entities/main.h"
#include "runtime/world.h"
#include "save/save_keys.h"
#include "screens/config_actions.h"
#include "screens/level_screen.h"
#include "screens/menu.h"
#include "screens/menu_colors.h"
#include "screens/text_boxes.h"
#include "screens/ui_sound.h"
#include "screens/ui_text.h"
#include "shell/adverts.h"
#include "shell/globals.h"
#include "shell/languages.h"
#include "shell/save_info.h"
#include "shell/save_load.h"
#include "shell/screen_factory.h"
#include "shell/shell_hooks.h"

namespace screens {

using board::entities::Main;

namespace {

// The main page does not use `popup`, so it has its own 900 by 520 rectangle. Around a centre of
// (640, 360) it spans 190 to 1090 across and 100 to 620 down.
bool outsidePanel(double cx, double cy, const PointerFrame& p) {
    return p.pressed && !Rect{cx - 450, cy - 260, cx + 450, cy + 260}.contains(p.x, p.y);
}

}  // namespace

// A press beside a page closes the whole pause menu, not just that page, so all three page flags
// are cleared whichever was open. On true the caller must return at once, since its page is gone.
// `save` tells whether the save is written here.
bool Bg::closePageByOutsidePress(const PointerFrame& p, bool save) {
    if (!p.pressed || !popup.outsidePanel(p.x, p.y)) return false;
    playEscape(world());
    langMenu = 0;
    configMenu = 0;
    creditsMenu = 0;
    popup.close(world().graphics());
    closePause(true);
    if (save) game::saveSave();
    return true;
}

// Gives the frame's input to one page only. Language is tested first, then settings with credits
// inside it, and the main page's buttons are reached only when neither is open.
void Bg::pauseStep(const PointerFrame& p) {
    // the in-level shop lies over the level: the pause menu waits for it
    if (Menu::find(world())) return;
    if (langMenu) {
        languagePageStep(p);
        return;
    }
    if (configMenu) {
        if (creditsMenu)
            creditsPageStep(p);
        else
            settingsPageStep(p);
        return;
    }
    if (outsidePanel(middlex, middley, p)) {
        playEscape(world());
        closePause(true);
        return;
    }
    Button* fired = updateButtons(
        {&pauseClose, &pauseLevels, &pauseSettings, &pauseLanguage, &pauseMusic, &pauseSound, &pauseShop}, p);
    if (!fired) return;
    playClick(world());
    rt::World& w = world();
    if (fired == &pauseClose) {
        closePause(true);
    } else if (fired == &pauseLevels) {
        game::sendAnalytics("GAMEPLAY PAUSE MENU", "BACK TO LEVEL SELECT");
        Main* m = boardController();
        // The moves are added before the level is left, while the board can still be read, and the
        // save is written after them.
        if (m) game::saveInfo().add(save::kStMoves, m->board().moves);
        game::saveSave();
        game::Globals& g = game::globals();
        if (!g.bonus) {
            leaveToLevelSelect();
        } else {
            // A bonus level is torn down and a new menu is created in its place, with `group` back
            // at 0. `bonus` is cleared only after this branch, which depends on it.
            if (m) board::entities::teardownLevel(*m);
            game::screenFactory().createMenu(w);
            g.group = 0;
        }
        g.bonus = 0;
        game::bannerPopupClosed();
    } else if (fired == &pauseSettings) {
        configMenu = 1;
        // Settings must open on its own rows, not on a credits page left from before.
        creditsMenu = 0;
        popup.open(PopupListKind::Settings, ListHost::Level, view(), w.graphics());
        game::sendAnalytics("GAMEPLAY PAUSE MENU", "CONFIG SELECT");
    } else if (fired == &pauseLanguage) {
        langMenu = 1;
        popup.open(PopupListKind::Languages, ListHost::Level, view(), w.graphics());
        // -1 matches no row, so when the current language has no number, choosing any row counts
        // as a change.
        lang = game::getLangNum().value_or(-1);
        // the system's own event text
        game::sendAnalytics("GAMEPLAY PAUSE MENU", "LANE SELECT");
    } else if (fired == &pauseMusic) {
        // The result can be ignored, as only row 3 returns true. The toggle comes before the
        // event, which therefore reports the new state: "MUSIC 1" after switching on.
        configActions(w, 1);
        game::sendAnalytics("GAMEPLAY PAUSE MENU", "MUSIC " + std::to_string(game::saveInfo().integer(save::kMusic)));
    } else if (fired == &pauseSound) {
        configActions(w, 2);
        game::sendAnalytics("GAMEPLAY PAUSE MENU", "SOUND " + std::to_string(game::saveInfo().integer(save::kSound)));
    } else if (fired == &pauseShop) {
        game::sendAnalytics("GAMEPLAY PAUSE MENU", "PAUSE SHOP BUT");
        openShop(0);
        game::bannerPopupClosed();
    }
}

void Bg::settingsPageStep(const PointerFrame& p) {
    if (closePageByOutsidePress(p, false)) return;
    if (popup.closeButton.update(p)) {
        playClick(world());
        configMenu = 0;
        popup.close(world().graphics());
        game::sendAnalytics("GAMEPLAY PAUSE MENU", "CONFIG BACK");
        // The row actions for music and sound change only the save map, so closing the page writes
        // them.
        game::saveSave();
        return;
    }
    const PopupList::RowRelease released = popup.rowsInput(p);
    if (released.armedReleased) playClick(world());
    if (released.row >= 0) {
        // True comes only from the credits row. `configMenu` stays 1, because credits are handled
        // and drawn as part of the settings page.
        if (configActions(world(), released.row)) creditsMenu = 1;
        game::sendAnalytics(popupHostStyle(ListHost::Level).settingsCategory,
                            "CLICKED " + std::to_string(released.row));
    }
    // Once credits have opened, the list is no longer shown and must not scroll.
    if (creditsMenu) return;
    armListTimer(popup.scrollSub(p, true));
}

// The close button clears only `creditsMenu` and leaves `popup` open, so the next step is back on
// the settings rows. A press outside closes everything and saves.
void Bg::creditsPageStep(const PointerFrame& p) {
    if (closePageByOutsidePress(p, true)) return;
    if (popup.closeButton.update(p)) {
        playClick(world());
        creditsMenu = 0;
        game::sendAnalytics("GAMEPLAY PAUSE MENU", "CREDITS BACK");
    }
}

void Bg::languagePageStep(const PointerFrame& p) {
    if (closePageByOutsidePress(p, true)) return;
    if (popup.closeButton.update(p)) {
        playClick(world());
        langMenu = 0;
        popup.close(world().graphics());
        game::saveSave();
        game::sendAnalytics("GAMEPLAY PAUSE MENU", "LANG BACK");
        return;
    }
    const PopupList::RowRelease released = popup.rowsInput(p);
    // The current row gives false, so it causes no event and no new title. No click is played here
    // because `chooseLanguage` plays its own.
    if (released.row >= 0 && chooseLanguage(world(), released.row, lang)) {
        game::sendAnalytics(popupHostStyle(ListHost::Level).languageCategory, "LANG " + std::to_string(released.row));
        // `leveltxt` holds finished text, so it has to be built again in the new language.
        leveltxt = titleText();
    }
    armListTimer(popup.scrollSub(p, true));
}

// Tests the pages in the same order as `pauseStep`, so the page on screen is the one that gets the
// input.
void Bg::pauseDraw() {
    rt::Graphics& g = world().graphics();
    if (langMenu) {
        popup.draw(g, popup.closeButton.pressed, currentSettingsRows(), game::getLangNum().value_or(-1));
        return;
    }
    if (configMenu) {
        if (creditsMenu)
            popup.drawCredits(g, popup.closeButton.pressed);
        else
            popup.draw(g, popup.closeButton.pressed, currentSettingsRows(), -1);
        return;
    }
    const double cx = middlex, cy = middley;
    g.drawSprite(g.sprite("spr_comp4"), 0, cx + 9, cy + 9);
    g.drawSprite(g.sprite("spr_comp0"), 0, cx, cy);
    g.setTextAlign(rt::HAlign::Center, rt::VAlign::Middle);
    rt::drawTextInBox(g, box::panelTitle, cx, cy - 189, tx("pause"), colors::kPanelTitle);
    const bool musicOn = game::saveInfo().num(save::kMusic) == 1;
    const bool soundOn = game::saveInfo().num(save::kSound) == 1;
    auto button = [&](const char* name, double x, double y, const Button& b, int base) {
        // The frame is the base plus the pressed flag. Music that is on has base 2, so it shows
        // frame 2, or 3 while held; switched off it shows 0 or 1.
        g.drawSprite(g.sprite(name), base + b.pressed, cx + x, cy + y);
    };
    button("spr_pause4", -381, -198, pauseClose, 0);
    button("spr_pause0", -150, -59, pauseLevels, 0);
    button("spr_pause3", 0, -59, pauseSettings, 0);
    button("spr_pause2", 150, -59, pauseLanguage, 0);
    button("spr_pause6", -150, 91, pauseMusic, musicOn ? 2 : 0);
    button("spr_pause1", 0, 91, pauseSound, soundOn ? 2 : 0);
    button("spr_pause5", 150, 91, pauseShop, 0);
}

}  // namespace screens
