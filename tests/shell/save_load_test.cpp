/*
 * Runs the game's loading and saving against real files in a temporary folder and compares the
 * report, the map in memory and the bytes on disk. A test usually prepares a save file, calls
 * launch() and then looks at saveInfo() and at the file read afresh. Since a launch begins with a
 * new run, only the files carry state from one launch to the next. The cases go from a first
 * launch through repaired values and damaged files to writes that fail.
 */
#include <filesystem>
#include <limits>
#include <set>

#include "platform/kv_store.h"
#include "save/save_keys.h"
#include "shell/date_time.h"
#include "shell/globals.h"
#include "shell/save_info.h"
#include "shell/save_load.h"
#include "shell/xlt.h"
#include "shell_fixture.h"
#include "tests/support/full_disk.h"

namespace {

using game::saveInfo;
using game::SaveLoadPath;
using shell_test::ShellTest;

// Reads the file through the store and not through saveInfo(), so a check on it proves what
// reached the disk. A failed load is recorded but does not stop the test.
platform::KeyValueMap fileMap(const std::string& path) {
    platform::LoadResult r = platform::KeyValueStore::load(path);
    EXPECT_EQ(r.status, platform::LoadStatus::Loaded) << r.message;
    return r.map;
}

// A failed ASSERT leaves only this helper; the calling test is marked as failed but runs on.
void writeSave(const std::string& path, const platform::KeyValueMap& m) {
    ASSERT_TRUE(platform::KeyValueStore::save(path, m));
}

// Written out by hand, not by the code under test: every key of a first launch.
std::map<std::string, rt::Value> expectedFirstLaunch(const std::string& lang, double dailyTime) {
    std::map<std::string, rt::Value> m{
        {"google", 0}, {"adFree", 0}, {"launched", 1}, {"snakeSkin", 0}, {"eggs", 0}, {"stars", 0},
        {"sound", 1},  {"music", 1},  {"reviewAsk", 0}, {"language", lang}, {"dailyTime", dailyTime},
        {"todaysDaily", 0}};
    for (int g = 0; g < 12; ++g)
        for (int l = 0; l < 15; ++l) {
            // Group 3, level 2 gives "3Level2", which makes keys such as starsGroup3Level2.
            const std::string s = std::to_string(g) + "Level" + std::to_string(l);
            m["starsGroup" + s] = -1;
            m["collectGroup" + s] = 0;
            m["movesGroup" + s] = 0;
            m["timeGroup" + s] = -1;
        }
    for (int n = 0; n < 6; ++n) m["skin" + std::to_string(n)] = n == 0 ? 1 : 0;
    for (int n = 0; n < 12; ++n) m["episode" + std::to_string(n)] = n < 3 ? 1 : 0;
    for (int n = 0; n < 66; ++n) m["achComp" + std::to_string(n)] = 0;
    for (int n = 0; n < 6; ++n) m["bonus" + std::to_string(n)] = 0;
    for (const char* k : {"stBends", "stSize", "stMoves", "stLaserCut", "stSwitches", "stPortals", "stPortalsBlock",
                          "stSwitchesBlock", "stLevels", "st3Star", "stSkips", "stBaskets", "stSaw", "stLaser",
                          "stRetry"})
        m[k] = 0;
    return m;
}

// launch() replaces the run but not the fixture's own fields: the clock, the device language and
// the recorded analytics and log lines stay. Tests that count records clear them before the launch
// they measure.
class SaveLoadTest : public ShellTest {
protected:
    std::string savePath() const { return data.file("SAVE.bin"); }
    game::SaveLoadReport launch() {
        newRun();
        return game::saveLoad();
    }
};

TEST_F(SaveLoadTest, FirstLaunchCreatesExactlyTheKeysWithTheirValues) {
    device = "fy";
    const auto report = launch();
    EXPECT_EQ(report.path, SaveLoadPath::FirstLaunch);
    EXPECT_EQ(report.launched, 1);
    EXPECT_TRUE(report.saved);

    const auto expected = expectedFirstLaunch("fy", game::dateTimeFromUnix(now));
    // 12 single keys, 12 * 15 * 4 = 720 level keys, 6 skins, 12 episodes, 66 achievements, 6
    // bonuses and 15 statistics make 837. A key added to the first launch must be added to the
    // list above and to this number.
    EXPECT_EQ(expected.size(), 837u);
    EXPECT_EQ(saveInfo().map(), expected);
    EXPECT_EQ(fileMap(savePath()), expected);
    ASSERT_EQ(analytics.size(), 1u);
    EXPECT_EQ(analytics[0], std::make_pair(std::string("GAME LAUNCH"), std::string("STARTUP LANG = 'fy'")));
}

TEST_F(SaveLoadTest, LaterLaunchesCountAndAddNothing) {
    launch();
    analytics.clear();
    for (long long n = 2; n <= 4; ++n) {
        const auto report = launch();
        EXPECT_EQ(report.path, SaveLoadPath::Loaded);
        EXPECT_EQ(report.launched, n);
        EXPECT_EQ(saveInfo().integer("launched"), n);
        EXPECT_EQ(fileMap(savePath()).at("launched"), rt::Value(n));
        EXPECT_EQ(saveInfo().map().size(), 837u);
    }
    EXPECT_TRUE(analytics.empty());   // the start-up language event belongs to the first launch only
}

// Loading does not fill in absent keys: three go in and three come out, and only launched changes,
// from 5 to 6.
TEST_F(SaveLoadTest, ALoadedMapIsUsedAsItIs) {
    writeSave(savePath(), {{"launched", 5}, {"language", "en"}, {"eggs", 10}});
    launch();
    const platform::KeyValueMap expected{{"launched", 6}, {"language", "en"}, {"eggs", 10}};
    EXPECT_EQ(saveInfo().map(), expected);
    EXPECT_EQ(fileMap(savePath()), expected);
}

TEST_F(SaveLoadTest, AKeyTheFileLacksReadsAsItsFirstLaunchValue) {
    writeSave(savePath(), {{"launched", 5}, {"language", "en"}});
    launch();
    const auto firstLaunch = expectedFirstLaunch("en", 0);
    for (const auto& [key, value] : firstLaunch) {
        // language and launched are in the file written above, and dailyTime depends on the clock,
        // so these three have no fixed first-launch value to compare with.
        if (key == "language" || key == "launched" || key == "dailyTime") continue;
        EXPECT_EQ(saveInfo().num(key), value.number()) << key;
    }
    // reading adds nothing to the file
    EXPECT_EQ(fileMap(savePath()).size(), 2u);
    // a never-finished level stays locked: -1, not 0 (a skip)
    EXPECT_EQ(saveInfo().num("starsGroup0Level0"), -1);
    EXPECT_EQ(saveInfo().num("timeGroup3Level2"), -1);
    EXPECT_EQ(saveInfo().num("episode2"), 1);
    EXPECT_EQ(saveInfo().num("episode3"), 0);
}

TEST_F(SaveLoadTest, DailyResetAfterOneDay) {
    struct Case {
        std::int64_t secondsAgo;
        int todaysDaily;
    };
    // The limit is exactly 24 hours: 86399 seconds keep the daily as done, 86400 clear it.
    const Case cases[] = {
        {0, 1}, {23 * 3600, 1}, {24 * 3600 - 1, 1}, {24 * 3600, 0}, {30 * 3600, 0}, {400 * 86400, 0},
        {-5 * 3600, 1},   // the clock went back: nothing resets
    };
    for (const Case& c : cases) {
        auto m = expectedFirstLaunch("en", game::dateTimeFromUnix(now - c.secondsAgo));
        m["todaysDaily"] = 1;
        writeSave(savePath(), m);
        launch();
        EXPECT_EQ(saveInfo().integer("todaysDaily"), c.todaysDaily) << c.secondsAgo << " s";
        EXPECT_EQ(fileMap(savePath()).at("todaysDaily"), rt::Value(c.todaysDaily)) << c.secondsAgo << " s";
        // Loading leaves the stored time alone, even when it resets todaysDaily.
        EXPECT_EQ(saveInfo().num("dailyTime"), game::dateTimeFromUnix(now - c.secondsAgo));
    }
}

TEST_F(SaveLoadTest, StartUpLanguageFromTheDevice) {
    // A region or encoding suffix is dropped and letter case does not matter, so pt_BR.UTF-8 gives
    // pt and JA gives ja. A code that the game has no language for, such as pl, gives en.
    const std::pair<const char*, const char*> cases[] = {
        {"fy", "fy"}, {"de_AT", "de"}, {"zh-TW", "zh"}, {"JA", "ja"}, {"pt_BR.UTF-8", "pt"},
        {"pl", "en"}, {"", "en"},      {"e", "en"},     {"english", "en"},
    };
    for (const auto& [dev, code] : cases) EXPECT_EQ(game::startupLanguageCode(dev), code) << dev;
}

TEST_F(SaveLoadTest, TheSavedLanguageBecomesCurrent) {
    writeLang("japanese.lang", "men1=JA\n");
    writeLang("english.lang", "men1=EN\n");
    device = "ja";
    launch();
    EXPECT_EQ(game::xlt("men1"), "JA");
    EXPECT_EQ(game::globals().fontBig, 3);
    // a later launch uses the saved code, not the device's
    device = "en";
    // This run starts without the earlier one's texts, so JA can only come from the code in the
    // save file.
    launch();
    EXPECT_EQ(game::xlt("men1"), "JA");
}

TEST_F(SaveLoadTest, OutOfRangeLanguageFallsBackToTheDefault) {
    writeLang("frisian.lang", "men1=FY\n");
    device = "fy";
    // An unknown code, a path and a number are all treated alike. The replacement is the device's
    // language, here fy, rather than a fixed en.
    const rt::Value bad[] = {rt::Value("xx"), rt::Value(""), rt::Value("../../etc/passwd"), rt::Value(5)};
    for (const rt::Value& v : bad) {
        writeSave(savePath(), {{"launched", 3}, {"language", v}});
        launch();
        EXPECT_EQ(saveInfo().text("language"), "fy") << v.text();
        EXPECT_EQ(fileMap(savePath()).at("language"), rt::Value("fy"));
        EXPECT_EQ(game::xlt("men1"), "FY");
    }
    writeSave(savePath(), {{"launched", 3}});   // no language at all
    launch();
    EXPECT_EQ(saveInfo().text("language"), "fy");
}

TEST_F(SaveLoadTest, OutOfRangeSkinFallsBackToTheDefault) {
    // Valid skins are the whole numbers 0 to 5. A fraction is not rounded: 2.5 becomes 0, not 2 or
    // 3.
    const std::pair<rt::Value, int> cases[] = {
        {rt::Value(6), 0}, {rt::Value(-1), 0}, {rt::Value(2.5), 0}, {rt::Value("red"), 0},
        {rt::Value(5), 5}, {rt::Value(0), 0},  {rt::Value(3), 3},
    };
    for (const auto& [stored, used] : cases) {
        writeSave(savePath(), {{"launched", 3}, {"language", "en"}, {"snakeSkin", stored}});
        launch();
        EXPECT_EQ(saveInfo().map().at("snakeSkin"), rt::Value(used)) << stored.text();
        EXPECT_EQ(fileMap(savePath()).at("snakeSkin"), rt::Value(used)) << stored.text();
    }
    writeSave(savePath(), {{"launched", 3}, {"language", "en"}});
    launch();
    // An absent skin is not a wrong one, so the repair does not add the key.
    EXPECT_FALSE(saveInfo().has("snakeSkin"));
}

TEST_F(SaveLoadTest, NumbersThatDoNotFitTheirKeyAreRepairedAndLogged) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* key;
        rt::Value stored;
        long long launched;   // this launch's number
        rt::Value saved;      // the key in the file the launch writes
    };
    // Too large a number is cut to the key's upper limit: 3e9 eggs become 2147483647 and 9 stars
    // become 3. A launch count already at the limit stays there instead of overflowing, while NaN
    // and -7 count on as if this were the second launch. Where launched itself is sound, it goes
    // from 5 to 6.
    const Case cases[] = {
        {"launched", 1e300, 2147483647, rt::Value(2147483647)},
        {"launched", nan, 2, rt::Value(2)},
        {"launched", -7, 2, rt::Value(2)},
        {"eggs", 3e9, 6, rt::Value(2147483647)},
        {"eggs", "lots", 6, rt::Value(0)},
        {"starsGroup1Level2", 9, 6, rt::Value(3)},
    };
    for (const Case& c : cases) {
        platform::KeyValueMap m{{"launched", 5}, {"language", "en"}};
        m[c.key] = c.stored;
        writeSave(savePath(), m);
        debugLog.clear();
        const auto report = launch();
        EXPECT_EQ(report.launched, c.launched) << c.key << " " << c.stored.text();
        EXPECT_EQ(fileMap(savePath()).at(c.key), c.saved) << c.key << " " << c.stored.text();
        ASSERT_EQ(debugLog.size(), 1u) << c.key << " " << c.stored.text();
        // rfind with position 0 only matches at the start, so this is a prefix test. The space
        // after the key keeps a longer key with the same beginning from passing.
        EXPECT_EQ(debugLog[0].rfind(std::string("save map: ") + c.key + " ", 0), 0u) << debugLog[0];
    }
}

enum class Damage { Truncated, Empty, FlippedByte, Garbage };

// Makes a broken copy of a save file's bytes. The flipped case changes one bit of the middle byte
// and keeps the length, so a check of the size alone would not notice it. That case needs a
// non-empty input.
std::string damage(const std::string& good, Damage d) {
    switch (d) {
        case Damage::Truncated: return good.substr(0, good.size() / 2);
        case Damage::Empty: return "";
        case Damage::FlippedByte: {
            std::string s = good;
            s[s.size() / 2] = static_cast<char>(s[s.size() / 2] ^ 0x20);
            return s;
        }
        case Damage::Garbage: return "this is no save file\n";
    }
    return good;
}

std::vector<std::string> asideFiles(const std::string& folder, const std::string& prefix) {
    std::vector<std::string> out;
    for (const std::string& name : shell_test::filesIn(folder))
        if (name.rfind(prefix, 0) == 0 && name.find("damaged") != std::string::npos) out.push_back(name);
    return out;
}

TEST_F(SaveLoadTest, DamagedSaveWithAGoodBackupLoadsTheBackup) {
    for (Damage d : {Damage::Truncated, Damage::Empty, Damage::FlippedByte, Damage::Garbage}) {
        // The four kinds of damage share one fixture, so the folder is emptied for each; otherwise
        // copies set aside in an earlier round would break the count of one below.
        std::filesystem::remove_all(data.path());
        std::filesystem::create_directories(data.path());
        launch();                  // launch 1: SAVE.bin
        saveInfo().set("eggs", 77);
        game::saveSave();          // the backup now holds launch 1 with 77 eggs
        saveInfo().set("eggs", 99);
        game::saveSave();          // SAVE.bin: 99 eggs, backup: 77 eggs
        const std::string bad = damage(shell_test::readFile(savePath()), d);
        shell_test::writeFile(savePath(), bad);

        const auto report = launch();
        EXPECT_EQ(report.path, SaveLoadPath::FromBackup);
        EXPECT_FALSE(report.message.empty());
        // The backup holds launched 1 and this launch adds one. The 99 eggs existed only in the
        // damaged file and are lost.
        EXPECT_EQ(report.launched, 2);
        EXPECT_EQ(saveInfo().integer("eggs"), 77);
        EXPECT_EQ(fileMap(savePath()).at("launched"), rt::Value(2));
        // the damaged bytes are kept aside and the good backup is still there
        const auto aside = asideFiles(data.path(), "SAVE.bin");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(shell_test::readFile(data.file(aside[0])), bad);
        // The launch saves as well, and that save must not push the damaged file into the backup's
        // place.
        EXPECT_EQ(fileMap(savePath() + ".bak").at("eggs"), rt::Value(77));
    }
}

TEST_F(SaveLoadTest, DamagedSaveWithoutABackupIsAFirstLaunchThatKeepsItAside) {
    for (Damage d : {Damage::Truncated, Damage::Empty, Damage::FlippedByte, Damage::Garbage}) {
        std::filesystem::remove_all(data.path());
        std::filesystem::create_directories(data.path());
        // A single launch writes the file once, so there is no backup to fall back on yet.
        launch();
        const std::string bad = damage(shell_test::readFile(savePath()), d);
        shell_test::writeFile(savePath(), bad);
        analytics.clear();

        const auto report = launch();
        EXPECT_EQ(report.path, SaveLoadPath::DamagedFirstLaunch);
        EXPECT_EQ(report.launched, 1);
        EXPECT_TRUE(report.saved);
        EXPECT_EQ(saveInfo().map().size(), 837u);
        EXPECT_EQ(analytics.size(), 1u);
        const auto aside = asideFiles(data.path(), "SAVE.bin");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(shell_test::readFile(data.file(aside[0])), bad);
        EXPECT_EQ(fileMap(savePath()).size(), 837u);
    }
}

TEST_F(SaveLoadTest, AFailedSaveIsReportedAndLogged) {
    newRun();
    // newRun() points the game at the normal data folder, so the bad folder has to be set after it
    // and before saveLoad(). launch() would leave no room between the two.
    game::setDataFolder(data.file("no/such/folder"));
    const auto report = game::saveLoad();
    EXPECT_FALSE(report.saved);
    EXPECT_FALSE(game::saveSave());
    ASSERT_FALSE(debugLog.empty());
    EXPECT_NE(debugLog.back().find("could not write"), std::string::npos);
    EXPECT_EQ(saveInfo().map().size(), 837u);   // kept in memory for the next save
}

TEST_F(SaveLoadTest, ASaveOnAFullDiskIsLoggedKeepsTheFilesAndIsWrittenByTheNextSave) {
    launch();
    launch();   // a backup exists too
    const std::string save = shell_test::readFile(savePath()), backup = shell_test::readFile(savePath() + ".bak");
    saveInfo().add(save::kEggs, 40);
    debugLog.clear();
    {
        // The disk counts as full only inside this block, so the save after it can succeed.
        test_support::FullDisk full(100);
        EXPECT_FALSE(game::saveSave());
        saveInfo().add(save::kEggs, 2);   // the game goes on with the map in memory
        EXPECT_FALSE(game::saveSave());
    }
    // One line for each of the two failed saves.
    ASSERT_EQ(debugLog.size(), 2u);
    EXPECT_NE(debugLog[0].find("could not write"), std::string::npos) << debugLog[0];
    EXPECT_NE(debugLog[0].find("No space left on device"), std::string::npos) << debugLog[0];
    EXPECT_EQ(shell_test::readFile(savePath()), save);
    EXPECT_EQ(shell_test::readFile(savePath() + ".bak"), backup);
    EXPECT_EQ(saveInfo().num(save::kEggs), 42);

    EXPECT_TRUE(game::saveSave());
    EXPECT_EQ(fileMap(savePath()).at("eggs").number(), 42);
    // The backup is the last file that was written whole, so the two failed saves did not move the
    // files along.
    EXPECT_EQ(shell_test::readFile(savePath() + ".bak"), save);
}

}  // namespace
