/*
 * Schedules local notifications keyed by their data string: setting one first cancels those
 * pending under the same string, and an event carrying the caller's own string sets it again.
 */
#include "shell/daily_reminder.h"

#include "platform/local_time.h"
#include "platform/notifications.h"
#include "runtime/async_event.h"
#include "shell/services.h"
#include "shell/shell_hooks.h"

namespace game {

void push_set(const std::string& id, const std::string& title, const std::string& message, std::int64_t time) {
    platform::Notifications* n = services().notifications;
    if (!n) return;
    for (const platform::Notification& p : n->pending())
        if (p.data == id) n->cancel(p.id);
    n->schedule(time, title, message, id);
}

// Moves to tomorrow even before 19 hours: called at 08:15:30 it gives 19:15:30 the next day, 35
// hours on unless the clocks change.
std::int64_t nextReminderTime(std::int64_t now) {
    platform::LocalDateTime t = platform::toLocal(now);
    t.day += 1;
    t.hour = 19;
    return platform::fromLocal(t);
}

void push_event(const rt::AsyncEvent& e, ReminderFields& caller, std::int64_t now) {
    const rt::Value* status = e.get("status");
    // An event without a status goes on like a success.
    if (status && status->number() == 0) {
        const rt::Value* error = e.get("error");
        writeDebugLog("error=" + (error ? error->text() : std::string()));
        return;
    }
    const rt::Value* data = e.get("data");
    if (!data || data->text() != caller.push_id) return;
    caller.push_time = now + 10;
    push_set(caller.push_id, caller.push_title, caller.push_message, caller.push_time);
}

}  // namespace game
