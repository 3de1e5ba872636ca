#include "shell/screen_factory.h"

#include "runtime/world.h"
#include "shell/menu_stand_in.h"

namespace game {

namespace {
ScreenFactory g_factory;
}

ScreenFactory& screenFactory() { return g_factory; }
void resetScreenFactory() { g_factory = ScreenFactory{}; }

rt::Instance* ScreenFactory::createMenu(rt::World& world) const {
    if (menu) return menu(world);
    return world.create<MenuStandIn>();
}

}  // namespace game
