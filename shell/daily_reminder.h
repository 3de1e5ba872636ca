#pragma once
#include <cstdint>
#include <string>

namespace rt {
struct AsyncEvent;
}

namespace game {

// The daily reminder: one local notification at a time per data id.

// `push_set`: cancels every pending notification whose data is `id`, then schedules one at
// `time` (Unix seconds) with the title, the message and `id` as its data.
void push_set(const std::string& id, const std::string& title, const std::string& message, std::int64_t time);

// The next day at 19 hours with the current minutes and seconds, local time.
std::int64_t nextReminderTime(std::int64_t now);

// The fields `push_event` reads and writes on its caller.
struct ReminderFields {
    std::string push_id = "my_push";
    std::string push_title;
    std::string push_message;
    std::int64_t push_time = 0;
};

// `push_event`: for a notification event ("type", "status", "error", "data"): status 0 writes
// the error to the debug log; the caller's own reminder is scheduled again ten seconds on.
// Nothing in the game calls it.
void push_event(const rt::AsyncEvent& e, ReminderFields& caller, std::int64_t now);

}  // namespace game
