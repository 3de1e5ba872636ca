/*
 * Draws the board's cells by turning each code into a picture and that picture into a sprite.
 * cellPicture chooses the sprite kind, frame, angle and mirroring from the code and the animation
 * counters; spriteOf then finds the sprite, in the board's look for snake and wall and in the
 * shared set for the rest.
 */
#include "board/entities/board_drawing.h"

#include "board/cell_pictures.h"

namespace board::entities {

namespace {

// Looked up once per draw: the sprites every board shares.
struct SharedSprites {
    rt::SpriteId apple, egg, collectible, block, reverse, blade, blade2, laserStart, laser, laserEnd, breakBlock;
    explicit SharedSprites(const rt::Graphics& g)
        : apple(g.sprite("spr_apple")), egg(g.sprite("spr_egg")), collectible(g.sprite("spr_collectible")),
          block(g.sprite("spr_block")), reverse(g.sprite("spr_reverse")), blade(g.sprite("spr_blade")),
          blade2(g.sprite("spr_blade2")), laserStart(g.sprite("spr_laserStart")), laser(g.sprite("spr_laser")),
          laserEnd(g.sprite("spr_laserEnd")), breakBlock(g.sprite("spr_breakBlock")) {}
};

// There is no default case, so a compiler can warn when a new CellSprite value is not handled.
// None falls through to no sprite.
rt::SpriteId spriteOf(CellSprite s, const BoardLook& look, const SharedSprites& shared) {
    switch (s) {
    case CellSprite::Head: return look.head;
    case CellSprite::Body1: return look.body1;
    case CellSprite::Body2: return look.body2;
    case CellSprite::Curved1: return look.curved1;
    case CellSprite::Curved2: return look.curved2;
    case CellSprite::Tail1: return look.tail1;
    case CellSprite::Tail2: return look.tail2;
    case CellSprite::Wall: return look.wall;
    case CellSprite::Apple: return shared.apple;
    case CellSprite::Egg: return shared.egg;
    case CellSprite::Collectible: return shared.collectible;
    case CellSprite::Block: return shared.block;
    case CellSprite::Reverse: return shared.reverse;
    case CellSprite::Blade: return shared.blade;
    case CellSprite::BladeBloody: return shared.blade2;
    case CellSprite::LaserStart: return shared.laserStart;
    case CellSprite::Laser: return shared.laser;
    case CellSprite::LaserEnd: return shared.laserEnd;
    case CellSprite::BreakBlock: return shared.breakBlock;
    case CellSprite::None: break;
    }
    return rt::kNoSprite;
}

}  // namespace

// Each call looks up the whole shared set by name to answer for one picture, which is why
// drawBoardCells builds the set once and calls spriteOf directly.
rt::SpriteId cellSprite(const rt::Graphics& g, CellSprite s, const BoardLook& look) {
    return spriteOf(s, look, SharedSprites(g));
}

void drawBoardCells(rt::Graphics& g, const Board& b, const BoardLook& look) {
    const SharedSprites shared(g);
    // The values go in by position, so they must keep the order CellAnimation expects. The
    // counters come from the look, the direction from the board.
    const CellAnimation anim{look.imageNum, look.imageNum2, look.imageNum3, look.bodyImgNum, look.rotate, b.myDirection};
    for (int r = 0; r < b.gameSizeY; ++r)
        for (int c = 0; c < b.gameSizeX; ++c) {
            const int code = b.cell(r, c);
            const CellPicture p = cellPicture(code, anim);
            const rt::SpriteId s = spriteOf(p.sprite, look, shared);
            // Skips codes without a picture here, and also look sprites that have not been set
            // yet.
            if (s == rt::kNoSprite) continue;
            // The row gives y and the column x, the reverse of the order in cell(r, c). Mirroring
            // is a horizontal scale of -1.
            g.drawSprite(s, p.frame, b.cellCentreX(c), b.cellCentreY(r), p.mirror ? -1 : 1, 1, p.angle);
        }
}

}  // namespace board::entities
