/*
 * Runs the board's switches, doors and arrows frame by frame. runDevices walks creationOrder and
 * hands each entry to its kind's step, and the steps meet through shared state: the codes in the
 * board's cells, the devices' state fields and doorSwitch. switchStep reads its cell and goes to
 * press or release, which switch linked laser heads at once. A linked regular door opens at once
 * too, but closes through a request that its own step carries out.
 */
#include "board/device_rules.h"

#include "board/laser_rules.h"

namespace board {

namespace {

Switch& switchAt(Board& b, int i) { return b.switches[static_cast<std::size_t>(i)]; }

// An unlinked head, an index past the end of the list and a head linked to itself give no partner,
// so callers need a single null check.
LaserHead* partnerHead(Board& b, const LaserHead& h) {
    if (h.laserLinked < 0 || h.laserLinked >= static_cast<int>(b.laserHeads.size())) return nullptr;
    LaserHead* p = &b.laserHeads[static_cast<std::size_t>(h.laserLinked)];
    return p == &h ? nullptr : p;
}

// State and frame are written together on the head and its partner, so both ends of a pair agree
// whichever end a switch names.
void setHeadState(Board& b, int index, int state) {
    LaserHead& h = b.laserHeads[static_cast<std::size_t>(index)];
    h.state = state;
    h.frame = state;
    if (LaserHead* p = partnerHead(b, h)) {
        p->state = state;
        p->frame = state;
    }
}

// An index means something only within its own kind's list, so the kind picks the list size to
// compare with. Exit doors pass, but the loops in press and release have no branch for them:
// openExits opens the exits without looking at links.
bool validTarget(const Board& b, const DeviceRef& t) {
    if (!t.valid()) return false;
    switch (t.kind) {
    case DeviceKind::LaserHead: return t.index < static_cast<int>(b.laserHeads.size());
    case DeviceKind::RegularDoor: return t.index < static_cast<int>(b.regularDoors.size());
    case DeviceKind::ExitDoor: return t.index < static_cast<int>(b.exitDoors.size());
    default: return false;
    }
}

void press(Board& b, int i, int code) {
    // A block on the switch counts twice, in the block total here and in the general total below.
    if (code == cellBlock) {
        statAdd(b, save::kStSwitchesBlock);
        grantAchievement(b, 47);
    }
    statAdd(b, save::kStSwitches);
    grantAchievementAt(b, 48, save::kStSwitches, 50);
    Switch& s = switchAt(b, i);
    // Set ahead of the exit branch and its return, because switchStep presses at state 0 and would
    // otherwise press again on the next frame.
    s.state = 1;
    if (s.switchType == switchExit) {
        s.frame = 1;
        playSound(b, BoardSound::exitOpen);
        openExits(b);
        return;
    }
    s.imageSpeed = 1;
    playSound(b, BoardSound::switchOn);
    const Switch sw = s;   // the target list; the rules below never change it
    // The slot limit holds even if links is too large: a count of 7 still reads slots 0 to 4.
    for (int k = 0; k < sw.links && k < switchSlots; ++k) {
        const DeviceRef t = sw.linkedUp[static_cast<std::size_t>(k)];
        if (!validTarget(b, t)) continue;
        if (t.kind == DeviceKind::LaserHead) {
            setHeadState(b, t.index, 0);
            clearBeamLine(b, t.index);
        } else if (t.kind == DeviceKind::RegularDoor) {
            RegularDoor& door = b.regularDoors[static_cast<std::size_t>(t.index)];
            // State and frame turn to open even when the cell is occupied; regularDoorStep writes
            // the open code once it finds the cell empty.
            door.frame = 1;
            door.state = 0;
            // Opening never overwrites what stands in the door.
            const int cell = b.cell(door.objY, door.objX);
            if (cell == cellEmpty || cell == cellRegularDoorOpen || cell == cellRegularDoorClosed)
                b.setCell(door.objY, door.objX, cellRegularDoorOpen);
        }
    }
}

void release(Board& b, int i) {
    Switch& s = switchAt(b, i);
    s.state = 0;
    s.imageSpeed = -1;
    playSound(b, BoardSound::switchOff);
    const Switch sw = s;
    for (int k = 0; k < sw.links && k < switchSlots; ++k) {
        const DeviceRef t = sw.linkedUp[static_cast<std::size_t>(k)];
        if (!validTarget(b, t)) continue;
        if (t.kind == DeviceKind::RegularDoor) {
            // A request, not the closing itself: regularDoorStep turns state 0 into 1. A door that
            // follows this switch in creationOrder does so in the same frame, an earlier one in
            // the next.
            b.regularDoors[static_cast<std::size_t>(t.index)].doorSwitch = 1;
        } else if (t.kind == DeviceKind::LaserHead) {
            setHeadState(b, t.index, 1);
            relightBeamLine(b, t.index);
        }
    }
}

}  // namespace

void openExits(Board& b) {
    for (ExitDoor& e : b.exitDoors) {
        e.imageSpeed = 1;
        b.setCell(e.objY, e.objX, cellExitOpen);
    }
}

// The state keeps each change to one call: a code above zero presses at state 0, and an empty cell
// releases a held switch at state 1. One-shot and exit switches have no way back here.
void switchStep(Board& b, int index) {
    if (b.mySpeed <= 0) return;
    const Switch& s = switchAt(b, index);
    const int code = b.cell(s.objY, s.objX);
    if (code > 0 && s.state == 0) press(b, index, code);
    else if (code == cellEmpty && s.switchType == switchHeld && s.state == 1) release(b, index);
}

void regularDoorStep(Board& b, int index) {
    RegularDoor& d = b.regularDoors[static_cast<std::size_t>(index)];
    const int cell = b.cell(d.objY, d.objX);
    // A toggle flips state even while something stands in the door, but then leaves code and frame
    // alone. Closing on an occupied cell takes state from 0 to 1 with frame still 1; the block
    // below writes the closed code and frame 0 on the first step that finds the cell empty.
    if (d.doorSwitch == 1) {
        if (d.state == 0) {
            d.state = 1;
            if (cell == cellEmpty || cell == cellRegularDoorOpen) {
                b.setCell(d.objY, d.objX, cellRegularDoorClosed);
                d.frame = 0;
            }
        } else {
            d.state = 0;
            if (cell == cellEmpty || cell == cellRegularDoorClosed) {
                b.setCell(d.objY, d.objX, cellRegularDoorOpen);
                d.frame = 1;
            }
        }
        d.doorSwitch = 0;
    }
    // Read afresh, because the toggle above may just have filled a cell that the earlier copy saw
    // as empty.
    if (b.cell(d.objY, d.objX) == cellEmpty) {
        b.setCell(d.objY, d.objX, d.state == 0 ? cellRegularDoorOpen : cellRegularDoorClosed);
        d.frame = d.state == 0 ? 1 : 0;
    }
}

void doorMoveStep(Board& b, int index) {
    DoorMove& d = b.doorMoves[static_cast<std::size_t>(index)];
    const int cell = b.cell(d.objY, d.objX);
    if (d.doorSwitch == 1) {
        if (d.state == 0) {
            d.state = 1;
            if (cell == cellEmpty || cell == cellDoorMoveOpen) {
                b.setCell(d.objY, d.objX, cellDoorMoveClosed);
                d.animationPlay = 2;
            }
        } else {
            d.state = 0;
            if (cell == cellEmpty || cell == cellDoorMoveClosed) {
                b.setCell(d.objY, d.objX, cellDoorMoveOpen);
                d.animationPlay = 1;
            }
        }
        d.doorSwitch = 0;
    }
    if (b.cell(d.objY, d.objX) == cellEmpty) {
        b.setCell(d.objY, d.objX, d.state == 0 ? cellDoorMoveOpen : cellDoorMoveClosed);
        // A door already at the end of its movement stays still: with state 0 and frame 9, the
        // opening started here ends below in the same step.
        d.animationPlay = d.state == 0 ? 1 : 2;
    }
    // Moves one frame per step, beginning in the step of the toggle, so opening from 0 to 9 takes
    // nine steps. A toggle halfway reverses from the current frame: closing at 4 goes on to 3.
    if (d.animationPlay == 1) {
        if (d.frame < 9) ++d.frame;
        if (d.frame >= 9) d.animationPlay = 0;
    } else if (d.animationPlay == 2) {
        if (d.frame > 0) --d.frame;
        if (d.frame <= 0) d.animationPlay = 0;
    }
}

void oneWayStep(Board& b, int index) {
    const OneWay& o = b.oneWays[static_cast<std::size_t>(index)];
    if (b.cell(o.objY, o.objX) == cellEmpty) b.setCell(o.objY, o.objX, ownArrow(o.dir));
}

void runDevices(Board& b) {
    // Devices later in the list see what earlier ones changed in this same frame. The loop holds
    // iterators into creationOrder, so no step may add or remove entries.
    for (const DeviceRef& ref : b.creationOrder) {
        switch (ref.kind) {
        case DeviceKind::Switch: switchStep(b, ref.index); break;
        case DeviceKind::RegularDoor: regularDoorStep(b, ref.index); break;
        case DeviceKind::DoorMove: doorMoveStep(b, ref.index); break;
        case DeviceKind::OneWay: oneWayStep(b, ref.index); break;
        case DeviceKind::ExitDoor:
        case DeviceKind::LaserHead:
        case DeviceKind::Hole: break;   // no step of their own
        }
    }
}

}  // namespace board
