#pragma once
#include "board/board.h"

// The play behaviour of the board devices: each step runs once per frame for the device
// at `index` of its kind's list.

namespace board {

// A switch reacts to what stands on its cell, only while the snake slides.
void switchStep(Board& b, int index);
// Doors keep their code in their cell: a toggle asked for is done, an empty cell gets the
// state's code; nothing standing in a door is ever overwritten.
void regularDoorStep(Board& b, int index);
void doorMoveStep(Board& b, int index);
// An arrow writes itself back into its cell when that is empty.
void oneWayStep(Board& b, int index);

// Every exit opens (an exit switch was pressed).
void openExits(Board& b);

// Every device's step, in creation order.
void runDevices(Board& b);

}  // namespace board
