#pragma once
#include "synth.h"

namespace sfx {

Buffer menuMusic();       // snd_menuMusic: a calm loop in C major
Buffer gameplayMusic();   // snd_gameplayMusic: a light, steady loop in A minor

}  // namespace sfx
