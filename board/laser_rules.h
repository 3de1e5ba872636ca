#pragma once
#include "board/board.h"

// What beams do to the snake and to each other: the beam lines of the laser heads, the
// death and the cut, and the re-light and shadow rules of a pushed block.

namespace board {

// The line fired across by a head with this angle.
struct BeamLine {
    int dr = 0, dc = 0;   // step along the line
    int facingCode = 0;   // the head code that ends the line
    int pieceNear = 0;    // next to the firing head
    int pieceMiddle = 0;
    int pieceFar = 0;     // next to the facing head
    bool vertical = false;
};
BeamLine beamLineOf(int angle);

// Beam walks stay off the outer ring of the board.
bool insideBeamBounds(const Board& b, int r, int c);

// A beam code of this line's family that the cell's memory names, or 0 when it has none.
int beamFromMemory(const Board& b, int r, int c, bool vertical);

// The beam reaches the head: the whole snake dies at once.
void killLaser(Board& b);
// A beam that comes back on crosses the body at segment `cutLoc`: `cutSize` segments go.
void cutLaser(Board& b);

// A switch turns head `index` off: its line loses its beam cells (blocks, the snake and
// anything else standing in the line stay).
void clearBeamLine(Board& b, int index);
// A held switch's release lights head `index`'s line again, killing or cutting the snake
// where the beam crosses it.
void relightBeamLine(Board& b, int index);

// Rule L: after a push the head stands on (hr, hc), the cell the block has left.
void relightAfterPush(Board& b, int d, int hr, int hc);
// Rule H: a block pushed in direction d has landed on a beam across the move at (br, bc).
void shadowAfterPush(Board& b, int d, int br, int bc);

}  // namespace board
