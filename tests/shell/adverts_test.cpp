/*
 * Feeds advert network callbacks into the shell and checks what they leave behind: log lines,
 * analytics, flags in globals(), requests recorded in ads, and eggs paid. Callbacks arrive either
 * as social events, which wait until frames() runs, or through direct calls to the HeyZap_
 * functions. Lambdas placed in screenLinks() play the part of the screens, and globals().release
 * picks the flavour, 1 for Android and 2 for iOS. Both have to be set before the callback that
 * depends on them.
 */
#include "shell/adverts.h"

#include "shell/always_on.h"
#include "shell/globals.h"
#include "shell/save_info.h"
#include "shell/screen_links.h"
#include "shell_world.h"

namespace shell_test {
namespace {

using AdvertsTest = ShellWorldTest;
using Pairs = std::vector<std::pair<std::string, std::string>>;

TEST_F(AdvertsTest, EveryEventWritesItsLineAndOnlyClicksAreCounted) {
    struct Case {
        std::string type;
        int value;
        std::string log;
        Pairs analytics;
    };
    const std::vector<Case> cases{
        {"heyzap_ad_loaded", 1, "Ad loaded!", {}},
        {"heyzap_ad_loaded", 0, "Ad failed to load!", {}},
        {"heyzap_ad_shown", 1, "Ad showed!", {}},
        {"heyzap_ad_shown", 0, "Ad failed to show!", {}},
        {"heyzap_ad_hidden", 0, "Ad hidden!", {}},
        {"heyzap_ad_clicked", 0, "Ad clicked!", {{"ADS", "AD CLICKED"}}},
        {"heyzap_reward_loaded", 1, "Reward loaded!", {}},
        {"heyzap_reward_loaded", 0, "Reward failed to load!", {}},
        {"heyzap_reward_shown", 1, "Reward showed!", {}},
        {"heyzap_reward_shown", 0, "Reward failed to show!", {}},
        {"heyzap_reward_hidden", 0, "Reward hidden!", {}},
        {"heyzap_reward_clicked", 0, "Reward clicked!", {{"ADS", "REWARD CLICKED"}}},
        {"heyzap_reward", 0, "NO Reward!", {}},
        {"heyzap_banner_loaded", 1, "Banner loaded!", {}},
        {"heyzap_banner_loaded", 0, "Banner failed to load!", {}},
        {"heyzap_banner_clicked", 0, "Banner clicked!", {{"ADS", "BANNER CLICKED"}}},
        {"something_else", 1, "", {}},
    };
    controller();
    for (const Case& k : cases) {
        // The log keeps growing over the cases, so each one compares only the lines added from
        // here on; analytics is emptied instead.
        const std::size_t from = debugLog.size();
        analytics.clear();
        social({{"type", k.type}, {"value", k.value}});
        frames();
        // The header line is logged for each event ahead of its own line, so an unknown type such
        // as something_else leaves the header alone.
        std::vector<std::string> expected{"ZQ Social Async Event..."};
        if (!k.log.empty()) expected.push_back(k.log);
        EXPECT_EQ(debugSince(from), expected) << k.type << " " << k.value;
        EXPECT_EQ(analytics, k.analytics) << k.type;
    }
}

TEST_F(AdvertsTest, LoadedVideoAndBannerSetTheirFlags) {
    controller();
    social({{"type", "heyzap_reward_loaded"}, {"value", 1}});
    social({{"type", "heyzap_banner_loaded"}, {"value", 1}});
    frames();
    EXPECT_EQ(game::globals().reward_loaded, 1);
    EXPECT_EQ(game::globals().banner, 1);
    EXPECT_EQ(ads.count("hideBanner"), 0);   // the Android flavour leaves a loaded banner alone
}

TEST_F(AdvertsTest, TheIosFlavourHidesALoadedBannerUnlessAPopupCarriesIt) {
    game::globals().release = 2;
    bool popup = false;
    // popup is captured by reference, so flipping it later changes the link's answer without
    // installing it again.
    game::screenLinks().bannerPopupOpen = [&] { return popup; };
    game::HeyZap_Banner_Loaded(true);
    EXPECT_EQ(ads.count("hideBanner"), 1);
    popup = true;
    game::HeyZap_Banner_Loaded(true);
    // Still 1 in total: the second load, with the popup open, adds no hide.
    EXPECT_EQ(ads.count("hideBanner"), 1);
}

TEST_F(AdvertsTest, TheIosFlavourFreezesWhileAFullScreenAdvertShows) {
    game::globals().release = 2;
    // Starts at -1, so that the 1 and the 0 expected below both prove the link was called.
    int levelPause = -1;
    game::screenLinks().levelScreenExists = [] { return true; };
    game::screenLinks().setLevelAdPause = [&](int p) { levelPause = p; };
    AlwaysOn& c = controller();
    game::HeyZap_Reward_Shown(c, true);
    EXPECT_EQ(c.adPause, 1);
    EXPECT_EQ(levelPause, 1);
    game::HeyZap_Reward_Hidden(c);
    EXPECT_EQ(c.adPause, 0);
    EXPECT_EQ(levelPause, 0);
    game::globals().release = 1;
    game::HeyZap_Ad_Shown(c, true);
    EXPECT_EQ(c.adPause, 0);   // Android keeps running
}

TEST_F(AdvertsTest, AShownVideoDoesNotStayMarkedReady) {
    AlwaysOn& c = controller();
    // shown, watched to the end without a reward, closed
    game::globals().reward_loaded = 1;
    ads.rewarded = true;
    // ads.rewarded stays true for the rest of the test, so the later refusal comes from the
    // cleared reward_loaded alone.
    ASSERT_TRUE(game::showRewardedVideo(0));
    game::HeyZap_Reward_Shown(c, true);
    game::HeyZap_Get_Reward(c, false);
    game::HeyZap_Reward_Hidden(c);
    EXPECT_EQ(game::globals().reward_loaded, 0);
    // One request for the whole run of three callbacks; asking on showing and again on hiding
    // would make this 2.
    EXPECT_EQ(ads.count("loadRewarded"), 1);
    EXPECT_FALSE(game::showRewardedVideo(0));

    // a video that fails to show is gone as well
    game::globals().reward_loaded = 1;
    ads.calls.clear();
    game::HeyZap_Reward_Shown(c, false);
    EXPECT_EQ(game::globals().reward_loaded, 0);
    EXPECT_EQ(ads.count("loadRewarded"), 1);

    // a rewarded video asks for the next one once
    ads.calls.clear();
    game::globals().reward_loaded = 1;
    game::HeyZap_Reward_Shown(c, true);
    game::HeyZap_Get_Reward(c, true);
    game::HeyZap_Reward_Hidden(c);
    EXPECT_EQ(ads.count("loadRewarded"), 1);
    EXPECT_EQ(game::globals().reward_loaded, 0);
}

TEST_F(AdvertsTest, RewardsReachTheShownCountWithOrWithoutTheirScreen) {
    struct Case {
        int rewardType;
        bool screen;        // the paying screen is there and flies the eggs
        int eggsOver2, multiplier;
        // shownAtOnce is 0 only where a screen takes the eggs for rewardType 0 or 1, because the
        // flight raises the count later. Without a screen, or for type 2, the count jumps by the
        // full balanceGain.
        int balanceGain, shownAtOnce;
    };
    // The type 1 rows work out as 30 eggs x (5 - 1) = 120.
    const std::vector<Case> cases{
        {0, true, 0, 2, 200, 0},   {0, false, 0, 2, 200, 200}, {1, true, 30, 5, 120, 0},
        {1, false, 30, 5, 120, 120}, {2, true, 0, 2, 200, 200}, {2, false, 0, 2, 200, 200},
    };
    AlwaysOn& c = controller();
    for (const Case& k : cases) {
        int flown = -1, skip = 0;
        game::ScreenLinks& l = game::screenLinks();
        // The return value says whether a screen took the eggs over. flown is recorded either way,
        // so the amount offered is checked even when it is refused.
        l.shopVideoReward = [&](int eggs) { flown = eggs; return k.screen; };
        l.levelOverEggs = [&] { return k.eggsOver2; };
        l.levelOverVideoReward = [&](int eggs) { flown = eggs; return k.screen; };
        l.skipVideoReward = [&] { ++skip; return k.screen; };
        game::globals().rewardType = k.rewardType;
        game::globals().multiplier = k.multiplier;
        // Both counts start from 0, so the values read afterwards are the gains themselves.
        game::saveInfo().set("eggs", 0);
        c.totalEggs = 0;
        analytics.clear();
        game::HeyZap_Get_Reward(c, true);
        EXPECT_EQ(game::saveInfo().num("eggs"), k.balanceGain) << k.rewardType;
        EXPECT_EQ(c.totalEggs, k.shownAtOnce) << k.rewardType << " screen " << k.screen;
        if (k.rewardType != 2) {
            EXPECT_EQ(flown, k.balanceGain);
        } else {
            EXPECT_EQ(skip, 1);
        }
        ASSERT_EQ(analytics.size(), 1u);
        EXPECT_EQ(analytics[0].first, "ADS");
        // rfind with start 0 can match only at the beginning, so this is a prefix test; the number
        // after the colon is left unchecked.
        EXPECT_EQ(analytics[0].second.rfind("REWARD WATCHED " + std::to_string(k.rewardType) + " - NUMBER: ", 0), 0u);
    }
}

TEST_F(AdvertsTest, InterstitialsAtTheThresholdWhenReady) {
    struct Case {
        int launched, adFree;
        int readyFrom;   // the tick from which the network has one
        int shownAt;     // 0: never
    };
    // The threshold falls with the launch count: 11 on the first launch, 10 on the second, 9 on
    // the third and 8 on the seventh. In the fifth row the network has nothing until tick 13, so
    // the advert waits and shows on the first ready tick. The last row is ad free and shows none.
    const std::vector<Case> cases{{1, 0, 1, 11}, {2, 0, 1, 10}, {3, 0, 1, 9}, {7, 0, 1, 8},
                                  {4, 0, 13, 13}, {1, 1, 1, 0}};
    int overLevel = 0;
    game::screenLinks().levelScreenExists = [] { return true; };
    game::screenLinks().interstitialOverLevel = [&] { ++overLevel; };
    for (const Case& k : cases) {
        game::saveInfo().set("launched", k.launched);
        game::saveInfo().set("adFree", k.adFree);
        game::globals().adCount = 0;
        ads.calls.clear();
        overLevel = 0;
        int shownAt = 0;
        // adCount starts at 0 and grows by one a tick, so it equals tick when showAds runs. The
        // loop stops at the first show, before another tick can raise the reset count checked
        // below.
        for (int tick = 1; tick <= 20 && shownAt == 0; ++tick) {
            ads.interstitial = tick >= k.readyFrom;
            ++game::globals().adCount;
            game::showAds();
            if (ads.count("showInterstitial") == 1) shownAt = tick;
        }
        EXPECT_EQ(shownAt, k.shownAt) << "launch " << k.launched;
        if (k.shownAt) {
            EXPECT_EQ(game::globals().adCount, 0);
            EXPECT_EQ(overLevel, 1);
        }
    }
}

TEST_F(AdvertsTest, BannerPopupsFollowTheRule) {
    game::bannerPopupOpened();
    EXPECT_EQ(ads.count("addBanner 0"), 0);   // none loaded yet
    game::globals().banner = 1;
    game::bannerPopupOpened();
    game::bannerPopupClosed();
    // The exact list shows that opening without a loaded banner called nothing, and that closing
    // hides what opening added.
    EXPECT_EQ(ads.calls, (std::vector<std::string>{"addBanner 0", "hideBanner"}));
    game::saveInfo().set("adFree", 1);
    game::bannerPopupOpened();
    // Still the one from before: with adFree set, opening adds no banner although globals().banner
    // is 1.
    EXPECT_EQ(ads.count("addBanner 0"), 1);
}

}  // namespace
}  // namespace shell_test
