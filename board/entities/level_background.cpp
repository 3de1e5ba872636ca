#include "board/entities/level_background.h"

#include "board/cell_codes.h"
#include "board/entities/level_screen.h"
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

}  // namespace

void drawStretched(rt::Graphics& g, rt::SpriteId s, double left, double top, double w, double h) {
    const int sw = g.spriteWidth(s), sh = g.spriteHeight(s);
    if (sw <= 0 || sh <= 0 || w <= 0 || h <= 0) return;
    g.drawSprite(s, 0, left + w / 2, top + h / 2, w / sw, h / sh);
}

rt::SurfaceId buildLevelBackground(const LevelScreen& screen, rt::SurfaceId previous) {
    rt::Graphics& g = screen.world().graphics();
    const rt::Display& d = screen.world().display();
    const int w = static_cast<int>(d.viewWidth()), h = static_cast<int>(d.viewHeight());
    if (previous != rt::kNoSurface) g.freeSurface(previous);
    const rt::SurfaceId surf = g.createSurface(w, h);
    g.setTarget(surf);
    g.clear(rt::Color::black(), 0);
    const double spotx = screen.spotx, spoty = screen.spoty, width = screen.width, height = screen.height;
    drawStretched(g, screen.bgSprite, 0, 0, w, spoty);
    drawStretched(g, screen.bgSprite, 0, spoty + height, w, h - spoty - height);
    drawStretched(g, screen.bgSprite, 0, spoty, spotx, height);
    drawStretched(g, screen.bgSprite, spotx + width, spoty, w - spotx - width, height);
    g.setBlendMode(rt::BlendMode::Replace);
    if (const Main* m = screen.main()) {
        const Board& b = m->board();
        for (int r = 0; r < b.gameSizeY; ++r)
            for (int c = 0; c < b.gameSizeX; ++c) {
                const CornerPicture p = cornerPicture(b.bgGrid.at(r, c));
                if (p.frame >= 0)
                    g.drawSprite(screen.corner, p.frame, b.cellCentreX(c), b.cellCentreY(r), 1, 1, p.angle);
            }
    }
    g.setBlendMode(rt::BlendMode::Normal);
    g.setTarget(rt::kNoSurface);
    return surf;
}

}  // namespace board::entities
