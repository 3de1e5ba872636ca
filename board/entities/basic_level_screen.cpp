/*
 * Draws the level's background from a cached surface, with the top bar over it and, once the level
 * is over, the flying eggs on top.
 */
#include "board/entities/basic_level_screen.h"

#include "board/entities/level_background.h"
#include "runtime/world.h"

namespace board::entities {

void BasicLevelScreen::onDestroy() {
    if (surf_ != rt::kNoSurface) world().graphics().freeSurface(surf_);
    surf_ = rt::kNoSurface;
}

void BasicLevelScreen::onDraw() {
    rt::Graphics& g = world().graphics();
    // A surface can be lost while its id remains, so its existence is checked at each draw and the
    // background rebuilt when needed.
    if (surf_ == rt::kNoSurface || !g.surfaceExists(surf_)) surf_ = buildLevelBackground(*this, surf_);
    g.drawSurface(surf_, 0, 0);
    const rt::Display& d = world().display();
    drawStretched(g, topSprite, d.viewX(), d.viewY(), d.viewWidth(), 108);
    if (levelOver_) eggFlight.drawFrame(world());
}

void BasicLevelScreen::onLevelOver() {
    levelOver_ = true;
    eggFlight.setRate(2);
}

}  // namespace board::entities
