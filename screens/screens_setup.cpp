/*
 * Connects the menu and level screens to the shell through a factory and callbacks. The callbacks
 * keep a pointer to the world, so it must outlive them.
 */
#include "screens/screens_setup.h"

#include "runtime/world.h"
#include "screens/level_screen.h"
#include "screens/menu.h"
#include "shell/screen_factory.h"
#include "shell/screen_links.h"

namespace screens {

void registerScreens(rt::World& world) {
    registerLevelScreen(world);
    game::screenFactory().menu = [](rt::World& w) -> rt::Instance* { return w.create<Menu>(); };
    rt::World* w = &world;
    game::ScreenLinks& links = game::screenLinks();
    links.quitPopupOpen = [w] {
        // Looked up on every call, because the menu can be destroyed in between.
        const Menu* m = Menu::find(*w);
        return m && m->overlay == MenuOverlay::Quit;
    };
    // the level screen's popups are added by the level screen, which keeps this answer
    auto levelPopups = links.bannerPopupOpen;
    links.bannerPopupOpen = [w, levelPopups] {
        if (const Menu* m = Menu::find(*w))
            if (m->bannerPopupOpen()) return true;
        // The earlier answer may be unset, and calling an empty function would throw.
        return levelPopups && levelPopups();
    };
}

}  // namespace screens
