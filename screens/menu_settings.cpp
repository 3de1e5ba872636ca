// The settings popup (with its credits page) and the language popup of the menu, opened from
// the bottom bar over the main menu, the episode select or the level select.
#include <string>

#include "runtime/world.h"
#include "screens/config_actions.h"
#include "screens/menu.h"
#include "screens/ui_sound.h"
#include "shell/adverts.h"
#include "shell/languages.h"
#include "shell/save_load.h"
#include "shell/shell_hooks.h"

namespace screens {

// Drives the settings, credits and language popups through one shared popup object, with overlay
// telling which of them is showing. Opening sets overlay, fills the popup and reports to the
// banner; closing undoes all three and saves. Credits is a page within the settings: only overlay
// changes, and its close button leads back to the rows. Each step and draw checks overlay first,
// so just one of the two popups uses the shared object at a time.
void Menu::openSettings() {
    openOverlay(MenuOverlay::Settings);
    popup.open(PopupListKind::Settings, ListHost::Menu, view(), world().graphics());
    game::bannerPopupOpened();
}

void Menu::openLanguages() {
    openOverlay(MenuOverlay::Language);
    popup.open(PopupListKind::Languages, ListHost::Menu, view(), world().graphics());
    // The language number at opening, or -1 when there is none; chooseLanguage gets it along with
    // the chosen row.
    lang = game::getLangNum().value_or(-1);
    game::bannerPopupOpened();
}

void Menu::closeSettings(const char* category, const char* action) {
    playEscape(world());
    popup.close(world().graphics());
    // Cleared directly because the popup may be closing from the settings or from the credits
    // page.
    if (settingsOpen()) overlay = MenuOverlay::None;
    game::bannerPopupClosed();
    game::sendAnalytics(category, action);
    game::saveSave();
}

void Menu::closeLanguages(const char* category, const char* action) {
    playEscape(world());
    popup.close(world().graphics());
    closeOverlay(MenuOverlay::Language);
    game::bannerPopupClosed();
    game::saveSave();
    game::sendAnalytics(category, action);
}

void Menu::settingsStep(const PointerFrame& p) {
    if (!settingsOpen()) return;
    // A press outside the panel closes the whole popup, from the credits page too, whereas the
    // close button there goes back one page.
    if (p.pressed && popup.outsidePanel(p.x, p.y)) {
        closeSettings("CONFIG SELECT", "CLOSE");
        return;
    }
    if (popup.closeButton.update(p)) {
        if (overlay == MenuOverlay::Credits) {
            playEscape(world());
            // The popup itself stays open, so there is no banner call and no save here.
            overlay = MenuOverlay::Settings;
            game::sendAnalytics("CONFIG SELECT", "CREDITS CLOSE");
        } else {
            closeSettings("CONFIG SELECT", "CLOSE");
        }
        return;
    }
    if (overlay == MenuOverlay::Credits) return;
    const PopupList::RowRelease released = popup.rowsInput(p);
    if (released.armedReleased) playClick(world());
    // A negative row means that none was chosen. The click sound above depends on its own flag,
    // not on the row.
    if (released.row >= 0) {
        // A true result asks for the credits page; for other rows the settings stay in view.
        if (configActions(world(), released.row)) overlay = MenuOverlay::Credits;
        game::sendAnalytics(popupHostStyle(ListHost::Menu).settingsCategory, "CLICKED " + std::to_string(released.row));
    }
    // Tested again because the row just handled may have switched to the credits, which do not
    // scroll.
    if (overlay == MenuOverlay::Credits) return;
    const DragOutcome out = popup.scrollSub(p, false);
    // These are the timers that the full-screen lists use in scrolling2 as well.
    if (out.arm != ScrollMotion::None) arm(kListTimers.timerOf(out.arm), 1);
}

void Menu::languageStep(const PointerFrame& p) {
    if (overlay != MenuOverlay::Language) return;
    // An outside press settles the test alone, so the close button is not updated in that frame.
    if ((p.pressed && popup.outsidePanel(p.x, p.y)) || popup.closeButton.update(p)) {
        closeLanguages("LANG SELECT", "CLOSE");
        return;
    }
    const PopupList::RowRelease released = popup.rowsInput(p);
    // Reported only when chooseLanguage returns true, so a tap it turns down leaves no event.
    if (released.row >= 0 && chooseLanguage(world(), released.row, lang))
        game::sendAnalytics(popupHostStyle(ListHost::Menu).languageCategory, "LANG " + std::to_string(released.row));
    const DragOutcome out = popup.scrollSub(p, false);
    if (out.arm != ScrollMotion::None) arm(kListTimers.timerOf(out.arm), 1);
}

void Menu::settingsDraw() {
    if (!settingsOpen()) return;
    rt::Graphics& g = world().graphics();
    if (overlay == MenuOverlay::Credits)
        popup.drawCredits(g, popup.closeButton.pressed);
    else
        popup.draw(g, popup.closeButton.pressed, currentSettingsRows(), -1);
}

void Menu::languageDraw() {
    if (overlay != MenuOverlay::Language) return;
    // The language is read anew at each draw, so the marked row follows a choice while the popup
    // is still open.
    popup.draw(world().graphics(), popup.closeButton.pressed, currentSettingsRows(), game::getLangNum().value_or(-1));
}

}  // namespace screens
