#pragma once
#include <string>
#include <vector>

#include "runtime/audio_base.h"

namespace rt {

// Sound without a device: channels, priorities and isPlaying behave as with the mixer,
// each sound lasting its file's length in frames, and every sound that starts is written
// to the trace as {"kind": "sound", "name": ...}.
class NullAudio final : public AudioBase {
public:
    NullAudio(const std::string& soundDir, Trace* trace, int channels = 8);
    void advanceFrame();   // one frame of playback

private:
    bool channelBusy(int ch) const override { return remaining_[static_cast<std::size_t>(ch)] > 0; }
    bool startChannel(int ch, SoundId s, bool loop) override;
    void haltChannel(int ch) override;
    void setChannelVolume(int, double) override {}
    void allocateChannels(int n) override;
    void pauseChannels(bool pause) override;

    std::vector<long long> lengths_;     // per sound
    std::vector<long long> remaining_;   // per channel
    std::vector<long long> loopLength_;  // per channel; 0 when not looping
    std::vector<char> held_;             // per channel: paused by pauseAll
};

}  // namespace rt
