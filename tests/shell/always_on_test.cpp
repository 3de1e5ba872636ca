/*
 * Steps the shell's controller frame by frame and checks how its shown egg count, totalEggs,
 * follows the saved balance. Spending or granting changes the balance at once, while the count
 * catches up over later frames, through a stepped countdown or through eggs flown from an
 * achievement pop-up. The same controller times the advert requests, freezes on adPause and
 * handles sign-in answers. A balance it should start from must be saved before controller() is
 * called.
 */
#include <cmath>

#include "platform/kv_store.h"
#include "shell/always_on.h"
#include "shell/achievement_tables.h"
#include "shell/achievements.h"
#include "shell/globals.h"
#include "shell/save_info.h"
#include "shell/save_load.h"
#include "shell/screen_links.h"
#include "shell/services.h"
#include "shell_world.h"

namespace shell_test {
namespace {

using AlwaysOnTest = ShellWorldTest;

TEST_F(AlwaysOnTest, StartsFromTheSavedBalanceAndPrimesTheNetwork) {
    game::saveInfo().set("eggs", 345);
    AlwaysOn& c = controller();
    EXPECT_EQ(c.totalEggs, 345);
    EXPECT_DOUBLE_EQ(c.middlex, 640);
    // no video ever arrives: asked at 70, 140, then every 190 frames; banner added and hidden at 30
    std::vector<long long> loads;
    for (int f = 1; f <= 520; ++f) {
        // Comparing the count around each single frame dates a request to the frame that made it.
        const int before = ads.count("loadRewarded");
        frames();
        if (ads.count("loadRewarded") > before) loads.push_back(world->frameCount());
        if (f == 30) {
            // The whole call list is compared, so a video request in the first 30 frames would
            // fail here as well.
            EXPECT_EQ(ads.calls, (std::vector<std::string>{"addBanner 0", "hideBanner"}));
        }
    }
    EXPECT_EQ(loads, (std::vector<long long>{70, 140, 330, 520}));
}

TEST_F(AlwaysOnTest, ABalanceAboveWhatTheCountHoldsDoesNotWrapNegative) {
    // 3e9 is beyond the largest 32-bit int, and converting such a double straight to int is
    // undefined in C++, so it has to be limited first.
    game::saveInfo().set("eggs", 3e9);
    EXPECT_EQ(controller().totalEggs, 2147483647);
}

TEST_F(AlwaysOnTest, AReadyVideoIsNotAskedForAgainAndAdFreeHasNoBanner) {
    game::saveInfo().set("adFree", 1);
    controller();
    frames(80);
    game::globals().reward_loaded = 1;
    // Frames 81 to 580 cover the request times 140, 330 and 520, and the set flag holds back all
    // three; the single load is the one at 70.
    frames(500);
    EXPECT_EQ(ads.count("loadRewarded"), 1);
    EXPECT_EQ(ads.count("addBanner 0"), 0);
}

TEST_F(AlwaysOnTest, SpendCountsDownOnScreen) {
    game::saveInfo().set("eggs", 1000);
    AlwaysOn& c = controller();
    c.spendEggs(200, game::kSpendDelayMenu);
    EXPECT_EQ(game::saveInfo().num("eggs"), 800);
    std::vector<int> shown;
    // The delay, 21 steps, and two spare frames that show the count stopping at 800.
    for (int f = 0; f < 15 + 21 + 2; ++f) {
        frames();
        shown.push_back(c.totalEggs);
    }
    // unchanged for 15 frames, then 40 x3, 10 x6, 2 x8, 1 x4
    std::vector<int> expected(14, 1000);
    // Fourteen readings stay at 1000 and the fifteenth is already 960. The step depends on what is
    // left to count off: 200 falls by 40 to 80, by 10 to 20, by 2 to 4, then by 1 to 0, which is
    // 120 + 60 + 16 + 4 = 200.
    int v = 1000;
    for (int step : {40, 40, 40, 10, 10, 10, 10, 10, 10, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1, 1, 1}) {
        v -= step;
        expected.push_back(v);
    }
    while (expected.size() < shown.size()) expected.push_back(800);
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(c.eggLeave, 0);
    EXPECT_EQ(c.totalEggs, 800);
}

TEST_F(AlwaysOnTest, ASecondSpendContinuesTheRunningCountDown) {
    game::saveInfo().set("eggs", 1000);
    AlwaysOn& c = controller();
    c.spendEggs(200, game::kSpendDelaySkip);
    while (c.eggSpent != 30) frames();
    // By now 170 of the first 200 are counted off and 830 is shown. The new spend is added to the
    // remaining 30 instead of replacing it, and the next frame already steps, with no second
    // delay.
    c.spendEggs(200, game::kSpendDelaySkip);
    EXPECT_EQ(c.eggSpent, 230);
    const int before = c.totalEggs;
    frames();
    EXPECT_EQ(c.totalEggs, before - 40);   // 230 takes steps of 40
    frames(60);
    EXPECT_EQ(c.totalEggs, 600);
    EXPECT_EQ(game::saveInfo().num("eggs"), 600);
}

TEST_F(AlwaysOnTest, PopUpsTakeTheLowestFreeSlot) {
    AlwaysOn& c = controller();
    for (int n : {13, 14, 27, 28}) EXPECT_TRUE(c.showAchievement(n, 5));
    EXPECT_EQ(c.slots[0].achNum, 13);
    EXPECT_EQ(c.slots[3].achNum, 28);
    // achGet 0 marks a slot as free. With the other three still taken, the next pop-up has to go
    // into this one.
    c.slots[2].achGet = 0;
    EXPECT_TRUE(c.showAchievement(29, 5));
    EXPECT_EQ(c.slots[2].achNum, 29);
    EXPECT_EQ(c.achShow, 1);
}

TEST_F(AlwaysOnTest, ASlotIsHeldThenFadesAndIsFreed) {
    AlwaysOn& c = controller();
    c.showAchievement(0, 3);
    // The 72nd frame already takes the first fade step. Fifty steps of 0.02 bring 1 down to 0, so
    // frames 72 to 121 fade and the slot is freed on frame 121.
    frames(72);
    EXPECT_EQ(c.slots[0].achGet, 1);
    EXPECT_DOUBLE_EQ(c.slots[0].achAlpha, 1 - 0.02);
    frames(48);
    EXPECT_EQ(c.slots[0].achGet, 1);
    frames(1);
    EXPECT_EQ(c.slots[0].achGet, 0);   // 72 held + 50 fading
    // Alpha goes back to 1 on freeing, so the next pop-up in this slot does not start out
    // invisible.
    EXPECT_DOUBLE_EQ(c.slots[0].achAlpha, 1);
    frames(1);
    // achShow falls one frame after the last slot is freed.
    EXPECT_EQ(c.achShow, 0);
}

TEST_F(AlwaysOnTest, AFullScreenAdvertFreezesThePopUps) {
    AlwaysOn& c = controller();
    c.showAchievement(0, 50);
    // Nine fade steps in, with 41 frames left to live; the 100 paused frames would free the slot
    // if it were still running.
    frames(80);
    const double alpha = c.slots[0].achAlpha;
    const int eggs = c.totalEggs;
    c.adPause = 1;
    frames(100);
    EXPECT_DOUBLE_EQ(c.slots[0].achAlpha, alpha);
    EXPECT_EQ(c.totalEggs, eggs);
    EXPECT_EQ(c.slots[0].achGet, 1);
    c.adPause = 0;
    frames(60);
    EXPECT_EQ(c.slots[0].achGet, 0);
}

TEST_F(AlwaysOnTest, FlownEggsBringTheShownCountToTheBalance) {
    game::saveInfo().set("eggs", 10);
    AlwaysOn& c = controller();
    // six grants at once: four pop-ups fly, the other two have no slot
    const std::vector<int> grants{13, 14, 27, 28, 29, 61};
    int rewards = 0;
    for (int n : grants) {
        game::grantAchievement(n);
        rewards += game::achReward(n);
    }
    // grantAchievement pays the saved balance straight away, even for the grants that find no free
    // slot.
    EXPECT_EQ(game::saveInfo().num("eggs"), 10 + rewards);
    frames(2);
    EXPECT_LT(c.totalEggs, 10 + rewards);
    // With the two frames above this outlasts a pop-up's life, so the count must by then include
    // the two rewards that were not flown.
    frames(130);
    EXPECT_EQ(c.totalEggs, 10 + rewards);
    for (const auto& slot : c.slots) EXPECT_EQ(slot.achGet, 0);
}

TEST_F(AlwaysOnTest, EggsOfALargeRewardNotYetFlownStillReachTheCount) {
    AlwaysOn& c = controller();
    c.showAchievement(0, 400);   // more than 122 frames of two launches a frame can fly
    // Two launches a frame for 122 frames make at most 244 eggs, so at least 156 of the 400 never
    // fly and must still be in the count once the slot is freed.
    frames(125);
    EXPECT_EQ(c.slots[0].achGet, 0);
    EXPECT_EQ(c.totalEggs, 400);
}

TEST_F(AlwaysOnTest, PopUpFlightTargetsByContext) {
    bool level = false, quitOpen = false;
    game::screenLinks().levelRunning = [&] { return level; };
    game::screenLinks().quitPopupOpen = [&] { return quitOpen; };
    struct Case {
        bool level;
        int adFree;
        bool quitOpen;
        int n;
        game::ViewPoint from, target;
    };
    const double mx = 640, W = 1280, H = 720;
    // Rows 1 and 2 differ only in adFree, which moves the start used for the step from H - 170 to
    // H - 80. Rows 5 and 6 differ only in the quit popup, which moves the target of achievement
    // 60.
    const std::vector<Case> cases{
        {true, 0, false, 0, {mx + 275, H - 170}, {mx + 289, 53}},
        {true, 1, false, 0, {mx + 275, H - 80}, {mx + 289, 53}},
        {false, 0, false, 58, {mx + 275, H - 80}, {W - 240, 70}},
        {false, 0, false, 64, {mx + 275, H - 80}, {W - 240, 70}},
        {false, 0, false, 60, {mx + 275, H - 80}, {W - 240, 70}},
        {false, 0, true, 60, {mx + 275, H - 80}, {W - 315, H - 70}},
        {false, 0, false, 51, {mx + 275, H - 80}, {W - 315, H - 70}},
    };
    AlwaysOn& c = controller();
    for (const Case& k : cases) {
        level = k.level;
        quitOpen = k.quitOpen;
        game::saveInfo().set("adFree", k.adFree);
        // Frees slot 0 again, so each row's pop-up lands in the slot read below.
        c.slots[0].achGet = 0;
        ASSERT_TRUE(c.showAchievement(k.n, 4));
        const game::EggFlight& f = c.slots[0].flight;
        // A flight covers its path in 20 steps: in the first row (929 - 915) / 20 = 0.7 across and
        // (53 - 550) / 20 = -24.85 down the screen.
        EXPECT_DOUBLE_EQ(f.stepX(), (k.target.x - k.from.x) / 20) << "achievement " << k.n;
        EXPECT_DOUBLE_EQ(f.stepY(), (k.target.y - k.from.y) / 20) << "achievement " << k.n;
        EXPECT_DOUBLE_EQ(f.eggs()[0].eggX, mx + 275);
        // The egg's own start is H - 80 in every row, including the first, whose step is worked
        // out from H - 170.
        EXPECT_DOUBLE_EQ(f.eggs()[0].eggY, H - 80);
    }
}

TEST_F(AlwaysOnTest, ResumeSignsInAgainOnlyWhenItCan) {
    struct Case {
        bool signedIn, network;
        int google;
        int expected;
    };
    // Only the first row meets all three conditions, signed out, network present and google saved
    // as 1; each other row breaks one of them.
    for (const Case& k : std::vector<Case>{{false, true, 1, 1}, {false, false, 1, 0}, {true, true, 1, 0},
                                           {false, true, 0, 0}}) {
        AlwaysOn& c = controller();
        c.googleLogin = 1;
        online.signIns = 0;
        online.signedInNow = k.signedIn;
        deviceFake.network = k.network;
        game::saveInfo().set("google", k.google);
        deviceFake.background = true;
        frames(10);
        EXPECT_EQ(c.myPause, 1);
        deviceFake.background = false;
        // Three frames rather than one, so a sign-in repeated on each frame would be counted too.
        frames(3);
        EXPECT_EQ(online.signIns, k.expected);
        EXPECT_EQ(c.myPause, 0);
    }
}

TEST_F(AlwaysOnTest, ACompletedSignInIsSavedAndPostsEverything) {
    AlwaysOn& c = controller();
    game::saveInfo().set("stars", 12);
    game::saveInfo().set("stBaskets", 7);
    game::saveInfo().set("achComp3", 1);
    game::saveInfo().set("achComp40", 1);
    // Scores are posted only while the service itself reports a signed-in player, so this is set
    // before the event arrives.
    online.signedInNow = true;
    social({{"id", 1002}, {"type", "sign_in"}, {"status", 1}, {"result", "success"}});
    frames();
    EXPECT_EQ(c.googleLogin, 1);
    EXPECT_EQ(game::saveInfo().num("google"), 1);
    using Posts = std::vector<std::pair<std::string, double>>;
    // The eggs board takes its score from stBaskets, not from the eggs balance.
    EXPECT_EQ(online.scores, (Posts{{"board.stars", 12}, {"board.eggs", 7}}));
    EXPECT_EQ(online.achievements, (Posts{{"g3", 100}, {"g40", 100}}));
    ASSERT_TRUE(game::saveInfo().has("google"));
    EXPECT_EQ(debugLog.back(), "ZQ Social Async Event...");
}

TEST_F(AlwaysOnTest, AFailedOrDeclinedSignInIsNotSavedAsSignedIn) {
    for (const char* result : {"failure", "cancel"}) {
        AlwaysOn& c = controller();
        game::saveInfo().set("google", 0);
        // Puts a file holding google 0 in place first, so the read below finds the key even if the
        // answer itself saves nothing.
        ASSERT_TRUE(game::saveSave());
        social({{"id", 1002}, {"type", "sign_in"}, {"status", 0}, {"result", result}});
        frames();
        EXPECT_EQ(c.googleLogin, 0) << result;
        EXPECT_EQ(game::saveInfo().num("google"), 0) << result;
        EXPECT_TRUE(online.scores.empty());
        // and the file says so too
        const platform::LoadResult file = platform::KeyValueStore::load(game::saveFilePath());
        // at() throws on a missing key, so its presence is asserted first.
        ASSERT_EQ(file.map.count("google"), 1u) << result;
        EXPECT_EQ(file.map.at("google").number(), 0) << result;
    }
}

TEST_F(AlwaysOnTest, TheAnswerAfterASignOutIsIgnoredOnce) {
    AlwaysOn& c = controller();
    // With logout at 1 the controller drops one answer, even a successful one, and clears the
    // flag; the same event sent again then signs in.
    c.logout = 1;
    online.signedInNow = true;
    social({{"id", 1002}, {"type", "sign_in"}, {"status", 1}});
    frames();
    EXPECT_EQ(c.logout, 0);
    EXPECT_EQ(c.googleLogin, 0);
    EXPECT_EQ(game::saveInfo().num("google"), 0);
    social({{"id", 1002}, {"type", "sign_in"}, {"status", 1}});
    frames();
    EXPECT_EQ(game::saveInfo().num("google"), 1);
}

TEST_F(AlwaysOnTest, WebAnswersGoToTheWebClient) {
    std::vector<long long> delivered;
    // Takes a copy of the services in force and swaps one function, so the others stay as they
    // were set up.
    game::Services s = game::services();
    s.deliverWeb = [&](const rt::AsyncEvent& e) {
        delivered.push_back(e.get("id")->integer());
        return true;
    };
    game::setServices(s);
    controller();
    world->postAsync(rt::AsyncEvent{"http", {{"id", 41}, {"status", 200}, {"body", "x"}}});
    frames();
    EXPECT_EQ(delivered, std::vector<long long>{41});
}

}  // namespace
}  // namespace shell_test
