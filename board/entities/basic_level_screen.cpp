#include "board/entities/basic_level_screen.h"

#include "board/cell_codes.h"
#include "board/entities/main.h"
#include "runtime/world.h"

namespace board::entities {

namespace {

struct CornerPicture {
    int frame = -1;
    double angle = 0;
};

// The rounded-corner pieces of bgGrid; every other code draws nothing.
CornerPicture cornerPicture(int code) {
    if (code >= decoCorner1 && code < decoCorner4) {
        const int k = code - decoCorner1;
        return {k / 4, -90.0 * (k % 4)};
    }
    if (code == decoCorner4) return {3, 0};
    if (code == decoCornerDiagonal) return {4, 0};
    if (code == decoCornerDiagonal + 1) return {4, -90};
    return {};
}

// Draws a one-frame swatch stretched over the rectangle.
void stretch(rt::Graphics& g, rt::SpriteId s, double left, double top, double w, double h) {
    const int sw = g.spriteWidth(s), sh = g.spriteHeight(s);
    if (sw <= 0 || sh <= 0 || w <= 0 || h <= 0) return;
    g.drawSprite(s, 0, left + w / 2, top + h / 2, w / sw, h / sh);
}

}  // namespace

void BasicLevelScreen::onDestroy() {
    if (surf_ != rt::kNoSurface) world().graphics().freeSurface(surf_);
    surf_ = rt::kNoSurface;
}

void BasicLevelScreen::buildBackground() {
    rt::Graphics& g = world().graphics();
    const rt::Display& d = world().display();
    const int w = static_cast<int>(d.viewWidth()), h = static_cast<int>(d.viewHeight());
    if (surf_ != rt::kNoSurface) g.freeSurface(surf_);
    surf_ = g.createSurface(w, h);
    g.setTarget(surf_);
    g.clear(rt::Color::black(), 0);
    // the swatch all round the board rectangle, which stays clear
    stretch(g, bgSprite, 0, 0, w, spoty);
    stretch(g, bgSprite, 0, spoty + height, w, h - spoty - height);
    stretch(g, bgSprite, 0, spoty, spotx, height);
    stretch(g, bgSprite, spotx + width, spoty, w - spotx - width, height);
    g.setBlendMode(rt::BlendMode::Replace);
    if (const Main* m = main()) {
        const Board& b = m->board();
        for (int r = 0; r < b.gameSizeY; ++r)
            for (int c = 0; c < b.gameSizeX; ++c) {
                const CornerPicture p = cornerPicture(b.bgGrid.at(r, c));
                if (p.frame >= 0) g.drawSprite(corner, p.frame, b.cellCentreX(c), b.cellCentreY(r), 1, 1, p.angle);
            }
    }
    g.setBlendMode(rt::BlendMode::Normal);
    g.setTarget(rt::kNoSurface);
}

void BasicLevelScreen::onDraw() {
    rt::Graphics& g = world().graphics();
    if (surf_ == rt::kNoSurface || !g.surfaceExists(surf_)) buildBackground();
    g.drawSurface(surf_, 0, 0);
    const rt::Display& d = world().display();
    stretch(g, topSprite, d.viewX(), d.viewY(), d.viewWidth(), 108);
    if (levelOver_) eggFlight.drawFrame(world());
}

void BasicLevelScreen::onLevelOver() {
    levelOver_ = true;
    eggFlight.setRate(2);
}

}  // namespace board::entities
