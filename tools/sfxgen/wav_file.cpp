/*
 * Serialises 16-bit mono samples into an in-memory WAV image: a 44-byte header, then the samples,
 * all appended in order to one byte vector. Every multi-byte number goes through put16, low byte
 * first, so the output is little-endian whatever the host's byte order.
 */
#include "wav_file.h"

namespace sfx {

namespace {
void put16(std::vector<char>& b, std::uint32_t v) {
    b.push_back(static_cast<char>(v & 0xff));
    b.push_back(static_cast<char>((v >> 8) & 0xff));
}
void put32(std::vector<char>& b, std::uint32_t v) {
    put16(b, v & 0xffff);
    put16(b, v >> 16);
}
void tag(std::vector<char>& b, const char* t) { b.insert(b.end(), t, t + 4); }
}  // namespace

std::vector<char> wavBytes(const std::vector<std::int16_t>& samples, int sampleRate) {
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<char> b;
    b.reserve(44 + dataSize);
    tag(b, "RIFF");
    // The RIFF size leaves out its own tag and length field (8 bytes), hence 44 - 8 + dataSize:
    // 100 samples give 236.
    put32(b, 36 + dataSize);
    tag(b, "WAVE");
    tag(b, "fmt ");
    put32(b, 16);
    put16(b, 1);                                       // PCM
    put16(b, 1);                                       // mono
    put32(b, static_cast<std::uint32_t>(sampleRate));
    put32(b, static_cast<std::uint32_t>(sampleRate * 2));
    put16(b, 2);                                       // block align
    put16(b, 16);                                      // bits per sample
    tag(b, "data");
    put32(b, dataSize);
    for (std::int16_t s : samples) put16(b, static_cast<std::uint16_t>(s));
    return b;
}

}  // namespace sfx
