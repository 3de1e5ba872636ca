#pragma once
#include "runtime/graphics.h"

namespace board::entities {

class LevelScreen;

// Draws a one-frame swatch stretched over the rectangle.
void drawStretched(rt::Graphics& g, rt::SpriteId s, double left, double top, double w, double h);

// Paints the level's background into a new surface the size of the view and returns it,
// freeing `previous`: the style's swatch all round the board rectangle, which stays clear so
// the board shows through, with the board's rounded corners cut in.
rt::SurfaceId buildLevelBackground(const LevelScreen& screen, rt::SurfaceId previous);

}  // namespace board::entities
