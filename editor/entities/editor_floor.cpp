#include "editor/entities/editor_floor.h"

#include "board/board.h"
#include "editor/entities/creator.h"
#include "runtime/world.h"

namespace editor::entities {

namespace {
constexpr rt::Color backdrop = rt::Color::rgb(38, 41, 52);
}

void BgCreator::onCreate() {
    groups = rt::kGroupLevelPiece;
    depth = 1000;   // under everything
    floor_ = world().graphics().sprite("spr_bgLight");
}

void BgCreator::onDraw() {
    const Creator* c = world().find<Creator>(creator_);
    if (!c) return;
    rt::Graphics& g = world().graphics();
    const rt::Display& d = world().display();
    // the view's backdrop, under the panel and the help texts
    g.drawRect(d.viewX() - 16, d.viewY() - 16, d.viewX() + d.viewWidth() + 16, d.viewY() + d.viewHeight() + 16, backdrop);
    const board::Board& b = c->board();
    // tile (r, c) covers the cell from (36c - 18, 36r - 18); sprites are drawn by their centre
    for (int r = 0; r < b.gameSizeY; ++r)
        for (int col = 0; col < b.gameSizeX; ++col)
            g.drawSprite(floor_, (r % 2) + (col % 2), col * board::cellSize, r * board::cellSize);
}

}  // namespace editor::entities
