#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/local_time.h"
#include "runtime/world.h"

namespace platform {

// Device queries and control, as the game sees them.
class Device {
public:
    virtual ~Device() = default;
    // two lower-case letters ("de"), or "" when the desktop names no language
    virtual std::string preferredLanguage() const = 0;
    // the application is minimised or has lost the focus
    virtual bool inBackground() const = 0;
    virtual bool networkAvailable() const = 0;
    virtual int screenWidth() const = 0;
    virtual int screenHeight() const = 0;
    virtual double pixelDensity() const = 0;
    // wall clock, Unix seconds
    virtual std::int64_t now() const = 0;
    virtual void setPowerSaving(bool on) = 0;
    virtual void endApplication() = 0;

    LocalDateTime localNow() const { return toLocal(now()); }
    int year() const { return localNow().year; }
    int month() const { return localNow().month; }
    int day() const { return localNow().day; }
    int hour() const { return localNow().hour; }
    int minute() const { return localNow().minute; }
    int second() const { return localNow().second; }
    long long dayNumber() const { return localDayNumber(now()); }
};

// "de_AT.UTF-8" -> "de"; "C", "POSIX" and malformed names -> ""
std::string languageOfLocale(const std::string& locale);

// The language that the locale variables choose, in the order POSIX gives them: LC_ALL, then
// LC_MESSAGES, then LANG; an empty one counts as unset. Nothing when none is set. `getenv`
// reads a variable (nullptr when unset).
std::optional<std::string> languageOfEnvironment(const std::function<const char*(const char*)>& getenv);

// The desktop implementation. The app reports window minimise/focus with setBackground;
// each change posts an asynchronous event of kind "system" {"type": "background" or
// "foreground"}. The clock is the world's, shifted when a start time is given (--now).
class DesktopDevice : public Device {
public:
    DesktopDevice(rt::World& world, bool networkConnected);

    std::string preferredLanguage() const override;
    bool inBackground() const override { return background_; }
    bool networkAvailable() const override { return network_; }
    int screenWidth() const override;
    int screenHeight() const override;
    double pixelDensity() const override;
    std::int64_t now() const override;
    void setPowerSaving(bool on) override;
    void endApplication() override;

    void setBackground(bool on);
    void setNetworkAvailable(bool on) { network_ = on; }
    // from now on now() counts from this instant
    void setStartTime(std::int64_t unixSeconds);
    bool quitRequested() const { return quit_; }
    bool powerSaving() const { return powerSaving_; }

private:
    std::int64_t clockSeconds() const;
    rt::World& world_;
    bool network_;
    bool background_ = false;
    bool quit_ = false;
    bool powerSaving_ = false;
    std::int64_t offset_ = 0;
};

}  // namespace platform
