/*
 * Tests scheduled local notifications: listing and cancelling, delivery as world events when the
 * clock passes their time, and the JSON store that carries them across a restart. Each
 * LocalNotifications works with a scheduler that runs with the world's frames and a device that
 * supplies the time, so a test moves the clock and then runs frames to make something fall due.
 * Passing a text file folder turns on storage; nullptr keeps everything in memory. Ids are
 * positive and keep rising across restarts as long as the store can be read.
 */
#include "platform/notifications.h"

#include <gtest/gtest.h>

#include "test_world.h"

using platform::DesktopDevice;
using platform::FolderTextFiles;
using platform::FrameScheduler;
using platform::LocalNotifications;
using platform_test::TempDir;
using platform_test::TestWorld;

TEST(LocalNotifications, ScheduleListCancel) {
    TestWorld t;
    FrameScheduler sched(t.world);
    DesktopDevice device(t.world, true);
    LocalNotifications n(sched, true, device, nullptr);
    const auto at = device.now() + 3600;
    const long long a = n.schedule(at, "Come back", "Your wheel is ready", "my_push");
    const long long b = n.schedule(at + 60, "Other", "x", "other");
    ASSERT_GT(a, 0);
    ASSERT_NE(a, b);
    ASSERT_EQ(n.pending().size(), 2u);
    EXPECT_EQ(n.pending()[0].data, "my_push");
    EXPECT_EQ(n.pending()[0].when, at);
    n.cancel(a);
    ASSERT_EQ(n.pending().size(), 1u);
    EXPECT_EQ(n.pending()[0].id, b);
    n.cancel(12345);   // unknown: nothing happens
    EXPECT_EQ(n.pending().size(), 1u);
    // Two schedules and two cancels: the cancel of an unknown id changes nothing but is still
    // traced.
    EXPECT_EQ(t.traced("notify").size(), 4u);
}

TEST(LocalNotifications, SwitchedOffRefusesToSchedule) {
    TestWorld t;
    FrameScheduler sched(t.world);
    DesktopDevice device(t.world, true);
    LocalNotifications n(sched, false, device, nullptr);
    // -1 cannot be confused with an id, as those are positive.
    EXPECT_EQ(n.schedule(device.now() + 10, "t", "m", "my_push"), -1);
    EXPECT_TRUE(n.pending().empty());
}

TEST(LocalNotifications, DueNotificationIsDeliveredOnceAsAnEvent) {
    TestWorld t;
    FrameScheduler sched(t.world);
    DesktopDevice device(t.world, true);
    LocalNotifications n(sched, true, device, nullptr);
    n.schedule(device.now() + 10, "Title", "Message", "my_push");
    t.frames(3);
    EXPECT_TRUE(t.events("notification").empty());
    // Moving the clock alone delivers nothing; the frames that follow notice that the time has
    // come.
    t.clock.seconds_ += 10;
    t.frames(3);
    auto ev = t.events("notification");
    // Three frames ran after the due time, yet there is one event, because delivery takes the
    // notification off the pending list.
    ASSERT_EQ(ev.size(), 1u);
    EXPECT_EQ(ev[0].event.get("data")->text(), "my_push");
    EXPECT_EQ(ev[0].event.get("status")->integer(), 1);
    EXPECT_EQ(ev[0].event.get("type")->text(), "local");
    EXPECT_TRUE(n.pending().empty());
}

TEST(LocalNotifications, PendingOnesSurviveARestart) {
    TempDir dir;
    FolderTextFiles files(dir.path());
    TestWorld t;
    FrameScheduler sched(t.world);
    DesktopDevice device(t.world, true);
    long long id = 0;
    {
        // The block ends this instance, so the next one can know the notifications only from the
        // stored file.
        LocalNotifications n(sched, true, device, &files);
        id = n.schedule(device.now() + 86400, "Tomorrow", "Spin", "my_push");
        n.schedule(device.now() + 5, "Soon", "Gone by the restart", "other");
    }
    t.clock.seconds_ += 100;   // the second fell due while the game was closed
    LocalNotifications again(sched, true, device, &files);
    // The one due after 5 seconds is dropped at loading, since 100 have passed; only the one a day
    // ahead is still pending.
    ASSERT_EQ(again.pending().size(), 1u);
    EXPECT_EQ(again.pending()[0].id, id);
    EXPECT_EQ(again.pending()[0].title, "Tomorrow");
    EXPECT_GT(again.schedule(device.now() + 1, "a", "b", "c"), id);   // ids are not reused
}

TEST(LocalNotifications, UnreadableStoreStartsEmpty) {
    TempDir dir;
    platform_test::writeFile(dir.file(LocalNotifications::kFileName), "{not json");
    FolderTextFiles files(dir.path());
    TestWorld t;
    FrameScheduler sched(t.world);
    DesktopDevice device(t.world, true);
    LocalNotifications n(sched, true, device, &files);
    EXPECT_TRUE(n.pending().empty());
    // A bad store does not switch the feature off; scheduling still works.
    EXPECT_GT(n.schedule(device.now() + 60, "t", "m", "d"), 0);
}

// Stores a hand or a broken disk made: refused whole, so the game schedules afresh with ids of
// its own, or taken with room for the next id.
TEST(LocalNotifications, StoresWithIdsOrTimesThatAreNoneAreRefused) {
    // The id and time are pasted in as raw JSON, so a case can supply a fraction, a huge number or
    // a quoted text.
    auto store = [](const std::string& id, const std::string& when) {
        return R"({"pending": [{"id": )" + id + R"(, "when": )" + when +
               R"(, "title": "t", "message": "m", "data": "d"}]})";
    };
    // Far in the future, in 2096. An overdue entry would be dropped at loading and look just like
    // a refused store.
    const std::string later = "4000000000";
    // The highest id taken is 2 to the power of 53. One more cannot be held exactly by a double,
    // and the largest 64-bit value would leave no number for the next id.
    const struct {
        std::string text;
        long long nextId;   // 0: refused
    } cases[] = {
        {store("7", later), 8},
        {store("9007199254740992", later), 9007199254740993},
        {store("9007199254740993", later), 0},
        {store("9223372036854775807", later), 0},
        {store("0", later), 0},
        {store("-3", later), 0},
        {store("2.5", later), 0},
        {store("1e300", later), 0},
        {store("7", "1e300"), 0},
        {store("7", "\"soon\""), 0},
        {R"({"pending": 5})", 0},
        {"[]", 0},
    };
    for (const auto& c : cases) {
        TempDir dir;
        platform_test::writeFile(dir.file(LocalNotifications::kFileName), c.text);
        FolderTextFiles files(dir.path());
        TestWorld t;
        FrameScheduler sched(t.world);
        DesktopDevice device(t.world, true);
        LocalNotifications n(sched, true, device, &files);
        EXPECT_EQ(n.pending().size(), c.nextId ? 1u : 0u) << c.text;
        // The next id shows what was taken over: a stored 7 leads to 8, while a refused store
        // starts again at 1.
        EXPECT_EQ(n.schedule(device.now() + 60, "t", "m", "d"), c.nextId ? c.nextId : 1) << c.text;
    }
}
