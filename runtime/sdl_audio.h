/*
 * Supplies the SDL_mixer calls behind AudioBase's channel operations and owns the loaded chunks.
 */
#pragma once
#include <SDL_mixer.h>

#include <string>
#include <vector>

#include "runtime/audio_base.h"

namespace rt {

// Sound through SDL_mixer; the device must be open (Mix_OpenAudio) before this is made.
class SdlAudio final : public AudioBase {
public:
    SdlAudio(const std::string& soundDir, Trace* trace, int channels = 8);
    ~SdlAudio() override;
    // The destructor frees the chunks, so a copy would free them twice.
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

private:
    bool channelBusy(int ch) const override { return Mix_Playing(ch) != 0; }
    bool startChannel(int ch, SoundId s, bool loop) override;
    void haltChannel(int ch) override { Mix_HaltChannel(ch); }
    void setChannelVolume(int ch, double v) override;
    void allocateChannels(int n) override { Mix_AllocateChannels(n); }
    void pauseChannels(bool pause) override;

    // Indexed by SoundId, in the order of the addSound calls; freed in the destructor.
    std::vector<Mix_Chunk*> chunks_;
};

}  // namespace rt
