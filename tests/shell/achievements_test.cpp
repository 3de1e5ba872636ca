/*
 * Finishes levels and grants achievements against a first-launch save, then checks what is
 * granted, in which order, and what each grant pays, saves and posts. The fixture's hooks record
 * pop-ups, sounds and posts, so a test sets statistics or stars in the save map, finishes a level
 * and reads the record back. A granted achievement is flagged in the map and is not granted again,
 * so the tests that loop over grant cases put the map back before each one. The later tests check
 * progress figures, the sorted lists, the tables behind them and the shipped ids.
 */
#include <set>

#include "platform/kv_store.h"
#include "platform/service_settings.h"
#include "save/key_rules.h"
#include "save/save_keys.h"
#include "shell/achievement_tables.h"
#include "shell/achievements.h"
#include "shell/date_time.h"
#include "shell/globals.h"
#include "shell/save_info.h"
#include "shell/save_load.h"
#include "shell/shell_hooks.h"
#include "shell_fixture.h"

namespace {

using namespace game;
using shell_test::ShellTest;

class AchievementTest : public ShellTest {
protected:
    // The base set-up runs first, so the fresh map and the recording hooks are laid over whatever
    // it leaves. The hooks capture this fixture and write straight into its fields.
    void SetUp() override {
        ShellTest::SetUp();
        saveInfo().map() = save::firstLaunchMap("en", 0);
        auto& h = shellHooks();
        h.achievementPopup = [this](int n, int reward) { popups.emplace_back(n, reward); };
        h.playSound = [this](const std::string& s) { sounds.push_back(s); };
        h.onlineSignedIn = [this] { return signedIn; };
        h.networkConnected = [this] { return online; };
        h.postAchievement = [this](const std::string& id, double pct) { posts.emplace_back(id, pct); };
        std::vector<std::string> google, gc;
        for (int n = 0; n < kAchievements; ++n) {
            google.push_back("g" + std::to_string(n));
            gc.push_back("gc" + std::to_string(n));
        }
        // The two lists differ in prefix, so a recorded post shows which list its id came from as
        // well as its number.
        setAchievementIds(google, gc);
    }
    // Keeps the order of the pop-ups, so comparing with a list checks the grant order too, and a
    // double grant would show as an extra entry.
    std::vector<int> granted() const {
        std::vector<int> out;
        for (const auto& p : popups) out.push_back(p.first);
        return out;
    }
    // Loads the file from disk again, so a reward that reached only the map in memory fails the
    // test.
    platform::KeyValueMap savedFile() const {
        return platform::KeyValueStore::load(data.file("SAVE.bin")).map;
    }
    // The level-over check takes no arguments: it finds the level just played in the globals, so
    // both must be set first. Levels count from 0, so 14 is an episode's 15th and last.
    void finishLevel(int group, int level) {
        globals().group = group;
        globals().level = level;
        checkAchOver();
    }

    std::vector<std::pair<int, int>> popups;
    std::vector<std::string> sounds;
    std::vector<std::pair<std::string, double>> posts;
    // The hooks read these when they are called, so a test can change them after set-up.
    bool signedIn = false, online = false;
};

TEST_F(AchievementTest, AlertPaysSavesAndPostsWhenSignedInAndOnline) {
    struct Case {
        bool signedIn, online;
        int release;
        std::vector<std::pair<std::string, double>> posts;
    };
    // Release 1 posts the id from the first list, release 2 the one from the second. With either
    // the sign-in or the network lacking, nothing is posted, yet the reward is still paid and
    // saved.
    const Case cases[] = {
        {true, true, 1, {{"g51", 100}}},
        {true, true, 2, {{"gc51", 100}}},
        {true, false, 1, {}},
        {false, true, 1, {}},
    };
    for (const Case& c : cases) {
        saveInfo().map() = save::firstLaunchMap("en", 0);
        posts.clear();
        popups.clear();
        signedIn = c.signedIn;
        online = c.online;
        globals().release = c.release;
        EXPECT_TRUE(grantAchievement(51));
        EXPECT_FALSE(grantAchievement(51));   // once only
        EXPECT_EQ(popups, (std::vector<std::pair<int, int>>{{51, achReward(51)}}));
        EXPECT_EQ(saveInfo().integer("eggs"), achReward(51));
        EXPECT_EQ(savedFile().at("eggs"), rt::Value(achReward(51)));
        EXPECT_EQ(savedFile().at("achComp51"), rt::Value(1));
        EXPECT_EQ(posts, c.posts);
    }
    // Sounds are not cleared between the cases, so four cases leave four entries; the refused
    // second grants add none.
    EXPECT_EQ(sounds, std::vector<std::string>(4, "snd_achievement"));
}

// With no pop-up hook to receive the reward, the eggs must still reach both the map and the file,
// so payment cannot depend on the pop-up.
TEST_F(AchievementTest, AlertPaysEvenWithoutAController) {
    shellHooks().achievementPopup = nullptr;
    grantAchievement(0);
    EXPECT_EQ(saveInfo().integer("eggs"), achReward(0));
    EXPECT_EQ(savedFile().at("eggs"), rt::Value(achReward(0)));
}

TEST_F(AchievementTest, StatisticsThresholdsAtALevelOver) {
    struct Case {
        const char* key;
        double value;
        std::vector<int> granted;   // besides achievement 0
    };
    // One level over grants each threshold the statistic has reached, not just the highest: 80
    // baskets give 27, 28 and 29 together, while 79 stop at 28.
    const Case cases[] = {
        {"st3Star", 9, {}},           {"st3Star", 10, {13}},        {"st3Star", 30, {13, 14}},
        {"stBaskets", 0, {}},         {"stBaskets", 1, {27}},       {"stBaskets", 15, {27, 28}},
        {"stBaskets", 79, {27, 28}},  {"stBaskets", 80, {27, 28, 29}},
        {"stMoves", 149, {}},         {"stMoves", 150, {61}},       {"stMoves", 2000, {61, 62}},
        {"stMoves", 5000, {61, 62, 63}},
        // the goals whose statistic grows in play are granted there, never at a level over
        {"stBends", 20, {}},          {"stSize", 30, {}},           {"stSwitches", 50, {}},
        {"stPortals", 50, {}},        {"launched", 50, {}},
    };
    for (const Case& c : cases) {
        saveInfo().map() = save::firstLaunchMap("en", 0);
        popups.clear();
        saveInfo().set(c.key, c.value);
        finishLevel(1, 3);
        // Achievement 0 comes first each time, because the map was put back and its flag went with
        // it.
        std::vector<int> want{0};
        want.insert(want.end(), c.granted.begin(), c.granted.end());
        EXPECT_EQ(granted(), want) << c.key << " " << c.value;
    }
}

TEST_F(AchievementTest, EpisodeAchievementsOnlyForTheEpisodeJustPlayed) {
    // episode 4 finished at its 15th level, although earlier levels were skipped
    for (int l = 0; l < 15; ++l) saveInfo().set(save::starsKey(4, l), l < 5 ? 0 : 2);
    // Index 13 is the 14th level, so the episode is not finished yet, although its last level
    // already has stars.
    finishLevel(4, 13);
    EXPECT_EQ(granted(), std::vector<int>{0});
    finishLevel(4, 14);
    // The pop-ups were not cleared, so the list spans both finishes; 0 appears once because its
    // flag was set by the first.
    EXPECT_EQ(granted(), (std::vector<int>{0, 5}));
    // the progress counts only levels with stars
    EXPECT_EQ(achComp(saveInfo())[5], 10);
}

// In episode 2 the three-star achievement is 17 and the egg achievement 32. Level 7 is held at two
// stars and the eggs at 13 x 2 = 26, so both goals miss by one.
TEST_F(AchievementTest, ThreeStarsAndEggsOfAnEpisode) {
    ASSERT_EQ(globals().eggsTotal[2], 27);
    for (int l = 0; l < 15; ++l) saveInfo().set(save::starsKey(2, l), 3);
    saveInfo().set(save::starsKey(2, 7), 2);
    for (int l = 0; l < 13; ++l) saveInfo().set(save::collectKey(2, l), 2);   // 26 of 27
    finishLevel(2, 7);
    EXPECT_EQ(granted(), std::vector<int>{0});
    // the last missing three stars and the last egg come with one finish
    saveInfo().set(save::starsKey(2, 7), 3);
    saveInfo().set(save::collectKey(2, 13), 1);
    finishLevel(2, 13);
    // Finishing index 13 does not count as finishing the episode, so its own achievement stays out
    // even though all 15 levels have stars.
    EXPECT_EQ(granted(), (std::vector<int>{0, 17, 32}));
    // the same sums seen from another episode's level-over grant nothing
    popups.clear();
    // Clearing the flags makes both grantable again; without this the empty result would prove
    // nothing about the episode check.
    for (int n : {17, 32}) saveInfo().set(save::achCompKey(n), 0);
    finishLevel(3, 0);
    EXPECT_TRUE(granted().empty());
}

// Group 100 lies outside the twelve episodes, so the level-over check must not use it to look up
// episode totals; only achievement 0 is due.
TEST_F(AchievementTest, TheBonusLevelTouchesNoEpisode) {
    finishLevel(100, 0);
    EXPECT_EQ(granted(), std::vector<int>{0});
}

// Achievement 0 and six more come from one finish: 1 for the episode, 13 and 14 for 30 three-star
// levels, 27 and 28 for 15 baskets, 61 for 150 moves. The saved balance must hold the sum, so no
// grant may overwrite the reward of another.
TEST_F(AchievementTest, SixAtOnceInGrantOrderAllPaid) {
    saveInfo().set("st3Star", 30);
    saveInfo().set("stBaskets", 15);
    saveInfo().set("stMoves", 150);
    finishLevel(0, 14);
    const std::vector<int> want{0, 1, 13, 14, 27, 28, 61};
    EXPECT_EQ(granted(), want);
    int sum = 0;
    for (int n : want) sum += achReward(n);
    EXPECT_EQ(savedFile().at("eggs"), rt::Value(sum));
}

TEST_F(AchievementTest, ProgressAndLists) {
    saveInfo().set("st3Star", 5);
    saveInfo().set("stBaskets", 80);
    saveInfo().set("stPortals", 70);
    saveInfo().set("launched", 12);
    saveInfo().set(save::skinKey(3), 1);
    saveInfo().set(save::bonusKey(2), 1);
    saveInfo().set(save::bonusKey(0), 1);   // row 0 does not count
    const auto stat = achComp(saveInfo());
    EXPECT_EQ(stat[13], 5);
    EXPECT_EQ(stat[29], 80);
    EXPECT_EQ(stat[50], 50);   // clamped
    EXPECT_EQ(stat[51], 12);
    EXPECT_EQ(stat[59], 2);    // skins 0 and 3
    EXPECT_EQ(stat[60], 1);
    const auto perc = achPerc(stat);
    // Progress is given in sixteenths of the goal: 5 of 10 is 50 %, and 50 / 6.25 = 8. A full goal
    // gives 16.
    EXPECT_EQ(perc[13], 8);
    EXPECT_EQ(perc[51], 24 / 6.25);   // floor(24 %) in sixteenths
    EXPECT_EQ(perc[29], 16);

    const AchievementLists lists = achBuildLists(saveInfo());
    EXPECT_EQ(lists.ach[0].size(), 42u);
    EXPECT_EQ(lists.ach[1].size(), 18u);
    EXPECT_EQ(lists.ach[2].size(), 6u);
    // done ones last with key -1, counted; ties keep table order
    EXPECT_EQ(lists.ach[0].back().n, 29);
    EXPECT_EQ(lists.ach[0].back().key, -1);
    // Three done rows share the key -1, so the end of the list reads 27, 28, 29 only if the sort
    // keeps equal keys in order.
    EXPECT_EQ(lists.ach[0][lists.ach[0].size() - 2].n, 28);
    EXPECT_EQ(lists.achCompNum[0], 3);   // 27, 28, 29
    EXPECT_EQ(lists.ach[0].front().n, 13);   // 5 of 10 is the nearest
    EXPECT_EQ(lists.achCompNum[1], 1);   // 50 by its progress, whatever its flag says
    // the hidden one: key from its flag
    auto row65 = [](const AchievementLists& l) {
        // Rows move when the list is sorted, so the row is found by its number. If it is missing,
        // a default row comes back.
        for (const auto& r : l.ach[2])
            if (r.n == 65) return r;
        return AchievementRow{};
    };
    EXPECT_EQ(row65(lists).hidden, 1);
    EXPECT_EQ(row65(lists).key, 0);
    EXPECT_EQ(lists.achCompNum[2], 0);
    saveInfo().set(save::achCompKey(65), 1);
    const AchievementLists after = achBuildLists(saveInfo());
    EXPECT_EQ(row65(after).key, -1);
    EXPECT_EQ(after.achCompNum[2], 1);
    EXPECT_EQ(after.ach[2].back().n, 65);
}

// The tab number indexes the counters directly, so it must stay within 0 to 2. The counts 42, 18
// and 6 add up to all 66 achievements.
TEST_F(AchievementTest, TablesCoverEveryAchievement) {
    std::set<int> seen;
    int inTab[3] = {0, 0, 0};
    for (int n = 0; n < kAchievements; ++n) {
        EXPECT_GT(achSteps(n), 0) << n;
        EXPECT_GE(achReward(n), 1) << n;
        EXPECT_LE(achReward(n), 200) << n;   // what a pop-up can fly
        ++inTab[achTab(n)];
    }
    EXPECT_EQ(inTab[0], 42);
    EXPECT_EQ(inTab[1], 18);
    EXPECT_EQ(inTab[2], 6);
    for (int g = 0; g < 12; ++g) EXPECT_EQ(achSteps(30 + g), globals().eggsTotal[static_cast<std::size_t>(g)]);
    // the clamp bounds of the grant conditions
    const std::pair<int, int> bounds[] = {{0, 1},   {13, 10}, {14, 30},  {27, 1},   {28, 15},  {29, 80},
                                          {42, 5},  {43, 12}, {44, 20},  {48, 50},  {51, 50},  {55, 10},
                                          {56, 20}, {57, 30}, {61, 150}, {62, 2000}, {63, 5000}};
    for (const auto& [n, steps] : bounds) EXPECT_EQ(achSteps(n), steps) << n;
}

// Any 15 consecutive levels give the remainders 0, 1 and 2 five times each, so each episode totals
// 15 here. The start-up table holds 17 for episode 0, so a write into it would be noticed. The log
// gets one line per episode.
TEST_F(AchievementTest, EggTotalsAreCountedFresh) {
    shellHooks().eggsOfLevel = [](int g, int l) { return (g + l) % 3; };
    const auto totals = eggTotals();
    for (int g = 0; g < 12; ++g) {
        int want = 0;
        for (int l = 0; l < 15; ++l) want += (g + l) % 3;
        EXPECT_EQ(totals[static_cast<std::size_t>(g)], want);
    }
    EXPECT_EQ(globals().eggsTotal[0], 17);   // the start-up table is left as it is
    EXPECT_EQ(debugLog.size(), 12u);
}

TEST(AchievementIds, TheShippedSettingsNameEveryAchievement) {
    // This test has no fixture, so it makes its own run context, which must exist before the ids
    // are set.
    game::RunContext run;
    std::string why;
    auto settings = platform::ServiceSettings::load(QUILLOP_SHIPPED_SETTINGS, &why);
    ASSERT_TRUE(settings) << why;
    setAchievementIds(*settings);
    std::set<std::string> google, gc;
    for (int n = 0; n < kAchievements; ++n) {
        EXPECT_FALSE(achGoogleNum(n).empty()) << n;
        EXPECT_FALSE(achGameCenterNum(n).empty()) << n;
        google.insert(achGoogleNum(n));
        gc.insert(achGameCenterNum(n));
    }
    // A set drops duplicates, so a size of 66 means no two achievements share an id.
    EXPECT_EQ(google.size(), 66u);
    EXPECT_EQ(gc.size(), 66u);
    EXPECT_EQ(achGoogleNum(66), "");
}

}  // namespace
