#include "platform/frame_scheduler.h"

#include <algorithm>

namespace platform {

FrameScheduler::FrameScheduler(rt::World& world) : world_(world) { ensurePump(); }

FrameScheduler::~FrameScheduler() {
    if (auto* p = world_.find<SchedulerPump>(pump_)) {
        p->detach();
        world_.destroy(p);
    }
}

void FrameScheduler::ensurePump() {
    // someone may have swept every instance; the services must keep answering
    if (world_.find<SchedulerPump>(pump_)) return;
    pump_ = world_.create<SchedulerPump>(this)->id();
}

void FrameScheduler::after(int frames, std::function<void()> action, const void* owner) {
    ensurePump();
    long long due = world_.frameCount() + std::max(frames, 1) - 1;
    // this frame's step is over (a call between frames): the next step is the first chance
    if (due <= lastRun_ && !running_) due = lastRun_ + 1;
    items_.push_back({due, nextSeq_++, owner, std::move(action)});
}

void FrameScheduler::post(int frames, rt::AsyncEvent event) {
    const long long arrival = world_.frameCount() + std::max(frames, 1);
    if (arrival - 1 <= lastRun_) {
        // posting now is exactly in time for the next frame
        world_.postAsync(std::move(event));
        return;
    }
    after(frames, [this, e = std::move(event)]() mutable { world_.postAsync(std::move(e)); });
}

void FrameScheduler::cancel(const void* owner) {
    items_.erase(std::remove_if(items_.begin(), items_.end(), [owner](const Item& i) { return i.owner == owner; }),
                 items_.end());
    cancelled_.push_back(owner);
}

FrameScheduler::TickId FrameScheduler::everyFrame(std::function<void()> action) {
    ensurePump();
    ticks_.push_back({nextTick_, std::move(action)});
    return nextTick_++;
}

void FrameScheduler::stopTick(TickId id) {
    ticks_.erase(std::remove_if(ticks_.begin(), ticks_.end(), [id](const Tick& t) { return t.id == id; }),
                 ticks_.end());
}

void FrameScheduler::runDue() {
    const long long now = world_.frameCount();
    lastRun_ = now;
    running_ = true;
    cancelled_.clear();
    // an action may schedule more; what falls due this frame runs in this same pass
    for (;;) {
        std::vector<Item> due;
        for (auto it = items_.begin(); it != items_.end();) {
            if (it->due <= now) {
                due.push_back(std::move(*it));
                it = items_.erase(it);
            } else {
                ++it;
            }
        }
        if (due.empty()) break;
        std::sort(due.begin(), due.end(), [](const Item& a, const Item& b) {
            return a.due != b.due ? a.due < b.due : a.seq < b.seq;
        });
        for (auto& item : due) {
            if (item.owner && std::find(cancelled_.begin(), cancelled_.end(), item.owner) != cancelled_.end())
                continue;
            item.action();
        }
    }
    cancelled_.clear();
    running_ = false;

    std::vector<TickId> ids;
    for (const auto& t : ticks_) ids.push_back(t.id);
    for (TickId id : ids) {
        // a tick may remove itself or another
        auto it = std::find_if(ticks_.begin(), ticks_.end(), [id](const Tick& t) { return t.id == id; });
        if (it != ticks_.end()) {
            auto action = it->action;
            action();
        }
    }
}

}  // namespace platform
