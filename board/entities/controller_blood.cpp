/*
 * Draws the board's floor from a cached surface. Creation only copies the board's measures; the
 * surface is painted on the first draw, by which time the level start has set gridSprite, and is
 * freed on destruction. The board is looked up through its owner each time it is needed, so a
 * vanished owner leaves the surface clear.
 */
#include "board/entities/controller_blood.h"

#include "board/cell_codes.h"
#include "board/cell_pictures.h"
#include "board/entities/board_owner.h"
#include "runtime/world.h"

namespace board::entities {

void ControllerBlood::onCreate() {
    groups = rt::kGroupLevelPiece;
    depth = 1000;   // under everything of the board
    if (const BoardOwner* o = findOwner(world(), owner_)) {
        const Board& b = o->board();
        width = b.gameSizeX * cellSize;
        height = b.gameSizeY * cellSize;
        widthPlus = b.widthPlus;
        heightPlus = b.heightPlus;
        // Half a cell is taken off to get from the centre of the first cell to the board's corner.
        spotx = widthPlus - 18;
        spoty = heightPlus - 18;
    }
}

void ControllerBlood::onDestroy() {
    if (checker != rt::kNoSurface) world().graphics().freeSurface(checker);
    checker = rt::kNoSurface;
}

void ControllerBlood::render() {
    rt::Graphics& g = world().graphics();
    // The old handle is released before it is overwritten, or the surface would leak.
    if (checker != rt::kNoSurface) g.freeSurface(checker);
    // laid on the frame's pixels where it is drawn, so its tiles meet the walls drawn over them
    checker = g.createSurfaceAt(static_cast<int>(width), static_cast<int>(height), spotx, spoty);
    g.setTarget(checker);
    g.clear(rt::Color::black(), 0);
    if (const BoardOwner* o = findOwner(world(), owner_)) {
        const Board& b = o->board();
        const rt::SpriteId burnStart = g.sprite("spr_laserBurnStart");
        const rt::SpriteId burnMiddle = g.sprite("spr_laserBurnMiddle");
        const rt::SpriteId burnEnd = g.sprite("spr_laserBurnEnd");
        // the tiles are drawn by their centre: tile (r, c) covers (c x 36, r x 36) onward
        for (int r = 0; r < b.gameSizeY; ++r)
            for (int c = 0; c < b.gameSizeX; ++c)
                g.drawSprite(gridSprite, (r % 2) + (c % 2), c * cellSize + 18, r * cellSize + 18);
        // The burn marks need a second pass, so that no tile drawn later covers a mark. The frame
        // formula above gives 0 for cell (0, 0), 1 for (0, 1) and (1, 0), and 2 for (1, 1).
        for (int r = 0; r < b.gameSizeY; ++r)
            for (int c = 0; c < b.gameSizeX; ++c) {
                const DecorationPicture p = decorationPicture(b.bgGrid.at(r, c));
                const rt::SpriteId burn = p.sprite == DecorationSprite::BurnStart    ? burnStart
                                          : p.sprite == DecorationSprite::BurnMiddle ? burnMiddle
                                          : p.sprite == DecorationSprite::BurnEnd    ? burnEnd
                                                                                     : rt::kNoSprite;
                if (burn != rt::kNoSprite) g.drawSprite(burn, p.frame, c * cellSize + 18, r * cellSize + 18, 1, 1, p.angle);
            }
    }
    // Drawing goes back to the frame here; otherwise onDraw would draw the surface into itself.
    g.setTarget(rt::kNoSurface);
}

void ControllerBlood::onDraw() {
    rt::Graphics& g = world().graphics();
    if (checker == rt::kNoSurface || !g.surfaceExists(checker)) render();
    g.drawSurface(checker, spotx, spoty);
}

}  // namespace board::entities
