#pragma once
#include <deque>
#include <optional>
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
    // A message that does not wait: it shows for a while over the game.
    virtual void notify(const std::string& text) { message(text); }
    // A message that waits until it is closed; the game should stand still meanwhile.
    virtual void alert(const std::string& text) { message(text); }
    // A prompt or a waiting message is open.
    virtual bool modalOpen() const { return promptOpen(); }
    // opens the prompt and returns its id; the answer comes later as an asynchronous event
    // of kind "dialog" {"type": "integer", "id": N, "status": 1 confirmed / 0 cancelled,
    // "value": the number (the suggested value when cancelled)}
    virtual long long askInteger(const std::string& caption, long long initial) = 0;
    // while the prompt is open it takes the keys; the game should ignore them meanwhile
    virtual bool promptOpen() const = 0;
    virtual void share(const std::string& text) = 0;
};

// Windowed: SDL's message box and clipboard. Headless: recorded only. The prompt, the waiting
// message, the notices and the "Copied to the clipboard" notice are drawn in the game's own
// screen, in the font in use when they open. Every call is recorded in the trace (kinds
// "dialog" and "share").
//
// A scripted run never waits: its prompts take the answers the script queued, in order, and
// cancel when none is left; its waiting messages close at once.
class DesktopDialogs : public Dialogs {
public:
    DesktopDialogs(rt::World& world, DesktopMode mode) : world_(world), mode_(mode) {}
    ~DesktopDialogs() override;
    void message(const std::string& text) override;
    void notify(const std::string& text) override;
    void alert(const std::string& text) override;
    bool modalOpen() const override;
    long long askInteger(const std::string& caption, long long initial) override;
    bool promptOpen() const override;

    // The prompts take queued answers (none: cancel) instead of opening.
    void answerFromScript(bool on) { scripted_ = on; }
    void queueAnswer(std::optional<long long> answer) { answers_.push_back(answer); }
    void share(const std::string& text) override;

    class IntegerPrompt* openPrompt() const;
    static constexpr const char* kSharedNotice = "Copied to the clipboard";
    static constexpr int kNoticeFrames = 180;

private:
    rt::World& world_;
    DesktopMode mode_;
    long long nextId_ = 1;
    rt::InstanceId prompt_ = rt::kNoInstance;
    rt::InstanceId alert_ = rt::kNoInstance;
    bool scripted_ = false;
    std::deque<std::optional<long long>> answers_;
};

}  // namespace platform
