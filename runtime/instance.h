#pragma once
#include <array>

#include "runtime/async_event.h"
#include "runtime/graphics.h"
#include "runtime/input.h"

namespace rt {

using InstanceId = long long;
constexpr InstanceId kNoInstance = -4;   // "none" in references; never a live identity
constexpr int kTimerCount = 12;

// Instance groups, as bit flags.
enum Group : unsigned {
    kGroupNone = 0,
    kGroupLevelPiece = 1u << 0,   // everything built for one level, swept in one go
};

struct PointerEvent {
    double x = 0, y = 0;   // view coordinates
    int button = 0;        // 0 left (the touch), 1 right, 2 middle
    Modifiers mods;        // held at the press (for a release: held at the release)
};

class World;

// One live object of an entity type. Game types derive from it and override the
// handlers they need. Within a frame the world calls, for every live instance in
// creation order: timers, then asynchronous events, key and pointer handlers, then
// every step, then the animation advance, then every draw, then every screen-space draw.
class Instance {
public:
    virtual ~Instance() = default;
    Instance() = default;
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;

    InstanceId id() const { return id_; }
    bool alive() const { return alive_; }
    World& world() const { return *world_; }
    virtual const char* typeName() const { return "Instance"; }

    // --- handlers
    virtual void onCreate() {}
    virtual void onDestroy() {}
    virtual void onStep() {}
    virtual void onDraw() { drawSelf(); }
    virtual void onDrawGui() {}
    virtual void onTimer(int index) {}
    virtual void onPointerPressed(const PointerEvent&) {}          // pressed inside this instance's box
    virtual void onPointerReleased(const PointerEvent&) {}         // released inside this instance's box
    virtual void onGlobalPointerPressed(const PointerEvent&) {}    // pressed anywhere
    virtual void onGlobalPointerReleased(const PointerEvent&) {}   // released anywhere
    virtual void onKeyPressed(Key) {}
    virtual void onAnimationEnd() {}
    virtual void onAsync(const AsyncEvent&) {}

    // Draws the instance's own sprite with its image fields.
    void drawSelf();
    // The hit box for "on the instance" pointer events: the sprite frame (scaled) at (x, y)
    // unless maskW/maskH are set (centred on x, y).
    bool containsPoint(double px, double py) const;

    // --- timers: -1 is off; set n > 0 and the handler runs n frames later
    std::array<int, kTimerCount> timer{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    // The same by the names an entity gives its timers: an enum whose values are their numbers.
    template <class Name>
    void arm(Name t, int frames) { timer[timerIndex(t)] = frames; }
    template <class Name>
    void disarm(Name t) { timer[timerIndex(t)] = -1; }
    template <class Name>
    bool running(Name t) const { return timer[timerIndex(t)] > 0; }
    template <class Name>
    static std::size_t timerIndex(Name t) { return static_cast<std::size_t>(t); }

    // --- placement and appearance
    double x = 0, y = 0;
    SpriteId sprite = kNoSprite;
    double imageIndex = 0;    // current frame (fractional while animating)
    double imageSpeed = 0;    // frames advanced per frame; the animation end fires on wrap
    double imageAngle = 0;
    double xscale = 1, yscale = 1;
    double imageAlpha = 1;
    Color imageBlend = Color::white();
    bool visible = true;      // false: no draw handlers run
    int depth = 0;            // higher draws first; equal depths draw in creation order
    double maskW = -1, maskH = -1;
    unsigned groups = kGroupNone;

private:
    friend class World;
    InstanceId id_ = 0;
    bool alive_ = false;
    World* world_ = nullptr;
    unsigned long long order_ = 0;
};

}  // namespace rt
