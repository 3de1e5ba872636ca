#pragma once
#include <array>
#include <cstdint>

// The board devices' rule state. Each kind lives in a list of the board owner in its
// creation order; references between devices are typed indexes into those lists, never
// the ids that level definitions carry (those are resolved once, by the loader).

namespace board {

enum class DeviceKind : std::uint8_t { Switch, ExitDoor, RegularDoor, LaserHead, DoorMove, OneWay, Hole };

inline constexpr int noDevice = -1;

struct DeviceRef {
    DeviceKind kind = DeviceKind::Switch;
    int index = noDevice;

    bool valid() const { return index != noDevice; }
    bool operator==(const DeviceRef&) const = default;
};

// Switch types.
inline constexpr int switchOneShot = 0;
inline constexpr int switchHeld = 1;
inline constexpr int switchExit = 2;
inline constexpr int switchSlots = 5;

struct Switch {
    int myID = 0;
    int objX = 0, objY = 0;
    int state = 0;          // 0 released, 1 pressed
    int switchType = switchOneShot;
    int links = 0;          // filled slots of linkedUp
    std::array<DeviceRef, switchSlots> linkedUp{};
    int linkNumber = -1;
    int frame = 0;          // 0 released .. 9 pressed (exit switch: 0 or 1)
    int imageSpeed = 0;     // +1 runs the press animation forward, -1 back
    int link = 0;           // editor: 1 while a link from this switch is being drawn
};

struct ExitDoor {
    int myID = 0;
    int objX = 0, objY = 0;
    int linkedUp = noDevice;   // its switch
    int linkNumber = -1;
    int frame = 0;             // 0 closed .. 11 open
    int imageSpeed = 0;        // 1 while the opening plays
    int link = 0;              // editor flag, cleared by every unlink
};

struct RegularDoor {
    int myID = 0;
    int objX = 0, objY = 0;
    int state = 1;             // 0 open, 1 closed
    int doorSwitch = 0;        // 1 asks for one toggle in the next step
    int linkedUp = noDevice;   // its switch
    int linkNumber = -1;
    int frame = 0;             // 0 closed, 1 open
    int link = 0;              // editor flag, cleared by every unlink
};

struct LaserHead {
    int myID = 0;
    int objX = 0, objY = 0;
    int state = 0;             // 1 beam on, 0 off
    int angle = 0;             // firing direction
    int laserLinked = noDevice;  // partner head
    int linkedUp = noDevice;     // its switch
    int linkNumber = -1;
    int frame = 0;             // 0 off, 1 on
    int link = 0;              // editor: 1 while this head waits for its partner
};

struct DoorMove {
    int objX = 0, objY = 0;
    int state = 0;             // 0 open, 1 closed
    int doorSwitch = 0;
    int animationPlay = 0;     // 0 none, 1 opening, 2 closing
    int frame = 0;             // 0 closed .. 9 open
    int myID = 0;              // identity on this board, for the entity that shows it
};

struct OneWay {
    int objX = 0, objY = 0;
    int dir = 0;
    int myID = 0;              // identity on this board, for the entity that shows it
};

struct Hole {
    int myID = 0;
    int objX = 0, objY = 0;
    int linkedUp = noDevice;   // partner hole
    int linkDone = 0;
    int pairColour = -1;       // 0 to 2 for the first three pairs, else the plain look
};

}  // namespace board
