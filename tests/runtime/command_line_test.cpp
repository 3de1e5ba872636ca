/*
 * Feeds argument lists to the option parser and checks the values it stores, the result it returns
 * and the exact wording of its errors. All tests go through one helper that supplies the program
 * name. The built-in options come first, then refused input, then an option added by the game with
 * its own check.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "runtime/command_line.h"

namespace {

rt::OptionParser::Result parse(const rt::OptionParser& p, std::vector<const char*> args, rt::CommandLine& cl,
                               std::string& err) {
    // The first element stands for the program name, as in main's argv. The list is taken by
    // value, so the caller's copy keeps its arguments as written, which the table of bad input
    // relies on.
    args.insert(args.begin(), "quillop");
    return p.parse(static_cast<int>(args.size()), args.data(), cl, &err);
}

TEST(CommandLine, RuntimeOptions) {
    rt::OptionParser p;
    rt::CommandLine cl;
    std::string err;
    ASSERT_EQ(parse(p,
                    {"--headless", "--data-dir", "/tmp/d", "--seed", "77", "--script", "s.txt", "--settings",
                     "svc.json", "--size", "2340x1080", "--now", "2024-02-29T23:59:58"},
                    cl, err),
              rt::OptionParser::Result::Run)
        << err;
    EXPECT_TRUE(cl.headless);
    EXPECT_EQ(cl.dataDir, "/tmp/d");
    EXPECT_EQ(cl.seed, 77u);
    EXPECT_EQ(cl.script, "s.txt");
    EXPECT_EQ(cl.settings, "svc.json");
    EXPECT_EQ(cl.screenWidth, 2340);
    EXPECT_EQ(cl.screenHeight, 1080);
    ASSERT_TRUE(cl.now.has_value());
    // read back as local time it is the same wall clock
    const std::time_t t = static_cast<std::time_t>(*cl.now);
    std::tm tm{};
    localtime_r(&t, &tm);
    EXPECT_EQ(tm.tm_year + 1900, 2024);
    EXPECT_EQ(tm.tm_mon + 1, 2);
    EXPECT_EQ(tm.tm_mday, 29);
    EXPECT_EQ(tm.tm_hour, 23);
    EXPECT_EQ(tm.tm_sec, 58);

    rt::CommandLine defaults;
    ASSERT_EQ(parse(p, {}, defaults, err), rt::OptionParser::Result::Run);
    EXPECT_FALSE(defaults.headless);
    EXPECT_EQ(defaults.screenWidth, 1280);
    EXPECT_EQ(defaults.screenHeight, 720);
    EXPECT_FALSE(defaults.seed.has_value());
}

TEST(CommandLine, BadInputIsNamed) {
    // Messages are compared in full, so a change of wording must be made here too. "-1" after
    // --seed is taken as its value, not as another option. 30 February and hour 24 must be refused
    // rather than rolled over to the next day.
    const struct {
        std::vector<const char*> args;
        const char* error;
    } cases[] = {
        {{"--fullscreen"}, "unknown option --fullscreen (--help lists the options)"},
        {{"stray"}, "unexpected argument 'stray' (--help lists the options)"},
        {{"--seed"}, "--seed needs N"},
        {{"--seed", "-1"}, "--seed needs a whole number, not '-1'"},
        {{"--size", "1280"}, "--size needs WIDTHxHEIGHT such as 1280x720, not '1280'"},
        {{"--size", "0x720"}, "--size needs WIDTHxHEIGHT such as 1280x720, not '0x720'"},
        {{"--now", "2024-02-30T00:00:00"}, "--now needs a date and time as YYYY-MM-DDTHH:MM:SS, not '2024-02-30T00:00:00'"},
        {{"--now", "2024-01-01 10:00:00"}, "--now needs a date and time as YYYY-MM-DDTHH:MM:SS, not '2024-01-01 10:00:00'"},
        {{"--now", "2024-01-01T24:00:00"}, "--now needs a date and time as YYYY-MM-DDTHH:MM:SS, not '2024-01-01T24:00:00'"},
    };
    rt::OptionParser p;
    for (const auto& c : cases) {
        // Fresh for each row, so that a message left by the row before cannot satisfy the check.
        rt::CommandLine cl;
        std::string err;
        EXPECT_EQ(parse(p, c.args, cl, err), rt::OptionParser::Result::Error) << c.error;
        EXPECT_EQ(err, c.error);
    }
}

TEST(CommandLine, GameOptionsAndHelp) {
    rt::OptionParser p;
    int group = -1, level = -1;
    // The list of names sets how many values the option takes and is quoted in the error and the
    // usage text. The callback returns an error message, or an empty string to accept the values.
    p.add("--level", {"G", "L"}, "start at episode G, level L", [&](const std::vector<std::string>& v) {
        group = std::stoi(v[0]);
        level = std::stoi(v[1]);
        return group < 0 ? std::string("--level needs an episode of 0 or more") : std::string();
    });
    rt::CommandLine cl;
    std::string err;
    ASSERT_EQ(parse(p, {"--level", "3", "14", "--headless"}, cl, err), rt::OptionParser::Result::Run) << err;
    EXPECT_EQ(group, 3);
    EXPECT_EQ(level, 14);
    EXPECT_TRUE(cl.headless);
    // One value of two: the parser reports the missing one itself, with the names given to add.
    EXPECT_EQ(parse(p, {"--level", "3"}, cl, err), rt::OptionParser::Result::Error);
    EXPECT_EQ(err, "--level needs G L");
    // Here the count is right, and the message comes from the callback.
    EXPECT_EQ(parse(p, {"--level", "-1", "0"}, cl, err), rt::OptionParser::Result::Error);
    EXPECT_EQ(err, "--level needs an episode of 0 or more");
    EXPECT_EQ(parse(p, {"--help"}, cl, err), rt::OptionParser::Result::Help);
    const std::string usage = p.usage("quillop");
    for (const char* o : {"--headless", "--data-dir DIR", "--seed N", "--now YYYY-MM-DDTHH:MM:SS", "--script FILE",
                          "--settings FILE", "--size WxH", "--level G L"})
        EXPECT_NE(usage.find(o), std::string::npos) << o;
}

}  // namespace
