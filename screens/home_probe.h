#pragma once
#include "runtime/monkey.h"

namespace rt {
class World;
}

namespace screens {

// Where the game stands for the soak's way-home check. Home is the bare main menu. Two screens
// ignore the back key by the game's rules, so the probe names the press the player makes
// there: a running level's pause menu (the back key only opens and closes it; its level select
// button leaves the level) and the daily wheel (any press spins it, and it closes by itself).
rt::HomeProbe homeProbe(rt::World& world);

}  // namespace screens
