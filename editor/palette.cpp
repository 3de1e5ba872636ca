/*
 * Holds the fixed table of palette entries and works out what a press on one gives. A table row
 * pairs an item code with its picture and place; paletteTake then adapts that code to the snake's
 * length and heading and to the switches on the board, which it only reads. A refusal is 0, the
 * same value as an empty hand.
 */
#include "editor/palette.h"

#include "board/cell_codes.h"

namespace editor {

using namespace board;

const std::array<PaletteEntry, paletteSize>& palette() {
    using L = PaletteLook;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. A row too many does not compile, but a row too few leaves a zeroed entry at the end.
    static const std::array<PaletteEntry, paletteSize> entries{{
        {cellWall, L::Wall, nullptr, 0, 0, true, 20, 92},
        {cellWallRound1, L::Wall, nullptr, 1, 0, true, 60, 92},
        {cellWallRound2, L::Wall, nullptr, 2, 0, true, 100, 92},
        {cellWallRound3, L::Wall, nullptr, 3, 0, true, 140, 92},
        {cellWallRound4, L::Wall, nullptr, 4, 0, true, 180, 92},
        {decoCornerDiagonal, L::Corner, nullptr, 4, 0, true, 220, 92},
        {decoCorner1, L::Corner, nullptr, 0, 0, true, 20, 55},
        {decoCorner2, L::Corner, nullptr, 1, 0, true, 60, 55},
        {decoCorner3, L::Corner, nullptr, 2, 0, true, 20, 20},
        {decoCorner4, L::Corner, nullptr, 3, 0, true, 60, 20},
        {cellHead, L::Head, nullptr, 0, 0, false, 100, 55},
        {cellTailUp, L::Tail, nullptr, 0, 0, false, 100, 20},
        {cellBodyUp, L::Body, nullptr, 0, 0, false, 140, 55},
        {cellBendDownRight, L::Bend, nullptr, 0, 0, false, 140, 20},
        {itemSwitch, L::Named, "spr_switch_0", 0, 0, false, 180, 55},
        {itemSwitchHold, L::Named, "spr_switch2_0", 0, 0, false, 180, 20},
        {cellExitClosed, L::Named, "spr_exit", 0, 0, false, 220, 55},
        {itemSwitchExit, L::Named, "spr_switch3", 0, 0, false, 220, 20},
        {cellRegularDoorClosed, L::Named, "spr_regularDoor0", 0, 0, false, 260, 55},
        {cellRegularDoorOpen, L::Named, "spr_regularDoor0", 1, 0, false, 260, 20},
        {cellBlade, L::Named, "spr_blade", 0, 0, false, 300, 55},
        {cellBlock, L::Named, "spr_block", 0, 0, false, 340, 55},
        {cellHole, L::Named, "spr_portal1", 0, 0, false, 380, 55},
        {cellFoodBig, L::Named, "spr_egg", 0, 0, false, 420, 55},
        {cellFood, L::Named, "spr_apple", 0, 0, false, 420, 20},
        {cellLaserHeadUp, L::Named, "spr_laserHead", 0, 0, false, 460, 55},
        {cellDoorMoveOpen, L::Named, "spr_doorMove", 9, 0, false, 500, 55},
        {cellDoorMoveClosed, L::Named, "spr_doorMove", 0, 0, false, 500, 20},
        {cellBreakBlock, L::Named, "spr_breakBlock", 0, 0, false, 540, 55},
        {cellOneWayUp, L::Named, "spr_oneWay", 0, 0, false, 580, 55},
        {cellOneWayDown, L::Named, "spr_oneWay", 0, -180, false, 580, 20},
        {cellOneWayRight, L::Named, "spr_oneWay", 0, -90, false, 620, 55},
        {cellOneWayLeft, L::Named, "spr_oneWay", 0, -270, false, 620, 20},
        {cellReverser, L::Named, "spr_reverse", 0, 0, false, 660, 55},
        {cellEgg, L::Named, "spr_collectible", 0, 0, false, 700, 55},
    }};
    return entries;
}

int paletteTake(const Board& b, int item) {
    if (item == cellHead && b.length > 0) return 0;
    if (item == itemSwitchExit)
        for (const Switch& s : b.switches)
            if (s.switchType == switchExit) return 0;
    // A straight piece looks the same heading up or down, so both give cellBodyUp, as does a
    // heading outside the four.
    if (item == cellBodyUp || item == cellBodyUp + 1) {
        if (b.myDirection == dirRight) return cellBodyRight;
        if (b.myDirection == dirLeft) return cellBodyLeft;
        return cellBodyUp;
    }
    if (item == cellTailUp || item == cellTailUp + 1) {
        static constexpr int tails[4] = {cellTailUp, cellTailRight, cellTailDown, cellTailLeft};
        // The table is indexed by heading, so heading 1 gives cellTailRight; the range test keeps
        // an odd heading from reading outside it.
        return b.myDirection >= 0 && b.myDirection < 4 ? tails[b.myDirection] : cellTailUp;
    }
    return item;
}

// The sum is compared before it is cut to an integer: 0 gives 1, 1 gives 0, and 0.5 also gives 0
// because 1.5 is above 1.
int toggledSkin(double saved) { return saved + 1 > 1 ? 0 : static_cast<int>(saved) + 1; }

}  // namespace editor
