/*
 * Plays sounds by counting frames: starting a channel loads the sound's length, and advanceFrame
 * counts it down until the channel is free or, for a loop, starts over. A paused channel keeps its
 * count and so still reads as busy.
 */
#include "runtime/null_audio.h"

#include <iostream>

namespace rt {

NullAudio::NullAudio(const std::string& soundDir, Trace* trace, int channels) : AudioBase(trace, channels) {
    for (const SoundEntry& e : listSounds(soundDir)) {
        const long long frames = soundLengthFrames(e.path);
        if (frames <= 0) {
            std::cerr << "audio: cannot read the length of " << e.path << "\n";
            continue;
        }
        // startChannel looks lengths_ up by sound id, so the two lists must grow together; an
        // unreadable file is left out of both.
        addSound(e.name, e.group);
        lengths_.push_back(frames);
    }
    // A virtual call made in AudioBase's constructor would not reach this class's override, so the
    // channels are sized here.
    allocateChannels(channels);
}

void NullAudio::allocateChannels(int n) {
    remaining_.resize(static_cast<std::size_t>(n), 0);
    loopLength_.resize(static_cast<std::size_t>(n), 0);
    held_.resize(static_cast<std::size_t>(n), 0);
}

bool NullAudio::startChannel(int ch, SoundId s, bool loop) {
    const long long len = lengths_[static_cast<std::size_t>(s)];
    remaining_[static_cast<std::size_t>(ch)] = len;
    loopLength_[static_cast<std::size_t>(ch)] = loop ? len : 0;
    held_[static_cast<std::size_t>(ch)] = 0;   // a sound started after pauseAll plays, as with the mixer
    return true;
}

void NullAudio::haltChannel(int ch) {
    remaining_[static_cast<std::size_t>(ch)] = 0;
    loopLength_[static_cast<std::size_t>(ch)] = 0;
    held_[static_cast<std::size_t>(ch)] = 0;
}

void NullAudio::pauseChannels(bool pause) {
    // Idle channels are not marked as held; pause = false clears every mark.
    for (std::size_t ch = 0; ch < held_.size(); ++ch) held_[ch] = pause && remaining_[ch] > 0;
}

void NullAudio::advanceFrame() {
    // A looping sound of 3 frames counts 3, 2, 1 and then 3 again, so its channel never reads as
    // free between rounds; without a loop the reload value is 0.
    for (std::size_t ch = 0; ch < remaining_.size(); ++ch)
        if (!held_[ch] && remaining_[ch] > 0 && --remaining_[ch] == 0) remaining_[ch] = loopLength_[ch];
}

}  // namespace rt
