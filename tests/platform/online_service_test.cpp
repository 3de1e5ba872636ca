/*
 * Drives a simulated sign-in and score service through a world without graphics and checks its
 * answers, its stored posts and its screens. Calls go straight to the service, but the sign-in
 * answer comes back as a "social" event some frames later, so a test must run frames before it
 * looks for one. Posts are judged from the service's own maps and from its "online" trace entries,
 * screens by what openScreen() returns.
 */
#include "platform/online_service.h"

#include <gtest/gtest.h>

#include "platform/service_screen.h"
#include "test_world.h"

using platform::DesktopDevice;
using platform::FrameScheduler;
using platform::OnlineSettings;
using platform::SignInResult;
using platform::SimulatedOnlineService;
using platform_test::TestWorld;

namespace {
constexpr int kLatency = 4;

// Members are built in the order they are declared: the scheduler and the device need the world,
// and the service needs both of them. Moving online up would hand it objects that do not exist
// yet.
struct Fixture {
    explicit Fixture(SignInResult r, bool network = true)
        : sched(t.world), device(t.world, network), online(sched, OnlineSettings{r, kLatency}, &device) {}
    TestWorld t;
    FrameScheduler sched;
    DesktopDevice device;
    SimulatedOnlineService online;
};
}  // namespace

TEST(SimulatedOnlineService, SignInAnswersLaterWithTheConfiguredResult) {
    struct Case {
        SignInResult setting;
        bool network;
        long long status;
        const char* result;
    };
    const Case cases[] = {
        {SignInResult::Success, true, 1, "success"},
        {SignInResult::Failure, true, 0, "failure"},
        {SignInResult::Cancel, true, 0, "cancel"},
        {SignInResult::Success, false, 0, "failure"},
    };
    for (const auto& c : cases) {
        Fixture f(c.setting, c.network);
        f.online.signIn();
        // signIn() was called at frame 0, so with a latency of 4 nothing may have arrived after
        // frame 3; the single frame that follows must bring the event, stamped 4.
        f.t.frames(kLatency - 1);
        EXPECT_TRUE(f.t.events("social").empty()) << c.result;
        f.t.frames(1);
        auto ev = f.t.events("social");
        ASSERT_EQ(ev.size(), 1u) << c.result;
        EXPECT_EQ(ev[0].frame, kLatency);
        EXPECT_EQ(ev[0].event.get("id")->integer(), platform::kSignInEventId);
        EXPECT_EQ(ev[0].event.get("status")->integer(), c.status);
        EXPECT_EQ(ev[0].event.get("result")->text(), c.result);
        // by the time the answer arrives the status already tells the truth
        EXPECT_EQ(f.online.signedIn(), c.status == 1);
    }
}

TEST(SimulatedOnlineService, OverlappingSignInsGetOneAnswer) {
    Fixture f(SignInResult::Success);
    f.online.signIn();
    f.t.frames(1);
    f.online.signIn();
    // One frame has passed already, so this ends at frame 7. A second answer, asked for at frame
    // 1, would be due at frame 5 and would be seen.
    f.t.frames(kLatency + 2);
    EXPECT_EQ(f.t.events("social").size(), 1u);
}

TEST(SimulatedOnlineService, PostsCountOnlyWhenSignedInAndOnline) {
    Fixture f(SignInResult::Success);
    f.online.postScore("QpxTrmWbuzHeKcLsVy", 10);
    EXPECT_TRUE(f.online.scores().empty());

    f.online.signIn();
    f.t.frames(kLatency);
    f.online.postScore("QpxTrmWbuzHeKcLsVy", 42);
    f.online.postScore("QpxTrmWbuzHeKcLsVy", 30);   // a lower score keeps the best
    f.online.postAchievement("ach_05", 100);
    EXPECT_EQ(f.online.scores().at("QpxTrmWbuzHeKcLsVy"), 42);
    EXPECT_EQ(f.online.achievements().at("ach_05"), 100);

    f.device.setNetworkAvailable(false);
    f.online.postScore("QpxTrmWbuzHeKcLsVz", 7);
    EXPECT_EQ(f.online.scores().count("QpxTrmWbuzHeKcLsVz"), 0u);

    f.online.signOut();
    EXPECT_FALSE(f.online.signedIn());
    const auto traced = f.t.traced("online");
    int posts = 0, accepted = 0;
    for (const auto& e : traced) {
        // Entries without an accepted field are not posts. The five posts are 10 before sign-in,
        // then 42, 30 and the achievement, then 7 while offline. The middle three are accepted,
        // the 30 too, although it leaves the best at 42.
        if (!e.fields.count("accepted")) continue;
        ++posts;
        accepted += static_cast<int>(e.fields.at("accepted").integer());
    }
    EXPECT_EQ(posts, 5);
    EXPECT_EQ(accepted, 3);
}

TEST(SimulatedOnlineService, ScreensListWhatWasPostedAndCloseOnBack) {
    Fixture f(SignInResult::Success);
    f.online.showLeaderboards();
    ASSERT_NE(f.online.openScreen(), nullptr);
    EXPECT_EQ(f.online.openScreen()->lines(), std::vector<std::string>{"Not signed in"});
    f.t.type(rt::Key::Back);
    EXPECT_FALSE(f.online.screenOpen());

    f.online.signIn();
    f.t.frames(kLatency);
    f.online.postScore("quillop.stars", 12);
    f.online.showLeaderboards();
    ASSERT_NE(f.online.openScreen(), nullptr);
    EXPECT_EQ(f.online.openScreen()->title(), "Leaderboards");
    EXPECT_EQ(f.online.openScreen()->lines().size(), 1u);
    EXPECT_NE(f.online.openScreen()->lines()[0].find("quillop.stars"), std::string::npos);
    f.online.showAchievements();   // replaces the open screen
    // Counting the instances in the world shows that the old screen is gone; openScreen() returns
    // one pointer and could not tell.
    EXPECT_EQ(f.t.world.count<platform::ServiceScreen>(), 1);
    EXPECT_EQ(f.online.openScreen()->title(), "Achievements");
}
