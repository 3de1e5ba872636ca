/*
 * Loads a folder's sounds and plays them on SDL_mixer channels. startChannel uses the SoundId as
 * an index into chunks_, so a file that fails to load must be left out of both the base's list and
 * chunks_.
 */
#include "runtime/sdl_audio.h"

#include <cmath>
#include <iostream>

namespace rt {

SdlAudio::SdlAudio(const std::string& soundDir, Trace* trace, int channels) : AudioBase(trace, channels) {
    for (const SoundEntry& e : listSounds(soundDir)) {
        Mix_Chunk* chunk = Mix_LoadWAV(e.path.c_str());
        if (!chunk) {
            std::cerr << "audio: cannot load " << e.path << ": " << Mix_GetError() << "\n";
            continue;
        }
        addSound(e.name, e.group);
        chunks_.push_back(chunk);
    }
    Mix_AllocateChannels(channels);
}

SdlAudio::~SdlAudio() {
    // -1 means all channels; nothing may still be playing a chunk when it is freed.
    Mix_HaltChannel(-1);
    for (Mix_Chunk* c : chunks_) Mix_FreeChunk(c);
}

bool SdlAudio::startChannel(int ch, SoundId s, bool loop) {
    if (Mix_PlayChannel(ch, chunks_[static_cast<std::size_t>(s)], loop ? -1 : 0) < 0) {
        std::cerr << "audio: cannot play " << soundAt(s).name << ": " << Mix_GetError() << "\n";
        return false;
    }
    return true;
}

void SdlAudio::setChannelVolume(int ch, double v) {
    // Scales 0 to 1 onto the mixer's 0 to 128: 0.5 gives 64.
    Mix_Volume(ch, static_cast<int>(std::lround(v * MIX_MAX_VOLUME)));
}

void SdlAudio::pauseChannels(bool pause) {
    if (pause)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

}  // namespace rt
