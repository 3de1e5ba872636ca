// The device's back key on the menu: it closes the first open popup or screen of a fixed
// order of precedence, or opens the quit popup on the bare main menu.
#include "runtime/world.h"
#include "screens/menu.h"
#include "screens/ui_sound.h"
#include "shell/adverts.h"
#include "shell/shell_hooks.h"

namespace screens {

void Menu::backKey() {
    if (dailyMenu) return;
    auto closed = [this](const char* action) {
        playEscape(world());
        game::sendAnalytics("BACK BUT", action);
    };
    if (langMenu) {
        closeLanguages("BACK BUT", "LANG");
    } else if (buyEpMenu) {
        buyEpMenu = 0;
        game::bannerPopupClosed();
        closed("BUY EPI");
    } else if (buySkinMenu) {
        buySkinMenu = 0;
        game::bannerPopupClosed();
        closed("BUY SKIN");
    } else if (configMenu && creditsMenu) {
        creditsMenu = 0;
        closed("CREDITS");
    } else if (configMenu) {
        closeSettings("BACK BUT", "CONFIG");
    } else if (statsMenu) {
        closeStatistics();
        openMainMenu(true);
        closed("STATS");
    } else if (achMenu) {
        closeAchievements();
        openMainMenu(true);
        closed("ACH");
    } else if (shopMenu && menuReward) {
        // the shop's egg flight runs: nothing
    } else if (shopMenu && infoMenu) {
        infoMenu = 0;
        game::bannerPopupClosed();
        closed("INFO MENU");
    } else if (shopMenu) {
        closed("SHOP");
        leaveShop(true);
    } else if (levelMenu) {
        levelMenu = 0;
        openEpisodeSelect();
        closed("LEVEL");
    } else if (episodeMenu) {
        episodeMenu = 0;
        openMainMenu(true);
        closed("EPISODE");
    } else if (exitMenu && menuReward) {
        // the review reward flies: nothing
    } else if (exitMenu) {
        exitMenu = 0;
        game::bannerPopupClosed();
        closed("EXIT");
    } else {
        openQuitPopup();
        closed("MAIN");
    }
}

}  // namespace screens
