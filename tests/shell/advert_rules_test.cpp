/*
 * Checks when adverts may show, what a watched rewarded video pays, how the reward multiplier
 * grows, and how a spent amount is counted off the egg total. The advert tests run on a fixture
 * with a first-launch save: they set globals and save entries, call the rule, then compare
 * globals, save file, analytics and log. The multiplier and countdown tests work on plain values
 * passed in, so they need no fixture. The countdown runs while its flag is 1, each step taking a
 * share from the spent amount and the total until nothing is left to take.
 */
#include "platform/kv_store.h"
#include "save/key_rules.h"
#include "save/save_keys.h"
#include "shell/advert_rules.h"
#include "shell/globals.h"
#include "shell/save_info.h"
#include "shell/shell_hooks.h"
#include "shell/spend_countdown.h"
#include "shell_fixture.h"

namespace {

using namespace game;
using shell_test::ShellTest;

class AdvertRulesTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        saveInfo().map() = save::firstLaunchMap("en", 0);
        // Counts the requests for a new video, which should come only after one has been watched.
        shellHooks().requestRewardedVideo = [this] { ++requests; };
    }
    // Reads the balance back from disk. The lookup throws if the entry is missing, so a balance
    // that was never saved fails the test.
    long long savedEggs() const {
        return platform::KeyValueStore::load(data.file("SAVE.bin")).map.at("eggs").integer();
    }
    int requests = 0;
};

TEST_F(AdvertRulesTest, InterstitialThresholdPerLaunch) {
    // The threshold falls by one per launch, from 11 at the first to 8 at the fourth, and stays at
    // 8 from there on.
    const std::pair<long long, int> cases[] = {{1, 11}, {2, 10}, {3, 9}, {4, 8}, {7, 8}, {500, 8}};
    for (const auto& [launched, threshold] : cases) {
        EXPECT_EQ(interstitialThreshold(launched), threshold);
        saveInfo().set("launched", launched);
        // the ad count climbs by one per finished or restarted level
        int firstDue = -1;
        // Climbs from 1 and stops at the first count that is due, so being due too early fails as
        // well as too late. If none is due by 20, firstDue stays -1.
        for (int count = 1; count <= 20 && firstDue < 0; ++count) {
            globals().adCount = count;
            if (interstitialDue()) firstDue = count;
        }
        EXPECT_EQ(firstDue, threshold) << "launch " << launched;
    }
}

TEST_F(AdvertRulesTest, NoInterstitialOnceAdvertsAreRemoved) {
    saveInfo().set("launched", 9);
    // The count is far past the threshold of 8, so the second check can turn false only through
    // the adFree entry.
    globals().adCount = 1000;
    EXPECT_TRUE(interstitialDue());
    saveInfo().set("adFree", 1);
    EXPECT_FALSE(interstitialDue());
}

TEST_F(AdvertRulesTest, BannerNeedsALoadedBannerAndAdverts) {
    const std::tuple<int, int, bool> cases[] = {{0, 0, false}, {1, 0, true}, {1, 1, false}, {0, 1, false}};
    for (const auto& [banner, adFree, allowed] : cases) {
        globals().banner = banner;
        saveInfo().set("adFree", adFree);
        EXPECT_EQ(bannerAllowed(), allowed);
    }
}

TEST_F(AdvertRulesTest, RewardPayoutsByType) {
    struct Case {
        int type;
        int eggsOver2;
        int multiplier;
        int eggs, rewardValue, atOnce;
    };
    // Type 1 pays the level's eggs times the multiplier less one: 30 x (5 - 1) = 120, and 7 x (2 -
    // 1) = 7. Types 0 and 2 pay a fixed 200, but only type 2 also reports it as totalEggsAtOnce.
    // Type -1 counts as watched and pays nothing.
    const Case cases[] = {
        {0, 0, 2, 200, 0, 0},
        {1, 30, 5, 120, 120, 0},
        {1, 7, 2, 7, 7, 0},
        {2, 0, 2, 200, 0, 200},
        {-1, 0, 2, 0, 0, 0},
    };
    // Save map and globals carry over from case to case, so the expected values are running sums:
    // the balance ends at 200 + 120 + 7 + 200 = 527 after five videos.
    int watched = 0;
    long long balance = 0;
    for (const Case& c : cases) {
        globals().rewardType = c.type;
        globals().multiplier = c.multiplier;
        globals().adMultiplier = 6;
        globals().adGames = 3;
        globals().reward_loaded = 1;
        analytics.clear();
        const RewardPayout p = payRewardedVideo(true, c.eggsOver2);
        ++watched;
        balance += c.eggs;
        EXPECT_TRUE(p.granted);
        EXPECT_EQ(p.eggs, c.eggs) << c.type;
        EXPECT_EQ(p.rewardValue, c.rewardValue) << c.type;
        EXPECT_EQ(p.totalEggsAtOnce, c.atOnce) << c.type;
        EXPECT_EQ(saveInfo().integer("eggs"), balance);
        // Paying uses up the loaded video and asks for the next one at once, whatever the type.
        EXPECT_EQ(globals().reward_loaded, 0);
        EXPECT_EQ(requests, watched);
        EXPECT_EQ(globals().videosWatched, watched);
        ASSERT_EQ(analytics.size(), 1u);
        EXPECT_EQ(analytics[0].first, "ADS");
        EXPECT_EQ(analytics[0].second,
                  "REWARD WATCHED " + std::to_string(c.type) + " - NUMBER: " + std::to_string(watched));
        EXPECT_EQ(debugLog.back(), "Reward OK!");
        // Only the type that used the multiplier puts it back to 2 and restarts the games count;
        // the others leave the 6 set above.
        if (c.type == 1) {
            EXPECT_EQ(globals().multiplier, 2);
            EXPECT_EQ(globals().adMultiplier, 2);
            EXPECT_EQ(globals().adGames, 0);
        } else {
            EXPECT_EQ(globals().adMultiplier, 6);
        }
    }
    EXPECT_EQ(savedEggs(), balance);
}

TEST_F(AdvertRulesTest, AnUnwatchedVideoPaysNothing) {
    globals().rewardType = 0;
    globals().reward_loaded = 1;
    const RewardPayout p = payRewardedVideo(false, 0);
    EXPECT_FALSE(p.granted);
    EXPECT_EQ(p.eggs, 0);
    EXPECT_EQ(saveInfo().integer("eggs"), 0);
    // The video stays loaded, so no new one is requested and it can still be offered.
    EXPECT_EQ(globals().reward_loaded, 1);
    EXPECT_EQ(globals().videosWatched, 0);
    EXPECT_EQ(requests, 0);
    EXPECT_TRUE(analytics.empty());
    EXPECT_EQ(debugLog, std::vector<std::string>{"NO Reward!"});
}

// Runs the countdown to its end, changing the caller's variables, and returns what each step took
// from the total. A flag dropped one step late would show as a trailing 0; the limit of 1000 steps
// ends a countdown that never drops it.
std::vector<int> countDown(int& eggSpent, int& totalEggs, int& eggLeave) {
    std::vector<int> steps;
    while (eggLeave == 1 && steps.size() < 1000) {
        const int before = totalEggs;
        spendCountdownStep(eggSpent, totalEggs, eggLeave);
        steps.push_back(before - totalEggs);
    }
    return steps;
}

// Writes out pairs of step and repeat count, so {40, 3}, {10, 1} becomes 40, 40, 40, 10.
std::vector<int> runs(std::initializer_list<std::pair<int, int>> r) {
    std::vector<int> out;
    for (const auto& [step, times] : r) out.insert(out.end(), static_cast<std::size_t>(times), step);
    return out;
}

TEST(AdMultiplier, GrowsOnceTheFinishesReachTheDraw) {
    struct Case {
        AdMultiplier before;
        int draw;
        AdMultiplier after;
    };
    // When the games count has reached the draw, it returns to 0 and the multiplier grows by one,
    // up to 8. With one game, a draw of 1 turns {1, 2} into {0, 3}, while a draw of 2 leaves it
    // alone. At the cap the count still restarts.
    const Case cases[] = {
        {{0, 2}, 1, {0, 2}}, {{1, 2}, 1, {0, 3}}, {{1, 2}, 2, {1, 2}}, {{2, 5}, 2, {0, 6}},
        {{1, 7}, 1, {0, 8}}, {{3, 8}, 1, {0, 8}},
    };
    for (const Case& c : cases) {
        const AdMultiplier m = adMultiplierAfterFinish(c.before, c.draw);
        EXPECT_EQ(m.adGames, c.after.adGames) << c.before.adGames << "/" << c.before.adMultiplier << " draw " << c.draw;
        EXPECT_EQ(m.adMultiplier, c.after.adMultiplier) << c.before.adGames << "/" << c.before.adMultiplier << " draw "
                                                        << c.draw;
    }
}

TEST(AdMultiplier, TheLevelOverOfferShrinksAsTheLevelPaysMore) {
    struct Case {
        int adMultiplier, scoreBonus, multiplier;
    };
    // The offer adds an extra to the ad multiplier: 10 at a score bonus of 0 or 20, 8 at 30, 3 at
    // 40 and none from 50, so 3 with a bonus of 20 gives 13.
    const Case cases[] = {{2, 0, 12}, {2, 20, 12}, {3, 20, 13}, {2, 30, 10}, {2, 40, 5},
                          {2, 50, 2}, {2, 90, 2},  {8, 0, 18},  {8, 50, 8}};
    for (const Case& c : cases)
        EXPECT_EQ(levelOverMultiplier(c.adMultiplier, c.scoreBonus), c.multiplier) << c.adMultiplier << ", " << c.scoreBonus;
}

TEST(SpendCountdown, StepsShrinkWithWhatIsLeft) {
    // The pairs sit on both sides of each limit: 2500 left still steps by 400, 2501 by 1000.
    const std::pair<int, int> table[] = {{2501, 1000}, {2500, 400}, {1001, 400}, {1000, 200}, {501, 200},
                                         {500, 40},    {101, 40},   {100, 10},   {26, 10},    {25, 2},
                                         {6, 2},       {5, 1},      {1, 1}};
    for (const auto& [spent, step] : table) EXPECT_EQ(spendStep(spent), step) << spent;

    // The step is chosen anew from what is left: 20000 falls by 1000 to 2000, by 400 to 800, by
    // 200 to 400, by 40 to 80, by 10 to 20, by 2 to 4, then by 1 to 0.
    const std::pair<int, std::vector<int>> spends[] = {
        {20000, runs({{1000, 18}, {400, 3}, {200, 2}, {40, 8}, {10, 6}, {2, 8}, {1, 4}})},
        {200, runs({{40, 3}, {10, 6}, {2, 8}, {1, 4}})},
        {1, runs({{1, 1}})},
    };
    for (const auto& [amount, want] : spends) {
        int spent = amount, total = 50000, leave = 0;
        startSpendCountdown(spent, leave);
        const auto steps = countDown(spent, total, leave);
        EXPECT_EQ(steps, want) << amount;
        EXPECT_EQ(total, 50000 - amount);
        EXPECT_EQ(spent, 0);
    }
    EXPECT_EQ(runs({{1000, 18}, {400, 3}, {200, 2}, {40, 8}, {10, 6}, {2, 8}, {1, 4}}).size(), 49u);
}

TEST(SpendCountdown, ASecondSpendJoinsTheRunningOne) {
    int spent = 200, total = 1000, leave = 0;
    startSpendCountdown(spent, leave);
    for (int i = 0; i < 8; ++i) spendCountdownStep(spent, total, leave);   // 40 x3, 10 x5: 30 left
    ASSERT_EQ(spent, 30);
    // The flag is still 1, so adding to the amount is enough. The 230 now left go back to steps of
    // 40 down to 70, then 10. Both spends together take 400 from the total.
    spent += 200;
    const auto steps = countDown(spent, total, leave);
    EXPECT_EQ(std::vector<int>(steps.begin(), steps.begin() + 5), (std::vector<int>{40, 40, 40, 40, 10}));
    EXPECT_EQ(total, 600);
}

TEST(SpendCountdown, ALateTimerDoesNotCountPastZero) {
    int spent = 0, total = 100, leave = 0;
    startSpendCountdown(spent, leave);   // the timer re-armed by a spend that has already run down
    EXPECT_EQ(leave, 0);
    // Sets the flag by hand to force a step with nothing left; it must take nothing and drop the
    // flag again.
    leave = 1;
    spendCountdownStep(spent, total, leave);
    EXPECT_EQ(total, 100);
    EXPECT_EQ(leave, 0);
}

}  // namespace
