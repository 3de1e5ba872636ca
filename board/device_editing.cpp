/*
 * Carries out mouse presses on placed devices: turning and toggling them, linking switches to
 * targets, pairing laser heads and holes, and picking a device up. devicePress sends a press to
 * the handler of its kind, and a pick-up goes through eraseDevice, which undoes links and then
 * calls removeDevice. Links in progress are held in BoardGlobals as device ids, while finished
 * links are stored in the devices as list indices. Each removal therefore has to shift the indices
 * that point past the removed entry.
 */
#include "board/device_editing.h"

#include <vector>

#include "board/laser_rules.h"

namespace board {

namespace {

constexpr int leftButton = 0;
constexpr int rightButton = 1;

// The index is not checked here, so callers test it with inList first.
template <class T>
T& at(std::vector<T>& list, int i) {
    return list[static_cast<std::size_t>(i)];
}

template <class T>
bool inList(const std::vector<T>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size());
}

// The fields a switch's target keeps about its switch.
struct TargetFields {
    int* linkedUp = nullptr;
    int* linkNumber = nullptr;
    int* link = nullptr;
};

// The pointers lead into the device lists and hold only until a list gains or loses an entry. A
// null linkedUp tells the caller that the kind cannot be a switch's target or that the index is
// out of range; the three pointers are set together, so testing that one is enough.
TargetFields targetFields(Board& b, DeviceRef t) {
    switch (t.kind) {
    case DeviceKind::LaserHead:
        if (inList(b.laserHeads, t.index)) {
            LaserHead& h = at(b.laserHeads, t.index);
            return {&h.linkedUp, &h.linkNumber, &h.link};
        }
        break;
    case DeviceKind::RegularDoor:
        if (inList(b.regularDoors, t.index)) {
            RegularDoor& d = at(b.regularDoors, t.index);
            return {&d.linkedUp, &d.linkNumber, &d.link};
        }
        break;
    case DeviceKind::ExitDoor:
        if (inList(b.exitDoors, t.index)) {
            ExitDoor& e = at(b.exitDoors, t.index);
            return {&e.linkedUp, &e.linkNumber, &e.link};
        }
        break;
    default: break;
    }
    return {};
}

// A number outside the array is ignored, so a switch whose number is -1 can be passed without a
// check.
void freeLinkNumber(BoardGlobals& g, int n) {
    if (n >= 0 && n < static_cast<int>(g.linkArray.size())) g.linkArray[static_cast<std::size_t>(n)] = 0;
}

// The lowest free number the editor hands out, now taken; -1 when all are in use.
int takeLinkNumber(BoardGlobals& g) {
    for (int i = 0; i < g.totalLinks; ++i) {
        // The array grows only as far as the search gets, and a new entry starts at 0, meaning
        // free. With entries 1, 0, 1 and a totalLinks of at least 2, the search returns 1.
        if (i >= static_cast<int>(g.linkArray.size())) g.linkArray.resize(static_cast<std::size_t>(i) + 1, 0);
        if (g.linkArray[static_cast<std::size_t>(i)] == 0) {
            g.linkArray[static_cast<std::size_t>(i)] = 1;
            return i;
        }
    }
    return -1;
}

// Null when the head has no partner or names itself. The self test compares addresses, so h must
// be the element in b.laserHeads and not a copy.
LaserHead* partnerHead(Board& b, const LaserHead& h) {
    if (!inList(b.laserHeads, h.laserLinked)) return nullptr;
    LaserHead* p = &at(b.laserHeads, h.laserLinked);
    return p == &h ? nullptr : p;
}

// A left press may pick up or unlink only with nothing held on the mouse and no switch link being
// drawn.
bool editable(const BoardGlobals& g) { return g.mouse == 0 && g.link == noId; }

// The cells of a head's beam line, from next to it up to the facing head or the beam bounds,
// and whether the facing head ends it.
struct LineCells {
    // Ordered outward from the head, so index 0 is the cell next to it.
    std::vector<std::pair<int, int>> cells;
    bool facingEnds = false;
};

LineCells lineCells(const Board& b, const LaserHead& h) {
    LineCells out;
    const BeamLine line = beamLineOf(h.angle);
    int r = h.objY + line.dr, c = h.objX + line.dc;
    // Only the facing head's code or the beam bounds stop the walk. Blocks and other codes on the
    // way are collected too, and it is up to the callers to tell them apart.
    while (insideBeamBounds(b, r, c) && b.cell(r, c) != line.facingCode) {
        out.cells.emplace_back(r, c);
        r += line.dr;
        c += line.dc;
    }
    out.facingEnds = b.cell(r, c) == line.facingCode;
    return out;
}

// The pairing lays the beam along the head's own line into both grids. Blocks keep their
// cells with the memory under them; between the first and the last block only the memory
// lies, so the beam is dark there.
void layPairBeam(Board& b, const LaserHead& h) {
    const BeamLine line = beamLineOf(h.angle);
    const LineCells lc = lineCells(b, h);
    const int n = static_cast<int>(lc.cells.size());
    int firstBlock = -1, lastBlock = -1;
    // Finds the outermost blocks before anything is written, since the dark stretch depends on
    // both. With a single block the two are equal and no cell lies between them.
    for (int k = 0; k < n; ++k) {
        const auto [r, c] = lc.cells[static_cast<std::size_t>(k)];
        if (b.cell(r, c) != cellBlock) continue;
        if (firstBlock < 0) firstBlock = k;
        lastBlock = k;
    }
    for (int k = 0; k < n; ++k) {
        const auto [r, c] = lc.cells[static_cast<std::size_t>(k)];
        // The far piece is chosen last, so it wins when a single cell separates the heads. With
        // five cells and blocks at 1 and 3, all five get their memory, the beam shows at 0 and 4,
        // the blocks stay, and cell 2 keeps its old board code.
        int piece = k == 0 ? line.pieceNear : line.pieceMiddle;
        if (k == n - 1 && lc.facingEnds) piece = line.pieceFar;
        b.bgGrid.set(r, c, piece + beamMemoryOffset);
        if (b.cell(r, c) == cellBlock) continue;
        if (firstBlock >= 0 && k > firstBlock && k < lastBlock) continue;
        b.setCell(r, c, piece);
    }
}

// The beam goes from both grids up to the facing head. A head turned after its pairing faces
// nothing: then only the cells its beam remembers go, so walls and pieces beyond stay.
void clearLineBothGrids(Board& b, const LaserHead& h) {
    const LineCells lc = lineCells(b, h);
    for (const auto& [r, c] : lc.cells) {
        if (!lc.facingEnds) {
            // The memory runs unbroken from the head, so the first cell without it marks the end
            // of this beam.
            if (!isBeamMemory(b.bgGrid.at(r, c))) break;
            const int code = b.cell(r, c);
            // Something else standing on a remembered cell keeps its board code; only the memory
            // under it goes.
            if (isBeam(code) || code == cellBlock) b.setCell(r, c, cellEmpty);
        } else {
            b.setCell(r, c, cellEmpty);
        }
        b.bgGrid.set(r, c, decoNone);
    }
}

// The waiting head stands where the completing head's line meets a head firing back.
bool facesAlongLine(const Board& b, const LaserHead& from, const LaserHead& to) {
    const LineCells lc = lineCells(b, from);
    if (!lc.facingEnds) return false;
    const BeamLine line = beamLineOf(from.angle);
    // The facing head stands one step past the last collected cell: three cells between the heads
    // put it four steps away. Comparing positions matters because the line may end at some other
    // head with the same facing code.
    const int n = static_cast<int>(lc.cells.size()) + 1;
    return to.objY == from.objY + line.dr * n && to.objX == from.objX + line.dc * n;
}

// Repairs one stored index after a list entry is erased. With entry 2 removed, 5 becomes 4, 1
// stays, and 2 itself becomes noDevice.
void shiftIndex(int& ref, int removed) {
    if (ref == removed) ref = noDevice;
    else if (ref > removed) --ref;
}

// Undoes a pair from either side. The colour slot holds the id of just one of the two holes, so
// both ids are compared, and this has to happen while the partner's index is still known. It also
// drops a hole link in progress, so a caller that still needs the waiting hole must look it up
// beforehand.
void unpairHole(Board& b, BoardGlobals& g, int index) {
    Hole& h = at(b.holes, index);
    const int p = h.linkedUp;
    for (int& slot : g.portalArray)
        if (slot == h.myID || (inList(b.holes, p) && slot == at(b.holes, p).myID)) slot = 0;
    h.linkedUp = noDevice;
    h.linkDone = 0;
    h.pairColour = -1;
    if (inList(b.holes, p) && p != index) {
        Hole& q = at(b.holes, p);
        q.linkedUp = noDevice;
        q.linkDone = 0;
        q.pairColour = -1;
    }
    g.portalLink = noId;
}

}  // namespace

// Turns an id into the current list index, or -1 when no device of that kind has it. Links in
// progress need this because an id stays with its device while indices move on removal.
int deviceIndex(const Board& b, DeviceKind kind, int id) {
    auto find = [id](const auto& list) {
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i].myID == id) return static_cast<int>(i);
        return -1;
    };
    switch (kind) {
    case DeviceKind::Switch: return find(b.switches);
    case DeviceKind::ExitDoor: return find(b.exitDoors);
    case DeviceKind::RegularDoor: return find(b.regularDoors);
    case DeviceKind::LaserHead: return find(b.laserHeads);
    case DeviceKind::DoorMove: return find(b.doorMoves);
    case DeviceKind::OneWay: return find(b.oneWays);
    case DeviceKind::Hole: return find(b.holes);
    }
    return -1;
}

// Writes the link on both sides: the target goes into the switch's next slot, and the target gets
// the switch's index and number. It changes nothing for a bad index, an unlinkable kind or a full
// switch. It does not test whether the target already has a switch, so callers check that first.
void linkTarget(Board& b, BoardGlobals& g, int switchIndex, DeviceRef target) {
    if (!inList(b.switches, switchIndex)) return;
    TargetFields t = targetFields(b, target);
    if (!t.linkedUp) return;
    Switch& s = at(b.switches, switchIndex);
    if (s.links >= switchSlots) return;
    // All targets of a switch share one number, taken with its first link. If none is free, the
    // link is still made with number -1.
    const int number = s.links > 0 ? s.linkNumber : takeLinkNumber(g);
    *t.linkNumber = number;
    s.linkNumber = number;
    s.linkedUp[static_cast<std::size_t>(s.links)] = target;
    ++s.links;
    s.link = 0;
    *t.linkedUp = switchIndex;
    *t.link = 0;
    g.link = noId;
}

namespace {

// A right press on an unlinked target while a switch waits completes that switch's link. The
// switch's index, or -1 when the waiting switch is gone (the pending link is then dropped).
int linkPendingSwitch(Board& b, BoardGlobals& g, DeviceRef target) {
    const int s = deviceIndex(b, DeviceKind::Switch, g.link);
    if (s < 0) {
        g.link = noId;
        return -1;
    }
    linkTarget(b, g, s, target);
    return s;
}

}  // namespace

// Removes one target from its switch and resets the target's own fields. A laser partner's copies
// of the link are left alone, so laser callers reset those themselves. If the stored switch index
// is out of range, only the target is reset.
void unlinkTarget(Board& b, BoardGlobals& g, DeviceRef target) {
    TargetFields t = targetFields(b, target);
    if (!t.linkedUp) return;
    *t.linkNumber = -1;
    if (inList(b.switches, *t.linkedUp)) {
        Switch& s = at(b.switches, *t.linkedUp);
        // a laser pair has one place, which may name the partner
        DeviceRef listed = target;
        if (target.kind == DeviceKind::LaserHead && inList(b.laserHeads, target.index)) {
            const int partner = at(b.laserHeads, target.index).laserLinked;
            bool self = false;
            // Looks for the head itself first. Only when the switch does not list it is the
            // partner's slot the one to remove.
            for (int k = 0; k < s.links && k < switchSlots; ++k) self = self || s.linkedUp[static_cast<std::size_t>(k)] == target;
            if (!self && inList(b.laserHeads, partner)) listed = DeviceRef{DeviceKind::LaserHead, partner};
        }
        for (int k = 0; k < s.links && k < switchSlots; ++k) {
            if (!(s.linkedUp[static_cast<std::size_t>(k)] == listed)) continue;
            // Closes the gap so that the used slots stay the first s.links entries, which
            // linkTarget relies on when it appends. With three slots A, B, C, removing B gives A,
            // C, C, and then the last is cleared.
            for (int j = k; j + 1 < switchSlots; ++j)
                s.linkedUp[static_cast<std::size_t>(j)] = s.linkedUp[static_cast<std::size_t>(j) + 1];
            s.linkedUp[switchSlots - 1] = DeviceRef{};
            --s.links;
            break;
        }
        // The number goes back to the pool only with the last link, because the remaining targets
        // still carry it.
        if (s.links <= 0) {
            s.links = 0;
            freeLinkNumber(g, s.linkNumber);
            s.linkNumber = -1;
        }
        s.link = 0;
        // only this switch's pending link ends; another switch may still be drawing one
        if (g.link == s.myID) g.link = noId;
    }
    *t.linkedUp = noDevice;
    *t.link = 0;
}

// Releases the switch's number and resets every target it lists. It touches neither the switch's
// own link flag nor the link in progress; callers clear those.
void unlinkAll(Board& b, BoardGlobals& g, int switchIndex) {
    if (!inList(b.switches, switchIndex)) return;
    Switch& s = at(b.switches, switchIndex);
    freeLinkNumber(g, s.linkNumber);
    s.linkNumber = -1;
    for (int k = 0; k < s.links && k < switchSlots; ++k) {
        const DeviceRef target = s.linkedUp[static_cast<std::size_t>(k)];
        TargetFields t = targetFields(b, target);
        if (t.linkedUp) {
            *t.linkNumber = -1;
            *t.linkedUp = noDevice;
            *t.link = 0;
        }
        // A laser pair fills one slot but both heads carry the link, so the unlisted partner is
        // reset here as well.
        if (target.kind == DeviceKind::LaserHead && inList(b.laserHeads, target.index))
            if (LaserHead* p = partnerHead(b, at(b.laserHeads, target.index))) {
                p->linkNumber = -1;
                p->linkedUp = noDevice;
                p->link = 0;
            }
    }
    s.linkedUp.fill(DeviceRef{});
    s.links = 0;
}

// Erases the list entry and repairs the indices stored elsewhere. It empties no grid cell and
// undoes no link, so eraseDevice does that first, while the old indices still hold. A bad index
// returns before anything changes.
void removeDevice(Board& b, DeviceRef ref) {
    const int i = ref.index;
    auto fixOrder = [&] {
        std::vector<DeviceRef> order;
        // Only entries of the removed kind move. Removing door 1 from door 0, switch 1, door 2,
        // door 1 leaves door 0, switch 1, door 1.
        for (DeviceRef d : b.creationOrder) {
            if (d.kind == ref.kind) {
                if (d.index == i) continue;
                if (d.index > i) --d.index;
            }
            order.push_back(d);
        }
        b.creationOrder = std::move(order);
    };
    auto fixSlots = [&] {
        for (Switch& s : b.switches)
            for (DeviceRef& slot : s.linkedUp)
                if (slot.kind == ref.kind && slot.valid()) shiftIndex(slot.index, i);
    };
    switch (ref.kind) {
    // Targets store a switch's index, so the three linkable lists are repaired here. The other
    // kinds need the reverse repair, in the switches' slots, only if a switch can link to them.
    case DeviceKind::Switch:
        if (!inList(b.switches, i)) return;
        b.switches.erase(b.switches.begin() + i);
        for (ExitDoor& e : b.exitDoors) shiftIndex(e.linkedUp, i);
        for (RegularDoor& d : b.regularDoors) shiftIndex(d.linkedUp, i);
        for (LaserHead& h : b.laserHeads) shiftIndex(h.linkedUp, i);
        break;
    case DeviceKind::ExitDoor:
        if (!inList(b.exitDoors, i)) return;
        b.exitDoors.erase(b.exitDoors.begin() + i);
        fixSlots();
        break;
    case DeviceKind::RegularDoor:
        if (!inList(b.regularDoors, i)) return;
        b.regularDoors.erase(b.regularDoors.begin() + i);
        fixSlots();
        break;
    case DeviceKind::LaserHead:
        if (!inList(b.laserHeads, i)) return;
        b.laserHeads.erase(b.laserHeads.begin() + i);
        for (LaserHead& h : b.laserHeads) shiftIndex(h.laserLinked, i);
        fixSlots();
        break;
    case DeviceKind::DoorMove:
        if (!inList(b.doorMoves, i)) return;
        b.doorMoves.erase(b.doorMoves.begin() + i);
        break;
    case DeviceKind::OneWay:
        if (!inList(b.oneWays, i)) return;
        b.oneWays.erase(b.oneWays.begin() + i);
        break;
    case DeviceKind::Hole:
        if (!inList(b.holes, i)) return;
        b.holes.erase(b.holes.begin() + i);
        for (Hole& h : b.holes) shiftIndex(h.linkedUp, i);
        break;
    }
    fixOrder();
}

// A right press starts a link from this switch or cancels the one it started; while another switch
// is waiting, it does nothing. A left press picks the switch up, or with ctrl removes all its
// links. Switches of the exit type take neither the right press nor the ctrl action.
EditOutcome switchPress(Board& b, BoardGlobals& g, int index, int button, EditKeys keys) {
    if (!inList(b.switches, index)) return EditOutcome::Nothing;
    Switch& s = at(b.switches, index);
    if (button == rightButton) {
        if (s.switchType == switchExit || keys.tab) return EditOutcome::Nothing;
        if (g.link != noId) {
            if (g.link != s.myID) return EditOutcome::Nothing;
            s.link = 0;
            g.link = noId;
            return EditOutcome::Changed;
        }
        // A link can start only with an empty mouse and a free slot, so a waiting switch has room
        // for the target that completes it.
        if (g.mouse != 0 || s.links >= switchSlots || s.link != 0) return EditOutcome::Nothing;
        s.link = 1;
        g.link = s.myID;
        return EditOutcome::Changed;
    }
    if (button != leftButton || !editable(g)) return EditOutcome::Nothing;
    if (keys.ctrl && s.switchType != switchExit) {
        if (s.links <= 0) return EditOutcome::Nothing;
        unlinkAll(b, g, index);
        at(b.switches, index).link = 0;
        g.link = noId;
        return EditOutcome::Changed;
    }
    // The held item is chosen before erasing, because afterwards s no longer refers to this
    // switch.
    g.mouse = s.switchType == switchOneShot ? itemSwitch : s.switchType == switchHeld ? itemSwitchHold : itemSwitchExit;
    eraseDevice(b, g, {DeviceKind::Switch, index});
    return EditOutcome::Removed;
}

// Shift with the right button pairs two heads, a plain right press completes a waiting switch link
// or turns the head, and a left press unlinks with ctrl or picks the head up. Both heads of a pair
// carry the same switch index and number, though the switch lists only one of them, so each change
// to the link must reach the partner too.
EditOutcome laserHeadPress(Board& b, BoardGlobals& g, int index, int button, EditKeys keys) {
    if (!inList(b.laserHeads, index)) return EditOutcome::Nothing;
    const DeviceRef self{DeviceKind::LaserHead, index};
    if (button == rightButton) {
        LaserHead& h = at(b.laserHeads, index);
        if (keys.shift) {
            if (g.laserLink == noId) {
                // Only an unpaired head with nothing held on the mouse can become the waiting
                // head. Its id is kept, and the press on the second head does the pairing.
                if (g.mouse != 0 || h.laserLinked != noDevice || h.link != 0) return EditOutcome::Nothing;
                h.link = 1;
                g.laserLink = h.myID;
                return EditOutcome::Changed;
            }
            if (g.laserLink == h.myID) {
                h.link = 0;
                g.laserLink = noId;
                return EditOutcome::Changed;
            }
            const int p = deviceIndex(b, DeviceKind::LaserHead, g.laserLink);
            if (p < 0) {
                g.laserLink = noId;   // the waiting head is gone
                return EditOutcome::Changed;
            }
            if (h.laserLinked != noDevice) return EditOutcome::Nothing;
            LaserHead& P = at(b.laserHeads, p);
            // only heads that face each other pair: the beam has to end at the waiting head
            if (!facesAlongLine(b, h, P)) return EditOutcome::Nothing;
            P.laserLinked = index;
            P.link = 0;
            P.state = 1;
            P.frame = 1;
            h.state = 1;
            h.frame = 1;
            h.laserLinked = p;
            // The pair shares a single switch link. The head pressed second passes its link on if
            // it has one; otherwise it takes over the waiting head's.
            if (h.linkedUp != noDevice) {
                P.linkedUp = h.linkedUp;
                P.linkNumber = h.linkNumber;
            } else if (P.linkedUp != noDevice) {
                h.linkedUp = P.linkedUp;
                h.linkNumber = P.linkNumber;
            }
            g.laserLink = noId;
            // The beam starts from the head pressed second, whose line has just been shown to end
            // at the waiting one.
            layPairBeam(b, h);
            return EditOutcome::Changed;
        }
        if (g.link != noId) {
            if (h.linkedUp != noDevice) return EditOutcome::Nothing;
            // The switch lists the pressed head; the partner then receives copies of the index and
            // number without using another slot.
            const int s = linkPendingSwitch(b, g, self);
            if (s < 0) return EditOutcome::Changed;
            LaserHead& linked = at(b.laserHeads, index);
            if (LaserHead* partner = partnerHead(b, linked)) {
                partner->linkedUp = s;
                partner->linkNumber = linked.linkNumber;
            }
            return EditOutcome::Changed;
        }
        // Directions run 0 to 3 and wrap, so 3 goes back to 0. The board code follows the
        // direction, which needs the four head codes to be consecutive and start at
        // cellLaserHeadUp.
        h.angle = (h.angle + 1) % 4;
        b.setCell(h.objY, h.objX, cellLaserHeadUp + h.angle);
        return EditOutcome::Changed;
    }
    if (button != leftButton || !editable(g)) return EditOutcome::Nothing;
    LaserHead& h = at(b.laserHeads, index);
    if (keys.ctrl) {
        if (h.linkedUp == noDevice) return EditOutcome::Nothing;
        h.state = 0;
        h.frame = 0;
        unlinkTarget(b, g, self);
        // Only the switch link ends here. laserLinked is kept, so the two heads remain a pair.
        if (LaserHead* p = partnerHead(b, at(b.laserHeads, index))) {
            p->frame = 0;
            p->linkNumber = -1;
            p->linkedUp = noDevice;
            p->link = 0;
        }
        return EditOutcome::Changed;
    }
    // Read before erasing, so the held item keeps the head's direction.
    g.mouse = cellLaserHeadUp + h.angle;
    eraseDevice(b, g, self);
    return EditOutcome::Removed;
}

// A right press completes a waiting switch link and otherwise toggles the door. A left press
// unlinks with ctrl or picks the door up. While a switch is waiting, a door that already has one
// refuses the press and is not toggled.
EditOutcome regularDoorPress(Board& b, BoardGlobals& g, int index, int button, EditKeys keys) {
    if (!inList(b.regularDoors, index)) return EditOutcome::Nothing;
    const DeviceRef self{DeviceKind::RegularDoor, index};
    RegularDoor& d = at(b.regularDoors, index);
    if (button == rightButton) {
        if (g.link != noId) {
            if (d.linkedUp != noDevice) return EditOutcome::Nothing;
            linkPendingSwitch(b, g, self);
            return EditOutcome::Changed;
        }
        d.state = d.state == 0 ? 1 : 0;
        // The new code and frame follow from what the grid holds, while the state flips on its
        // own.
        if (b.cell(d.objY, d.objX) == cellRegularDoorOpen) {
            b.setCell(d.objY, d.objX, cellRegularDoorClosed);
            d.frame = 0;
        } else {
            b.setCell(d.objY, d.objX, cellRegularDoorOpen);
            d.frame = 1;
        }
        return EditOutcome::Changed;
    }
    if (button != leftButton || !editable(g)) return EditOutcome::Nothing;
    if (keys.ctrl) {
        if (d.linkedUp == noDevice) return EditOutcome::Nothing;
        unlinkTarget(b, g, self);
        return EditOutcome::Changed;
    }
    // State 0 is picked up as the open door and any other state as the closed one.
    g.mouse = d.state == 0 ? cellRegularDoorOpen : cellRegularDoorClosed;
    eraseDevice(b, g, self);
    return EditOutcome::Removed;
}

EditOutcome doorMovePress(Board& b, BoardGlobals& g, int index, int button, EditKeys) {
    if (!inList(b.doorMoves, index)) return EditOutcome::Nothing;
    DoorMove& d = at(b.doorMoves, index);
    if (button == rightButton) {
        d.state = d.state == 0 ? 1 : 0;
        d.animationPlay = 0;
        if (b.cell(d.objY, d.objX) == cellDoorMoveOpen) {
            b.setCell(d.objY, d.objX, cellDoorMoveClosed);
            d.frame = 0;
        } else {
            b.setCell(d.objY, d.objX, cellDoorMoveOpen);
            // Frame 9 goes with the open code and frame 0 with the closed one; the toggle jumps
            // straight between them.
            d.frame = 9;
        }
        return EditOutcome::Changed;
    }
    if (button != leftButton) return EditOutcome::Nothing;
    g.mouse = d.state == 0 ? cellDoorMoveOpen : cellDoorMoveClosed;
    eraseDevice(b, g, {DeviceKind::DoorMove, index});
    return EditOutcome::Removed;
}

EditOutcome oneWayPress(Board& b, BoardGlobals& g, int index, int button, EditKeys) {
    if (!inList(b.oneWays, index)) return EditOutcome::Nothing;
    OneWay& o = at(b.oneWays, index);
    if (button == rightButton) {
        o.dir = (o.dir + 1) % 4;
        // The grid holds the arrow code for the direction, so both have to change together.
        b.setCell(o.objY, o.objX, ownArrow(o.dir));
        return EditOutcome::Changed;
    }
    if (button != leftButton) return EditOutcome::Nothing;
    g.mouse = ownArrow(o.dir);
    eraseDevice(b, g, {DeviceKind::OneWay, index});
    return EditOutcome::Removed;
}

// The first right press makes a hole wait, a second one on the same hole cancels, and one on
// another hole pairs the two. A left press with ctrl undoes the pair, and without it picks the
// hole up.
EditOutcome holePress(Board& b, BoardGlobals& g, int index, int button, EditKeys keys) {
    if (!inList(b.holes, index)) return EditOutcome::Nothing;
    Hole& h = at(b.holes, index);
    if (button == rightButton) {
        if (g.portalLink == noId) {
            if (keys.ctrl) return EditOutcome::Nothing;
            g.portalLink = h.myID;
            return EditOutcome::Changed;
        }
        if (g.portalLink == h.myID) {
            g.portalLink = noId;
            return EditOutcome::Changed;
        }
        const int p = deviceIndex(b, DeviceKind::Hole, g.portalLink);
        g.portalLink = noId;
        if (p < 0) return EditOutcome::Changed;   // the waiting hole is gone
        // a hole takes one partner at a time: old pairs are undone first, their colours freed
        if (inList(b.holes, at(b.holes, index).linkedUp)) unpairHole(b, g, index);
        // Reads the link afresh after the first undo. If the two holes were already paired with
        // each other, that undo has cleared both sides and nothing is left to do here.
        if (inList(b.holes, at(b.holes, p).linkedUp)) unpairHole(b, g, p);
        Hole& P = at(b.holes, p);
        h.linkedUp = p;
        P.linkedUp = index;
        h.linkDone = P.linkDone = 1;
        // A slot holding 0 is a free colour, and its position becomes the colour of both holes.
        // With the first slot taken and the second free, the pair gets colour 1. If no slot is
        // free, the holes are still paired but no colour is assigned.
        for (int k = 0; k < static_cast<int>(g.portalArray.size()); ++k) {
            if (g.portalArray[static_cast<std::size_t>(k)] != 0) continue;
            g.portalArray[static_cast<std::size_t>(k)] = P.myID;
            h.pairColour = P.pairColour = k;
            break;
        }
        return EditOutcome::Changed;
    }
    if (button != leftButton) return EditOutcome::Nothing;
    const bool paired = inList(b.holes, h.linkedUp);
    if (keys.ctrl) {
        if (!paired) return EditOutcome::Nothing;
        unpairHole(b, g, index);
        return EditOutcome::Changed;
    }
    g.mouse = cellHole;
    eraseDevice(b, g, {DeviceKind::Hole, index});
    return EditOutcome::Removed;
}

// Only the left button acts here, so a right press on an exit door does not complete a waiting
// switch link.
EditOutcome exitDoorPress(Board& b, BoardGlobals& g, int index, int button, EditKeys keys) {
    if (!inList(b.exitDoors, index) || button != leftButton || !editable(g)) return EditOutcome::Nothing;
    const DeviceRef self{DeviceKind::ExitDoor, index};
    ExitDoor& e = at(b.exitDoors, index);
    if (keys.ctrl) {
        if (e.linkedUp == noDevice) return EditOutcome::Nothing;
        unlinkTarget(b, g, self);
        return EditOutcome::Changed;
    }
    g.mouse = cellExitClosed;
    eraseDevice(b, g, self);
    return EditOutcome::Removed;
}

namespace {

template <class T>
DeviceRef firstAt(const std::vector<T>& list, DeviceKind kind, int r, int c) {
    // If two devices of a kind share a cell, the one with the lowest index is returned. No match
    // gives a default reference.
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].objY == r && list[i].objX == c) return {kind, static_cast<int>(i)};
    return {};
}

template <class T>
void emptyCellOf(Board& b, std::vector<T>& list, int i) {
    const T& d = at(list, i);
    b.setCell(d.objY, d.objX, cellEmpty);
}

// The order matters. The switch link is undone while laserLinked still names the partner, since
// the switch may list that head instead. The beam is cleared while the partner's code is still on
// the grid to end the line. The partner itself stays on the board, switched off and unpaired.
void eraseLaserHead(Board& b, BoardGlobals& g, int index) {
    const DeviceRef self{DeviceKind::LaserHead, index};
    emptyCellOf(b, b.laserHeads, index);
    if (at(b.laserHeads, index).linkedUp != noDevice) unlinkTarget(b, g, self);
    if (LaserHead* p = partnerHead(b, at(b.laserHeads, index))) {
        p->state = 0;
        p->frame = 0;
        p->linkNumber = -1;
        p->linkedUp = noDevice;
        p->link = 0;
        p->laserLinked = noDevice;
        LaserHead& h = at(b.laserHeads, index);
        h.laserLinked = noDevice;
        clearLineBothGrids(b, h);
    }
    if (g.laserLink == at(b.laserHeads, index).myID) g.laserLink = noId;
}

}  // namespace

DeviceRef deviceAt(const Board& b, DeviceKind kind, int r, int c) {
    switch (kind) {
    case DeviceKind::Switch: return firstAt(b.switches, kind, r, c);
    case DeviceKind::ExitDoor: return firstAt(b.exitDoors, kind, r, c);
    case DeviceKind::RegularDoor: return firstAt(b.regularDoors, kind, r, c);
    case DeviceKind::LaserHead: return firstAt(b.laserHeads, kind, r, c);
    case DeviceKind::DoorMove: return firstAt(b.doorMoves, kind, r, c);
    case DeviceKind::OneWay: return firstAt(b.oneWays, kind, r, c);
    case DeviceKind::Hole: return firstAt(b.holes, kind, r, c);
    }
    return {};
}

// Switches are left out: they have no board code of their own, which is also why erasing one
// empties no cell.
bool codedDeviceAt(const Board& b, int r, int c) {
    for (DeviceKind k : {DeviceKind::ExitDoor, DeviceKind::RegularDoor, DeviceKind::LaserHead, DeviceKind::DoorMove,
                         DeviceKind::OneWay, DeviceKind::Hole})
        if (deviceAt(b, k, r, c).valid()) return true;
    return false;
}

// Takes a device off the board completely: its cell, its links, any link in progress that waits on
// it, and finally its list entry. An index out of range does nothing.
void eraseDevice(Board& b, BoardGlobals& g, DeviceRef ref) {
    const int i = ref.index;
    switch (ref.kind) {
    case DeviceKind::Switch:
        if (!inList(b.switches, i)) return;
        if (at(b.switches, i).links > 0) unlinkAll(b, g, i);
        if (g.link == at(b.switches, i).myID) g.link = noId;
        break;
    case DeviceKind::ExitDoor:
        if (!inList(b.exitDoors, i)) return;
        emptyCellOf(b, b.exitDoors, i);
        if (at(b.exitDoors, i).linkedUp != noDevice) unlinkTarget(b, g, ref);
        break;
    case DeviceKind::RegularDoor:
        if (!inList(b.regularDoors, i)) return;
        emptyCellOf(b, b.regularDoors, i);
        if (at(b.regularDoors, i).linkedUp != noDevice) unlinkTarget(b, g, ref);
        break;
    case DeviceKind::LaserHead:
        if (!inList(b.laserHeads, i)) return;
        eraseLaserHead(b, g, i);
        break;
    case DeviceKind::DoorMove:
        if (!inList(b.doorMoves, i)) return;
        emptyCellOf(b, b.doorMoves, i);
        break;
    case DeviceKind::OneWay:
        if (!inList(b.oneWays, i)) return;
        emptyCellOf(b, b.oneWays, i);
        break;
    case DeviceKind::Hole:
        if (!inList(b.holes, i)) return;
        emptyCellOf(b, b.holes, i);
        if (inList(b.holes, at(b.holes, i).linkedUp)) unpairHole(b, g, i);
        if (g.portalLink == at(b.holes, i).myID) g.portalLink = noId;
        break;
    }
    // Has to come last, because the steps above still use the old indices. Afterwards ref may name
    // a different device or none.
    removeDevice(b, ref);
}

// After EditOutcome::Removed, the indices of later devices of the same kind have moved down by
// one, so a caller must look up any reference it still holds.
EditOutcome devicePress(Board& b, BoardGlobals& g, DeviceRef device, int button, EditKeys keys) {
    switch (device.kind) {
    case DeviceKind::Switch: return switchPress(b, g, device.index, button, keys);
    case DeviceKind::ExitDoor: return exitDoorPress(b, g, device.index, button, keys);
    case DeviceKind::RegularDoor: return regularDoorPress(b, g, device.index, button, keys);
    case DeviceKind::LaserHead: return laserHeadPress(b, g, device.index, button, keys);
    case DeviceKind::DoorMove: return doorMovePress(b, g, device.index, button, keys);
    case DeviceKind::OneWay: return oneWayPress(b, g, device.index, button, keys);
    case DeviceKind::Hole: return holePress(b, g, device.index, button, keys);
    }
    return EditOutcome::Nothing;
}

}  // namespace board
