/*
 * Carries out whichever tool is armed while a button stays held, one pointer cell a frame.
 * `createExtra` turns the pointer into a board cell and hands it to `lift`, `paint` or `erase`.
 * `lift` and `paint` compare that cell with `clickxx` and `clickyy`, and `paint` then moves the
 * pair along to the cell it has just handled. Walls get their codes from `tile`, which looks at
 * the four neighbours.
 */
#include "editor/drag_tools.h"

#include <optional>

#include "board/cell_codes.h"
#include "board/device_editing.h"
#include "editor/corner_decoration.h"
#include "editor/editor_geometry.h"

namespace editor {

using namespace board;

namespace {

void lift(Board& b, BoardGlobals& g, EditorState& s, Cell p) {
    if (p == Cell{s.clickxx, s.clickyy}) return;
    const int r = s.clickyy, c = s.clickxx;
    const int code = b.cell(r, c);
    // a device still standing there keeps its cell: lifting its code would copy the device
    if (code >= 1 && code <= 199 && !codedDeviceAt(b, r, c)) {
        // Lifting any piece takes the whole snake: every snake cell is emptied, the length drops
        // to 0 and the hand holds the head, whichever piece was pressed.
        if (isSnakeCode(code)) {
            b.length = 0;
            for (int rr = 0; rr < b.gameSizeY; ++rr)
                for (int cc = 0; cc < b.gameSizeX; ++cc)
                    if (isSnakeCode(b.cell(rr, cc))) b.setCell(rr, cc, cellEmpty);
            g.mouse = cellHead;
        } else if (code != cellDoorMoveOpen && code != cellDoorMoveClosed) {
            if (code == cellEgg) --s.collectiblesPlaced;
            g.mouse = code;
            b.setCell(r, c, cellEmpty);
        }
    }
    b.touch = 0;
    b.mySpeed = 0;
}

// The bounds test makes a position off the board count as no wall, although `gameGrid` is built
// with walls as its outside value.
bool wallAt(const Board& b, int r, int c) {
    return r >= 0 && c >= 0 && r < b.gameSizeY && c < b.gameSizeX && isWallCode(b.cell(r, c));
}

struct Sides {
    bool up, right, down, left;
};

Sides wallSides(const Board& b, int r, int c) {
    return {wallAt(b, r - 1, c), wallAt(b, r, c + 1), wallAt(b, r + 1, c), wallAt(b, r, c - 1)};
}

// The cell takes the code its wall neighbours call for and loses its corner decoration;
// ring cells keep theirs.
void tile(Board& b, int r, int c) {
    if (onRing(b, r, c)) return;
    const Sides n = wallSides(b, r, c);
    b.setCell(r, c, autoTileCode(n.up, n.right, n.down, n.left));
    const int d = b.bgGrid.at(r, c);
    if (d >= 401 && d <= 419) b.bgGrid.set(r, c, decoNone);
}

void paint(Board& b, EditorState& s, Cell p) {
    b.touch = 0;
    b.mySpeed = 0;
    if (p == Cell{s.clickxx, s.clickyy}) return;
    const int v = b.cell(p.r, p.c);
    if (v == cellEmpty || isWallCode(v)) {
        const Sides n = wallSides(b, p.r, p.c);
        tile(b, p.r, p.c);
        checkCornersRequired(b, p.c, p.r);
        // `tile` writes a wall whatever the cell held, so only neighbours that were walls already
        // are tiled again; without this test a stroke would spread over the floor beside it. The
        // order has to match the direction numbers that `rowStep` and `colStep` take.
        const bool noted[4] = {n.up, n.right, n.down, n.left};
        for (int d = 0; d < 4; ++d) {
            if (!noted[d]) continue;
            tile(b, p.r + rowStep(d), p.c + colStep(d));
            checkCornersRequired(b, p.c, p.r);
        }
    }
    // Cells that hold something else are passed over unpainted but still become the last cell.
    s.clickxx = p.c;
    s.clickyy = p.r;
}

// The device a code on the cell belongs to.
std::optional<DeviceKind> deviceKindOf(int v) {
    if (isArrow(v)) return DeviceKind::OneWay;
    if (v == cellDoorMoveOpen || v == cellDoorMoveClosed) return DeviceKind::DoorMove;
    if (v == cellRegularDoorOpen || v == cellRegularDoorClosed) return DeviceKind::RegularDoor;
    if (v == cellExitOpen || v == cellExitClosed) return DeviceKind::ExitDoor;
    if (v == cellHole) return DeviceKind::Hole;
    if (v >= cellLaserHeadUp && v <= cellLaserHeadLeft) return DeviceKind::LaserHead;
    return std::nullopt;
}

void erase(Board& b, BoardGlobals& g, EditorState& s, Cell p) {
    // The decoration goes before the code is tested, so a floor cell that holds nothing else loses
    // it too.
    if (b.bgGrid.at(p.r, p.c) > 0) b.bgGrid.set(p.r, p.c, decoNone);
    const int v = b.cell(p.r, p.c);
    // The ranges leave out 0 and the snake's codes, 1 to 9 and 70 to 104, so the delete drag
    // passes over the snake.
    if (!((v >= 10 && v <= 69) || v >= 105)) return;
    if (v == cellEgg) --s.collectiblesPlaced;
    if (const auto kind = deviceKindOf(v)) {
        const DeviceRef d = deviceAt(b, *kind, p.r, p.c);
        if (d.valid()) eraseDevice(b, g, d);
    }
    b.setCell(p.r, p.c, cellEmpty);
}

}  // namespace

// Away from the ring, a first painted cell with no walls beside it gets `cellWallRound4`. Painting
// the cell to its right gives that one 111 (wall on its left), and the first becomes 113 (wall on
// its right).
int autoTileCode(bool up, bool right, bool down, bool left) {
    const int n = (up ? 1 : 0) + (right ? 1 : 0) + (down ? 1 : 0) + (left ? 1 : 0);
    if (n == 0) return cellWallRound4;
    if (n == 1) return up ? 112 : right ? 113 : down ? 110 : 111;
    if (n == 2) {
        if (up && right) return 109;
        if (right && down) return 106;
        if (down && left) return 107;
        if (up && left) return 108;
    }
    return cellWall;   // opposite sides, three or four
}

void createExtra(Board& b, BoardGlobals& g, EditorState& s, double x, double y) {
    const Cell p = pointerCell(b, x, y);
    if (s.clickBoard == 1)
        lift(b, g, s, p);
    else if (s.duplicate == 1)
        paint(b, s, p);
    else if (s.deleteDrag == 1)
        erase(b, g, s, p);
}

}  // namespace editor
