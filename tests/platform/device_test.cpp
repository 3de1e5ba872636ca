/*
 * Checks the desktop side of the platform layer: picking a language from locale settings, the
 * device's clock and state events, local calendar arithmetic, choosing the data folder, and the
 * services wired together. Device tests build a DesktopDevice on a TestWorld, drive it through
 * setters, a hand-moved clock and explicit frames, then read back the events and traces the world
 * collected. The time and folder tests steer the code through process environment variables. Those
 * are shared by the whole test process and are not restored here, so a test sets or unsets the
 * ones its result depends on before it calls the platform code.
 */
#include "platform/device.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>

#include "platform/data_dir.h"
#include "platform/desktop_services.h"
#include "platform/local_time.h"
#include "test_world.h"

using platform::DesktopDevice;
using platform::LocalDateTime;
using platform_test::TempDir;
using platform_test::TestWorld;

namespace {
// a zone with summer time that needs no zone database
void useZone(const char* tz) {
    // The last argument replaces a value left by an earlier test. tzset makes the C library read
    // TZ again, without which conversions could keep using the previous zone.
    setenv("TZ", tz, 1);
    tzset();
}
// POSIX zone rules count westward, so -1 means one hour ahead of UTC. Summer time adds another
// hour from the last Sunday in March (02:00 by default) to the last Sunday in October at 03:00.
constexpr const char* kBerlin = "CET-1CEST,M3.5.0,M10.5.0/3";
}  // namespace

TEST(Device, LanguageOfLocale) {
    struct Case {
        const char* locale;
        const char* code;
    };
    // The code is the part before the first of "_", "-", "." or "@", lower-cased, and it must be
    // exactly two letters: "PT_br" gives "pt", while "deu" and "1x" give an empty string.
    const Case cases[] = {
        {"de_AT.UTF-8", "de"}, {"fy_NL", "fy"}, {"zh-TW", "zh"}, {"fr", "fr"}, {"PT_br", "pt"},
        {"nl@euro", "nl"},     {"ja.UTF-8", "ja"}, {"C", ""},    {"POSIX", ""}, {"C.UTF-8", ""},
        {"", ""},              {"deu", ""},     {"1x", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::languageOfLocale(c.locale), c.code) << c.locale;
}

TEST(Device, LocaleVariablesDecideInThePosixOrder) {
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        // nullopt means that no variable decided. An empty string means one did decide but names
        // no language, and the two must stay distinct.
        std::optional<std::string> code;
    };
    const Case cases[] = {
        {"de_DE.UTF-8", nullptr, "en_US.UTF-8", "de"},
        {nullptr, "fr_FR.UTF-8", "en_US.UTF-8", "fr"},
        {"de_DE.UTF-8", "fr_FR.UTF-8", "en_US.UTF-8", "de"},
        {"", "it_IT", "en_US", "it"},   // empty counts as unset
        {"", "", "ja_JP.UTF-8", "ja"},
        {"C", nullptr, "de_DE.UTF-8", ""},   // the C locale decides too: no language
        {nullptr, nullptr, nullptr, std::nullopt},
        {"", "", "", std::nullopt},
    };
    for (const Case& c : cases) {
        // The lookup is handed in as a function, so these cases run without touching the real
        // environment. A name outside the three answers nullptr, like an unset variable.
        const auto got = platform::languageOfEnvironment([&c](const char* var) -> const char* {
            const std::string v = var;
            return v == "LC_ALL" ? c.lcAll : v == "LC_MESSAGES" ? c.lcMessages : v == "LANG" ? c.lang : nullptr;
        });
        // Streaming a null char pointer is undefined, so unset variables print as "-".
        EXPECT_EQ(got, c.code) << (c.lcAll ? c.lcAll : "-") << " " << (c.lcMessages ? c.lcMessages : "-") << " "
                               << (c.lang ? c.lang : "-");
    }
}

TEST(Device, TheDesktopLanguageFollowsLcAllOverLang) {
    TestWorld t;
    DesktopDevice d(t.world, true);
    setenv("LANG", "en_US.UTF-8", 1);
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    // LC_MESSAGES ranks between the other two. A value inherited from the shell would win over
    // LANG once LC_ALL is gone and spoil the second check.
    unsetenv("LC_MESSAGES");
    EXPECT_EQ(d.preferredLanguage(), "de");
    // The same device is asked again, so the language has to be read from the environment at the
    // time of the call and not remembered from the first answer.
    unsetenv("LC_ALL");
    EXPECT_EQ(d.preferredLanguage(), "en");
}

TEST(Device, BackgroundChangesPostSystemEventsOncePerChange) {
    TestWorld t;
    DesktopDevice d(t.world, true);
    d.setBackground(true);
    d.setBackground(true);
    t.frames(1);
    EXPECT_TRUE(d.inBackground());
    d.setBackground(false);
    t.frames(1);
    auto ev = t.events("system");
    // Three calls give two events: the repeated setBackground(true) changes nothing and so posts
    // nothing.
    ASSERT_EQ(ev.size(), 2u);
    EXPECT_EQ(ev[0].event.get("type")->text(), "background");
    EXPECT_EQ(ev[1].event.get("type")->text(), "foreground");
    EXPECT_FALSE(d.inBackground());
}

TEST(Device, StartTimeOverridesTheClockAndThenRunsWithIt) {
    // The zone has to be in place before parsing, because parsing turns a local wall-clock time
    // into an instant.
    useZone(kBerlin);
    TestWorld t;
    DesktopDevice d(t.world, true);
    const auto start = platform::parseLocalDateTime("2024-06-30T23:59:50");
    ASSERT_TRUE(start);
    d.setStartTime(*start);
    EXPECT_EQ(d.now(), *start);
    EXPECT_EQ(d.hour(), 23);
    // Moves the test clock by hand, with no waiting. 23:59:50 plus 15 seconds is 00:00:05, which
    // also carries 30 June over to 1 July, so month, day, hour and minute are all seen to roll
    // over.
    t.clock.seconds_ += 15;
    EXPECT_EQ(d.year(), 2024);
    EXPECT_EQ(d.month(), 7);
    EXPECT_EQ(d.day(), 1);
    EXPECT_EQ(d.hour(), 0);
    EXPECT_EQ(d.minute(), 0);
    EXPECT_EQ(d.second(), 5);
    // The earlier instant comes first; the result is positive when the second one is later.
    EXPECT_EQ(platform::secondsBetween(*start, d.now()), 15);
}

TEST(LocalTime, ParseRejectsMalformedAndImpossibleDates) {
    useZone(kBerlin);
    // The format is strict: two-digit fields, nothing after the seconds, real calendar days, hours
    // up to 23 and nothing before 1970. 2023-02-29 fails because 2023 is no leap year, and the
    // trailing "Z" fails because the text is meant as local time.
    for (const char* bad : {"", "2024-02-30T10:00:00", "2023-02-29T10:00:00", "2024-13-01T00:00:00",
                            "2024-01-01T24:00:00", "2024-01-01T10:60:00", "2024-1-01T10:00:00",
                            "2024-01-01T10:00:00Z", "abcd-01-01T10:00:00", "1969-12-31T23:59:59"})
        EXPECT_FALSE(platform::parseLocalDateTime(bad)) << bad;
    // The counterpart to the 2023 case: the same day is valid in a leap year.
    EXPECT_TRUE(platform::parseLocalDateTime("2024-02-29T10:00:00"));
}

TEST(LocalTime, TomorrowAtSevenInTheEveningRollsOverMonthAndYear) {
    useZone(kBerlin);
    struct Case {
        const char* now;
        const char* expected;
    };
    const Case cases[] = {
        {"2024-05-14T14:35:10", "2024-05-15T19:35:10"},
        {"2024-05-14T23:10:00", "2024-05-15T19:10:00"},
        {"2024-12-31T08:01:02", "2025-01-01T19:01:02"},
        {"2024-02-28T12:00:00", "2024-02-29T19:00:00"},
        {"2024-03-30T12:00:00", "2024-03-31T19:00:00"},   // the night the clocks go forward
    };
    for (const auto& c : cases) {
        LocalDateTime t = platform::toLocal(*platform::parseLocalDateTime(c.now));
        // The day may now lie outside its month. For 2024-12-31 it becomes 32, and fromLocal has
        // to carry that into 2025-01-01 while minutes and seconds stay as they were.
        t.day += 1;
        t.hour = 19;
        // Working on calendar fields matters on the last case: from 12:00 on 30 March to 19:00 on
        // 31 March only 30 hours pass, as one is skipped. Adding 31 hours to the instant would
        // land on 20:00.
        EXPECT_EQ(platform::fromLocal(t), *platform::parseLocalDateTime(c.expected)) << c.now;
    }
}

TEST(LocalTime, DayNumberFollowsTheLocalCalendar) {
    useZone(kBerlin);
    const auto lateEvening = *platform::parseLocalDateTime("2024-06-01T23:30:00");
    const auto nextMorning = *platform::parseLocalDateTime("2024-06-02T00:30:00");
    // Only one hour lies between the two, but local midnight does too. In UTC they are 21:30 and
    // 22:30 on the same day, so a day number taken from UTC would give a difference of 0.
    EXPECT_EQ(platform::localDayNumber(nextMorning) - platform::localDayNumber(lateEvening), 1);
    // the same instants are one UTC day apart only after 02:00 local
    useZone("UTC0");
    // In UTC day 0 is 1970-01-01 and lasts through second 86399.
    EXPECT_EQ(platform::localDayNumber(0), 0);
    EXPECT_EQ(platform::localDayNumber(86399), 0);
    EXPECT_EQ(platform::localDayNumber(86400), 1);
    // 10957 days lead up to 2000-01-01, then 31 for January and 29 for the leap February make
    // 11017.
    EXPECT_EQ(platform::localDayNumber(*platform::parseLocalDateTime("2000-03-01T00:00:00")), 11017);
}

TEST(Device, PowerSavingAndEndingAreRecorded) {
    TestWorld t;
    // The second argument is what networkAvailable reports; the other device tests pass true.
    DesktopDevice d(t.world, false);
    EXPECT_FALSE(d.networkAvailable());
    d.setPowerSaving(false);
    EXPECT_FALSE(d.quitRequested());
    d.endApplication();
    EXPECT_TRUE(d.quitRequested());
    auto traced = t.traced("device");
    // Only the two calls that act are traced, in call order; asking for the network or the quit
    // state leaves no entry.
    ASSERT_EQ(traced.size(), 2u);
    EXPECT_EQ(traced[0].fields.at("call").text(), "powerSaving");
    EXPECT_EQ(traced[1].fields.at("call").text(), "endApplication");
}

TEST(DataDir, OptionBeatsEnvironmentBeatsDesktopDefault) {
    TempDir home;
    setenv("HOME", home.path().c_str(), 1);
    // All three sources are set at once, so each result shows which one outranks the rest and not
    // merely which one is present.
    setenv("XDG_DATA_HOME", home.file("xdg").c_str(), 1);
    setenv("QUILLOP_DATA_DIR", home.file("from-env").c_str(), 1);

    auto d = platform::resolveDataDir(home.file("from-option/nested"), "SAVE.bin");
    ASSERT_TRUE(d.ok) << d.error;
    EXPECT_EQ(d.path, home.file("from-option/nested"));
    // Both missing levels, "from-option" and "nested", are created by the call.
    EXPECT_TRUE(std::filesystem::is_directory(d.path));

    d = platform::resolveDataDir("", "SAVE.bin");
    ASSERT_TRUE(d.ok) << d.error;
    EXPECT_EQ(d.path, home.file("from-env"));

    unsetenv("QUILLOP_DATA_DIR");
    d = platform::resolveDataDir("", "SAVE.bin");
    ASSERT_TRUE(d.ok) << d.error;
    // The game's subfolder is added only to the shared XDG location. A path from the option or
    // from QUILLOP_DATA_DIR is used exactly as given.
    EXPECT_EQ(d.path, home.file("xdg/quillop"));
    EXPECT_TRUE(std::filesystem::is_directory(d.path));
}

TEST(DataDir, TheXdgDefaultIsTheGamesOwnFolder) {
    TempDir home;
    setenv("HOME", home.path().c_str(), 1);
    unsetenv("QUILLOP_DATA_DIR");
    // Kept in a named string because the case table stores only its c_str() pointer; a temporary
    // would be gone before the loop reads it.
    const std::string absolute = home.file("abs");
    struct Case {
        const char* xdg;   // nullptr: unset
        std::string expected;
    };
    const Case cases[] = {
        {absolute.c_str(), home.file("abs/quillop")},
        {nullptr, home.file(".local/share/quillop")},
        {"", home.file(".local/share/quillop")},
        {"relative/share", home.file(".local/share/quillop")},   // XDG ignores relative paths
    };
    for (const Case& c : cases) {
        // Each round sets or clears the variable, so the previous case's value cannot leak into
        // this one.
        if (c.xdg)
            setenv("XDG_DATA_HOME", c.xdg, 1);
        else
            unsetenv("XDG_DATA_HOME");
        const auto d = platform::resolveDataDir("", "SAVE.bin");
        ASSERT_TRUE(d.ok) << d.error;
        EXPECT_EQ(d.path, c.expected) << (c.xdg ? c.xdg : "unset");
        // A note reports files moved from an earlier folder. There are none here, so it stays
        // empty.
        EXPECT_TRUE(d.note.empty()) << d.note;
    }
}

// The folder an earlier version used by default, one level deeper, holding a save.
class EarlierDataDir : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("HOME", home.path().c_str(), 1);
        setenv("XDG_DATA_HOME", home.file("share").c_str(), 1);
        unsetenv("QUILLOP_DATA_DIR");
        // The earlier folder lies inside the current one, so this creates both. The current folder
        // therefore exists but holds no save, which is the condition for moving files up.
        std::filesystem::create_directories(earlier());
        platform_test::writeFile(earlier() + "/SAVE.bin", "save bytes");
        platform_test::writeFile(earlier() + "/SAVE.bin.bak", "backup bytes");
        platform_test::writeFile(earlier() + "/analytics.jsonl", "old events\n");
    }
    std::string folder() const { return home.file("share/quillop"); }
    std::string earlier() const { return home.file("share/quillop/quillop"); }
    // Each test gets its own fixture object and with it its own home folder, so files moved by one
    // test do not show up in the next.
    TempDir home;
};

TEST_F(EarlierDataDir, ItsFilesMoveUpWhenTheFolderHasNoSave) {
    const auto d = platform::resolveDataDir("", "SAVE.bin");
    ASSERT_TRUE(d.ok) << d.error;
    EXPECT_EQ(d.path, folder());
    EXPECT_EQ(platform_test::readFile(folder() + "/SAVE.bin"), "save bytes");
    EXPECT_EQ(platform_test::readFile(folder() + "/SAVE.bin.bak"), "backup bytes");
    EXPECT_EQ(platform_test::readFile(folder() + "/analytics.jsonl"), "old events\n");
    // Once its files are out, the emptied folder is removed as well.
    EXPECT_FALSE(std::filesystem::exists(earlier()));
    EXPECT_NE(d.note.find("moved 3 files"), std::string::npos) << d.note;
    // the next start finds the save where it is now and moves nothing
    const auto again = platform::resolveDataDir("", "SAVE.bin");
    EXPECT_EQ(again.path, folder());
    EXPECT_TRUE(again.note.empty()) << again.note;
}

TEST_F(EarlierDataDir, ASaveInTheFolderItselfWins) {
    // This save alone decides: with it in place nothing is moved, and the earlier save stays
    // untouched beside it.
    platform_test::writeFile(folder() + "/SAVE.bin", "newer save");
    const auto d = platform::resolveDataDir("", "SAVE.bin");
    EXPECT_EQ(d.path, folder());
    EXPECT_EQ(platform_test::readFile(folder() + "/SAVE.bin"), "newer save");
    EXPECT_EQ(platform_test::readFile(earlier() + "/SAVE.bin"), "save bytes");
    EXPECT_TRUE(d.note.empty()) << d.note;
}

TEST_F(EarlierDataDir, ATakenNameStaysBehind) {
    // Only this name collides. The save still moves up, while the old log is left where it was
    // instead of overwriting the new one, and the note counts it.
    platform_test::writeFile(folder() + "/analytics.jsonl", "new events\n");
    const auto d = platform::resolveDataDir("", "SAVE.bin");
    EXPECT_EQ(d.path, folder());
    EXPECT_EQ(platform_test::readFile(folder() + "/SAVE.bin"), "save bytes");
    EXPECT_EQ(platform_test::readFile(folder() + "/analytics.jsonl"), "new events\n");
    EXPECT_EQ(platform_test::readFile(earlier() + "/analytics.jsonl"), "old events\n");
    EXPECT_NE(d.note.find("1 stay there"), std::string::npos) << d.note;
}

TEST_F(EarlierDataDir, ASaveThatCannotMoveKeepsTheEarlierFolderInUse) {
    // a folder where the save would go: no save there, and nothing can be moved onto it
    std::filesystem::create_directories(folder() + "/SAVE.bin/in-the-way");
    const auto d = platform::resolveDataDir("", "SAVE.bin");
    ASSERT_TRUE(d.ok) << d.error;
    // The result is still ok, but it points at the earlier folder. Returning the new one would
    // make the game start without the player's save.
    EXPECT_EQ(d.path, earlier());
    EXPECT_EQ(platform_test::readFile(earlier() + "/SAVE.bin"), "save bytes");
    EXPECT_NE(d.note.find("could not move"), std::string::npos) << d.note;
}

TEST(DataDir, AFileInTheWayIsAClearError) {
    TempDir dir;
    platform_test::writeFile(dir.file("taken"), "x");
    auto d = platform::resolveDataDir(dir.file("taken"), "SAVE.bin");
    EXPECT_FALSE(d.ok);
    // The message has to name the path, so that the user can tell which file blocks the folder.
    EXPECT_NE(d.error.find("taken"), std::string::npos) << d.error;
}

TEST(DesktopServices, WiredFromTheShippedSettingsIntoTheDataFolder) {
    TempDir dir;
    std::string err;
    auto settings = platform::ServiceSettings::load(QUILLOP_SHIPPED_SETTINGS, &err);
    ASSERT_TRUE(settings) << err;
    auto data = platform::resolveDataDir(dir.path(), "SAVE.bin");
    ASSERT_TRUE(data.ok) << data.error;
    // Declared before the inner block so that the world outlives the services, which are built on
    // it.
    TestWorld t;
    {
        platform::DesktopServices s(t.world, *settings, data, platform::DesktopMode::Headless);
        s.analytics.event("GAME LAUNCH", "LAUNCH # 1");
        s.notifications.schedule(s.device.now() + 60, "t", "m", "my_push");
        s.ads.start(s.settings.ads.publisherId, 0);
        s.online.signIn();
        // Ads and sign-in answer over later frames and not inside the call, so their state is
        // checked only after the world has run.
        t.frames(60);
        EXPECT_TRUE(s.ads.interstitialReady());
        EXPECT_TRUE(s.online.signedIn());
    }
    // Looked for after the services are destroyed, so anything they write on closing counts too.
    EXPECT_TRUE(platform_test::fileExists(dir.file("analytics.jsonl")));
    EXPECT_TRUE(platform_test::fileExists(dir.file("notifications.json")));
    t.frames(60);   // nothing left behind answers into the world
}
