/*
 * Turns a parsed level into a board. Old devices are cleared, then one builder run writes the
 * header, grids and snake and appends the devices kind by kind. Switches come first, because each
 * exit, regular door and laser head claims a switch slot while it is created and keeps that
 * switch's index. Laser heads and holes are paired only after all of their kind exist. Failures
 * can come only from finding or reading the definition, and both happen before the board is
 * touched.
 */
#include "board/level_loader.h"

#include <algorithm>

#include "save/save_keys.h"

namespace board {

namespace {

// A switch slot holding a recorded id until the loader resolves it.
struct PendingSlot {
    int id = noId;
    bool resolved = false;
};

class Builder {
public:
    Builder(Board& b, const LevelData& d, const LoadContext& ctx) : b_(b), d_(d), ctx_(ctx) {}

    // Needs empty device lists in the board, since records, pending_ and devices are matched by
    // position. The order of the calls also decides the order in which identities are drawn and
    // creationOrder is filled.
    void run() {
        header();
        grids();
        snake();
        // Without this step the egg cells stay in the grid and collectibles keeps the level's own
        // count, whatever the save says.
        if (!ctx_.creator && !ctx_.bonus) eggs();
        switches();
        exits();
        regularDoors();
        laserHeads();
        pairLaserHeads();
        doorMoves();
        oneWays();
        holes();
        pairHoles();
    }

private:
    void add(DeviceKind kind, int index) { b_.creationOrder.push_back({kind, index}); }

    void header() {
        b_.growMode = d_.growMode;
        b_.gameSizeY = d_.gameSizeY;
        b_.gameSizeX = d_.gameSizeX;
        b_.collectibles = d_.collectibles;
        b_.movesGoal = d_.movesGoal;
        b_.creator = ctx_.creator;
        b_.bonus = ctx_.bonus;
        // For the creator the two margins are not written here.
        if (!ctx_.creator) {
            b_.widthPlus = boardWidthPlus(d_.gameSizeX, ctx_.extraWidth);
            b_.heightPlus = boardHeightPlus(d_.gameSizeY, ctx_.extraHeight);
        }
    }

    void grids() {
        b_.gameGrid = Grid(d_.gameSizeY, d_.gameSizeX, cellWall);
        b_.bgGrid = Grid(d_.gameSizeY, d_.gameSizeX, decoNone);
        for (int r = 0; r < d_.gameSizeY; ++r)
            for (int c = 0; c < d_.gameSizeX; ++c) {
                b_.gameGrid.set(r, c, d_.cell(r, c));
                b_.bgGrid.set(r, c, d_.background(r, c));
            }
    }

    void snake() {
        b_.length = d_.length;
        b_.myDirection = d_.myDirection;
        b_.myX = d_.myX;
        b_.myY = d_.myY;
    }

    // Numbers the eggs row by row, left to right within a row: eggs at row 0, column 5 and row 2,
    // column 1 become 0 and 1. The save refers to eggs by these numbers, so another scan order
    // would remove the wrong ones. Delivered eggs leave the grid but stay in the lists, which
    // keeps the numbers stable.
    void eggs() {
        b_.eggsX.clear();
        b_.eggsY.clear();
        b_.eggsTotal.clear();
        for (int r = 0; r < d_.gameSizeY; ++r)
            for (int c = 0; c < d_.gameSizeX; ++c)
                if (d_.cell(r, c) == cellEgg) {
                    b_.eggsX.push_back(c);
                    b_.eggsY.push_back(r);
                }
        if (!ctx_.save) return;
        const long long delivered = ctx_.save->integer(save::collectKey(ctx_.group, ctx_.level));
        // A damaged count must not make the loop run for ever.
        const long long scanned = std::min<long long>(std::max<long long>(delivered, 0), 64);
        for (long long i = 0; i < scanned; ++i) {
            const double e = ctx_.save->num(save::collectEggKey(ctx_.group, ctx_.level, static_cast<int>(i)));
            // With three eggs, values from 0 up to but not including 3 pass; the cast below then
            // drops any fraction, so 2.7 means egg 2.
            if (!(e >= 0 && e < static_cast<double>(b_.eggsX.size()))) continue;   // a NaN too
            const auto k = static_cast<std::size_t>(e);
            b_.gameGrid.set(b_.eggsY[k], b_.eggsX[k], cellEmpty);
        }
        // Five collectibles with two delivered leave three; the result stops at zero when more are
        // delivered than the level asks for.
        b_.collectibles = std::max<int>(0, b_.collectibles - static_cast<int>(std::max<long long>(delivered, 0)));
    }

    void switches() {
        for (const SwitchRecord& r : d_.switches) {
            Switch s;
            s.myID = newIdentity(b_);
            s.objX = r.xSpot;
            s.objY = r.ySpot;
            s.switchType = r.switchType;
            s.links = r.links;
            s.linkNumber = r.linkNumber;
            std::array<PendingSlot, switchSlots> slots{};
            // The recorded ids of an exit switch are not copied, so its slots keep noId. For other
            // types the loop stops at the smallest of links, switchSlots and the size of linkInfo.
            if (r.switchType != switchExit)
                for (int i = 0; i < r.links && i < switchSlots && i < static_cast<int>(r.linkInfo.size()); ++i)
                    slots[static_cast<std::size_t>(i)].id = r.linkInfo[static_cast<std::size_t>(i)];
            // Pushed together with the switch, so that pending_[s] describes b_.switches[s]; match
            // depends on it.
            pending_.push_back(slots);
            b_.switches.push_back(s);
            add(DeviceKind::Switch, static_cast<int>(b_.switches.size()) - 1);
        }
    }

    // The first switch slot naming `id` becomes the device; the device's switch, or -1.
    int match(int id, DeviceRef device) {
        for (std::size_t s = 0; s < b_.switches.size(); ++s) {
            Switch& sw = b_.switches[s];
            for (int k = 0; k < sw.links && k < switchSlots; ++k) {
                PendingSlot& slot = pending_[s][static_cast<std::size_t>(k)];
                // A slot is used once. If two slots record id 7, the first device with id 7 takes
                // the first slot and a second such device takes the next.
                if (slot.resolved || slot.id != id) continue;
                slot.resolved = true;
                sw.linkedUp[static_cast<std::size_t>(k)] = device;
                return static_cast<int>(s);
            }
        }
        return noDevice;
    }

    void exits() {
        for (const ExitRecord& r : d_.exits) {
            ExitDoor e;
            e.myID = newIdentity(b_);
            e.objX = r.xSpot;
            e.objY = r.ySpot;
            // Taken before the push, so it is the position the device is about to get; match
            // stores it in the switch already.
            const int index = static_cast<int>(b_.exitDoors.size());
            e.linkedUp = match(r.id, {DeviceKind::ExitDoor, index});
            b_.exitDoors.push_back(e);
            add(DeviceKind::ExitDoor, index);
        }
    }

    void regularDoors() {
        for (const RegularDoorRecord& r : d_.regularDoors) {
            RegularDoor door;
            door.myID = newIdentity(b_);
            door.objX = r.xSpot;
            door.objY = r.ySpot;
            door.state = r.state;
            door.frame = r.state == 0 ? 1 : 0;
            const int index = static_cast<int>(b_.regularDoors.size());
            door.linkedUp = match(r.id, {DeviceKind::RegularDoor, index});
            // The number is copied from the switch, which must therefore exist by now. A door that
            // no switch names keeps its default.
            if (door.linkedUp != noDevice) door.linkNumber = b_.switches[static_cast<std::size_t>(door.linkedUp)].linkNumber;
            b_.regularDoors.push_back(door);
            add(DeviceKind::RegularDoor, index);
        }
    }

    void laserHeads() {
        for (const LaserHeadRecord& r : d_.laserHeads) {
            LaserHead h;
            h.myID = newIdentity(b_);
            h.objX = r.xSpot;
            h.objY = r.ySpot;
            h.state = r.state;
            h.angle = r.angle;
            // The opposite of a regular door: state 1 starts a laser head at frame 1 but a door at
            // frame 0.
            h.frame = r.state == 1 ? 1 : 0;
            const int index = static_cast<int>(b_.laserHeads.size());
            h.linkedUp = match(r.id, {DeviceKind::LaserHead, index});
            if (h.linkedUp != noDevice) h.linkNumber = b_.switches[static_cast<std::size_t>(h.linkedUp)].linkNumber;
            b_.laserHeads.push_back(h);
            add(DeviceKind::LaserHead, index);
        }
    }

    // A pair is joined when one head names the other; a head never pairs with itself and
    // pairs at most once, so both halves of a pair always name each other.
    void pairLaserHeads() {
        const auto& recs = d_.laserHeads;
        for (std::size_t a = 0; a < recs.size(); ++a) {
            if (b_.laserHeads[a].laserLinked != noDevice) continue;
            for (std::size_t c = 0; c < recs.size(); ++c) {
                // Only c's partner is compared, yet naming from one side is enough, because every
                // head takes a turn as a. If head 0 names head 2 and head 2 names nobody, they are
                // joined when a is 2 and c is 0.
                if (c == a || b_.laserHeads[c].laserLinked != noDevice || recs[c].partnerId != recs[a].id) continue;
                LaserHead& A = b_.laserHeads[a];
                LaserHead& B = b_.laserHeads[c];
                A.laserLinked = static_cast<int>(c);
                B.laserLinked = static_cast<int>(a);
                // Both halves end with the larger number, so 2 and 5 both become 5.
                const int n = std::max(A.linkNumber, B.linkNumber);
                A.linkNumber = n;
                B.linkNumber = n;
                break;
            }
        }
    }

    void doorMoves() {
        for (const DoorMoveRecord& r : d_.doorMoves) {
            DoorMove m;
            m.objX = r.xSpot;
            m.objY = r.ySpot;
            m.state = r.state;
            m.frame = r.state == 0 ? 9 : 0;
            m.myID = newIdentity(b_);
            b_.doorMoves.push_back(m);
            add(DeviceKind::DoorMove, static_cast<int>(b_.doorMoves.size()) - 1);
        }
    }

    void oneWays() {
        for (const OneWayRecord& r : d_.oneWays) {
            // Filled by position, so these values must follow the order of OneWay's members.
            b_.oneWays.push_back({r.xSpot, r.ySpot, r.dir, newIdentity(b_)});
            add(DeviceKind::OneWay, static_cast<int>(b_.oneWays.size()) - 1);
        }
    }

    void holes() {
        for (const HoleRecord& r : d_.holes) {
            Hole h;
            h.myID = newIdentity(b_);
            h.objX = r.xSpot;
            h.objY = r.ySpot;
            b_.holes.push_back(h);
            add(DeviceKind::Hole, static_cast<int>(b_.holes.size()) - 1);
        }
    }

    void pairHoles() {
        const auto& recs = d_.holes;
        int pairs = 0;
        for (std::size_t a = 0; a < recs.size(); ++a) {
            // A hole that records no partner starts no search, so unlike laser heads, two holes
            // are not joined when only one names the other.
            if (recs[a].partnerId == noId || b_.holes[a].linkDone) continue;
            for (std::size_t c = 0; c < recs.size(); ++c) {
                if (c == a || b_.holes[c].linkDone || recs[c].partnerId != recs[a].id) continue;
                Hole& A = b_.holes[a];
                Hole& B = b_.holes[c];
                A.linkDone = B.linkDone = 1;
                A.linkedUp = static_cast<int>(c);
                B.linkedUp = static_cast<int>(a);
                // The first three pairs found get colours 0, 1 and 2; later pairs are joined too
                // but keep the default colour.
                if (pairs < 3) A.pairColour = B.pairColour = pairs;
                ++pairs;
                break;
            }
        }
    }

    Board& b_;
    const LevelData& d_;
    const LoadContext& ctx_;
    std::vector<std::array<PendingSlot, switchSlots>> pending_;
};

}  // namespace

// Each column short of 34 shifts the start by 18: with no extra width, 34 columns give 47 and 10
// columns give 47 + 24 * 18 = 479.
double boardWidthPlus(int gameSizeX, double extraWidth) { return extraWidth + 47 + (34 - gameSizeX) * 18.0; }
// The first 18 counts rows, the second is the shift for each missing row: 7 rows with no extra
// height give 107 + 11 * 18 = 305.
double boardHeightPlus(int gameSizeY, double extraHeight) { return extraHeight + 107 + (18 - gameSizeY) * 18.0; }

bool loadLevel(Board& owner, const LevelData& data, const LoadContext& ctx) {
    // Must come before the run, which only appends devices.
    clearDevices(owner);
    Builder(owner, data, ctx).run();
    return true;
}

bool loadLevel(Board& owner, const LevelDefinition& def, const LoadContext& ctx, DefinitionError* error) {
    auto data = readLevelData(def, error);
    if (!data) return false;
    return loadLevel(owner, *data, ctx);
}

bool loadLevel(Board& owner, LevelLibrary& library, const LoadContext& ctx, DefinitionError* error) {
    const LevelDefinition* def = library.find(ctx.group, ctx.level, error);
    if (!def) return false;
    return loadLevel(owner, *def, ctx, error);
}

// Leaves the grids, snake cells, devices and collectibles alone; those are set by loadLevel.
void resetAttempt(Board& b) {
    b.Exit = 0;
    b.collectiblesGot = 0;
    b.finished = 0;
    b.gameOver = 0;
    b.moves = 0;
    b.mySpeed = 0;
    b.shake = 0;
    b.dead = 0;
    b.deadCount = 0;
    b.touch = 0;
    b.lengthChange = 0;
    b.tailFix = 0;
    b.oldDirection = -1;
    b.events.clear();
}

}  // namespace board
