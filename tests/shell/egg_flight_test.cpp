/*
 * Steps egg flights frame by frame with seeded random sources and checks when the eggs arrive and
 * where they stop. A flight is launched, then advanced once per frame; advance() returns how many
 * eggs arrived in that frame, and the final positions are read from eggs().
 */
#include "shell/egg_flight.h"

#include <gtest/gtest.h>

#include "runtime/random.h"

namespace {

using game::EggFlight;
using game::FlightVariant;

TEST(EggFlight, TenTenLandsEveryEggOnTheTarget) {
    rt::Random random(11);
    EggFlight f;
    f.launch(9, {100, 500}, {900, 60}, 2, 2, FlightVariant::TenTen, random);
    int frame = 0, firstArrival = 0, arrived = 0;
    // The cap of 100 frames lets a flight that never finishes fail the checks below instead of
    // hanging the test.
    while (arrived < 9 && frame < 100) {
        ++frame;
        const int now = f.advance();
        if (now && !firstArrival) firstArrival = frame;
        arrived += now;
    }
    EXPECT_EQ(firstArrival, 20);
    EXPECT_EQ(arrived, 9);
    EXPECT_TRUE(f.over());
    for (const auto& e : f.eggs()) {
        EXPECT_NEAR(e.eggX, 900, 1e-9);
        EXPECT_NEAR(e.eggY, 60, 1e-9);
    }
}

TEST(EggFlight, ElevenNineEndsTwiceItsDriftOffTheTarget) {
    rt::Random random(5);
    EggFlight f;
    f.launch(6, {0, 0}, {300, 400}, 2, 2, FlightVariant::ElevenNine, random);
    for (int i = 0; i < 40; ++i) f.advance();
    EXPECT_EQ(f.arrivedCount(), 6);
    bool someDrift = false;
    for (const auto& e : f.eggs()) {
        // the drift follows the flight's direction: x parts of 0.6, y parts of 0.8
        EXPECT_NEAR(e.eggX, 300 + 2 * e.eggExtraX, 1e-9);
        EXPECT_NEAR(e.eggY, 400 + 2 * e.eggExtraY, 1e-9);
        // The flight covers (300, 400), length 500, so its direction is (0.6, 0.8) and the drift
        // is a whole number of pixels along it, 10 at most. Adding 1e-9 keeps a quotient like
        // 2.9999999999 from leaving a remainder near 1.
        EXPECT_NEAR(std::fmod(std::abs(e.eggExtraX) / 0.6 + 1e-9, 1.0), 0, 1e-6);
        EXPECT_LE(std::abs(e.eggExtraX), 6 + 1e-9);
        EXPECT_LE(std::abs(e.eggExtraY), 8 + 1e-9);
        someDrift = someDrift || e.eggExtraX != 0 || e.eggExtraY != 0;
    }
    EXPECT_TRUE(someDrift);
}

TEST(EggFlight, LaunchesAtItsRateUpToTheCount) {
    rt::Random random(1);
    EggFlight f;
    f.launch(10, {0, 0}, {100, 0}, 4, 4, FlightVariant::TenTen, random);
    EXPECT_EQ(f.launchedCount(), 4);
    f.advance();
    EXPECT_EQ(f.launchedCount(), 8);
    f.advance();
    EXPECT_EQ(f.launchedCount(), 10);
    f.setRate(1);
    EXPECT_FALSE(f.over());
    // the eggs launched later arrive later: 4 at frame 20, 4 at 21, 2 at 22
    std::vector<int> arrivals;
    for (int i = 3; i <= 22; ++i) arrivals.push_back(f.advance());
    EXPECT_EQ(std::vector<int>(arrivals.end() - 3, arrivals.end()), (std::vector<int>{4, 4, 2}));
    EXPECT_TRUE(f.over());
}

TEST(EggFlight, ARaisedStartLandsOnTheUnraisedTarget) {
    // the pop-up of slot 2 is drawn 280 px higher; its eggs move 14 px further down a step
    rt::Random random(3);
    EggFlight f;
    f.launch(1, {915, 640}, {965, 650}, 1, 1, FlightVariant::TenTen, random);
    f.setExtraStepY(14);
    for (int i = 0; i < 20; ++i) f.advance();
    // 20 steps of 14 px add up to the 280 px that the raised drawing takes away.
    EXPECT_NEAR(f.eggs()[0].eggY - 280, 650, 1e-9);
}

}  // namespace
