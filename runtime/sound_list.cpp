/*
 * Reads a folder's list of sounds and works out how long a sound file plays. listSounds carries on
 * after a bad line, so one mistake costs one sound. soundLengthFrames picks the reader by the
 * file's first four bytes, not its extension; both readers work from header fields without
 * decoding audio and end in framesFromSeconds.
 */
#include "runtime/sound_list.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace rt {

namespace fs = std::filesystem;

std::vector<SoundEntry> listSounds(const std::string& dir) {
    std::vector<SoundEntry> out;
    const fs::path listPath = fs::path(dir) / "groups.txt";
    std::ifstream in(listPath);
    if (!in) {
        std::cerr << "audio: no sound list " << listPath.string() << "\n";
        return out;
    }
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        // Cut before the words are split, so a line holding only a comment has no name and is
        // skipped without a message.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string name, extra;
        int group = 0;
        if (!(words >> name)) continue;
        // The last read has to fail: "hit 2 x" is refused for the word left over.
        if (!(words >> group) || (group != 1 && group != 2) || (words >> extra)) {
            std::cerr << listPath.string() << ":" << lineNo << ": expected \"<name> <group 1|2>\"\n";
            continue;
        }
        std::string path;
        // The .wav is tried first and wins when both files exist. With the error_code a failed
        // lookup counts as no file instead of throwing.
        for (const char* ext : {".wav", ".ogg"}) {
            fs::path p = fs::path(dir) / (name + ext);
            std::error_code ec;
            if (fs::is_regular_file(p, ec)) {
                path = p.string();
                break;
            }
        }
        if (path.empty()) {
            std::cerr << "audio: sound " << name << " has no file " << name << ".wav or .ogg in " << dir << "\n";
            continue;
        }
        out.push_back({name, group, path});
    }
    return out;
}

namespace {

// The top byte is widened before its shift, as 0x80 or more moved up 24 places does not fit a
// signed int.
std::uint32_t le32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t le16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

// The cast cuts the fraction off and the next step makes up for it: 0.51 s is 30.6, cut to 30,
// then raised to 31. Zero length, and NaN through the negated test, give 1, since 0 means
// unreadable.
long long framesFromSeconds(double seconds) {
    if (!(seconds > 0)) return 1;
    long long f = static_cast<long long>(seconds * 60.0);
    if (static_cast<double>(f) < seconds * 60.0) ++f;
    return f < 1 ? 1 : f;
}

// RIFF/WAVE: the fmt chunk gives the rate and block size, the data chunk the byte count;
// compressed forms carry the sample count in a fact chunk.
long long wavFrames(std::ifstream& in) {
    unsigned char head[12];
    if (!in.read(reinterpret_cast<char*>(head), 12) || std::memcmp(head, "RIFF", 4) || std::memcmp(head + 8, "WAVE", 4))
        return 0;
    std::uint32_t rate = 0, blockAlign = 0, factSamples = 0, dataBytes = 0;
    std::uint16_t format = 0;
    bool haveData = false;
    unsigned char ch[8];
    // Each chunk starts with a four byte tag and its size. The walk stops at the data chunk, so
    // fmt and fact count only when they come before it.
    while (in.read(reinterpret_cast<char*>(ch), 8)) {
        const std::uint32_t size = le32(ch + 4);
        if (!std::memcmp(ch, "fmt ", 4) && size >= 16) {
            unsigned char fmt[16];
            if (!in.read(reinterpret_cast<char*>(fmt), 16)) return 0;
            format = le16(fmt);
            rate = le32(fmt + 4);
            blockAlign = le16(fmt + 12);
            // Chunks are padded to an even length that the size leaves out: a size of 25 has 9
            // bytes left and 1 of padding, so 10 are skipped.
            in.seekg(static_cast<std::streamoff>(size - 16 + (size & 1)), std::ios::cur);
        } else if (!std::memcmp(ch, "fact", 4) && size >= 4) {
            unsigned char f[4];
            if (!in.read(reinterpret_cast<char*>(f), 4)) return 0;
            factSamples = le32(f);
            in.seekg(static_cast<std::streamoff>(size - 4 + (size & 1)), std::ios::cur);
        } else if (!std::memcmp(ch, "data", 4)) {
            dataBytes = size;
            haveData = true;
            break;
        } else {
            in.seekg(static_cast<std::streamoff>(size + (size & 1)), std::ios::cur);
        }
    }
    if (!haveData || rate == 0) return 0;
    double samples;
    if (format == 1 || format == 3 || format == 0xFFFE) {   // PCM, float, extensible
        if (blockAlign == 0) return 0;
        // 88200 bytes in blocks of 4 are 22050 samples, at a rate of 44100 half a second, or 30
        // frames.
        samples = static_cast<double>(dataBytes / blockAlign);
    } else if (factSamples) {
        samples = factSamples;
    } else {
        return 0;
    }
    return framesFromSeconds(samples / rate);
}

// Ogg Vorbis: the rate from the identification header, the length from the granule
// position of the last page.
long long oggFrames(std::ifstream& in) {
    std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t id = data.find("\x01vorbis");
    // The signature takes 7 bytes, the version 4 and the channel count 1, so the rate sits at 12
    // and ends at 16.
    if (id == std::string::npos || id + 16 > data.size()) return 0;
    const auto* p = reinterpret_cast<const unsigned char*>(data.data());
    const std::uint32_t rate = le32(p + id + 12);
    const std::size_t last = data.rfind("OggS");
    if (rate == 0 || last == std::string::npos || last + 14 > data.size()) return 0;
    std::uint64_t granule = 0;
    // The position is stored low byte first from offset 6 of the page header, so it is gathered
    // from the top byte down. All bits set marks a page on which no packet ends.
    for (int i = 7; i >= 0; --i) granule = (granule << 8) | p[last + 6 + static_cast<std::size_t>(i)];
    if (granule == UINT64_MAX) return 0;
    return framesFromSeconds(static_cast<double>(granule) / rate);
}

}  // namespace

long long soundLengthFrames(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return 0;
    // Zeroed, so a file of under four bytes matches neither tag.
    char magic[4] = {};
    in.read(magic, 4);
    in.seekg(0);
    if (!std::memcmp(magic, "RIFF", 4)) return wavFrames(in);
    if (!std::memcmp(magic, "OggS", 4)) return oggFrames(in);
    return 0;
}

}  // namespace rt
