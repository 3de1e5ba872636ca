/*
 * Turns pointer presses and releases into edits of the two grids, the snake and the device lists.
 * The hand is g.mouse, an item code or 0 when empty. followPointer keeps the target cell in the
 * editor state while the hand is full, and leftRelease drops there, so it has to run before the
 * release. Right presses rewrite the cell through the code tables, which are plain functions of
 * the old code, while drag flags set by a press are cleared by the release of the same button.
 */
#include "editor/pointer_editing.h"

#include "board/cell_codes.h"
#include "editor/editor_geometry.h"

namespace editor {

using namespace board;

namespace {

// Codes 0..3 of a family of four turn a quarter clockwise.
int nextInFour(int code, int first) { return first + (code - first + 1) % 4; }

// A dropped device takes the board's next identity at its cell, and joins its kind's list
// and the creation order.
template <class T>
DeviceRef addDevice(Board& b, std::vector<T>& list, DeviceKind kind, T device, int r, int c) {
    device.myID = newIdentity(b);
    device.objX = c;
    device.objY = r;
    list.push_back(device);
    // An index, not a pointer, so the reference survives the list growing and moving in memory. It
    // is taken after the push: the third device gets index 2.
    const DeviceRef ref{kind, static_cast<int>(list.size()) - 1};
    b.creationOrder.push_back(ref);
    return ref;
}

DeviceRef placeDevice(Board& b, int h, int r, int c) {
    if (h >= itemSwitch && h <= itemSwitchExit) {
        Switch sw;
        sw.switchType = h - itemSwitch;
        return addDevice(b, b.switches, DeviceKind::Switch, sw, r, c);
    }
    if (h == cellExitClosed) return addDevice(b, b.exitDoors, DeviceKind::ExitDoor, ExitDoor{}, r, c);
    if (h >= cellLaserHeadUp && h <= cellLaserHeadLeft) {
        LaserHead l;
        l.angle = h - cellLaserHeadUp;
        return addDevice(b, b.laserHeads, DeviceKind::LaserHead, l, r, c);
    }
    if (isArrow(h)) {
        OneWay o;
        o.dir = h - cellOneWayUp;
        return addDevice(b, b.oneWays, DeviceKind::OneWay, o, r, c);
    }
    if (h == cellHole) return addDevice(b, b.holes, DeviceKind::Hole, Hole{}, r, c);
    // State 0 is open and state 1 closed; frames 9 and 0 are the ones the palette shows for the
    // two entries.
    if (h == cellDoorMoveOpen || h == cellDoorMoveClosed) {
        DoorMove d;
        d.state = h == cellDoorMoveOpen ? 0 : 1;
        d.frame = d.state == 0 ? 9 : 0;
        return addDevice(b, b.doorMoves, DeviceKind::DoorMove, d, r, c);
    }
    if (h == cellRegularDoorOpen || h == cellRegularDoorClosed) {
        RegularDoor d;
        d.state = h == cellRegularDoorOpen ? 0 : 1;
        d.frame = d.state == 0 ? 1 : 0;
        return addDevice(b, b.regularDoors, DeviceKind::RegularDoor, d, r, c);
    }
    // Walls, snake pieces, eggs and food live in the grid alone and have no record.
    return {};
}

// The snake grows by the dropped piece, in the order of the drops; segments alternate
// stripes from segment 1 on.
void appendSegment(Board& b, int r, int c) {
    // Both lists are cut or padded to the length first, so the new cell lands right behind the
    // last segment whatever they held.
    b.myX.resize(static_cast<std::size_t>(b.length));
    b.myY.resize(static_cast<std::size_t>(b.length));
    b.myX.push_back(c);
    b.myY.push_back(r);
    ++b.length;
    // Tested after the increment: lengths 3 and 5 add 1 to the code, 2 and 4 leave it. The cell
    // must already hold the piece, so leftRelease writes it before calling here.
    if (b.length > 2 && b.length % 2 == 1) b.setCell(r, c, b.cell(r, c) + 1);
}

void stopPlayTest(Board& b) {
    b.touch = 0;
    b.mySpeed = 0;
}

}  // namespace

void leftPress(Board& b, BoardGlobals& g, EditorState& s, double x, double y, PressKeys keys) {
    if (!insidePressArea(b, x, y)) return;
    const Cell p = pointerCell(b, x, y);
    // Stored before the modifiers are looked at, so every kind of press inside the area leaves its
    // cell here.
    s.clickxx = p.c;
    s.clickyy = p.r;
    if (keys.ctrl) {
        if (isWallCode(b.cell(p.r, p.c))) {
            stopPlayTest(b);
            s.duplicate = 1;
        }
        return;
    }
    if (keys.shift) {
        // a device on the cell has picked itself up into the hand first; its decoration stays
        if (g.mouse == 0 && b.bgGrid.at(p.r, p.c) >= 400) {
            g.mouse = b.bgGrid.at(p.r, p.c);
            b.bgGrid.set(p.r, p.c, decoNone);
        }
        return;
    }
    if (b.cell(p.r, p.c) > 0) s.clickBoard = 1;
}

DeviceRef leftRelease(Board& b, BoardGlobals& g, EditorState& s, double x, double y) {
    s.clickBoard = 0;
    s.duplicate = 0;
    const int h = g.mouse;
    if (h == 0) return {};
    g.mouse = 0;
    if (!insideDropArea(b, x, y)) return {};
    // The coordinates passed in only decide whether the drop counts; the cell is the last one
    // followPointer stored.
    const int r = s.mouseObjY, c = s.mouseObjX;
    if (h >= 400) {
        // Only the decoration grid has to be free here, so a decoration can go under a piece.
        if (b.bgGrid.at(r, c) == decoNone) b.bgGrid.set(r, c, h);
        return {};
    }
    if (b.cell(r, c) != cellEmpty) return {};
    const bool switchItem = h >= itemSwitch && h <= itemSwitchExit;
    // Coded items are written into the grid under their own code. A switch item is not: it exists
    // only as its record.
    const bool coded = h < 200 || h == cellExitClosed || (h >= cellLaserHeadUp && h <= cellLaserHeadLeft);
    if (!switchItem && !coded) return {};
    if (coded) b.setCell(r, c, h);
    if (h == cellEgg) ++s.collectiblesPlaced;
    if (isSnakeCode(h)) appendSegment(b, r, c);
    return placeDevice(b, h, r, c);
}

int turnedPiece(int v) {
    // Two groups of four swap places, so 71 becomes 75 and 75 becomes 71.
    if (v >= 70 && v <= 73) return v + 4;
    if (v >= 74 && v <= 77) return v - 4;
    if (v >= 78 && v <= 93) {
        // bends turn within their family of four, stripe kept
        const int family = v < 86 ? 78 : 86;
        // Codes come in pairs, plain then striped. For 85, k is 3 and stripe 1, so the turn wraps
        // to 79.
        const int k = (v - family) / 2, stripe = (v - family) % 2;
        return family + ((k + 1) % 4) * 2 + stripe;
    }
    if (v >= 94 && v <= 101) {
        const int k = (v - 94) / 2, stripe = (v - 94) % 2;
        return 94 + ((k + 1) % 4) * 2 + stripe;
    }
    // Each family wraps within itself: 109 goes back to 106, not on to 110.
    if (v >= 106 && v <= 109) return nextInFour(v, 106);
    if (v >= 110 && v <= 113) return nextInFour(v, 110);
    if (v >= 114 && v <= 117) return nextInFour(v, 114);
    if (v >= 150 && v <= 154) return v == 154 ? 150 : v + 1;
    return v;
}

int reversedPiece(int v) {
    // Steps by two within each group of four: 71 and 73 swap, as do 74 and 76.
    if (v >= 70 && v <= 77) return (v - 70) % 4 < 2 ? v + 2 : v - 2;
    if (v >= 78 && v <= 85) return v + 8;
    if (v >= 86 && v <= 93) return v - 8;
    // Returned unchanged rather than as 0, because 0 would make rightPress arm the delete drag.
    if (v >= 94 && v <= 104) return v;
    return 0;
}

// A shape keeps its place in the family until 118, where it is lost: 106, 110, 114, 118, then 105,
// 109, 113, 117 and 118 again.
int nextWallFamily(int v) {
    if (v >= 105 && v <= 113) return v + 4;
    if (v >= 114 && v <= 117) return 118;
    if (v == 118) return 105;
    return v;
}

int turnedDecoration(int d) {
    if (d >= 401 && d <= 404) return nextInFour(d, 401);
    if (d >= 405 && d <= 408) return nextInFour(d, 405);
    if (d >= 409 && d <= 412) return nextInFour(d, 409);
    if (d == 414) return 415;
    if (d == 415) return 414;
    return d;
}

// The turn is lost at 413: 403 goes to 407, 411, 413, 414 and then 401.
int nextDecorationFamily(int d) {
    if (d >= 401 && d <= 408) return d + 4;
    if (d >= 409 && d <= 412) return 413;
    if (d == 413) return 414;
    if (d == 414 || d == 415) return 401;
    return d;
}

void rightPress(Board& b, EditorState& s, double x, double y, PressKeys keys) {
    if (!insideDropArea(b, x, y)) return;
    const Cell p = pointerCell(b, x, y);
    const int v = b.cell(p.r, p.c);
    if (keys.ctrl) {
        const int reversed = reversedPiece(v);
        // An empty cell also gives 0, so a delete drag can begin on bare board.
        if (reversed != 0) {
            b.setCell(p.r, p.c, reversed);
        } else {
            stopPlayTest(b);
            s.deleteDrag = 1;
        }
        return;
    }
    if (keys.shift) {
        // In this range the even code is the plain piece and the next odd one its striped twin, so
        // 78 and 79 swap. Elsewhere Shift turns the decoration instead.
        if (v >= 70 && v <= 101)
            b.setCell(p.r, p.c, v % 2 == 0 ? v + 1 : v - 1);
        else
            b.bgGrid.set(p.r, p.c, turnedDecoration(b.bgGrid.at(p.r, p.c)));
        return;
    }
    if (keys.alt) {
        // One press steps both grids; each table returns codes it does not know unchanged, so a
        // cell with only one of the two changes only that.
        b.setCell(p.r, p.c, nextWallFamily(v));
        b.bgGrid.set(p.r, p.c, nextDecorationFamily(b.bgGrid.at(p.r, p.c)));
        return;
    }
    if (v == cellHead) {
        // The head's cell code stays; only the heading turns, 3 wrapping to 0, and paletteTake
        // then offers pieces to match.
        b.myDirection = (b.myDirection + 1) % 4;
        return;
    }
    b.setCell(p.r, p.c, turnedPiece(v));
}

void rightRelease(EditorState& s) { s.deleteDrag = 0; }

void followPointer(const Board& b, const BoardGlobals& g, EditorState& s, double x, double y) {
    // Outside the board the last target is kept, not cleared.
    if (g.mouse <= 0 || !insideDropArea(b, x, y)) return;
    const Cell p = pointerCell(b, x, y);
    s.mouseObjX = p.c;
    s.mouseObjY = p.r;
}

}  // namespace editor
