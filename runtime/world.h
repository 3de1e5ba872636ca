#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/async_event.h"
#include "runtime/audio.h"
#include "runtime/clock.h"
#include "runtime/display.h"
#include "runtime/graphics.h"
#include "runtime/input.h"
#include "runtime/instance.h"
#include "runtime/random.h"
#include "runtime/trace.h"
#include "runtime/value.h"

namespace rt {

// What a world draws with and reads from; owned by the back end.
struct Services {
    Graphics* graphics = nullptr;
    Audio* audio = nullptr;
    Display* display = nullptr;
    Clock* clock = nullptr;
    Input* input = nullptr;
    Random* random = nullptr;
    Trace* trace = nullptr;
};

// The one scene: every live instance in creation order, the frame cycle and the
// routine table.
class World {
public:
    explicit World(Services s);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Creates an instance, gives it a fresh identity and runs its creation handler at once.
    // Instances created during a phase of the frame join the next phase, not the running one.
    template <class T, class... A>
    T* create(A&&... args) {
        auto owned = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = owned.get();
        adopt(std::move(owned));
        raw->onCreate();
        return raw;
    }

    // Runs the destruction handler and retires the instance: it runs no further handler,
    // lookups by identity no longer find it, and its memory is freed at the end of the frame.
    void destroy(Instance* inst);
    void destroy(InstanceId id);
    void destroyGroup(unsigned group);
    void destroyAll();

    Instance* find(InstanceId id) const;
    template <class T>
    T* find(InstanceId id) const { return dynamic_cast<T*>(find(id)); }

    // Live instances of type T (or derived), in creation order. Safe to create and destroy
    // inside f: destroyed ones are skipped, new ones are not visited in this pass.
    template <class T, class F>
    void forEach(F&& f) const {
        for (Instance* i : snapshot())
            if (i->alive())
                if (T* t = dynamic_cast<T*>(i)) f(*t);
    }
    template <class F>
    void forGroup(unsigned group, F&& f) const {
        for (Instance* i : snapshot())
            if (i->alive() && (i->groups & group)) f(*i);
    }
    template <class T>
    T* first() const {
        for (const auto& i : instances_)
            if (i->alive())
                if (T* t = dynamic_cast<T*>(i.get())) return t;
        return nullptr;
    }
    template <class T>
    int count() const {
        int n = 0;
        for (const auto& i : instances_)
            if (i->alive() && dynamic_cast<T*>(i.get())) ++n;
        return n;
    }
    int instanceCount() const;

    // Routines looked up by name (level definitions, among others).
    using Routine = std::function<Value(Instance* self, const std::vector<Value>& args)>;
    void registerRoutine(const std::string& name, Routine r);
    const Routine* routine(const std::string& name) const;

    // Thread-safe: a service's answer, handed to every instance's onAsync in the next frame.
    void postAsync(AsyncEvent e);

    // One frame, each phase over the instances alive when the phase starts, in creation order:
    //  1. timers: for each instance, every timer above 0 counts down by 1; those that reach 0
    //     become -1 and then their onTimer(i) runs, in index order 0..11 (a timer set to n during
    //     a frame, even by a timer handler, runs its handler n frames later);
    //  2. asynchronous events: each event queued before the phase goes to every instance's onAsync;
    //  3. keys: for each key pressed this frame, every instance's onKeyPressed;
    //  4. pointer: for each button pressed this frame, onPointerPressed of the instances whose box
    //     holds the point, then onGlobalPointerPressed of all; then the same for releases;
    //  5. steps: onStep;
    //  6. animation: imageIndex += imageSpeed; wrapping past the last frame (or below 0) fires
    //     onAnimationEnd;
    //  7. draws: visible instances by descending depth (equal depths in creation order), onDraw;
    //  8. screen-space draws: the same order, onDrawGui, with the graphics in the screen-space layer.
    // Instances destroyed during the frame are freed at its end.
    // With draw false phases 7 and 8 are skipped (tools that only need the rules).
    void runFrame(bool draw = true);
    long long frameCount() const { return frame_; }   // N during the N-th frame, 0 before the first

    // Ends the application after the running frame (the game's own quit).
    void requestQuit() { quit_ = true; }
    bool quitRequested() const { return quit_; }
    // a soak takes the game's quit back and goes on
    void withdrawQuit() { quit_ = false; }

    Graphics& graphics() const { return *s_.graphics; }
    Audio& audio() const { return *s_.audio; }
    Display& display() const { return *s_.display; }
    Clock& clock() const { return *s_.clock; }
    Input& input() const { return *s_.input; }
    Random& random() const { return *s_.random; }
    Trace& trace() const { return *s_.trace; }
    const Services& services() const { return s_; }

private:
    void adopt(std::unique_ptr<Instance> inst);
    void runTimers();
    void runAsync();
    void runKeys();
    void runPointer();
    void runSteps();
    void runAnimation();
    void runDraws();
    std::vector<Instance*> snapshot() const;
    void reap();

    Services s_;
    std::vector<std::unique_ptr<Instance>> instances_;
    std::unordered_map<InstanceId, Instance*> byId_;
    std::unordered_map<std::string, Routine> routines_;
    std::vector<std::unique_ptr<Instance>> graveyard_;
    std::mutex asyncMutex_;
    std::vector<AsyncEvent> asyncQueue_;
    InstanceId nextId_ = 100001;
    unsigned long long nextOrder_ = 0;
    long long frame_ = 0;
    bool quit_ = false;
};

}  // namespace rt
