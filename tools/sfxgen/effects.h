#pragma once
#include <string>
#include <vector>

#include "synth.h"

namespace sfx {

struct Effect {
    std::string name;
    Buffer sound;
};

// Every sound effect of the game (sound group 2), in a fixed order.
std::vector<Effect> soundEffects();

}  // namespace sfx
