/*
 * Checks how sounds compete for a limited number of channels, first on the bare channel table and
 * then through the silent audio back end. The fixture writes a group list and WAV files of known
 * length; its tests look up ids by name, play them and move time by calling advanceFrame, 60
 * frames to the second. Sounds that start are logged in the fixture's trace, which outlives the
 * back end built in a test body.
 */
#include <gtest/gtest.h>

#include <set>

#include "runtime/channel_table.h"
#include "runtime/null_audio.h"
#include "test_files.h"

namespace {

TEST(ChannelTable, FreeChannelFirstThenLowestPriorityOldestIfStrictlyHigher) {
    rt::ChannelTable t(3);
    std::set<int> busy;
    auto isBusy = [&](int ch) { return busy.count(ch) > 0; };
    // The table learns through isBusy which channels are in use, so the set has to be updated
    // after each successful pick. A result of -1 leaves both the table and the set alone.
    auto start = [&](rt::SoundId s, int prio) {
        const int ch = t.pick(prio, isBusy);
        if (ch >= 0) {
            t.assign(ch, s, prio);
            busy.insert(ch);
        }
        return ch;
    };
    EXPECT_EQ(start(10, 5), 0);
    EXPECT_EQ(start(11, 3), 1);
    EXPECT_EQ(start(12, 3), 2);
    EXPECT_EQ(start(13, 3), -1);   // equal priority does not win
    EXPECT_EQ(start(14, 2), -1);
    // The channels hold priorities 5, 3 and 3 here: 4 beats both 3s, and channel 1 was assigned
    // before channel 2.
    EXPECT_EQ(start(15, 4), 1);    // the oldest of the priority-3 sounds gives way
    EXPECT_EQ(t.at(1).sound, 15);
    EXPECT_EQ(start(16, 4), 2);
    EXPECT_EQ(start(17, 8), 1);    // now the lowest is 4 (channels 1 and 2), oldest first
    busy.erase(0);                 // a sound that ended frees its channel for anyone
    // Priority 1 is below both sounds still playing, so getting channel 0 shows that a free
    // channel is taken before priorities are compared.
    EXPECT_EQ(start(18, 1), 0);
}

struct SilentAudio : testing::Test {
    rttest::TempDir dir;
    rt::Trace trace;
    void SetUp() override {
        rttest::writeText(dir / "groups.txt", "mus_game 1\nsnd_short 2\nsnd_long 2\n");
        rttest::writeWav(dir / "mus_game.wav", 1.0);
        rttest::writeWav(dir / "snd_short.wav", 0.25);   // 15 frames
        rttest::writeWav(dir / "snd_long.wav", 10.0);
    }
};

TEST_F(SilentAudio, PlaysForTheFileLengthAndLoops) {
    rt::NullAudio a(dir.path().string(), &trace);
    const rt::SoundId s = a.sound("snd_short"), m = a.sound("mus_game");
    ASSERT_NE(s, rt::kNoSound);
    EXPECT_EQ(a.sound("snd_nothing"), rt::kNoSound);
    a.play(s, 5);
    a.play(m, 8, true);
    for (int f = 0; f < 14; ++f) a.advanceFrame();
    EXPECT_TRUE(a.isPlaying(s));
    a.advanceFrame();
    EXPECT_FALSE(a.isPlaying(s));
    // The music lasts 60 frames, so without looping it would have ended long before this.
    for (int f = 0; f < 200; ++f) a.advanceFrame();
    EXPECT_TRUE(a.isPlaying(m));   // looped
    a.stop(m);
    EXPECT_FALSE(a.isPlaying(m));
    a.play(rt::kNoSound, 5);       // harmless
}

TEST_F(SilentAudio, PriorityWinsWhenAllChannelsAreBusy) {
    rt::NullAudio a(dir.path().string(), &trace, 8);
    const rt::SoundId l = a.sound("snd_long"), s = a.sound("snd_short"), m = a.sound("mus_game");
    for (int i = 0; i < 8; ++i) a.play(l, 4);
    a.play(s, 4);
    EXPECT_FALSE(a.isPlaying(s));   // dropped: no lower priority to take over
    a.play(m, 8, true);
    EXPECT_TRUE(a.isPlaying(m));
    a.setChannels(1);
    EXPECT_TRUE(a.isPlaying(m));   // one channel left, the music's
    EXPECT_FALSE(a.isPlaying(l));
    // only sounds that started reach the log
    int logged = 0;
    for (const auto& e : trace.entries()) {
        EXPECT_EQ(e.kind, "sound");
        ++logged;
    }
    // Eight long sounds and the music; the dropped short one adds no entry.
    EXPECT_EQ(logged, 9);
    EXPECT_EQ(trace.entries().back().fields.at("name").text(), "mus_game");
}

TEST_F(SilentAudio, PauseHoldsPlayingSoundsButNewOnesPlay) {
    rt::NullAudio a(dir.path().string(), &trace);
    const rt::SoundId s = a.sound("snd_short"), m = a.sound("mus_game");
    a.play(s, 5);
    a.pauseAll();
    // Far more than the 15 frames of the short sound, so it is still playing only if its time
    // stood still.
    for (int f = 0; f < 100; ++f) a.advanceFrame();
    EXPECT_TRUE(a.isPlaying(s));
    a.play(m, 8);
    for (int f = 0; f < 60; ++f) a.advanceFrame();
    EXPECT_FALSE(a.isPlaying(m));
    a.resumeAll();
    // No frame passed between play and pause, so all 15 are still to run.
    for (int f = 0; f < 15; ++f) a.advanceFrame();
    EXPECT_FALSE(a.isPlaying(s));
}

TEST_F(SilentAudio, GainsPerGroupAndClamped) {
    rt::NullAudio a(dir.path().string(), &trace);
    EXPECT_EQ(a.groupGain(1), 1);
    a.setGroupGain(1, 0.25);
    a.setGroupGain(2, 3);
    EXPECT_EQ(a.groupGain(1), 0.25);
    EXPECT_EQ(a.groupGain(2), 1);
    a.setGroupGain(7, 0.5);   // no such group
    EXPECT_EQ(a.groupGain(7), 1);
}

TEST(SilentAudioFiles, MissingFolderOrFilesGiveNoSoundNotACrash) {
    rttest::TempDir dir;
    testing::internal::CaptureStderr();
    rt::NullAudio a((dir / "nothing"), nullptr);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("no sound list"), std::string::npos);
    EXPECT_EQ(a.sound("snd_click"), rt::kNoSound);
    EXPECT_FALSE(a.isPlaying(rt::kNoSound));
}

}  // namespace
