#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/device.h"
#include "platform/frame_scheduler.h"
#include "platform/text_files.h"

namespace platform {

struct Notification {
    long long id = 0;
    std::int64_t when = 0;   // Unix seconds
    std::string title;
    std::string message;
    std::string data;        // the caller's own tag, e.g. "my_push"
};

// The pending notifications kept in the store file's text; nothing, and why, when the text is
// not a store this class wrote (ids run from 1 to 2^53, so a next one always fits).
std::optional<std::vector<Notification>> readNotificationStore(const std::string& text, std::string* why);

// Local notifications scheduled on the device.
class Notifications {
public:
    virtual ~Notifications() = default;
    virtual std::vector<Notification> pending() const = 0;
    virtual void cancel(long long id) = 0;
    // the new notification's id, or -1 when notifications are switched off
    virtual long long schedule(std::int64_t when, const std::string& title, const std::string& message,
                               const std::string& data) = 0;
};

// The desktop stand-in. Pending notifications survive a restart, like a device's, in
// "notifications.json" of the given folder. One that falls due while the game runs is
// delivered as an asynchronous event of kind "notification"
//   {"type": "local", "status": 1, "error": "", "data": ..., "title": ..., "message": ...}
// Calls are recorded in the trace as kind "notify".
class LocalNotifications : public Notifications {
public:
    // files may be null (nothing kept across runs)
    LocalNotifications(FrameScheduler& scheduler, bool enabled, const Device& device, TextFiles* files);
    ~LocalNotifications() override;

    std::vector<Notification> pending() const override { return pending_; }
    void cancel(long long id) override;
    long long schedule(std::int64_t when, const std::string& title, const std::string& message,
                       const std::string& data) override;

    void setEnabled(bool on) { enabled_ = on; }
    static constexpr const char* kFileName = "notifications.json";

private:
    void loadStore();
    void saveStore();
    void deliverDue();

    FrameScheduler& sched_;
    bool enabled_;
    const Device& device_;
    TextFiles* files_;
    std::vector<Notification> pending_;
    long long nextId_ = 1;
    FrameScheduler::TickId tick_ = 0;
};

}  // namespace platform
