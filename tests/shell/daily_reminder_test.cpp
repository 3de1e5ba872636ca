/*
 * Exercises the reminder's time, scheduling and event handling against a notification list kept in
 * memory, and the rule for posting scores. push_set keeps one pending entry per id, and push_event
 * schedules the next reminder when one is delivered.
 */
#include "shell/daily_reminder.h"

#include "platform/local_time.h"
#include "runtime/async_event.h"
#include "shell/globals.h"
#include "shell/online_play.h"
#include "shell/save_info.h"
#include "shell_world.h"

namespace shell_test {
namespace {

using ReminderTest = ShellWorldTest;

// Goes through local time, so the expected values hold in whatever zone the test runs.
std::int64_t at(int y, int mo, int d, int h, int mi, int s) {
    return platform::fromLocal(platform::LocalDateTime{y, mo, d, h, mi, s});
}

TEST_F(ReminderTest, NextDayAtSevenInTheEveningWithTheCurrentMinutes) {
    EXPECT_EQ(game::nextReminderTime(at(2024, 5, 1, 14, 35, 10)), at(2024, 5, 2, 19, 35, 10));
    // After seven it is still the next day, not the one after: the hour is replaced, while minutes
    // and seconds carry over.
    EXPECT_EQ(game::nextReminderTime(at(2024, 5, 1, 23, 10, 0)), at(2024, 5, 2, 19, 10, 0));
    EXPECT_EQ(game::nextReminderTime(at(2024, 12, 31, 8, 0, 0)), at(2025, 1, 1, 19, 0, 0));
}

TEST_F(ReminderTest, OneReminderPerIdIsPending) {
    notifications.schedule(5, "other", "x", "someone_else");
    game::push_set("my_push", "t1", "m1", 100);
    game::push_set("my_push", "t2", "m2", 200);
    ASSERT_EQ(notifications.list.size(), 2u);
    EXPECT_EQ(notifications.list[0].data, "someone_else");
    // The id travels in the data field, which tells the foreign entry apart and leaves it in
    // place.
    EXPECT_EQ(notifications.list[1].data, "my_push");
    EXPECT_EQ(notifications.list[1].when, 200);
    EXPECT_EQ(notifications.list[1].title, "t2");
}

TEST_F(ReminderTest, NotificationEvents) {
    game::ReminderFields fields;
    fields.push_title = "t";
    fields.push_message = "m";
    game::push_event(rt::AsyncEvent{"notification", {{"status", 0}, {"error", "denied"}, {"data", "my_push"}}},
                     fields, 1000);
    EXPECT_EQ(debugLog.back(), "error=denied");
    EXPECT_TRUE(notifications.list.empty());
    game::push_event(rt::AsyncEvent{"notification", {{"status", 1}, {"data", "my_push"}}}, fields, 1000);
    ASSERT_EQ(notifications.list.size(), 1u);
    // 1000 + 10: the new time is counted from the time passed in, and push_time keeps the same
    // value.
    EXPECT_EQ(notifications.list[0].when, 1010);
    EXPECT_EQ(fields.push_time, 1010);
}

TEST_F(ReminderTest, ScoresArePostedOnlyWhenSignedInAndOnline) {
    game::saveInfo().set("stars", 3);
    game::postScore();
    online.signedInNow = true;
    deviceFake.network = false;
    game::postScore();
    EXPECT_TRUE(online.scores.empty());
    deviceFake.network = true;
    game::globals().release = 2;
    game::postScore();
    using Posts = std::vector<std::pair<std::string, double>>;
    // release 2 picks the ios boards; stBaskets was not set and is posted as 0.
    EXPECT_EQ(online.scores, (Posts{{"ios.stars", 3}, {"ios.eggs", 0}}));
}

}  // namespace
}  // namespace shell_test
