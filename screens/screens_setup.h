#pragma once

namespace rt {
class World;
}

namespace screens {

// Makes the menu what the start-up opens and the level screen what a level start makes, and
// answers the shell's questions about them (the quit popup, the banner-bearing popups) in
// the world. Called once before the run starts.
void registerScreens(rt::World& world);

}  // namespace screens
