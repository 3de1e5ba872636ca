#pragma once

// How the board owner draws each code of `gameGrid`: which of its sprites, which frame,
// the turn and the mirroring. Device codes are drawn by the devices themselves and have
// no picture here.

namespace board {

enum class CellSprite {
    None,
    Head, Body1, Body2, Curved1, Curved2, Tail1, Tail2,   // the equipped skin
    Wall,                                                 // the board style's wall
    Apple, Egg, Collectible, Block, Reverse, Blade, BladeBloody,
    LaserStart, Laser, LaserEnd, BreakBlock,
};

struct CellPicture {
    CellSprite sprite = CellSprite::None;
    int frame = 0;
    double angle = 0;     // degrees, counter-clockwise
    bool mirror = false;  // flipped left to right before the turn
};

// The animation counters the pictures take their frames from.
struct CellAnimation {
    int imageNum = 0;     // eggs and beams, 0 to 7
    int imageNum2 = 0;    // the reverser, 0 to 11
    int imageNum3 = 0;    // both foods, 0 to 11
    int bodyImgNum = 0;   // the snake's pieces but the head, 0 to 4
    int rotate = 0;       // the blades' turn
    int myDirection = 0;  // the head's frame
};

CellPicture cellPicture(int code, const CellAnimation& a);

// How a `bgGrid` code is drawn: the style's rounded-corner piece or a laser's burn mark, with
// its frame and turn. Every other code draws nothing.
enum class DecorationSprite { None, Corner, BurnStart, BurnMiddle, BurnEnd };
struct DecorationPicture {
    DecorationSprite sprite = DecorationSprite::None;
    int frame = 0;
    double angle = 0;   // degrees, counter-clockwise
};
DecorationPicture decorationPicture(int code);

}  // namespace board
