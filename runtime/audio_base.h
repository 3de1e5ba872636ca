#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/audio.h"
#include "runtime/channel_table.h"
#include "runtime/sound_list.h"
#include "runtime/trace.h"

namespace rt {

// Everything both sound back ends share: the sound names and groups, the gains and the
// channel rule. A back end only says how a channel starts, stops, sounds and is turned up.
class AudioBase : public Audio {
public:
    SoundId sound(std::string_view name) const override;
    void play(SoundId s, int priority, bool loop = false) override;
    void stop(SoundId s) override;
    void stopAll() override;
    bool isPlaying(SoundId s) const override;
    void setGroupGain(int group, double gain) override;
    double groupGain(int group) const override;
    void setMasterGain(double gain) override;
    double masterGain() const { return master_; }
    void setChannels(int n) override;
    void pauseAll() override;
    void resumeAll() override;
    bool paused() const { return paused_; }

protected:
    struct Sound {
        std::string name;
        int group = 2;
    };
    AudioBase(Trace* trace, int channels) : table_(channels), trace_(trace) {}
    SoundId addSound(const std::string& name, int group);
    const Sound& soundAt(SoundId s) const { return sounds_[static_cast<std::size_t>(s)]; }
    int soundCount() const { return static_cast<int>(sounds_.size()); }
    double volumeOf(SoundId s) const;   // master x group gain, 0..1

    virtual bool channelBusy(int ch) const = 0;
    virtual bool startChannel(int ch, SoundId s, bool loop) = 0;
    virtual void haltChannel(int ch) = 0;
    virtual void setChannelVolume(int ch, double volume) = 0;
    virtual void allocateChannels(int n) = 0;
    virtual void pauseChannels(bool pause) = 0;

private:
    void refreshVolumes();
    std::vector<Sound> sounds_;
    std::unordered_map<std::string, SoundId> byName_;
    ChannelTable table_;
    Trace* trace_;
    double gains_[3] = {1, 1, 1};
    double master_ = 1;
    bool paused_ = false;
};

}  // namespace rt
