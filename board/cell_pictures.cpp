/*
 * Turns a grid code into a description of what to draw: sprite, frame, turn and, for board cells,
 * a mirror flag. The cell lookup tries the codes with a sprite of their own first, then snake
 * pieces, walls and break blocks by range; the background lookup works the same way for corners
 * and burn marks. Both depend only on their arguments, so the caller keeps the animation counters
 * and does the drawing.
 */
#include "board/cell_pictures.h"

#include "board/cell_codes.h"
#include "board/snake_pieces.h"

namespace board {

namespace {

struct Turn {
    double angle;
    bool mirror;
};

// Straight pieces 70 to 77, bends 78 to 93, tails 94 to 101, by shape.
Turn snakeTurn(int shape) {
    // Angles run counter-clockwise, so -90 is a quarter turn clockwise. The mirror is applied
    // before the turn: cellBendLeftUp is flipped left to right first and then turned clockwise.
    // One curved image thus serves four plain and four mirrored bends. A shape not listed falls to
    // the last turn, so a new shape needs its own case.
    switch (shape) {
    case cellBodyUp: return {0, false};
    case cellBodyDown: return {180, false};
    case cellBodyRight: return {-90, false};
    case cellBodyLeft: return {90, false};
    case cellBendDownRight: return {0, false};
    case cellBendLeftDown: return {-90, false};
    case cellBendUpLeft: return {-180, false};
    case cellBendRightUp: return {-270, false};
    case cellBendLeftUp: return {-90, true};
    case cellBendUpRight: return {180, true};
    case cellBendRightDown: return {90, true};
    case cellBendDownLeft: return {0, true};
    case cellTailUp: return {0, false};
    case cellTailRight: return {-90, false};
    case cellTailDown: return {-180, false};
    default: return {-270, false};   // cellTailLeft
    }
}

CellPicture snakePiece(int code, const CellAnimation& a) {
    const int shape = shapeOf(code);
    const bool second = isSecondStripe(code);
    CellSprite s;
    // The two comparisons rely on the order of the shape codes: straight pieces first, then bends,
    // then tails.
    if (shape <= cellBodyLeft) s = second ? CellSprite::Body2 : CellSprite::Body1;
    else if (shape <= cellBendDownLeft) s = second ? CellSprite::Curved2 : CellSprite::Curved1;
    else s = second ? CellSprite::Tail2 : CellSprite::Tail1;
    const Turn t = snakeTurn(shape);
    return {s, a.bodyImgNum, t.angle, t.mirror};
}

// Walls 106 to 117 come in fours: the same frame turned a quarter clockwise each.
CellPicture wallPiece(int code) {
    if (code == cellWall) return {CellSprite::Wall, 0, 0, false};
    if (code == cellWallRound4) return {CellSprite::Wall, 4, 0, false};
    // Integer division picks the frame and the remainder the turn: k = 5 gives frame 1 + 5 / 4 = 2
    // and one quarter clockwise, -90.
    const int k = code - cellWallRound1;
    return {CellSprite::Wall, 1 + k / 4, -90.0 * (k % 4), false};
}

}  // namespace

CellPicture cellPicture(int code, const CellAnimation& a) {
    switch (code) {
    case cellHead: return {CellSprite::Head, a.myDirection, 0, false};
    case cellFood: return {CellSprite::Apple, a.imageNum3, 0, false};
    case cellFoodBig: return {CellSprite::Egg, a.imageNum3, 0, false};
    case cellBlock: return {CellSprite::Block, 0, 0, false};
    case cellEgg: return {CellSprite::Collectible, a.imageNum, 0, false};
    case cellReverser: return {CellSprite::Reverse, a.imageNum2, 0, false};
    // The blades animate by angle, so their counter goes into the turn and the frame stays 0.
    case cellBlade: return {CellSprite::Blade, 0, static_cast<double>(a.rotate), false};
    case cellBladeBloody: return {CellSprite::BladeBloody, 0, static_cast<double>(a.rotate), false};
    case cellBeamTop: return {CellSprite::LaserStart, a.imageNum, 0, false};
    case cellBeamVertical: return {CellSprite::Laser, a.imageNum, 0, false};
    case cellBeamBottom: return {CellSprite::LaserEnd, a.imageNum, 0, false};
    // Horizontal beams reuse the vertical images. A quarter counter-clockwise moves the top end to
    // the left, so LaserStart stays the left end.
    case cellBeamLeft: return {CellSprite::LaserStart, a.imageNum, 90, false};
    case cellBeamHorizontal: return {CellSprite::Laser, a.imageNum, 90, false};
    case cellBeamRight: return {CellSprite::LaserEnd, a.imageNum, 90, false};
    default: break;
    }
    if (isSnakePiece(code)) return snakePiece(code, a);
    if (code >= cellWall && code <= cellWallRound4) return wallPiece(code);
    // 155 to 159 count as break blocks but show nothing
    if (code >= cellBreakBlock && code <= cellBreakBlock + 4) return {CellSprite::BreakBlock, code - cellBreakBlock, 0, false};
    return {};
}

DecorationPicture decorationPicture(int code) {
    // The last corner code is left out of the range because it has one fixed turn. Inside it, k =
    // 6 gives frame 1 and -180.
    if (code >= decoCorner1 && code < decoCorner4) {
        const int k = code - decoCorner1;
        return {DecorationSprite::Corner, k / 4, -90.0 * (k % 4)};
    }
    if (code == decoCorner4) return {DecorationSprite::Corner, 3, 0};
    if (code == decoCornerDiagonal) return {DecorationSprite::Corner, 4, 0};
    if (code == decoCornerDiagonal + 1) return {DecorationSprite::Corner, 4, -90};
    if (isBeamMemory(code)) {
        static constexpr DecorationSprite ends[3] = {DecorationSprite::BurnStart, DecorationSprite::BurnMiddle,
                                                     DecorationSprite::BurnEnd};
        // Offsets three apart share a sprite: 1 and 4 both give BurnMiddle, and the turn comes
        // from the separate horizontal test.
        return {ends[(code - decoBeamTop) % 3], 0, isHorizontalBeamMemory(code) ? 90.0 : 0.0};
    }
    return {};
}

}  // namespace board
