#pragma once
#include <cstddef>
#include <functional>
#include <vector>

#include "runtime/async_event.h"
#include "runtime/instance.h"
#include "runtime/world.h"

namespace platform {

// Lets the simulated services answer in later frames, as real SDKs do. A hidden instance
// in the world runs the due actions in its step; events they post arrive in the next
// frame's asynchronous phase. An event posted `frames` frames ahead arrives in frame
// (current frame + frames); between frames "current" is the frame just run.
// Must be destroyed before the world.
class FrameScheduler {
public:
    explicit FrameScheduler(rt::World& world);
    ~FrameScheduler();
    FrameScheduler(const FrameScheduler&) = delete;
    FrameScheduler& operator=(const FrameScheduler&) = delete;

    // runs action `frames` frames from now (at least one); `owner` tags it for cancel()
    void after(int frames, std::function<void()> action, const void* owner = nullptr);
    // drops every pending action of an owner (a service going away)
    void cancel(const void* owner);
    // posts the event so that it arrives `frames` frames from now (at least one)
    void post(int frames, rt::AsyncEvent event);

    // an action run in every step of the services, until removed
    using TickId = int;
    TickId everyFrame(std::function<void()> action);
    void stopTick(TickId id);

    rt::World& world() const { return world_; }
    std::size_t pending() const { return items_.size(); }

private:
    friend class SchedulerPump;
    void ensurePump();
    void runDue();

    struct Item {
        long long due;
        unsigned long long seq;
        const void* owner;
        std::function<void()> action;
    };
    struct Tick {
        TickId id;
        std::function<void()> action;
    };
    rt::World& world_;
    rt::InstanceId pump_ = rt::kNoInstance;
    std::vector<Item> items_;
    std::vector<Tick> ticks_;
    std::vector<const void*> cancelled_;
    long long lastRun_ = -1;   // the frame whose step last ran the due actions
    bool running_ = false;   // owners cancelled while due actions run
    unsigned long long nextSeq_ = 0;
    TickId nextTick_ = 1;
};

// The hidden instance that drives a FrameScheduler.
class SchedulerPump : public rt::Instance {
public:
    explicit SchedulerPump(FrameScheduler* owner) : owner_(owner) { visible = false; }
    const char* typeName() const override { return "ServicePump"; }
    void onStep() override {
        if (owner_) owner_->runDue();
    }
    void onDraw() override {}
    void detach() { owner_ = nullptr; }

private:
    FrameScheduler* owner_;
};

}  // namespace platform
