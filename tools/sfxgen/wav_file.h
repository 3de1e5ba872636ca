#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace sfx {

// The bytes of a mono 16-bit PCM WAV file.
std::vector<char> wavBytes(const std::vector<std::int16_t>& samples, int sampleRate);

}  // namespace sfx
