#pragma once
#include "board/board.h"
#include "board/board_globals.h"

// What the editor's pointer presses do to the devices on its board: linking switches to
// laser heads and regular doors, pairing laser heads and holes, turning, toggling, unlinking
// and picking devices up into the editor's hand. They work on the board owner's Board and
// the link bookkeeping only, so the device entities just hand their presses over.

namespace board {

// Modifier keys held at the press.
struct EditKeys {
    bool ctrl = false;
    bool shift = false;
    bool tab = false;
};

enum class EditOutcome {
    Nothing,   // the press did not act
    Changed,   // the board or the bookkeeping changed
    Removed,   // the device was picked up: its record is gone from the board
};

// The device with this identity in its kind's list, or -1.
int deviceIndex(const Board& b, DeviceKind kind, int id);

// --- the link model
// A right press on the unlinked target while switch `switchIndex` is pending: the target
// joins the switch and takes its colour (a free one when the switch had no target yet).
void linkTarget(Board& b, BoardGlobals& g, int switchIndex, DeviceRef target);
// The target leaves its switch; a switch left without targets frees its colour.
void unlinkTarget(Board& b, BoardGlobals& g, DeviceRef target);
// Every target leaves the switch, and its colour is freed.
void unlinkAll(Board& b, BoardGlobals& g, int switchIndex);

// Erases the device's record; references to the records after it keep pointing at them.
void removeDevice(Board& b, DeviceRef ref);

// The device leaves the board, as a pick-up or the editor's delete drag takes it: its switch
// link, its laser pair with the beam and its hole pair are undone, a wait that names it ends,
// its cell empties (a switch has none) and its record goes.
void eraseDevice(Board& b, BoardGlobals& g, DeviceRef ref);

// The first device of the kind whose cell this is, or an invalid ref.
DeviceRef deviceAt(const Board& b, DeviceKind kind, int r, int c);
// A device that keeps a code in its cell (every kind but the switch) stands on the cell.
bool codedDeviceAt(const Board& b, int r, int c);

// --- presses on the device at `index` of its kind's list; button 0 left, 1 right
EditOutcome switchPress(Board& b, BoardGlobals& g, int index, int button, EditKeys keys);
EditOutcome laserHeadPress(Board& b, BoardGlobals& g, int index, int button, EditKeys keys);
EditOutcome regularDoorPress(Board& b, BoardGlobals& g, int index, int button, EditKeys keys);
EditOutcome doorMovePress(Board& b, BoardGlobals& g, int index, int button, EditKeys keys);
EditOutcome oneWayPress(Board& b, BoardGlobals& g, int index, int button, EditKeys keys);
EditOutcome holePress(Board& b, BoardGlobals& g, int index, int button, EditKeys keys);
EditOutcome exitDoorPress(Board& b, BoardGlobals& g, int index, int button, EditKeys keys);

EditOutcome devicePress(Board& b, BoardGlobals& g, DeviceRef device, int button, EditKeys keys);

}  // namespace board
