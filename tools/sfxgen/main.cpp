// Synthesises the game's sound effects and music loops into WAV files.
//   quillop-sfxgen OUT_DIR           write every sound and groups.txt into OUT_DIR
//   quillop-sfxgen --check DIR       exit 1 unless DIR holds exactly what would be written
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "effects.h"
#include "music.h"
#include "wav_file.h"

namespace {

// One finished file held in memory, with its name relative to the output directory.
struct Output {
    std::string file;
    std::vector<char> bytes;
};

// Both modes use this list, so a check compares against the very bytes a write would produce. The
// files are all rendered before any is written, so a synthesis error leaves the directory
// untouched.
std::vector<Output> everything() {
    std::vector<Output> out;
    std::string groups;
    auto wav = [&](const std::string& name, const sfx::Buffer& b, int group) {
        out.push_back({name + ".wav", sfx::wavBytes(b.pcm(), sfx::kSampleRate)});
        // Adds a line such as "snd_menuMusic 1" along with each WAV, so the group list cannot miss
        // a sound.
        groups += name + " " + std::to_string(group) + "\n";
    };
    wav("snd_menuMusic", sfx::menuMusic(), 1);
    wav("snd_gameplayMusic", sfx::gameplayMusic(), 1);
    for (const sfx::Effect& e : sfx::soundEffects()) wav(e.name, e.sound, 2);
    out.push_back({"groups.txt", std::vector<char>(groups.begin(), groups.end())});
    return out;
}

// Stops at the first failure; files already renamed into place stay there.
bool write(const std::filesystem::path& dir, const std::vector<Output>& files) {
    std::error_code ec;
    // ec is not examined here: if the directory cannot be made, opening the first temp file fails
    // and is reported below.
    std::filesystem::create_directories(dir, ec);
    for (const Output& f : files) {
        const auto target = dir / f.file;
        // Writing beside the target and renaming means a failed write leaves the previous file as
        // it was.
        const auto temp = dir / (f.file + ".tmp");
        {
            // The inner block closes the stream before the rename, since Windows may refuse to
            // rename an open file.
            std::ofstream o(temp, std::ios::binary | std::ios::trunc);
            o.write(f.bytes.data(), static_cast<std::streamsize>(f.bytes.size()));
            if (!o.flush()) {
                std::cerr << "quillop-sfxgen: cannot write " << temp.string() << "\n";
                return false;
            }
        }
        std::filesystem::rename(temp, target, ec);
        if (ec) {
            std::cerr << "quillop-sfxgen: cannot replace " << target.string() << ": " << ec.message() << "\n";
            return false;
        }
    }
    return true;
}

// Goes on after a mismatch, so one run names each missing or differing file.
bool matches(const std::filesystem::path& dir, const std::vector<Output>& files) {
    bool same = true;
    for (const Output& f : files) {
        std::ifstream in(dir / f.file, std::ios::binary);
        // The extra parentheses keep this from being parsed as a function declaration.
        const std::vector<char> have((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // A missing file reads as empty, so is_open() is what tells it from an empty one.
        if (!in.is_open() || have != f.bytes) {
            std::cerr << "quillop-sfxgen: " << (dir / f.file).string()
                      << (in.is_open() ? " differs from the generator's output" : " is missing")
                      << "; regenerate with quillop-sfxgen " << dir.string() << "\n";
            same = false;
        }
    }
    return same;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        // A lone --check is not taken as a directory name; it falls through to the usage text and
        // exit code 2.
        if (args.size() == 1 && args[0] != "--check") {
            const auto files = everything();
            if (!write(args[0], files)) return 1;
            std::size_t total = 0;
            for (const Output& f : files) total += f.bytes.size();
            std::cout << files.size() << " files, " << total / 1024 << " KiB, in " << args[0] << "\n";
            return 0;
        }
        if (args.size() == 2 && args[0] == "--check") return matches(args[1], everything()) ? 0 : 1;
    } catch (const std::exception& e) {
        std::cerr << "quillop-sfxgen: " << e.what() << "\n";
        return 1;
    }
    std::cerr << "usage: quillop-sfxgen OUT_DIR | quillop-sfxgen --check DIR\n";
    return 2;
}
