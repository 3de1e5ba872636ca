#pragma once
#include <array>
#include <vector>

#include "board/level_data.h"

// Where the board's globals live.
//
// - `group`, `level`, `bonus`, `creator`: the run's globals of the shell (game::globals()),
//   which the menus set and the level start sequence reads.
// - `mySpeed`, `moves`, `gameOver`, `finished`: fields of the board owner's Board. There is
//   only ever one board owner (`Main` in play, `Creator` in the editor); the rules, the solver
//   and the tests each work on their own Board, so these cannot be process-wide.
// - the link bookkeeping below, shared by the editor and the devices' editor handlers: the
//   board owner's (board::entities::BoardOwner::boardGlobals()), so a new owner starts with
//   none pending.

namespace board {

struct BoardGlobals {
    int link = noId;        // identity of the switch whose link is being drawn
    int laserLink = noId;   // identity of the laser head waiting for its partner
    int portalLink = noId;  // identity of the hole waiting for its partner
    std::array<int, 3> portalArray{0, 0, 0};   // pair colours: 0 free, else the first hole's identity
    int mouse = 0;          // the editor's hand: the item code the pointer carries, 0 empty
    int totalLinks = 7;     // link numbers the editor hands out, 0 to totalLinks - 1
    std::vector<int> linkArray;   // in-use flag per link number
};

// Creating a board owner and `reset`: `totalLinks` 7 and the flag table reaching index 7;
// new entries are 0, flags already set stay set.
void prepareLinkTable(BoardGlobals& g);

}  // namespace board
