#pragma once
#include <string_view>

namespace rt {

using SoundId = int;   // -1 is none
constexpr SoundId kNoSound = -1;

// Two groups: 1 music, 2 effects. Eight channels; when all are busy a new sound takes the
// channel of the lowest-priority playing sound if its own priority is higher, else it is dropped.
class Audio {
public:
    virtual ~Audio() = default;
    virtual SoundId sound(std::string_view name) const = 0;  // kNoSound when missing
    virtual void play(SoundId s, int priority, bool loop = false) = 0;
    virtual void stop(SoundId s) = 0;
    virtual void stopAll() = 0;
    virtual bool isPlaying(SoundId s) const = 0;
    virtual void setGroupGain(int group, double gain) = 0;   // takes effect at once
    virtual double groupGain(int group) const = 0;
    virtual void setMasterGain(double gain) = 0;
    virtual void setChannels(int n) = 0;
    virtual void pauseAll() = 0;
    virtual void resumeAll() = 0;
};

}  // namespace rt
