#pragma once
#include <cstddef>
#include <utility>
#include <vector>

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
// The beam code of cell k (from the firing head) of a line of n cells.
int beamPiece(const BeamLine& line, std::size_t k, std::size_t n);

// What a head at (row, column) would fire across on a level's grid: the cells from the
// one next to it up to the first laser head, or to the edge of the grid.
struct BeamReach {
    std::vector<std::pair<int, int>> cells;   // (row, column), from the head outward
    bool metHead = false;
    int endRow = 0, endColumn = 0;            // the head met, or the first cell off the grid
};
BeamReach beamReach(const Grid& game, int row, int column, int angle);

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

// The re-light check after a push: the head stands on (hr, hc), the cell the block has left,
// which may have held a beam back.
void relightAfterPush(Board& b, int d, int hr, int hc);
// The shadow after a push: a block pushed in direction d has landed on a beam across the move
// at (br, bc), and the stretch between it and another block of the line goes dark.
void shadowAfterPush(Board& b, int d, int br, int bc);

}  // namespace board
