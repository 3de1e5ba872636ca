/*
 * Keeps a picture entity in step with one device record on the owner's board. The entity stores
 * only the owner's id and the device's identity, and turns them into a list index whenever it
 * needs the record. Creation and each step then place it on its cell and let the derived class
 * show the state; an editor press goes to the editing rules first, and the picture follows the
 * result.
 */
#include "board/entities/device.h"

#include "board/board_level_data.h"
#include "board/device_editing.h"
#include "board/entities/door_move.h"
#include "board/entities/exit_door.h"
#include "board/entities/hole.h"
#include "board/entities/laser_head.h"
#include "board/entities/one_way.h"
#include "board/entities/regular_door.h"
#include "board/entities/switch.h"
#include "runtime/world.h"
#include "shell/globals.h"

namespace board::entities {

namespace {

struct Position {
    int objX = 0, objY = 0;
};

template <class T>
Position positionIn(const std::vector<T>& list, int index) {
    const T& d = list[static_cast<std::size_t>(index)];
    return {d.objX, d.objY};
}

// The index must be a valid place in that kind's list, as there is no range check. The final
// return covers only values outside the enum.
Position positionOf(const Board& b, DeviceKind kind, int index) {
    switch (kind) {
    case DeviceKind::Switch: return positionIn(b.switches, index);
    case DeviceKind::ExitDoor: return positionIn(b.exitDoors, index);
    case DeviceKind::RegularDoor: return positionIn(b.regularDoors, index);
    case DeviceKind::LaserHead: return positionIn(b.laserHeads, index);
    case DeviceKind::DoorMove: return positionIn(b.doorMoves, index);
    case DeviceKind::OneWay: return positionIn(b.oneWays, index);
    case DeviceKind::Hole: return positionIn(b.holes, index);
    }
    return {};
}

}  // namespace

Device::Device(DeviceKind kind, int identity, rt::InstanceId owner) : myCheck(owner), kind_(kind), identity_(identity) {}

BoardOwner* Device::owner() const { return findOwner(world(), myCheck); }

// Returns -1 both when the owner is gone and when the board has no such record.
int Device::recordIndex() const {
    const BoardOwner* o = owner();
    return o ? deviceIndex(o->board(), kind_, identity_) : -1;
}

void Device::onCreate() {
    groups = rt::kGroupLevelPiece;
    depth = 150;   // over the floor, under the board's cells: a block or the snake on a switch, hole or arrow shows
    maskW = maskH = cellSize;
    // The first picture is set here, so the entity is right before its first step. If the record
    // is missing, it stays unplaced until onStep removes it.
    if (BoardOwner* o = owner()) {
        const int i = deviceIndex(o->board(), kind_, identity_);
        if (i >= 0) {
            place(o->board(), i);
            show(o->board(), i);
        }
    }
}

void Device::place(const Board& b, int index) {
    const Position p = positionOf(b, kind_, index);
    x = b.cellCentreX(p.objX);
    y = b.cellCentreY(p.objY);
}

void Device::onStep() {
    BoardOwner* o = owner();
    // The index is looked up afresh, since a place in the list is not a lasting name for a device
    // while its identity is.
    const int i = o ? deviceIndex(o->board(), kind_, identity_) : -1;
    if (i < 0) {
        world().destroy(this);   // its record or its board is gone
        return;
    }
    place(o->board(), i);
    show(o->board(), i);
}

void Device::onPointerPressed(const rt::PointerEvent& e) {
    if (game::globals().creator != 1) return;
    BoardOwner* o = owner();
    // Both conditions must hold: the global creator mode and an owner that is being edited.
    if (!o || !o->editing()) return;
    const int i = deviceIndex(o->board(), kind_, identity_);
    if (i < 0) return;
    const EditKeys keys{e.mods.ctrl, e.mods.shift, e.mods.tab};
    const EditOutcome done = devicePress(o->board(), o->boardGlobals(), {kind_, i}, e.button, keys);
    // After a removal the index no longer names this device's record, so the entity goes at once
    // and must not place or show itself.
    if (done == EditOutcome::Removed) {
        world().destroy(this);
    } else if (done == EditOutcome::Changed) {
        place(o->board(), i);
        show(o->board(), i);
    }
}

void Device::showSprite(const std::string& name) {
    // show runs on each step, so this early return spares a lookup by name while the sprite stays
    // the same.
    if (name == spriteName_) return;
    spriteName_ = name;
    sprite = world().graphics().sprite(name);
}

void createDeviceEntity(BoardOwner& owner, DeviceRef ref) {
    if (!ref.valid()) return;
    rt::World& w = owner.world();
    const rt::InstanceId id = owner.id();
    // The entity gets the identity, not the index held in the reference.
    const int identity = identityOf(owner.board(), ref);
    switch (ref.kind) {
    case DeviceKind::Switch: w.create<Switch>(identity, id); break;
    case DeviceKind::ExitDoor: w.create<ExitDoor>(identity, id); break;
    case DeviceKind::RegularDoor: w.create<RegularDoor>(identity, id); break;
    case DeviceKind::LaserHead: w.create<LaserHead>(identity, id); break;
    case DeviceKind::DoorMove: w.create<DoorMove>(identity, id); break;
    case DeviceKind::OneWay: w.create<OneWay>(identity, id); break;
    case DeviceKind::Hole: w.create<Hole>(identity, id); break;
    }
}

void createDeviceEntities(BoardOwner& owner) {
    // The order is copied, so the loop does not depend on the board's list staying unchanged while
    // entities are created.
    const std::vector<DeviceRef> order = owner.board().creationOrder;
    for (const DeviceRef ref : order) createDeviceEntity(owner, ref);
}

}  // namespace board::entities
