/*
 * Traces straight beams from laser heads over the board and rewrites the cells they cross.
 * beamLineOf turns an angle into a step, the code of the facing head and the pieces to draw, and
 * the line walks build on it. The board's cells change as the snake and blocks cover them, while
 * bgGrid remembers which beam belongs in a cell, so a dark cell can be lit again. Relighting a
 * line also kills or cuts a snake lying across it, and the two push functions handle the cells
 * around a single move.
 */
#include "board/laser_rules.h"

#include "board/snake_body.h"
#include "board/snake_pieces.h"

namespace board {

namespace {

void segmentBurst(Board& b, int k) {
    bloodBurst(b, b.cellCentreX(b.myX[k]), b.cellCentreY(b.myY[k]), 3, 4);
}

// Visits (r, c) and the next cells in direction d, as far as the beam bounds, stopping at a
// block or at `endHead`; each visited cell with a memory of the line's family is lit.
void layBeamFrom(Board& b, int r, int c, int d, int endHead) {
    // The start cell itself is lit too. Cells without a memory of this family stay as they are,
    // but the walk goes on past them.
    const bool vertical = isVerticalMove(d);
    while (insideBeamBounds(b, r, c)) {
        const int code = b.cell(r, c);
        if (code == cellBlock || code == endHead) return;
        if (const int beam = beamFromMemory(b, r, c, vertical)) b.setCell(r, c, beam);
        r += rowStep(d);
        c += colStep(d);
    }
}

// Keeps the two lowest bits, so 5 gives 1 and -1 gives 3.
int directionOfAngle(int angle) { return angle & 3; }

// The line's cells in order: from next to the head up to the facing head or the bounds.
template <typename Visit>
void walkLine(const Board& b, const LaserHead& h, Visit visit) {
    const BeamLine line = beamLineOf(h.angle);
    int r = h.objY + line.dr, c = h.objX + line.dc;
    while (insideBeamBounds(b, r, c) && b.cell(r, c) != line.facingCode) {
        if (!visit(r, c)) return;
        r += line.dr;
        c += line.dc;
    }
}

// The kill must come first: killLaser empties the snake's cells and would otherwise wipe out
// pieces just laid. Pieces come from the position in the line and not from bgGrid. Three cells to
// the right of a head get cellBeamLeft, cellBeamHorizontal and cellBeamRight; a single cell before
// the facing head gets the far piece.
void killAndLayWholeLine(Board& b, const LaserHead& h) {
    killLaser(b);
    const BeamLine line = beamLineOf(h.angle);
    int r = h.objY + line.dr, c = h.objX + line.dc;
    bool first = true;
    while (insideBeamBounds(b, r, c) && b.cell(r, c) != line.facingCode) {
        const int nr = r + line.dr, nc = c + line.dc;
        int piece = first ? line.pieceNear : line.pieceMiddle;
        if (b.cell(nr, nc) == line.facingCode) piece = line.pieceFar;
        b.setCell(r, c, piece);
        first = false;
        r = nr;
        c = nc;
    }
}

}  // namespace

// The facing code is that of the opposite head: a beam going up ends at a head that looks down,
// and its near piece is the bottom one.
BeamLine beamLineOf(int angle) {
    BeamLine l;
    switch (directionOfAngle(angle)) {
    case dirUp:
        l = {-1, 0, cellLaserHeadDown, cellBeamBottom, cellBeamVertical, cellBeamTop, true};
        break;
    case dirRight:
        l = {0, 1, cellLaserHeadLeft, cellBeamLeft, cellBeamHorizontal, cellBeamRight, false};
        break;
    case dirDown:
        l = {1, 0, cellLaserHeadUp, cellBeamTop, cellBeamVertical, cellBeamBottom, true};
        break;
    default:
        l = {0, -1, cellLaserHeadRight, cellBeamRight, cellBeamHorizontal, cellBeamLeft, false};
        break;
    }
    return l;
}

// For n = 3 the pieces are near, middle, far; for n = 1 the near piece wins.
int beamPiece(const BeamLine& line, std::size_t k, std::size_t n) {
    return k == 0 ? line.pieceNear : k + 1 == n ? line.pieceFar : line.pieceMiddle;
}

// Works on the whole grid, not the beam bounds, and stops at a laser head of whatever direction.
// From column 1 to the right with a head at column 5, cells holds columns 2 to 4 and endColumn is
// 5. Without a head, the end is the first position outside the grid.
BeamReach beamReach(const Grid& game, int row, int column, int angle) {
    const BeamLine line = beamLineOf(angle);
    BeamReach reach;
    int r = row + line.dr, c = column + line.dc;
    while (game.inside(r, c) && !isLaserHead(game.at(r, c))) {
        reach.cells.emplace_back(r, c);
        r += line.dr;
        c += line.dc;
    }
    reach.metHead = game.inside(r, c);
    reach.endRow = r;
    reach.endColumn = c;
    return reach;
}

// Leaves out the outermost ring: with gameSizeY 10, rows 1 to 8 are inside.
bool insideBeamBounds(const Board& b, int r, int c) {
    return r >= 1 && c >= 1 && r <= b.gameSizeY - 2 && c <= b.gameSizeX - 2;
}

// Callers take 0 as no beam to light, which covers both an empty memory and one of the other
// family.
int beamFromMemory(const Board& b, int r, int c, bool vertical) {
    const int m = b.bgGrid.at(r, c);
    if (vertical ? isVerticalBeamMemory(m) : isHorizontalBeamMemory(m)) return m - beamMemoryOffset;
    return 0;
}

void killLaser(Board& b) {
    b.mySpeed = 0;
    for (int k = 0; k < b.length; ++k) segmentBurst(b, k);
    // Sound, shake, statistic and achievement come once per death, even if a second beam kills
    // again.
    if (!b.dead) {
        playSound(b, BoardSound::death);
        b.dead = 1;
        startShake(b);
        statAdd(b, save::kStLaser);
        grantAchievement(b, 53);
    }
    // Both loops run over length, so it may drop to 0 only after the cells are emptied.
    for (int k = 0; k < b.length; ++k) b.setCell(b.myY[k], b.myX[k], cellEmpty);
    b.length = 0;
    if (!b.creator) armRestart(b, 20);
}

void cutLaser(Board& b) {
    // The head, segment 0, cannot be cut off here; killing it is killLaser's part.
    if (b.cutLoc < 1 || b.cutLoc >= b.length) return;
    b.cutSize = b.length - b.cutLoc;
    playSound(b, BoardSound::cut);
    // The range is fixed before length shrinks. Length 6 cut at 4 removes segments 4 and 5 and
    // leaves length 4.
    const int from = b.cutLoc, to = b.cutLoc + b.cutSize;
    for (int k = from; k < to; ++k) segmentBurst(b, k);
    b.length = b.cutLoc;
    for (int k = from; k < to; ++k) b.setCell(b.myY[k], b.myX[k], cellEmpty);
    // The new tail piece follows from where the last segment lies relative to the one before: x 5
    // after x 4 gives cellTailLeft. Lengths 2 and 1 are left to relightBeamLine.
    if (b.length > 2) {
        const int last = b.length - 1, prev = b.length - 2;
        int tail = cellTailUp;
        if (b.myX[last] > b.myX[prev]) tail = cellTailLeft;
        else if (b.myX[last] < b.myX[prev]) tail = cellTailRight;
        else if (b.myY[last] > b.myY[prev]) tail = cellTailUp;
        else tail = cellTailDown;
        b.setCell(b.myY[last], b.myX[last], withStripe(tail, b.length % 2 == 1));
    }
    startShake(b);
    statAdd(b, save::kStLaserCut);
    grantAchievement(b, 54);
}

void clearBeamLine(Board& b, int index) {
    const LaserHead h = b.laserHeads[static_cast<std::size_t>(index)];
    const bool vertical = beamLineOf(h.angle).vertical;
    walkLine(b, h, [&](int r, int c) {
        const int code = b.cell(r, c);
        // Only this line's own family is cleared, so crossing beams, blocks and the snake keep
        // their cells.
        if (vertical ? isVerticalBeam(code) : isHorizontalBeam(code)) b.setCell(r, c, cellEmpty);
        return true;
    });
}

// Walks from the head outwards and changes the snake as it goes, so each cell is read afresh. If
// the line meets segment 5 and later segment 3, the snake is cut twice; if it meets 3 first, 5 is
// already gone and its cell is simply lit from memory.
void relightBeamLine(Board& b, int index) {
    const LaserHead h = b.laserHeads[static_cast<std::size_t>(index)];
    const BeamLine line = beamLineOf(h.angle);
    int r = h.objY + line.dr, c = h.objX + line.dc;
    while (insideBeamBounds(b, r, c) && b.cell(r, c) != line.facingCode) {
        const int code = b.cell(r, c);
        if (code == cellHead) {
            killAndLayWholeLine(b, h);
            return;
        }
        const int seg = code >= 70 && code <= 104 ? segmentAt(b, r, c) : -1;
        if (seg == 0) {   // the head cell of a drain shows a body piece: still the head
            killAndLayWholeLine(b, h);
            return;
        }
        if (seg > 0) {
            b.cutLoc = seg;
            b.cutSize = b.length - seg;
            cutLaser(b);
            // Must follow cutLaser, which has just emptied this cell.
            b.setCell(r, c, beamFromMemory(b, r, c, line.vertical));
            if (b.length == 2) {
                b.setCell(b.myY[1], b.myX[1], tailPiece(b.myDirection));
            } else if (b.length == 1) {
                // A head left alone does not survive. This path sets gameOver and not dead, and
                // Main's step then arms the restart.
                bloodBurst(b, b.cellCentreX(b.myX[0]), b.cellCentreY(b.myY[0]), 3, 4);
                b.setCell(b.myY[0], b.myX[0], cellEmpty);
                b.length = 0;
                b.gameOver = 1;
            }
        } else if (code == cellBlock) {
            // Follow a chain of blocks to its last one; the stretch between stays dark.
            int lr = r, lc = c;
            // With blocks at columns 3 and 6, columns 4 and 5 are skipped and lighting resumes at
            // 7. The skipped cells are not tested for the snake either.
            int sr = r + line.dr, sc = c + line.dc;
            while (insideBeamBounds(b, sr, sc) && b.cell(sr, sc) != line.facingCode) {
                if (b.cell(sr, sc) == cellBlock) {
                    lr = sr;
                    lc = sc;
                }
                sr += line.dr;
                sc += line.dc;
            }
            r = lr;
            c = lc;
        } else if (const int beam = beamFromMemory(b, r, c, line.vertical)) {
            b.setCell(r, c, beam);
        }
        r += line.dr;
        c += line.dc;
    }
}

// A vertical move can only run into a horizontal line, and a sideways move into a vertical one. A
// beam on either side shows that the line is lit, so the snake dies and the line is laid both ways
// from (hr, hc). killLaser goes first because it empties the snake's cells, which the beam then
// fills.
void relightAfterPush(Board& b, int d, int hr, int hc) {
    if (isVerticalMove(d)) {
        const int left = b.cell(hr, hc - 1), right = b.cell(hr, hc + 1);
        if (isHorizontalBeam(left) || isHorizontalBeam(right)) {
            killLaser(b);
            layBeamFrom(b, hr, hc, dirLeft, cellLaserHeadRight);
            layBeamFrom(b, hr, hc, dirRight, cellLaserHeadLeft);
        } else if (left == cellLaserHeadRight) {
            const LaserHead* h = laserHeadAt(b, hr, hc - 1);
            // A head's cell code alone does not tell whether it is on, so the state decides. The
            // beam then needs laying only away from that head.
            if (h && h->state == 1) {
                killLaser(b);
                layBeamFrom(b, hr, hc, dirRight, cellLaserHeadLeft);
            }
        } else if (right == cellLaserHeadLeft) {
            const LaserHead* h = laserHeadAt(b, hr, hc + 1);
            if (h && h->state == 1) {
                killLaser(b);
                layBeamFrom(b, hr, hc, dirLeft, cellLaserHeadRight);
            }
        }
    } else {
        const int above = b.cell(hr - 1, hc), below = b.cell(hr + 1, hc);
        if (isVerticalBeam(above) || isVerticalBeam(below)) {
            killLaser(b);
            layBeamFrom(b, hr, hc, dirUp, cellLaserHeadDown);
            layBeamFrom(b, hr, hc, dirDown, cellLaserHeadUp);
        } else if (above == cellLaserHeadDown) {
            const LaserHead* h = laserHeadAt(b, hr - 1, hc);
            if (h && h->state == 1) {
                killLaser(b);
                layBeamFrom(b, hr, hc, dirDown, cellLaserHeadUp);
            }
        } else if (below == cellLaserHeadUp) {
            const LaserHead* h = laserHeadAt(b, hr + 1, hc);
            if (h && h->state == 1) {
                killLaser(b);
                layBeamFrom(b, hr, hc, dirUp, cellLaserHeadDown);
            }
        }
    }
}

// Looks for a second block on the line, first toward lower positions and, only if none is there,
// toward higher ones. Blocks at columns 6 and 2 darken columns 5, 4 and 3. A lone block darkens
// nothing.
void shadowAfterPush(Board& b, int d, int br, int bc) {
    const bool vertical = isVerticalMove(d);   // a vertical move lands across a horizontal beam
    // Darkens the cells strictly between the block at (br, bc) and the block at `far`.
    auto darken = [&](int step, int farPos) {
        for (int p = (vertical ? bc : br) + step; p != farPos; p += step) {
            const int r = vertical ? br : p, c = vertical ? p : bc;
            const int code = b.cell(r, c);
            if (vertical ? isHorizontalBeam(code) : isVerticalBeam(code)) b.setCell(r, c, cellEmpty);
        }
    };
    // Scans from the block toward one end of the line; the first block met, or -1.
    auto scan = [&](int step, int stopHead) {
        int p = (vertical ? bc : br) + step;
        while (true) {
            const int r = vertical ? br : p, c = vertical ? p : bc;
            // -1 cannot be mistaken for a block's position, as positions inside the bounds start
            // at 1.
            if (!insideBeamBounds(b, r, c)) return -1;
            const int code = b.cell(r, c);
            if (code == stopHead) return -1;
            if (code == cellBlock) return p;
            p += step;
        }
    };
    const int firstEnd = scan(-1, vertical ? cellLaserHeadRight : cellLaserHeadDown);
    if (firstEnd >= 0) {
        darken(-1, firstEnd);
        return;
    }
    const int otherEnd = scan(+1, vertical ? cellLaserHeadLeft : cellLaserHeadUp);
    if (otherEnd >= 0) darken(+1, otherEnd);
}

}  // namespace board
