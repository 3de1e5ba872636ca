/*
 * Paints the level's surround into a surface of the view's size: four stretched strips around the
 * board rectangle, then the corner pictures on their cells. It reads the rectangle and sprites
 * from the level screen and the cells from its board, so both must be set up first.
 */
#include "board/entities/level_background.h"

#include "board/cell_codes.h"
#include "board/cell_pictures.h"
#include "board/entities/level_screen.h"
#include "board/entities/main.h"
#include "runtime/world.h"

namespace board::entities {

void drawStretched(rt::Graphics& g, rt::SpriteId s, double left, double top, double w, double h) {
    const int sw = g.spriteWidth(s), sh = g.spriteHeight(s);
    // Strips without area are skipped, as are sprites without a size, which would divide by zero.
    // A spotx of -18 gives the left strip a width of -18, so it is not drawn.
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
    // The top and bottom strips take the full width and the side strips only the board's height,
    // so they do not overlap.
    drawStretched(g, screen.bgSprite, 0, 0, w, spoty);
    drawStretched(g, screen.bgSprite, 0, spoty + height, w, h - spoty - height);
    drawStretched(g, screen.bgSprite, 0, spoty, spotx, height);
    drawStretched(g, screen.bgSprite, spotx + width, spoty, w - spotx - width, height);
    // Replace makes the corner's pixels overwrite the surface, transparency included, instead of
    // blending with it.
    g.setBlendMode(rt::BlendMode::Replace);
    if (const Main* m = screen.main()) {
        const Board& b = m->board();
        for (int r = 0; r < b.gameSizeY; ++r)
            for (int c = 0; c < b.gameSizeX; ++c) {
                const DecorationPicture p = decorationPicture(b.bgGrid.at(r, c));
                if (p.sprite == DecorationSprite::Corner)
                    g.drawSprite(screen.corner, p.frame, b.cellCentreX(c), b.cellCentreY(r), 1, 1, p.angle);
            }
    }
    g.setBlendMode(rt::BlendMode::Normal);
    g.setTarget(rt::kNoSurface);
    return surf;
}

}  // namespace board::entities
