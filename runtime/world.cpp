/*
 * Runs the scene: it owns the instances, gives them their identity and passes each frame's timers,
 * queued events, input, steps, animation and drawing to their handlers. The phases loop over
 * snapshots of raw pointers, so a handler may create or destroy instances while a loop is running.
 * Destroying marks an instance dead and drops its id at once, but the object stays in memory until
 * reap() at the end of runFrame, which is why the loops test alive_ again before calling a
 * handler. The queue of asynchronous events is the one part guarded by a mutex.
 */
#include "runtime/world.h"

#include <algorithm>
#include <cmath>

namespace rt {

World::World(Services s) : s_(s) {}

// Handlers are not run at teardown: the run is over and the services may already be gone.
World::~World() = default;

// create() calls this before onCreate, so the creation handler can already use the world and be
// found by its id.
void World::adopt(std::unique_ptr<Instance> inst) {
    inst->world_ = this;
    inst->id_ = nextId_++;   // grows for the whole run, so never 0, never -4, never reused
    inst->order_ = nextOrder_++;
    inst->alive_ = true;
    // Must come before the move below, which leaves inst null.
    byId_[inst->id_] = inst.get();
    instances_.push_back(std::move(inst));
}

void World::destroy(Instance* inst) {
    if (!inst || !inst->alive_) return;
    inst->alive_ = false;   // before the handler, so a destroy from inside it is a no-op
    // The id goes before the handler runs, so a lookup from inside onDestroy no longer finds this
    // instance. The object stays in instances_, which keeps the pointers held by running snapshots
    // valid.
    byId_.erase(inst->id_);
    inst->onDestroy();
}

void World::destroy(InstanceId id) { destroy(find(id)); }

void World::destroyGroup(unsigned group) {
    for (Instance* i : snapshot())
        if (i->alive_ && (i->groups & group)) destroy(i);
}

void World::destroyAll() {
    // Instances that an onDestroy handler creates during this loop are not in the snapshot and
    // stay alive.
    for (Instance* i : snapshot()) destroy(i);
}

Instance* World::find(InstanceId id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
}

// Counts the id table because instances_ still holds the destroyed ones until reap().
int World::instanceCount() const { return static_cast<int>(byId_.size()); }

void World::registerRoutine(const std::string& name, Routine r) { routines_[name] = std::move(r); }

// The pointer stays valid when further names are registered; registering the same name again
// replaces the function behind it.
const World::Routine* World::routine(const std::string& name) const {
    auto it = routines_.find(name);
    return it == routines_.end() ? nullptr : &it->second;
}

void World::postAsync(AsyncEvent e) {
    std::lock_guard<std::mutex> lock(asyncMutex_);
    asyncQueue_.push_back(std::move(e));
}

// The pointers hold until the next reap(), so a snapshot must not be kept across frames.
std::vector<Instance*> World::snapshot() const {
    std::vector<Instance*> out;
    out.reserve(instances_.size());
    for (const auto& i : instances_)
        if (i->alive_) out.push_back(i.get());
    return out;
}

void World::reap() {
    // The partition has to be stable: snapshot() and the draw order rely on instances_ staying in
    // creation order.
    auto dead = std::stable_partition(instances_.begin(), instances_.end(),
                                      [](const std::unique_ptr<Instance>& i) { return i->alive_; });
    instances_.erase(dead, instances_.end());
}

void World::runTimers() {
    for (Instance* i : snapshot()) {
        if (!i->alive_) continue;
        // Count every timer down first: a timer set by a handler of this frame starts
        // counting in the next frame, so "n" always means n frames later.
        bool fired[kTimerCount] = {};
        bool any = false;
        for (int t = 0; t < kTimerCount; ++t) {
            // Timers at 0 or below are idle and are not counted. A timer set to 2 drops to 1 in
            // the next phase, then reaches 0 in the one after, becomes -1 and fires. The -1 is
            // stored before the handler runs, so the handler can set the timer again.
            if (i->timer[t] > 0 && --i->timer[t] == 0) {
                i->timer[t] = -1;
                fired[t] = any = true;
            }
        }
        if (!any) continue;
        // The alive_ test ends the loop when a handler destroys its own instance, dropping the
        // remaining timers.
        for (int t = 0; t < kTimerCount && i->alive_; ++t)
            if (fired[t]) i->onTimer(t);
    }
}

void World::runAsync() {
    std::vector<AsyncEvent> events;
    {
        std::lock_guard<std::mutex> lock(asyncMutex_);
        // Taking the whole queue lets the handlers run without the lock. An onAsync that calls
        // postAsync would otherwise block on it; its event now waits for the next frame.
        events.swap(asyncQueue_);
    }
    for (const AsyncEvent& e : events)
        for (Instance* i : snapshot())
            if (i->alive_) i->onAsync(e);
}

void World::runKeys() {
    const Input* in = s_.input;
    if (!in) return;
    for (int k = 1; k < static_cast<int>(Key::Count); ++k) {
        const Key key = static_cast<Key>(k);
        if (!in->keyPressed(key)) continue;
        for (Instance* i : snapshot())
            if (i->alive_) i->onKeyPressed(key);
    }
}

void World::runPointer() {
    const Input* in = s_.input;
    if (!in) return;
    const double px = in->pointerX(), py = in->pointerY();
    // Presses for all buttons go out before releases, so a click that goes down and up within one
    // frame still arrives in that order.
    for (int b = 0; b < 3; ++b) {
        if (!in->buttonPressed(b)) continue;
        const PointerEvent ev{px, py, b, in->pressModifiers(b)};
        for (Instance* i : snapshot())
            if (i->alive_ && i->containsPoint(px, py)) i->onPointerPressed(ev);
        for (Instance* i : snapshot())
            if (i->alive_) i->onGlobalPointerPressed(ev);
    }
    for (int b = 0; b < 3; ++b) {
        if (!in->buttonReleased(b)) continue;
        const PointerEvent ev{px, py, b, in->modifiers()};
        for (Instance* i : snapshot())
            if (i->alive_ && i->containsPoint(px, py)) i->onPointerReleased(ev);
        for (Instance* i : snapshot())
            if (i->alive_) i->onGlobalPointerReleased(ev);
    }
}

void World::runSteps() {
    for (Instance* i : snapshot())
        if (i->alive_) i->onStep();
}

void World::runAnimation() {
    if (!s_.graphics) return;
    for (Instance* i : snapshot()) {
        if (!i->alive_ || i->sprite == kNoSprite || i->imageSpeed == 0) continue;
        const int frames = s_.graphics->spriteFrames(i->sprite);
        if (frames <= 0) continue;
        i->imageIndex += i->imageSpeed;
        bool wrapped = false;
        if (i->imageIndex >= frames) {
            // With 4 frames, an index of 3.5 and speed 1 give 4.5, which wraps to 0.5.
            i->imageIndex = std::fmod(i->imageIndex, frames);
            wrapped = true;
        } else if (i->imageIndex < 0) {
            // fmod keeps the sign, so -0.5 with 4 frames becomes 3.5. An index of exactly -4
            // leaves a zero remainder and lands on 4, one past the last frame, which the next line
            // turns into 0.
            i->imageIndex = std::fmod(i->imageIndex, frames) + frames;
            if (i->imageIndex >= frames) i->imageIndex = 0;
            wrapped = true;
        }
        if (wrapped) i->onAnimationEnd();
    }
}

void World::runDraws() {
    // Both passes share this order, so a depth changed inside onDraw takes effect in the next
    // frame.
    std::vector<Instance*> order = snapshot();
    // higher depth first; the snapshot is in creation order and the sort is stable
    std::stable_sort(order.begin(), order.end(), [](const Instance* a, const Instance* b) { return a->depth > b->depth; });
    Graphics& g = *s_.graphics;
    g.setScreenSpace(false);
    for (Instance* i : order)
        if (i->alive_ && i->visible) i->onDraw();
    g.setScreenSpace(true);
    for (Instance* i : order)
        if (i->alive_ && i->visible) i->onDrawGui();
    g.setScreenSpace(false);
}

void World::runFrame(bool draw) {
    ++frame_;
    if (s_.trace) s_.trace->setFrame(frame_);
    runTimers();
    runAsync();
    runKeys();
    runPointer();
    runSteps();
    runAnimation();
    if (draw && s_.graphics) runDraws();
    // Must stay last: the phases above hold raw pointers to instances that may have been destroyed
    // during the frame.
    reap();
}

}  // namespace rt
