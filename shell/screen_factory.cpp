#include "shell/screen_factory.h"

#include "runtime/world.h"
#include "shell/menu_stand_in.h"
#include "shell/run_context.h"

namespace game {

ScreenFactory& screenFactory() { return run().screens; }

rt::Instance* ScreenFactory::createMenu(rt::World& world) const {
    if (menu) return menu(world);
    return world.create<MenuStandIn>();
}

}  // namespace game
