// What the board owner draws for each cell code.
#include <gtest/gtest.h>

#include "board/cell_codes.h"
#include "board/cell_pictures.h"
#include "board/device_sprites.h"
#include "board/devices.h"

namespace board {
namespace {

// One expected answer of cellPicture: the code that goes in, and the four parts of the picture
// that must come out.
struct Row {
    int code;
    CellSprite sprite;
    int frame;
    double angle;
    bool mirror;
};

// The counters hold different values (3, 7, 11 and 2), so an expected frame also shows which one a
// code reads: 11 for food comes from imageNum3, 7 for the reverser from imageNum2, 2 for the
// snake's body from bodyImgNum. Wall and break block frames come from the code itself: 154 is four
// above 150 and gives frame 4.
TEST(CellPictures, EveryCodeItsSpriteFrameTurnAndMirroring) {
    CellAnimation a;
    a.imageNum = 3;
    a.imageNum2 = 7;
    a.imageNum3 = 11;
    a.bodyImgNum = 2;
    a.rotate = 54;
    a.myDirection = dirLeft;
    const std::vector<Row> rows = {
        {cellHead, CellSprite::Head, dirLeft, 0, false},
        {cellFood, CellSprite::Apple, 11, 0, false},
        {cellFoodBig, CellSprite::Egg, 11, 0, false},
        {cellBlock, CellSprite::Block, 0, 0, false},
        {cellEgg, CellSprite::Collectible, 3, 0, false},
        {70, CellSprite::Body1, 2, 0, false},
        {73, CellSprite::Body2, 2, 180, false},
        {74, CellSprite::Body1, 2, -90, false},
        {77, CellSprite::Body2, 2, 90, false},
        {78, CellSprite::Curved1, 2, 0, false},
        {81, CellSprite::Curved2, 2, -90, false},
        {82, CellSprite::Curved1, 2, -180, false},
        {85, CellSprite::Curved2, 2, -270, false},
        {86, CellSprite::Curved1, 2, -90, true},
        {89, CellSprite::Curved2, 2, 180, true},
        {90, CellSprite::Curved1, 2, 90, true},
        {93, CellSprite::Curved2, 2, 0, true},
        {94, CellSprite::Tail1, 2, 0, false},
        {97, CellSprite::Tail2, 2, -90, false},
        {98, CellSprite::Tail1, 2, -180, false},
        {101, CellSprite::Tail2, 2, -270, false},
        {105, CellSprite::Wall, 0, 0, false},
        {106, CellSprite::Wall, 1, 0, false},
        {109, CellSprite::Wall, 1, -270, false},
        {111, CellSprite::Wall, 2, -90, false},
        {116, CellSprite::Wall, 3, -180, false},
        {118, CellSprite::Wall, 4, 0, false},
        {cellReverser, CellSprite::Reverse, 7, 0, false},
        {cellBlade, CellSprite::Blade, 0, 54, false},
        {cellBladeBloody, CellSprite::BladeBloody, 0, 54, false},
        {cellBeamTop, CellSprite::LaserStart, 3, 0, false},
        {cellBeamVertical, CellSprite::Laser, 3, 0, false},
        {cellBeamBottom, CellSprite::LaserEnd, 3, 0, false},
        {cellBeamLeft, CellSprite::LaserStart, 3, 90, false},
        {cellBeamHorizontal, CellSprite::Laser, 3, 90, false},
        {cellBeamRight, CellSprite::LaserEnd, 3, 90, false},
        {150, CellSprite::BreakBlock, 0, 0, false},
        {154, CellSprite::BreakBlock, 4, 0, false},
    };
    // Angles are compared as plain numbers, so -270 and 90 count as different although they turn a
    // sprite alike. A mismatch does not end the loop; the streamed code tells which row failed.
    for (const Row& r : rows) {
        const CellPicture p = cellPicture(r.code, a);
        EXPECT_EQ(p.sprite, r.sprite) << "code " << r.code;
        EXPECT_EQ(p.frame, r.frame) << "code " << r.code;
        EXPECT_EQ(p.angle, r.angle) << "code " << r.code;
        EXPECT_EQ(p.mirror, r.mirror) << "code " << r.code;
    }
}

// Several of these codes sit right beside drawn ones, which pins the ends of the ranges: 102
// follows the tail's 101, 104 precedes the wall's 105, 119 follows 118 and 155 follows 154.
TEST(CellPictures, DevicesAndCodesWithoutAPieceAreNotDrawn) {
    for (int code : {0, 30, 35, 38, 50, 60, 61, 102, 104, 119, 155, 159, 160, 161, 210, 240, 243, 2, 121, 300})
        EXPECT_EQ(cellPicture(code, {}).sprite, CellSprite::None) << "code " << code;
}

// A link colour of -1 means no link and gives the plain sprite. The upper limit differs by device:
// a switch still has a coloured sprite at 10, a hole has none from 3 on.
TEST(DeviceSprites, ByTypeAndLinkColour) {
    EXPECT_EQ(switchSprite(switchOneShot, -1), "spr_switch");
    EXPECT_EQ(switchSprite(switchOneShot, 3), "spr_switch_3");
    EXPECT_EQ(switchSprite(switchHeld, 10), "spr_switch2_10");
    EXPECT_EQ(switchSprite(switchHeld, 11), "spr_switch2");   // outside 0 to 10: the plain one
    EXPECT_EQ(switchSprite(switchExit, 2), "spr_switch3");
    EXPECT_EQ(regularDoorSprite(0), "spr_regularDoor0");
    EXPECT_EQ(regularDoorSprite(-1), "spr_regularDoor");
    EXPECT_EQ(laserHeadSprite(7), "spr_laserHead7");
    EXPECT_EQ(holeSprite(2), "spr_portal2");
    EXPECT_EQ(holeSprite(3), "spr_portal");
    EXPECT_EQ(holeSprite(-1), "spr_portal");
}

}  // namespace
}  // namespace board
