#pragma once
#include <functional>

namespace rt {
class Instance;
class World;
}  // namespace rt

namespace game {

// How the shell opens the screens that other subsystems own. The menu's subsystem sets
// `menu` when it exists; until then the start-up opens a plain stand-in screen.
struct ScreenFactory {
    std::function<rt::Instance*(rt::World&)> menu;

    // creates the main menu (`Menu`), opening on the main menu screen
    rt::Instance* createMenu(rt::World& world) const;
};

ScreenFactory& screenFactory();
void resetScreenFactory();

}  // namespace game
