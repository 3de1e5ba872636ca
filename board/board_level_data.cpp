/*
 * Writes a live board out as level data. On the board, devices refer to each other by position in
 * a list; in the data they refer by identity, so each reference is translated through idIn on the
 * way. The header and the snake go first, then the grids, then the devices kind by kind.
 */
#include "board/board_level_data.h"

#include <algorithm>

namespace board {

namespace {

// A negative or too large index gives noId, so an unlinked device needs no check by the caller.
template <class T>
int idIn(const std::vector<T>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)].myID : noId;
}

}  // namespace

int identityOf(const Board& b, DeviceRef ref) {
    switch (ref.kind) {
    case DeviceKind::Switch: return idIn(b.switches, ref.index);
    case DeviceKind::ExitDoor: return idIn(b.exitDoors, ref.index);
    case DeviceKind::RegularDoor: return idIn(b.regularDoors, ref.index);
    case DeviceKind::LaserHead: return idIn(b.laserHeads, ref.index);
    case DeviceKind::DoorMove: return idIn(b.doorMoves, ref.index);
    case DeviceKind::OneWay: return idIn(b.oneWays, ref.index);
    case DeviceKind::Hole: return idIn(b.holes, ref.index);
    }
    // Reached only by a kind outside the enumeration.
    return noId;
}

LevelData levelDataOf(const Board& b) {
    LevelData d;
    d.growMode = b.growMode;
    d.gameSizeY = b.gameSizeY;
    d.gameSizeX = b.gameSizeX;
    d.collectibles = b.collectibles;
    d.movesGoal = b.movesGoal;

    d.length = b.length;
    d.myDirection = b.myDirection;
    // Stops at the shortest of the stated length and the two coordinate lists. With length 5, four
    // columns and three rows, three segments are copied.
    for (int i = 0; i < b.length && i < static_cast<int>(b.myX.size()) && i < static_cast<int>(b.myY.size()); ++i) {
        d.myX.push_back(b.myX[static_cast<std::size_t>(i)]);
        d.myY.push_back(b.myY[static_cast<std::size_t>(i)]);
    }
    // Recounted from what was copied, so length and lists agree: 3 in that case, not 5.
    d.length = static_cast<int>(d.myX.size());
    // Comes after the sizes are set and before the cells are written.
    d.makeGrids();
    for (int r = 0; r < b.gameSizeY; ++r)
        for (int c = 0; c < b.gameSizeX; ++c) {
            d.gameGrid.set(r, c, b.gameGrid.at(r, c));
            d.bgGrid.set(r, c, b.bgGrid.at(r, c));
        }

    for (const Switch& s : b.switches) {
        SwitchRecord r;
        r.xSpot = s.objX;
        r.ySpot = s.objY;
        r.id = s.myID;
        r.switchType = s.switchType;
        r.linkNumber = s.linkNumber;
        // a place that a load left unresolved names no device: it is not written
        for (int k = 0; k < std::clamp(s.links, 0, switchSlots); ++k) {
            const int id = identityOf(b, s.linkedUp[static_cast<std::size_t>(k)]);
            if (id != noId) r.linkInfo.push_back(id);
        }
        // Counts the ids written, not the places on the board. With `links` 3 and the second place
        // unresolved, two ids are written, the third moves up to second, and `links` becomes 2.
        r.links = static_cast<int>(r.linkInfo.size());
        d.switches.push_back(std::move(r));
    }
    // An exit's link is an index into the switches, and so is a regular door's.
    for (const ExitDoor& e : b.exitDoors) d.exits.push_back({e.objX, e.objY, e.myID, idIn(b.switches, e.linkedUp)});
    for (const RegularDoor& r : b.regularDoors)
        d.regularDoors.push_back({r.objX, r.objY, r.myID, idIn(b.switches, r.linkedUp), r.state});
    // A head has two references into different lists: its switch, and the head it is paired with.
    for (const LaserHead& h : b.laserHeads)
        d.laserHeads.push_back(
            {h.objX, h.objY, h.myID, idIn(b.switches, h.linkedUp), idIn(b.laserHeads, h.laserLinked), h.state, h.angle});
    for (const DoorMove& m : b.doorMoves) d.doorMoves.push_back({m.objX, m.objY, m.state});
    for (const OneWay& o : b.oneWays) d.oneWays.push_back({o.objX, o.objY, o.dir});
    // Holes refer to other holes, so the index is looked up in their own list.
    for (const Hole& h : b.holes) d.holes.push_back({h.objX, h.objY, h.myID, idIn(b.holes, h.linkedUp)});
    // Set even when the board has no holes.
    d.holeCountAnswered = true;
    return d;
}

}  // namespace board
