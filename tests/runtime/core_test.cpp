/*
 * Tests the small building blocks of the runtime: number and value formatting, the trace log, key
 * names, input state and random numbers. Each is used alone, without an app. Input is driven as a
 * frame loop would do it, with events first and then beginFrame, which ends the one-frame states
 * while held keys and buttons stay down.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

#include "runtime/input.h"
#include "runtime/random.h"
#include "runtime/trace.h"
#include "runtime/value.h"

namespace {

TEST(FormatNumber, WholeNumbersWithoutFractionElseShortestRoundTrip) {
    // Negative zero loses its sign. 1e12 is still written in digits while 1e20 takes an exponent,
    // and a third needs 16 digits to read back as the same double.
    const struct {
        double in;
        const char* out;
    } cases[] = {
        {0, "0"},          {-0.0, "0"},       {42, "42"},          {-7, "-7"},        {1e12, "1000000000000"},
        {0.5, "0.5"},      {0.1, "0.1"},      {-2.25, "-2.25"},    {1.0 / 3, "0.3333333333333333"},
        {1e20, "1e+20"},   {123456.789, "123456.789"},
    };
    for (const auto& c : cases) EXPECT_EQ(rt::formatNumber(c.in), c.out) << c.in;
    // The comparison is exact, so a single lost digit fails here.
    for (double d : {0.1, 1.0 / 3, 2.0 / 7, 1e-300, 123456.789})
        EXPECT_EQ(std::stod(rt::formatNumber(d)), d) << "does not round-trip";
}

TEST(ValueText, NumbersAndTexts) {
    EXPECT_EQ(rt::Value(3).text(), "3");
    EXPECT_EQ(rt::Value("eggs").text(), "eggs");
    EXPECT_EQ(rt::Value("eggs").number(), 0);
    EXPECT_TRUE(rt::Value(std::string("x")).isText());
}

TEST(Trace, JsonIsArrayOfKindFrameAndFields) {
    rt::Trace t;
    // The frame number is set ahead of the entries and stamped on those added after it: 7 on the
    // first, 9 on the second.
    t.setFrame(7);
    t.add("sound", {{"name", "snd_egg"}});
    t.setFrame(9);
    t.add("analytics", {{"category", "MENU"}, {"value", 2.5}, {"count", 3}});
    const auto j = nlohmann::json::parse(t.toJson());
    ASSERT_TRUE(j.is_array());
    ASSERT_EQ(j.size(), 2u);
    EXPECT_EQ(j[0]["kind"], "sound");
    EXPECT_EQ(j[0]["frame"], 7);
    EXPECT_EQ(j[0]["name"], "snd_egg");
    EXPECT_EQ(j[1]["category"], "MENU");
    EXPECT_EQ(j[1]["value"], 2.5);
    // Whole numbers are written without a fraction, so a reader of the log sees an integer here,
    // unlike the 2.5 above.
    EXPECT_TRUE(j[1]["count"].is_number_integer());
    EXPECT_EQ(nlohmann::json::parse(rt::Trace().toJson()), nlohmann::json::array());
}

TEST(KeyNames, SdlSpellingsIgnoringCase) {
    const struct {
        const char* name;
        rt::Key key;
    } cases[] = {
        {"Escape", rt::Key::Escape}, {"Backspace", rt::Key::Backspace}, {"Left", rt::Key::Left},
        {"A", rt::Key::A},           {"a", rt::Key::A},                 {"F11", rt::Key::F11},
        {"Tab", rt::Key::Tab},       {"Left Ctrl", rt::Key::LCtrl},     {"left ctrl", rt::Key::LCtrl},
        {"Return", rt::Key::Enter},  {"back", rt::Key::Back},           {"AC Back", rt::Key::Back},
        {"7", rt::Key::Num7},        {"Space", rt::Key::Space},         {"Hyper", rt::Key::Unknown},
        {"", rt::Key::Unknown},
    };
    for (const auto& c : cases) EXPECT_EQ(rt::keyFromName(c.name), c.key) << c.name;
    // Several names can lead to one key, so this checks that the name keyName picks is one that
    // keyFromName accepts.
    for (rt::Key k : {rt::Key::Escape, rt::Key::LCtrl, rt::Key::F11, rt::Key::Z, rt::Key::Back})
        EXPECT_EQ(rt::keyFromName(rt::keyName(k)), k);
}

TEST(BackKey, RaisedByBackspaceBackAndEscapeWhileEscapeIsBack) {
    // Only Escape depends on the flag; Backspace and Back raise the back key either way.
    const struct {
        rt::Key key;
        bool escapeIsBack;
        bool back;
    } cases[] = {
        {rt::Key::Backspace, true, true}, {rt::Key::Backspace, false, true}, {rt::Key::Back, true, true},
        {rt::Key::Escape, true, true},    {rt::Key::Escape, false, false},   {rt::Key::A, true, false},
    };
    for (const auto& c : cases) {
        rt::Input in;
        in.setEscapeIsBack(c.escapeIsBack);
        in.keyDown(c.key);
        EXPECT_EQ(in.backPressed(), c.back) << rt::keyName(c.key) << " escapeIsBack=" << c.escapeIsBack;
        EXPECT_TRUE(in.keyPressed(c.key));   // the key itself is seen as well
        EXPECT_TRUE(in.keyHeld(c.key));
        // The new frame ends the press but not the hold.
        in.beginFrame();
        EXPECT_FALSE(in.backPressed());
        EXPECT_TRUE(in.keyHeld(c.key));
        in.keyUp(c.key);
        // Asks for Back rather than the key itself: a Backspace that raised Back must also let go
        // of it when released.
        EXPECT_FALSE(in.keyHeld(rt::Key::Back));
    }
}

TEST(PointerInput, PressAndReleaseHoldForOneFrame) {
    rt::Input in;
    in.pointerPress(10, 20);
    EXPECT_TRUE(in.pointerPressed());
    EXPECT_TRUE(in.pointerDown());
    EXPECT_EQ(in.pointerX(), 10);
    in.beginFrame();
    EXPECT_FALSE(in.pointerPressed());
    EXPECT_TRUE(in.pointerDown());
    in.pointerRelease(30, 40);
    EXPECT_TRUE(in.pointerReleased());
    EXPECT_FALSE(in.pointerDown());
    EXPECT_EQ(in.pointerY(), 40);
    in.pointerPress(0, 0, 1);
    EXPECT_TRUE(in.buttonPressed(1));
    EXPECT_FALSE(in.pointerPressed());   // the touch is the left button only
}

TEST(RandomGenerator, RangesInclusiveAndSeedRepeatable) {
    // Both generators start from the same seed and must make the same calls in the same order.
    // That is why b also draws where its result is not compared; without it the two sequences
    // would drift apart.
    rt::Random a(42), b(42);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
        const int v = a.irandomRange(-10, 10);
        EXPECT_EQ(v, b.irandomRange(-10, 10));
        ASSERT_GE(v, -10);
        ASSERT_LE(v, 10);
        // With 21 possible values, each end is expected about 95 times in 2000 draws, so both
        // should turn up.
        sawLow |= v == -10;
        sawHigh |= v == 10;
        const double r = a.random(5);
        b.random(5);
        ASSERT_GE(r, 0);
        // The upper limit is left out for fractions but included for whole numbers, where
        // irandom(3) may return 3.
        ASSERT_LT(r, 5);
        const int n = a.irandom(3);
        b.irandom(3);
        ASSERT_GE(n, 0);
        ASSERT_LE(n, 3);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    EXPECT_EQ(a.irandomRange(7, 7), 7);
    // Only a made the last draw, so both are seeded again before they are compared.
    a.seed(5);
    b.seed(5);
    EXPECT_EQ(a.random(1), b.random(1));
}

}  // namespace
