#pragma once
#include <string>

#include "platform/desktop_mode.h"
#include "runtime/instance.h"
#include "runtime/world.h"

namespace platform {

// Message boxes, the integer prompt and the share action.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual void message(const std::string& text) = 0;
    // opens the prompt and returns its id; the answer comes later as an asynchronous event
    // of kind "dialog" {"type": "integer", "id": N, "status": 1 confirmed / 0 cancelled,
    // "value": the number (the suggested value when cancelled)}
    virtual long long askInteger(const std::string& caption, long long initial) = 0;
    // while the prompt is open it takes the keys; the game should ignore them meanwhile
    virtual bool promptOpen() const = 0;
    virtual void share(const std::string& text) = 0;
};

// Windowed: SDL's message box and clipboard. Headless: recorded only. The prompt and the
// "Copied to the clipboard" notice are drawn in the game's own screen. Every call is
// recorded in the trace (kinds "dialog" and "share").
class DesktopDialogs : public Dialogs {
public:
    DesktopDialogs(rt::World& world, DesktopMode mode) : world_(world), mode_(mode) {}
    ~DesktopDialogs() override;
    void message(const std::string& text) override;
    long long askInteger(const std::string& caption, long long initial) override;
    bool promptOpen() const override;
    void share(const std::string& text) override;

    class IntegerPrompt* openPrompt() const;
    static constexpr const char* kSharedNotice = "Copied to the clipboard";

private:
    rt::World& world_;
    DesktopMode mode_;
    long long nextId_ = 1;
    rt::InstanceId prompt_ = rt::kNoInstance;
};

}  // namespace platform
