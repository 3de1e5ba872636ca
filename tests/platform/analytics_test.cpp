/*
 * Checks the analytics log through a real file in a temporary directory and through the world's
 * trace. Events go in by category and action and are read back as one JSON object per line,
 * stamped from the test clock. A dry run must leave no file, and a path that cannot be opened must
 * not disturb the caller.
 */
#include "platform/analytics.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "test_world.h"

using platform::DesktopDevice;
using platform::FileAnalytics;
using platform_test::TempDir;
using platform_test::TestWorld;

TEST(FileAnalytics, EachEventIsOneJsonLineAndATraceEntry) {
    TempDir dir;
    TestWorld t;
    DesktopDevice device(t.world, true);
    const std::string path = dir.file(FileAnalytics::kFileName);
    FileAnalytics a(t.world, path, &device);
    a.init("UA-00000000-00", false);
    a.event("GAME LAUNCH", "LAUNCH # 1");
    // Moves the test clock by hand, so the second event is stamped 1'700'000'005 against
    // 1'700'000'000 for the first.
    t.clock.seconds_ += 5;
    // The newline has to be escaped in the file, or getline would split this event in two and
    // parsing would throw.
    a.event("MAIN MENU", "PLAY \"quoted\"\nnext");
    {
        // appending, never truncating: a second run adds to the same file
        FileAnalytics again(t.world, path, &device);
        again.event("ADS", "AD CLICKED");
    }

    std::istringstream lines(platform_test::readFile(path));
    std::vector<nlohmann::json> got;
    for (std::string line; std::getline(lines, line);) got.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0]["category"], "GAME LAUNCH");
    EXPECT_EQ(got[0]["action"], "LAUNCH # 1");
    EXPECT_EQ(got[0]["time"], 1'700'000'000);
    EXPECT_EQ(got[1]["action"], "PLAY \"quoted\"\nnext");
    EXPECT_EQ(got[1]["time"], 1'700'000'005);
    EXPECT_EQ(got[2]["category"], "ADS");

    int events = 0;
    for (const auto& e : t.traced("analytics")) events += e.fields.count("category") ? 1 : 0;
    EXPECT_EQ(events, 3);
    EXPECT_EQ(t.trace.toJson().find("UA-00000000-00"), std::string::npos);
}

TEST(FileAnalytics, DryRunWritesNothingAndAnUnwritableFileDoesNotStopTheGame) {
    TempDir dir;
    TestWorld t;
    FileAnalytics dry(t.world, dir.file("a.jsonl"), nullptr);
    dry.init("id", true);
    dry.event("X", "Y");
    EXPECT_FALSE(platform_test::fileExists(dir.file("a.jsonl")));

    // The directory "missing" is never created, so the file cannot be opened.
    FileAnalytics broken(t.world, dir.file("missing/a.jsonl"), nullptr);
    broken.event("X", "Y");
    broken.event("X", "Z");
    EXPECT_EQ(t.traced("analytics").size(), 4u);
}
