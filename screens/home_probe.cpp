/*
 * Collects the names of everything open into one list and reads the answer off its count: home is
 * the case where the main menu's own name is the sole entry. The service screens are added first,
 * so the count at that point tells whether one of them covers the game. The menu, level and level
 * screen entries follow, and last comes the press to suggest, if there is one.
 */
#include "screens/home_probe.h"

#include <string>

#include "board/entities/main.h"
#include "platform/ad_network.h"
#include "platform/online_service.h"
#include "runtime/world.h"
#include "screens/level_screen.h"
#include "screens/menu.h"
#include "shell/services.h"

namespace screens {

namespace {

// what stands open, named in a list
struct Open {
    std::string names;
    int count = 0;
    void add(const char* what, bool on) {
        if (!on) return;
        // The count is tested before it goes up, so the first name gets no comma.
        names += (count++ ? ", " : "") + std::string(what);
    }
};

const char* screenName(MenuScreen s) {
    switch (s) {
        case MenuScreen::Main: return "main menu";
        case MenuScreen::EpisodeSelect: return "episode select";
        case MenuScreen::LevelSelect: return "level select";
        case MenuScreen::Shop: return "shop";
        case MenuScreen::Statistics: return "statistics";
        case MenuScreen::Achievements: return "achievements";
    }
    return "";
}

const char* overlayName(MenuOverlay o) {
    switch (o) {
        case MenuOverlay::None: return "";
        case MenuOverlay::Settings: return "settings";
        case MenuOverlay::Credits: return "credits";
        case MenuOverlay::Language: return "languages";
        case MenuOverlay::Quit: return "quit popup";
        case MenuOverlay::DailyWheel: return "daily wheel";
        case MenuOverlay::EpisodeBuy: return "episode buy popup";
        case MenuOverlay::SkinBuy: return "skin buy popup";
        case MenuOverlay::ShopInfo: return "shop info popup";
    }
    return "";
}

}  // namespace

rt::HomeProbe homeProbe(rt::World& world) {
    Open open;
    const game::Services& s = game::services();
    open.add("advert screen", s.ads && s.ads->screenOpen());
    open.add("online service screen", s.online && s.online->screenOpen());
    // Must be read before the menu and level entries are added, or they would count as covering
    // screens too.
    const bool overlay = open.count > 0;

    const Menu* m = Menu::find(world);
    const Bg* bg = Bg::find(world);
    const bool level = world.count<board::entities::Main>() > 0;
    if (m) {
        open.add(screenName(m->screen), true);
        // the credits are a page of the settings popup
        open.add("settings", m->settingsOpen());
        // Settings is skipped because the `settingsOpen()` line already stands for it; a second
        // entry would raise the count and repeat the name.
        open.add(overlayName(m->overlay), m->overlay != MenuOverlay::None && m->overlay != MenuOverlay::Settings);
        open.add("menu egg flight", m->menuReward);
        open.add("level starting", m->levelLoad);
    }
    if (level) open.add("level", true);
    if (bg) {
        open.add("pause menu", bg->pause);
        open.add("pause settings", bg->configMenu);
        open.add("pause credits", bg->creditsMenu);
        open.add("pause languages", bg->langMenu);
        open.add("skip popup", bg->skipMenu);
        open.add("review prompt", bg->reviewMenu);
        open.add("level over", bg->showOver);
    }

    rt::HomeProbe probe;
    // An open menu adds its screen name, so a count of 1 leaves no room for a popup, a level or a
    // service screen.
    probe.home = m && m->screen == MenuScreen::Main && open.count == 1;
    probe.where = open.count ? open.names : "no menu and no level";
    if (overlay) return probe;
    if (m && m->overlay == MenuOverlay::DailyWheel) {
        probe.press = std::pair<double, double>{m->middlex, m->middley};
    } else if (!m && bg && bg->pause && !bg->configMenu && !bg->langMenu) {
        // `pauseDraw` shows the settings or language page in place of the buttons, so the level
        // select button is offered only without them. Credits need no test, being drawn only under
        // `configMenu`.
        probe.press = bg->pauseLevels.centre();
    }
    return probe;
}

}  // namespace screens
