#pragma once
#include <SDL.h>

namespace rt {

// Whether a window manager looks after the window. Without one (a bare X server) the
// desktop's full screen request is never carried out, although SDL takes the window as
// resized. Other video systems always count as managed.
bool windowManaged(SDL_Window* window);

}  // namespace rt
