#pragma once
#include <string>

// The sprite each device shows, by its kind, type and link colour. A link number outside
// 0 to 10 shows the plain sprite of the kind.

namespace board {

std::string switchSprite(int switchType, int linkNumber);
std::string regularDoorSprite(int linkNumber);
std::string laserHeadSprite(int linkNumber);
// pairColour 0 to 2 for the first three hole pairs, else the plain hole
std::string holeSprite(int pairColour);

// The laser head's sprite fires up; the other angles turn and mirror it.
struct HeadOrientation {
    double angle = 0;
    double xscale = 1, yscale = 1;
};
HeadOrientation laserHeadOrientation(int angle);

}  // namespace board
