#include "screens/screens_setup.h"

#include "runtime/world.h"
#include "screens/level_screen.h"
#include "screens/menu.h"
#include "shell/screen_factory.h"
#include "shell/screen_links.h"

namespace screens {

void registerScreens() {
    registerLevelScreen();
    game::screenFactory().menu = [](rt::World& world) -> rt::Instance* {
        return world.create<Menu>();
    };
    game::ScreenLinks& links = game::screenLinks();
    links.quitPopupOpen = [] {
        const Menu* m = Menu::live();
        return m && m->exitMenu == 1;
    };
    // the level screen's popups are added by the level screen, which keeps this answer
    auto levelPopups = links.bannerPopupOpen;
    links.bannerPopupOpen = [levelPopups] {
        if (const Menu* m = Menu::live())
            if (m->exitMenu || m->dailyMenu || m->langMenu || m->configMenu || m->buyEpMenu || m->buySkinMenu)
                return true;
        return levelPopups && levelPopups();
    };
}

}  // namespace screens
