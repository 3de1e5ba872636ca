#pragma once
#include <vector>

#include "runtime/audio.h"

namespace rt {

// Which channel a new sound gets; the one rule shared by the device mixer and the silent
// headless one. A free channel is taken first (lowest number); when all are busy the new
// sound takes the channel of the lowest-priority playing sound (the oldest among equals)
// if its own priority is strictly higher, else it is dropped.
class ChannelTable {
public:
    struct Channel {
        SoundId sound = kNoSound;
        int priority = 0;
        unsigned long long started = 0;
    };

    explicit ChannelTable(int channels = 8) { resize(channels); }
    void resize(int channels) { channels_.resize(channels < 0 ? 0 : static_cast<std::size_t>(channels)); }
    int size() const { return static_cast<int>(channels_.size()); }
    const Channel& at(int ch) const { return channels_[static_cast<std::size_t>(ch)]; }

    // busy(ch) tells whether channel ch still sounds; -1 when the sound is dropped
    template <class Busy>
    int pick(int priority, Busy&& busy) const {
        int victim = -1;
        for (int ch = 0; ch < size(); ++ch) {
            if (!busy(ch)) return ch;
            const Channel& c = at(ch);
            if (victim < 0 || c.priority < at(victim).priority ||
                (c.priority == at(victim).priority && c.started < at(victim).started))
                victim = ch;
        }
        if (victim >= 0 && priority > at(victim).priority) return victim;
        return -1;
    }

    void assign(int ch, SoundId s, int priority) {
        channels_[static_cast<std::size_t>(ch)] = {s, priority, ++clock_};
    }
    void release(int ch) { channels_[static_cast<std::size_t>(ch)] = {}; }

private:
    std::vector<Channel> channels_;
    unsigned long long clock_ = 0;
};

}  // namespace rt
