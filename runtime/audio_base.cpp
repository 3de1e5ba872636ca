/*
 * Keeps the sound list, the gains and the channel table, and leaves the actual output to channel
 * hooks such as startChannel() and haltChannel(). play() picks a channel from the table, frees it
 * if busy, and starts the sound; changes of gain are pushed to the channels in use. The table and
 * the real channels must be kept in step.
 */
#include "runtime/audio_base.h"

#include <algorithm>

namespace rt {

SoundId AudioBase::addSound(const std::string& name, int group) {
    // The id is the index in sounds_, so entries must not be reordered or removed. Adding a name
    // again gives a new id that later lookups find, while the old id still plays.
    const SoundId id = static_cast<SoundId>(sounds_.size());
    sounds_.push_back({name, group});
    byName_[name] = id;
    return id;
}

SoundId AudioBase::sound(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? kNoSound : it->second;
}

double AudioBase::volumeOf(SoundId s) const {
    const int g = soundAt(s).group;
    // Master 0.5 and group 0.4 give 0.2; a group outside 1 and 2 counts as gain 1.
    return std::clamp(master_ * groupGain(g), 0.0, 1.0);
}

void AudioBase::play(SoundId s, int priority, bool loop) {
    if (s < 0 || s >= soundCount()) return;
    const int ch = table_.pick(priority, [this](int c) { return channelBusy(c); });
    if (ch < 0) return;   // every channel holds a sound of this priority or higher
    if (channelBusy(ch)) haltChannel(ch);
    table_.assign(ch, s, priority);
    // Set before the start, so the sound does not begin at the previous sound's volume.
    setChannelVolume(ch, volumeOf(s));
    if (!startChannel(ch, s, loop)) {
        // A failed start gives the channel back, and no trace entry is written.
        table_.release(ch);
        return;
    }
    if (trace_) trace_->add("sound", {{"name", soundAt(s).name}});
}

void AudioBase::stop(SoundId s) {
    // The same sound may be playing on several channels, so the search does not stop at the first.
    for (int ch = 0; ch < table_.size(); ++ch)
        if (table_.at(ch).sound == s) {
            if (channelBusy(ch)) haltChannel(ch);
            table_.release(ch);
        }
}

void AudioBase::stopAll() {
    for (int ch = 0; ch < table_.size(); ++ch) {
        if (channelBusy(ch)) haltChannel(ch);
        table_.release(ch);
    }
}

bool AudioBase::isPlaying(SoundId s) const {
    if (s == kNoSound) return false;
    // A table entry can outlast its sound, so the channel itself is asked as well.
    for (int ch = 0; ch < table_.size(); ++ch)
        if (table_.at(ch).sound == s && channelBusy(ch)) return true;
    return false;
}

void AudioBase::refreshVolumes() {
    for (int ch = 0; ch < table_.size(); ++ch)
        if (table_.at(ch).sound != kNoSound) setChannelVolume(ch, volumeOf(table_.at(ch).sound));
}

void AudioBase::setGroupGain(int group, double gain) {
    if (group < 1 || group > 2) return;
    gains_[group] = std::clamp(gain, 0.0, 1.0);
    refreshVolumes();   // playing sounds follow at once
}

double AudioBase::groupGain(int group) const { return group >= 1 && group <= 2 ? gains_[group] : 1.0; }

void AudioBase::setMasterGain(double gain) {
    master_ = std::clamp(gain, 0.0, 1.0);
    refreshVolumes();
}

void AudioBase::setChannels(int n) {
    n = std::max(1, n);
    // Channels about to disappear are halted first; going from 8 to 4 halts 4 to 7.
    for (int ch = n; ch < table_.size(); ++ch)
        if (channelBusy(ch)) haltChannel(ch);
    allocateChannels(n);
    table_.resize(n);
}

void AudioBase::pauseAll() {
    paused_ = true;
    pauseChannels(true);
}

void AudioBase::resumeAll() {
    paused_ = false;
    pauseChannels(false);
}

}  // namespace rt
