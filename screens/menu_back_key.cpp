// The device's back key on the menu: it closes the first open popup or screen of a fixed
// order of precedence, or opens the quit popup on the bare main menu.
#include "runtime/world.h"
#include "screens/menu.h"
#include "screens/ui_sound.h"
#include "shell/adverts.h"
#include "shell/shell_hooks.h"

namespace screens {

void Menu::backKey() {
    if (overlay == MenuOverlay::DailyWheel) return;
    auto closed = [this](const char* action) {
        playEscape(world());
        game::sendAnalytics("BACK BUT", action);
    };
    if (overlay == MenuOverlay::Language) {
        closeLanguages("BACK BUT", "LANG");
    } else if (overlay == MenuOverlay::EpisodeBuy) {
        closeOverlay(MenuOverlay::EpisodeBuy);
        game::bannerPopupClosed();
        closed("BUY EPI");
    } else if (overlay == MenuOverlay::SkinBuy) {
        closeOverlay(MenuOverlay::SkinBuy);
        game::bannerPopupClosed();
        closed("BUY SKIN");
    } else if (overlay == MenuOverlay::Credits) {
        overlay = MenuOverlay::Settings;
        closed("CREDITS");
    } else if (settingsOpen()) {
        closeSettings("BACK BUT", "CONFIG");
    } else if (screen == MenuScreen::Statistics) {
        closeStatistics();
        openMainMenu(true);
        closed("STATS");
    } else if (screen == MenuScreen::Achievements) {
        closeAchievements();
        openMainMenu(true);
        closed("ACH");
    } else if (screen == MenuScreen::Shop && menuReward) {
        // the shop's egg flight runs: nothing
    } else if (screen == MenuScreen::Shop && overlay == MenuOverlay::ShopInfo) {
        closeOverlay(MenuOverlay::ShopInfo);
        game::bannerPopupClosed();
        closed("INFO MENU");
    } else if (screen == MenuScreen::Shop) {
        closed("SHOP");
        leaveShop(true);
    } else if (screen == MenuScreen::LevelSelect) {
        openEpisodeSelect();
        closed("LEVEL");
    } else if (screen == MenuScreen::EpisodeSelect) {
        openMainMenu(true);
        closed("EPISODE");
    } else if (overlay == MenuOverlay::Quit && menuReward) {
        // the review reward flies: nothing
    } else if (overlay == MenuOverlay::Quit) {
        closeOverlay(MenuOverlay::Quit);
        game::bannerPopupClosed();
        closed("EXIT");
    } else {
        openQuitPopup();
        closed("MAIN");
    }
}

}  // namespace screens
