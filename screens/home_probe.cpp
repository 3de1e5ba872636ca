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
        names += (count++ ? ", " : "") + std::string(what);
    }
};

}  // namespace

rt::HomeProbe homeProbe(rt::World& world) {
    Open open;
    const game::Services& s = game::services();
    open.add("advert screen", s.ads && s.ads->screenOpen());
    open.add("online service screen", s.online && s.online->screenOpen());
    const bool overlay = open.count > 0;

    const Menu* m = Menu::find(world);
    const Bg* bg = Bg::find(world);
    const bool level = world.count<board::entities::Main>() > 0;
    if (m) {
        open.add("main menu", m->mainMenu);
        open.add("episode select", m->episodeMenu);
        open.add("level select", m->levelMenu);
        open.add("shop", m->shopMenu);
        open.add("statistics", m->statsMenu);
        open.add("achievements", m->achMenu);
        open.add("settings", m->configMenu);
        open.add("credits", m->creditsMenu);
        open.add("languages", m->langMenu);
        open.add("quit popup", m->exitMenu);
        open.add("daily wheel", m->dailyMenu);
        open.add("episode buy popup", m->buyEpMenu);
        open.add("skin buy popup", m->buySkinMenu);
        open.add("shop info popup", m->infoMenu);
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
    probe.home = m && m->mainMenu && open.count == 1;
    probe.where = open.count ? open.names : "no menu and no level";
    if (overlay) return probe;
    if (m && m->dailyMenu) {
        probe.press = std::pair<double, double>{m->middlex, m->middley};
    } else if (!m && bg && bg->pause && !bg->configMenu && !bg->langMenu) {
        probe.press = bg->pauseLevels.centre();
    }
    return probe;
}

}  // namespace screens
