#pragma once
#include <SDL.h>

#include "runtime/input.h"

namespace rt {

// The game's key for an SDL key event; Unknown for keys the game does not read.
Key keyFromSdl(const SDL_Keysym& sym);

}  // namespace rt
