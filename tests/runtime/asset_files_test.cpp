/*
 * Checks the readers that turn asset files into facts the runtime needs: sprite names and frame
 * counts, drawing sizes, line breaks, and sound lengths and groups. Names, SVG text and strings
 * are passed in directly from tables, while the sound tests write small files into a temporary
 * folder first. Input that cannot be used gives an empty result or a length of 0, and the sound
 * list also reports it on stderr.
 */
#include <gtest/gtest.h>

#include "runtime/sound_list.h"
#include "runtime/sprite_file.h"
#include "runtime/text_layout.h"
#include "test_files.h"

namespace {

TEST(SpriteFileName, StripConvention) {
    const struct {
        const char* file;
        bool ok;
        const char* name;
        int frames;
    } cases[] = {
        {"spr_egg.svg", true, "spr_egg", 1},
        {"spr_blade_strip8.svg", true, "spr_blade", 8},
        {"spr_strip_strip2.svg", true, "spr_strip", 2},
        {"spr_x_strip.svg", true, "spr_x_strip", 1},      // no count: part of the name
        {"spr_x_strip0.svg", true, "spr_x_strip0", 1},    // zero frames is no strip
        {"spr_x_strip3a.svg", true, "spr_x_strip3a", 1},
        {"spr_egg.png", false, "", 0},
        {".svg", false, "", 0},
    };
    for (const auto& c : cases) {
        // Only a final _strip followed by a whole positive number is cut off, so spr_strip_strip2
        // keeps its first _strip and has 2 frames. Without such an ending the full stem is the
        // name, with 1 frame.
        auto r = rt::parseSpriteFileName(c.file);
        ASSERT_EQ(r.has_value(), c.ok) << c.file;
        if (!r) continue;
        EXPECT_EQ(r->name, c.name) << c.file;
        EXPECT_EQ(r->frames, c.frames) << c.file;
    }
}

TEST(SvgSize, FromRootAttributesOrViewBox) {
    // A missing side follows from the viewBox ratio: width 80 with a box of 40 by 20 gives a
    // height of 80 * 20 / 40 = 40. Percentages are passed over in favour of the box. stroke-width
    // must not be taken for width, nor svgfoo for the root element.
    const struct {
        const char* svg;
        double w, h;   // 0: none
    } cases[] = {
        {"<?xml version=\"1.0\"?><svg xmlns=\"x\" width=\"36\" height=\"72\">", 36, 72},
        {"<svg width='36px' height='20px' stroke-width='3'>", 36, 20},
        {"<svg viewBox=\"0 0 144 36\">", 144, 36},
        {"<svg width=\"100%\" height=\"100%\" viewBox=\"0,0,40,20\">", 40, 20},
        {"<svg width=\"80\" viewBox=\"0 0 40 20\">", 80, 40},
        {"<svgfoo><svg height=\"10\" width=\"5\">", 5, 10},
        {"<svg>", 0, 0},
        {"no svg here", 0, 0},
    };
    for (const auto& c : cases) {
        auto s = rt::readSvgSize(c.svg);
        if (c.w == 0) {
            EXPECT_FALSE(s.has_value()) << c.svg;
            continue;
        }
        ASSERT_TRUE(s.has_value()) << c.svg;
        EXPECT_DOUBLE_EQ(s->width, c.w) << c.svg;
        EXPECT_DOUBLE_EQ(s->height, c.h) << c.svg;
    }
}

// every character is 10 wide
double tenEach(const std::string& s) {
    double n = 0;
    // The loop has no step of its own: nextCodePoint moves i past the whole character, so a
    // three-byte CJK character adds 10 and not 30.
    for (std::size_t i = 0; i < s.size();) {
        rt::nextCodePoint(s, i);
        n += 10;
    }
    return n;
}

TEST(BreakLines, NewlinesSpacesAndCjk) {
    using V = std::vector<std::string>;
    // A negative width means no limit, so only the newline breaks the text.
    EXPECT_EQ(rt::breakLines("one\ntwo", -1, tenEach), (V{"one", "two"}));
    // "aaa bbb" is 7 characters, 70 wide, and fits in 75; adding " ccc" would make 110. The space
    // at the break is dropped.
    EXPECT_EQ(rt::breakLines("aaa bbb ccc", 75, tenEach), (V{"aaa bbb", "ccc"}));
    EXPECT_EQ(rt::breakLines("aaa bbb ccc", 1000, tenEach), (V{"aaa bbb ccc"}));
    // A word wider than the limit, here 110 against 50, is left whole on a line of its own.
    EXPECT_EQ(rt::breakLines("toolongword x", 50, tenEach), (V{"toolongword", "x"}));
    // "a b" is exactly 30 wide, so a line that just reaches the limit still fits.
    EXPECT_EQ(rt::breakLines("a b\nc d", 30, tenEach), (V{"a b", "c d"}));
    // CJK breaks between characters without spaces
    EXPECT_EQ(rt::breakLines("\xE4\xBD\xA0\xE5\xA5\xBD\xE4\xB8\x96\xE7\x95\x8C", 25, tenEach),
              (V{"\xE4\xBD\xA0\xE5\xA5\xBD", "\xE4\xB8\x96\xE7\x95\x8C"}));
    // a line never starts with closing punctuation, and a katakana word stays whole
    EXPECT_EQ(rt::breakLines("\xE4\xBD\xA0\xE5\xA5\xBD\xE3\x80\x82", 25, tenEach),
              (V{"\xE4\xBD\xA0", "\xE5\xA5\xBD\xE3\x80\x82"}));   // 你 / 好。
    EXPECT_EQ(rt::breakLines("\xE3\x82\xB7\xE3\x83\xA7\xE3\x83\x83\xE3\x83\x97", 25, tenEach),
              (V{"\xE3\x82\xB7\xE3\x83\xA7\xE3\x83\x83\xE3\x83\x97"}));   // ショップ
    // Korean words are kept whole: Hangul breaks only at spaces
    const std::string ganada = "\xEA\xB0\x80\xEB\x82\x98\xEB\x8B\xA4";   // three syllables
    EXPECT_EQ(rt::breakLines(ganada, 25, tenEach), (V{ganada}));
    // One word is 30 wide and fits in 35, two with their space would be 70. The call above has a
    // limit of 25 and still keeps the word whole.
    EXPECT_EQ(rt::breakLines(ganada + " " + ganada, 35, tenEach), (V{ganada, ganada}));
    // Empty text gives one empty line, not an empty list.
    EXPECT_EQ(rt::breakLines("", 50, tenEach), (V{""}));
}

TEST(SoundLength, WavInFramesRoundedUp) {
    rttest::TempDir dir;
    rttest::writeWav(dir / "a.wav", 1.0);
    rttest::writeWav(dir / "b.wav", 0.51, 22050);
    rttest::writeText(dir / "c.wav", "RIFF....WAVEjunk");
    // Lengths count 60 frames to the second: 1.0 s gives 60, and 0.51 s gives 30.6, rounded up to
    // 31. A header with no usable chunks and a missing file both give 0.
    EXPECT_EQ(rt::soundLengthFrames(dir / "a.wav"), 60);
    EXPECT_EQ(rt::soundLengthFrames(dir / "b.wav"), 31);
    EXPECT_EQ(rt::soundLengthFrames(dir / "c.wav"), 0);
    EXPECT_EQ(rt::soundLengthFrames(dir / "missing.wav"), 0);
}

TEST(SoundLength, OggFromRateAndLastGranule) {
    rttest::TempDir dir;
    std::string ogg = "OggS";
    // With "OggS" this makes 28 bytes, the size of a page header with one segment entry, so the
    // Vorbis packet starts where a reader expects it. The pieces with zero bytes pass their
    // length, or the string would end at the first zero.
    ogg += std::string(24, '\0');
    ogg += "\x01vorbis";
    ogg += std::string("\0\0\0\0\x02", 5);                    // version, channels
    ogg += std::string("\x44\xAC\0\0", 4);                    // 44100 Hz
    ogg += std::string(20, '\0');
    ogg += "OggS";
    ogg += std::string("\0\x04", 2);                          // version, last-page flag
    // The bytes are little-endian: 88 58 01 is 0x15888, or 88200 samples. At 44100 a second that
    // is two seconds, hence 120 frames below.
    ogg += std::string("\x88\x58\x01\0\0\0\0\0", 8);          // granule 88200: two seconds
    ogg += std::string(16, '\0');
    rttest::writeText(dir / "m.ogg", ogg);
    EXPECT_EQ(rt::soundLengthFrames(dir / "m.ogg"), 120);
}

TEST(SoundList, ListedSoundsWithFilesOthersReported) {
    rttest::TempDir dir;
    rttest::writeText(dir / "groups.txt",
                      "# music and effects\nmus_menu 1\nsnd_click 2\n\nsnd_missing 2\nbad line here\nsnd_x 3\n");
    rttest::writeWav(dir / "mus_menu.wav", 0.1);
    rttest::writeWav(dir / "snd_click.wav", 0.1);
    testing::internal::CaptureStderr();
    const auto list = rt::listSounds(dir.path().string());
    // Fetching the text also ends the capture, so it comes before the checks, whose own messages
    // are then not swallowed.
    const std::string err = testing::internal::GetCapturedStderr();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].name, "mus_menu");
    EXPECT_EQ(list[0].group, 1);
    EXPECT_EQ(list[1].name, "snd_click");
    EXPECT_EQ(list[1].group, 2);
    EXPECT_NE(err.find("snd_missing"), std::string::npos);
    EXPECT_NE(err.find("groups.txt:6"), std::string::npos);
    EXPECT_NE(err.find("groups.txt:7"), std::string::npos);
}

}  // namespace
