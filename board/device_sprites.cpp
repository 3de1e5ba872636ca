/*
 * Builds sprite names by appending a link or pair colour to the kind's base name, and turns a
 * firing direction into the rotation and mirroring of one sprite.
 */
#include "board/device_sprites.h"

#include "board/devices.h"

namespace board {

namespace {

bool coloured(int n) { return n >= 0 && n <= 10; }

}  // namespace

std::string switchSprite(int switchType, int linkNumber) {
    if (switchType == switchExit) return "spr_switch3";
    const std::string base = switchType == switchHeld ? "spr_switch2" : "spr_switch";
    // The underscore keeps names apart: a one-shot switch of colour 2 is "spr_switch_2", while
    // "spr_switch2" is the plain held switch.
    return coloured(linkNumber) ? base + "_" + std::to_string(linkNumber) : base;
}

std::string regularDoorSprite(int linkNumber) {
    return coloured(linkNumber) ? "spr_regularDoor" + std::to_string(linkNumber) : "spr_regularDoor";
}

std::string laserHeadSprite(int linkNumber) {
    return coloured(linkNumber) ? "spr_laserHead" + std::to_string(linkNumber) : "spr_laserHead";
}

std::string holeSprite(int pairColour) {
    return pairColour >= 0 && pairColour <= 2 ? "spr_portal" + std::to_string(pairColour) : "spr_portal";
}

HeadOrientation laserHeadOrientation(int angle) {
    // The mask wraps the angle into 0 to 3, so 5 acts as 1 and -1 as 3.
    switch (angle & 3) {
    case 1: return {-90, 1, 1};
    case 2: return {0, 1, -1};
    case 3: return {90, -1, 1};
    default: return {0, 1, 1};
    }
}

}  // namespace board
