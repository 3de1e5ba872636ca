/*
 * Keeps a list of pending notifications, writes it to the store file after each change, and
 * compares it with the device clock every frame. The constructor loads the file before starting
 * the frame tick; schedule and cancel then edit the list, and deliverDue turns due entries into
 * asynchronous events and drops them. The list in memory is the working copy: the file is read
 * once, at construction.
 */
#include "platform/notifications.h"

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "platform/trace_record.h"

namespace platform {

using nlohmann::json;

LocalNotifications::LocalNotifications(FrameScheduler& scheduler, bool enabled, const Device& device,
                                       TextFiles* files)
    : sched_(scheduler), enabled_(enabled), device_(device), files_(files) {
    loadStore();
    tick_ = sched_.everyFrame([this] { deliverDue(); });
}

// The tick's lambda captures this, so it must stop before the object goes.
LocalNotifications::~LocalNotifications() { sched_.stopTick(tick_); }

void LocalNotifications::loadStore() {
    if (!files_ || !files_->exists(kFileName)) return;
    std::string why;
    auto text = files_->read(kFileName, &why);
    auto kept = text ? readNotificationStore(*text, &why) : std::nullopt;
    if (!kept) {
        // a device that lost its queue: start empty, the game schedules again
        std::fprintf(stderr, "quillop: ignoring unreadable %s: %s\n", kFileName, why.c_str());
        return;
    }
    for (Notification& n : *kept) {
        // Done before the due check, so dropped entries count too: stored ids 3 and 7 make the
        // next id 8, even if 7 has passed.
        nextId_ = std::max(nextId_, n.id + 1);
        // one that fell due while the game was closed has been shown by the device
        if (n.when > device_.now()) pending_.push_back(std::move(n));
    }
}

void LocalNotifications::saveStore() {
    if (!files_) return;
    json list = json::array();
    for (const auto& n : pending_)
        list.push_back({{"id", n.id}, {"when", n.when}, {"title", n.title}, {"message", n.message}, {"data", n.data}});
    const json j = {{"pending", list}};
    std::string why;
    // The replace handler swaps invalid UTF-8 for a replacement character; the default one would
    // throw. A failed write is only logged, and the list in memory stays as it is.
    if (!files_->write(kFileName, j.dump(2, ' ', false, json::error_handler_t::replace) + "\n", &why))
        std::fprintf(stderr, "quillop: cannot keep the notifications: %s\n", why.c_str());
}

void LocalNotifications::cancel(long long id) {
    auto it = std::find_if(pending_.begin(), pending_.end(), [id](const Notification& n) { return n.id == id; });
    record(sched_.world(), "notify", {{"call", "cancel"}, {"id", id}, {"found", it != pending_.end() ? 1 : 0}});
    // An unknown id changes nothing, so the file is not rewritten.
    if (it == pending_.end()) return;
    pending_.erase(it);
    saveStore();
}

long long LocalNotifications::schedule(std::int64_t when, const std::string& title, const std::string& message,
                                       const std::string& data) {
    // Being switched off refuses new entries only; those already pending are still delivered. A
    // refused call uses up no id.
    if (!enabled_) {
        record(sched_.world(), "notify", {{"call", "schedule"}, {"refused", "notifications are off"}});
        return -1;
    }
    Notification n{nextId_++, when, title, message, data};
    record(sched_.world(), "notify",
           {{"call", "schedule"},
            {"id", n.id},
            {"when", static_cast<long long>(when)},
            {"title", title},
            {"message", message},
            {"data", data}});
    // A time already past is accepted and falls due at the next tick.
    pending_.push_back(n);
    saveStore();
    return n.id;
}

void LocalNotifications::deliverDue() {
    // Read once, so the whole pass judges entries against the same instant.
    const std::int64_t now = device_.now();
    bool changed = false;
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->when > now) {
            ++it;
            continue;
        }
        // The record and the event both read through the iterator, so they must come before the
        // erase.
        record(sched_.world(), "notify", {{"event", "delivered"}, {"id", it->id}, {"data", it->data}});
        sched_.world().postAsync(rt::AsyncEvent{"notification",
                                                {{"type", "local"},
                                                 {"status", 1},
                                                 {"error", ""},
                                                 {"data", it->data},
                                                 {"title", it->title},
                                                 {"message", it->message}}});
        it = pending_.erase(it);
        changed = true;
    }
    // One write covers everything delivered in this pass, and frames with nothing due leave the
    // file alone.
    if (changed) saveStore();
}

}  // namespace platform
