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
    // the level screen (`Bg`, a board::entities::LevelScreen) that the level start sequence
    // makes; until it is set, the board makes a basic one of its own
    std::function<rt::Instance*(rt::World&)> levelScreen;

    // creates the main menu (`Menu`), opening on the main menu screen
    rt::Instance* createMenu(rt::World& world) const;
};

// The run's table (run().screens).
ScreenFactory& screenFactory();

}  // namespace game
