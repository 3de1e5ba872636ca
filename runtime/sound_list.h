#pragma once
#include <string>
#include <vector>

namespace rt {

// One sound the game can play: the listed name, its group (1 music, 2 effects) and its file.
struct SoundEntry {
    std::string name;
    int group = 2;
    std::string path;
};

// Reads <dir>/groups.txt ("<name> <group>" per line, '#' comments) and finds each sound's
// <name>.wav or <name>.ogg. Lines that cannot be read and sounds without a file are
// reported on stderr and left out.
std::vector<SoundEntry> listSounds(const std::string& dir);

// Length of a WAV or Ogg Vorbis file in frames of 1/60 s (rounded up, at least 1);
// 0 when the file cannot be read.
long long soundLengthFrames(const std::string& path);

}  // namespace rt
