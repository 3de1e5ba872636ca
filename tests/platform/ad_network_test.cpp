/*
 * Drives the simulated ad network frame by frame and checks what it reports as "social" events,
 * together with its ready and open flags. A typical test builds a Fixture from quick() settings,
 * calls start, runs frames until the latency has passed, then shows, taps or closes and reads the
 * event values back. Latencies and countdowns are counted in frames, so the numbers given to
 * frames() are part of what is checked. Loads asked for before start are answered with 0, so start
 * has to come first.
 */
#include "platform/ad_network.h"

#include <gtest/gtest.h>

#include "platform/ad_screen.h"
#include "test_world.h"

using platform::AdScreen;
using platform::AdSettings;
using platform::FrameScheduler;
using platform::SimulatedAdNetwork;
using platform_test::TestWorld;

namespace {

constexpr int kLatency = 5;
// Must stay above 3: the early tap in the interstitial test is released within three frames of the
// show and has to fall inside the countdown.
constexpr int kClose = 10;

AdSettings quick() {
    AdSettings s;
    s.publisherId = "0123456789abcdef0123456789abcdef";
    s.latencyFrames = kLatency;
    s.closeAfterFrames = kClose;
    // Well beyond kLatency, so a test can change the settings after a failed answer and before the
    // retry.
    s.retryFrames = 50;
    return s;
}

// Member order matters: the scheduler is built on the world and the network on the scheduler.
// Destruction runs in reverse, so the network goes before the scheduler and world it uses.
struct Fixture {
    explicit Fixture(AdSettings s) : sched(t.world), ads(sched, std::move(s)) {}
    // the value flags of one event type, in arrival order
    std::vector<long long> values(const std::string& type) const {
        std::vector<long long> out;
        // An event without a value gives -1, which keeps it apart from a reported 0 or 1.
        for (const auto& e : t.events("social", type)) out.push_back(e.event.get("value") ? e.event.get("value")->integer() : -1);
        return out;
    }
    long long firstFrame(const std::string& type) const {
        auto ev = t.events("social", type);
        // -1 when no such event has arrived; otherwise the frame of the earliest one.
        return ev.empty() ? -1 : ev.front().frame;
    }
    TestWorld t;
    FrameScheduler sched;
    SimulatedAdNetwork ads;
};

}  // namespace

// start alone sets off the interstitial fetch. Nothing may arrive through frame 4; on frame 5 a
// single event carries 1 for a fill and 0 for none.
TEST(SimulatedAdNetwork, InterstitialFetchAnswersAfterTheLatencyWithTheConfiguredFill) {
    for (bool fill : {true, false}) {
        AdSettings s = quick();
        s.interstitialFill = fill;
        Fixture f(s);
        f.ads.start(s.publisherId, 0);
        f.t.frames(kLatency - 1);
        EXPECT_TRUE(f.t.events("social").empty()) << "answered too early";
        f.t.frames(1);
        ASSERT_EQ(f.values("heyzap_ad_loaded"), std::vector<long long>{fill ? 1 : 0});
        EXPECT_EQ(f.firstFrame("heyzap_ad_loaded"), kLatency);
        EXPECT_EQ(f.ads.interstitialReady(), fill);
    }
}

TEST(SimulatedAdNetwork, UnfilledInterstitialIsFetchedAgainLater) {
    AdSettings s = quick();
    s.interstitialFill = false;
    Fixture f(s);
    f.ads.start(s.publisherId, 0);
    f.t.frames(kLatency + 2);
    s.interstitialFill = true;
    // The fixture took its own copy of the settings, so changing s has no effect on the network
    // until it is handed over here.
    f.ads.setSettings(s);
    // The first answer comes at frame 5 and this run ends at 7 + 50 + 5 = 62, which leaves room
    // for the retry at about 55 and its answer at about 60.
    f.t.frames(s.retryFrames + kLatency);
    EXPECT_EQ(f.values("heyzap_ad_loaded"), (std::vector<long long>{0, 1}));
    EXPECT_TRUE(f.ads.interstitialReady());
}

TEST(SimulatedAdNetwork, InterstitialShowsClosesByTapAndFetchesTheNext) {
    Fixture f(quick());
    f.ads.start("id", 0);
    f.t.frames(kLatency);
    ASSERT_TRUE(f.ads.interstitialReady());

    f.ads.showInterstitial();
    EXPECT_TRUE(f.ads.screenOpen());
    // Showing uses up the loaded advert at once, before any frame has run.
    EXPECT_FALSE(f.ads.interstitialReady());
    f.t.frames(1);
    EXPECT_EQ(f.values("heyzap_ad_shown"), std::vector<long long>{1});

    // a tap before the countdown has run out does nothing
    f.t.input.pointerPress(100, 100);
    f.t.frames(1);
    f.t.input.pointerRelease(100, 100);
    f.t.frames(1);
    EXPECT_TRUE(f.ads.screenOpen());

    // With the three frames already run since the show, this puts the next tap past the countdown
    // of 10.
    f.t.frames(kClose);
    f.t.input.pointerPress(100, 100);
    f.t.frames(1);
    f.t.input.pointerRelease(100, 100);
    f.t.frames(1);
    EXPECT_FALSE(f.ads.screenOpen());
    f.t.frames(1);
    EXPECT_EQ(f.t.events("social", "heyzap_ad_hidden").size(), 1u);
    // No fetch is called for here: closing the advert starts the next one, hence the second 1.
    f.t.frames(kLatency);
    EXPECT_EQ(f.values("heyzap_ad_loaded"), (std::vector<long long>{1, 1}));
}

TEST(SimulatedAdNetwork, TapOnTheAdvertIsAClickAndDoesNotClose) {
    Fixture f(quick());
    f.ads.start("id", 0);
    f.t.frames(kLatency);
    f.ads.showInterstitial();
    // Past the countdown, so if the screen stays open it is because of where the tap lands and not
    // because closing is still locked.
    f.t.frames(kClose + 1);
    AdScreen* screen = f.ads.openScreen();
    ASSERT_NE(screen, nullptr);
    const auto b = screen->clickBox();
    f.t.input.pointerPress((b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2);
    f.t.frames(1);
    f.t.input.pointerRelease((b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2);
    f.t.frames(2);
    EXPECT_EQ(f.t.events("social", "heyzap_ad_clicked").size(), 1u);
    EXPECT_TRUE(f.ads.screenOpen());
}

TEST(SimulatedAdNetwork, ShowWithoutAnAdvertOrWithFailureReportsNotShown) {
    struct Case {
        const char* name;
        bool fill;
        bool failToShow;
    };
    // The two ways to fail: no advert was ever filled, or one is loaded but refuses to show. Both
    // must answer with a shown event of 0 and open no screen.
    for (const Case c : {Case{"nothing loaded", false, false}, Case{"fails to show", true, true}}) {
        AdSettings s = quick();
        s.interstitialFill = c.fill;
        s.rewardedFill = c.fill;
        s.failToShow = c.failToShow;
        Fixture f(s);
        f.ads.start("id", 0);
        f.ads.loadRewarded();
        f.t.frames(kLatency);
        f.ads.showInterstitial();
        f.ads.showRewarded();
        f.t.frames(1);
        EXPECT_FALSE(f.ads.screenOpen()) << c.name;
        EXPECT_EQ(f.values("heyzap_ad_shown"), std::vector<long long>{0}) << c.name;
        EXPECT_EQ(f.values("heyzap_reward_shown"), std::vector<long long>{0}) << c.name;
    }
}

TEST(SimulatedAdNetwork, RewardedVideoPaysAsConfiguredThenHides) {
    for (bool granted : {true, false}) {
        AdSettings s = quick();
        s.rewardGranted = granted;
        Fixture f(s);
        f.ads.start("id", 0);
        f.ads.loadRewarded();
        f.t.frames(kLatency);
        ASSERT_EQ(f.values("heyzap_reward_loaded"), std::vector<long long>{1});
        ASSERT_TRUE(f.ads.rewardedReady());

        f.ads.showRewarded();
        f.t.frames(1);
        EXPECT_EQ(f.values("heyzap_reward_shown"), std::vector<long long>{1});
        ASSERT_NE(f.ads.openScreen(), nullptr);
        f.ads.openScreen()->close();   // not yet closable: ignored by taps, but close() is the driver's
        f.t.frames(1);
        EXPECT_EQ(f.values("heyzap_reward"), std::vector<long long>{granted ? 1 : 0});
        const auto reward = f.t.events("social", "heyzap_reward");
        const auto hidden = f.t.events("social", "heyzap_reward_hidden");
        ASSERT_EQ(hidden.size(), 1u);
        // Both events may fall on the same frame; what is ruled out is the hidden event coming on
        // an earlier frame than the reward.
        EXPECT_LE(reward.front().frame, hidden.front().frame);
        EXPECT_FALSE(f.ads.rewardedReady());   // a watched video is used up
    }
}

// Escape is refused right after the show and accepted once kClose more frames have run.
TEST(SimulatedAdNetwork, RewardedVideoCannotBeClosedByKeyBeforeItsTime) {
    Fixture f(quick());
    f.ads.start("id", 0);
    f.ads.loadRewarded();
    f.t.frames(kLatency);
    f.ads.showRewarded();
    f.t.type(rt::Key::Escape);
    EXPECT_TRUE(f.ads.screenOpen());
    f.t.frames(kClose);
    f.t.type(rt::Key::Escape);
    EXPECT_FALSE(f.ads.screenOpen());
}

TEST(SimulatedAdNetwork, UnfilledRewardedVideoReportsFailureToLoad) {
    AdSettings s = quick();
    s.rewardedFill = false;
    Fixture f(s);
    f.ads.start("id", 0);
    f.ads.loadRewarded();
    f.t.frames(kLatency);
    // Failure has no event of its own; it is the loaded event with value 0.
    EXPECT_EQ(f.values("heyzap_reward_loaded"), std::vector<long long>{0});
    EXPECT_FALSE(f.ads.rewardedReady());
}

TEST(SimulatedAdNetwork, BannerLoadsShowsHidesAndIsRemoved) {
    Fixture f(quick());
    f.ads.start("id", 0);
    f.ads.addBanner(0);
    f.ads.hideBanner();   // as the game does at start: load it, keep it out of sight
    f.t.frames(kLatency);
    EXPECT_EQ(f.values("heyzap_banner_loaded"), std::vector<long long>{1});
    EXPECT_FALSE(f.ads.bannerShown());
    f.ads.addBanner(0);
    // A banner that is already loaded comes back at once, without another latency or loaded event.
    // The final count of two loads relies on that.
    EXPECT_TRUE(f.ads.bannerShown());
    f.ads.hideBanner();
    EXPECT_FALSE(f.ads.bannerShown());
    f.ads.removeBanner();
    f.ads.addBanner(0);   // after a removal a banner loads afresh
    EXPECT_FALSE(f.ads.bannerShown());
    f.t.frames(kLatency);
    EXPECT_TRUE(f.ads.bannerShown());
    EXPECT_EQ(f.values("heyzap_banner_loaded"), (std::vector<long long>{1, 1}));
}

TEST(SimulatedAdNetwork, BannerIsAPhoneBannerStripThatLeavesTheBottomCornersFree) {
    Fixture f(quick());
    f.ads.start("id", 0);
    f.ads.addBanner(0);
    f.t.frames(kLatency);
    const platform::BannerStrip* banner = f.t.world.first<platform::BannerStrip>();
    ASSERT_NE(banner, nullptr);
    const auto b = banner->box();   // on the 1280 x 720 screen of a world without a display
    EXPECT_DOUBLE_EQ(b.x2 - b.x1, 320);
    EXPECT_DOUBLE_EQ(b.y2 - b.y1, 50);
    EXPECT_DOUBLE_EQ(b.y2, 720);
    EXPECT_DOUBLE_EQ((b.x1 + b.x2) / 2, 640);
    // taps on a game's bottom-bar corners (its counter, its buttons) are not banner clicks
    for (const double x : {960.0, 1100.0, 170.0, 640.0}) {
        // The strip is 320 wide around 640, so it spans x 480 to 800 and y 670 to 720. Of these
        // taps at y 700, only x 640 falls inside.
        f.t.input.pointerPress(x, 700);
        f.t.frames(1);
        f.t.input.pointerRelease(x, 700);
        f.t.frames(2);
    }
    EXPECT_EQ(f.t.events("social", "heyzap_banner_clicked").size(), 1u) << "only the tap at the centre";
}

TEST(SimulatedAdNetwork, UnfilledBannerReportsFailure) {
    AdSettings s = quick();
    s.bannerFill = false;
    Fixture f(s);
    f.ads.start("id", 0);
    f.ads.addBanner(0);
    f.t.frames(kLatency);
    EXPECT_EQ(f.values("heyzap_banner_loaded"), std::vector<long long>{0});
    EXPECT_FALSE(f.ads.bannerShown());
}

// quick() leaves the fills at their defaults, which succeed in the other tests, so the zeros here
// come from the missing start. The calls are still answered rather than dropped.
TEST(SimulatedAdNetwork, CallsBeforeStartFail) {
    Fixture f(quick());
    f.ads.loadRewarded();
    f.ads.fetchInterstitial();
    f.t.frames(kLatency);
    EXPECT_EQ(f.values("heyzap_reward_loaded"), std::vector<long long>{0});
    EXPECT_EQ(f.values("heyzap_ad_loaded"), std::vector<long long>{0});
}

TEST(SimulatedAdNetwork, CallsAreTracedWithoutThePublisherId) {
    Fixture f(quick());
    f.ads.start(quick().publisherId, 0);
    f.ads.loadRewarded();
    f.t.frames(kLatency);
    const auto traced = f.t.traced("ads");
    ASSERT_GE(traced.size(), 3u);
    EXPECT_EQ(traced[0].fields.at("call").text(), "start");
    // Searches the whole trace, not just the ads entries, so the id may not slip in through any
    // field.
    EXPECT_EQ(f.t.trace.toJson().find(quick().publisherId), std::string::npos);
}

TEST(SimulatedAdNetwork, AnswersPendingAtDestructionNeverArrive) {
    TestWorld t;
    FrameScheduler sched(t.world);
    {
        SimulatedAdNetwork ads(sched, quick());
        ads.start("id", 0);
        ads.loadRewarded();
    }
    t.frames(kLatency + 2);   // would touch the destroyed network if its actions ran
    EXPECT_TRUE(t.events("social").empty());
}
