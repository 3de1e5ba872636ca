/*
 * Puts the files a test needs on disk and cleans up after it. TempDir's / operator gives path
 * strings that the two writers take, and both writers create missing parent folders first.
 * solidSvg only builds text, which writeText can then store.
 */
#pragma once
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace rttest {

// A fresh folder under the system temp dir, removed with everything in it.
class TempDir {
public:
    TempDir() {
        // mkdtemp overwrites the six X's in place, so it needs a writable buffer that ends in
        // them.
        std::string tmpl = (std::filesystem::temp_directory_path() / "quillop-rt-XXXXXX").string();
        path_ = mkdtemp(tmpl.data());
    }
    ~TempDir() {
        // The error_code overload reports failure without throwing, which a destructor must not
        // do.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    // A copy would remove the same folder a second time, while the other object still uses it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::string operator/(const std::string& rel) const { return (path_ / rel).string(); }

private:
    std::filesystem::path path_;
};

inline void writeText(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// 16-bit stereo PCM silence of the given length
inline void writeWav(const std::string& path, double seconds, int rate = 44100) {
    // Part frames are cut off: 0.5 s at 44100 gives 22050 frames, or 88200 bytes at 4 bytes each.
    const std::uint32_t frames = static_cast<std::uint32_t>(seconds * rate);
    const std::uint32_t data = frames * 4;
    std::vector<unsigned char> b;
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(v >> (8 * i)));
    };
    auto u16 = [&](std::uint16_t v) {
        b.push_back(static_cast<unsigned char>(v));
        b.push_back(static_cast<unsigned char>(v >> 8));
    };
    auto tag = [&](const char* t) { b.insert(b.end(), t, t + 4); };
    tag("RIFF");
    // The RIFF size leaves out its own first 8 bytes: 44 of header less 8 is 36.
    u32(36 + data);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1);
    u16(2);
    u32(static_cast<std::uint32_t>(rate));
    u32(static_cast<std::uint32_t>(rate) * 4);
    u16(4);
    u16(16);
    tag("data");
    u32(data);
    b.resize(b.size() + data, 0);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

// An SVG of `frames` frames of w x h, each filled with `fill`, its right half `right` when given.
inline std::string solidSvg(int w, int h, const std::string& fill, int frames = 1, const std::string& right = "") {
    std::string s = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w * frames) + "\" height=\"" +
                    std::to_string(h) + "\">";
    for (int f = 0; f < frames; ++f) {
        s += "<rect x=\"" + std::to_string(f * w) + "\" y=\"0\" width=\"" + std::to_string(w) + "\" height=\"" +
             std::to_string(h) + "\" fill=\"" + fill + "\"/>";
        // Drawn after the fill so that it covers it. An odd width gives the right half the extra
        // pixel: 5 splits into 2 and 3.
        if (!right.empty())
            s += "<rect x=\"" + std::to_string(f * w + w / 2) + "\" y=\"0\" width=\"" + std::to_string(w - w / 2) +
                 "\" height=\"" + std::to_string(h) + "\" fill=\"" + right + "\"/>";
    }
    return s + "</svg>";
}

}  // namespace rttest
