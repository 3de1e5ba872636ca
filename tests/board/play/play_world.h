#pragma once
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "board/entities/main.h"
#include "board/level_library.h"
#include "platform/device.h"
#include "runtime/embedded_file.h"
#include "runtime/world.h"
#include "shell/run_context.h"
#include "../fixture_board.h"

// The board in play in a headless world of a fresh run: the game's sprites, a sound device
// that records what starts, a fake device, a save map in a temporary folder, and level
// definitions made from fixtures.

namespace board::test {

struct PlayedSound {
    std::string name;
    int priority = 0;
    bool loop = false;
};

class RecordingAudio final : public rt::Audio {
public:
    rt::SoundId sound(std::string_view name) const override;
    void play(rt::SoundId s, int priority, bool loop) override;
    void stop(rt::SoundId s) override { looping_.erase(s); }
    void stopAll() override { looping_.clear(); }
    bool isPlaying(rt::SoundId s) const override { return looping_.count(s) != 0; }
    void setGroupGain(int, double) override {}
    double groupGain(int) const override { return 1; }
    void setMasterGain(double) override {}
    void setChannels(int) override {}
    void pauseAll() override {}
    void resumeAll() override {}

    std::vector<PlayedSound> plays;

private:
    mutable std::vector<std::string> names_;
    std::set<rt::SoundId> looping_;
};

class FakeDevice final : public platform::Device {
public:
    std::string preferredLanguage() const override { return "en"; }
    bool inBackground() const override { return background; }
    bool networkAvailable() const override { return false; }
    int screenWidth() const override { return 1280; }
    int screenHeight() const override { return 720; }
    double pixelDensity() const override { return 160; }
    std::int64_t now() const override { return 1'700'000'000; }
    void setPowerSaving(bool) override {}
    void endApplication() override {}
    bool background = false;
};

class PlayWorldTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Level group<G>level<L> of the test's library.
    void define(int group, int level, const Fixture& f);
    // Starts it as the level select does.
    entities::Main& start(int group, int level);

    void frames(int n = 1);
    // The headless driver's swipe: press at the board's centre, four moves of 25 px, release.
    void swipe(int d);
    // Frames until the snake stands (or is gone), then one more.
    void settle(int most = 400);
    void swipes(const std::string& letters);
    // The last drawn frame as PNG.
    bool shot(const std::string& path);

    entities::Main& main();
    int count(const char* typeName) const;
    bool played(const std::string& name, int priority) const;
    double save(const std::string& key) const;

    game::RunContext run;   // before everything that the run reaches
    RecordingAudio audio;
    FakeDevice device;
    rt::Input input;
    rt::Random random{3};
    rt::Trace trace;
    std::unique_ptr<rt::World> world;
    std::filesystem::path data;
    std::vector<std::pair<std::string, std::string>> analytics;

private:
    std::vector<std::pair<std::string, std::string>> definitions_;   // name, text
    std::vector<quillop::EmbeddedFile> table_;
    std::unique_ptr<LevelLibrary> library_;
};

}  // namespace board::test
