/*
 * Shows messages, notices and the number prompt, and records the calls in the trace. The open
 * prompt and alert are held by instance id and looked up in the world at each use, so one that has
 * closed is simply not found. Typed, scripted and cancelled prompts all answer through one
 * callback, which records the answer and posts the event.
 */
#include "platform/dialogs.h"

#include <SDL.h>

#include <cstdio>

#include "platform/integer_prompt.h"
#include "platform/message_box.h"
#include "platform/notice.h"
#include "platform/trace_record.h"

namespace platform {

DesktopDialogs::~DesktopDialogs() {
    // its answer would reach a dialog service that no longer exists
    if (auto* p = openPrompt()) world_.destroy(p);
}

void DesktopDialogs::message(const std::string& text) {
    record(world_, "dialog", {{"type", "message"}, {"text", text}});
    if (mode_ == DesktopMode::Windowed &&
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Quillop", text.c_str(), nullptr) != 0)
        std::fprintf(stderr, "quillop: %s\n", text.c_str());
}

void DesktopDialogs::notify(const std::string& text) {
    record(world_, "dialog", {{"type", "notice"}, {"text", text}});
    world_.create<Notice>(text, kNoticeFrames);
}

void DesktopDialogs::alert(const std::string& text) {
    record(world_, "dialog", {{"type", "alert"}, {"text", text}});
    if (scripted_) return;
    // Only the newest box is tracked in alert_, so an older one must go first or modalOpen() would
    // lose sight of it.
    if (auto* open = world_.find<MessageBox>(alert_)) world_.destroy(open);
    alert_ = world_.create<MessageBox>(text)->id();
}

bool DesktopDialogs::modalOpen() const { return promptOpen() || world_.find<MessageBox>(alert_) != nullptr; }

IntegerPrompt* DesktopDialogs::openPrompt() const { return world_.find<IntegerPrompt>(prompt_); }

bool DesktopDialogs::promptOpen() const { return openPrompt() != nullptr; }

long long DesktopDialogs::askInteger(const std::string& caption, long long initial) {
    // one prompt at a time: a new one cancels the old
    if (auto* old = openPrompt()) old->cancel();
    // cancel() ran the old prompt's callback at once, so its status 0 answer is posted before this
    // prompt gets its id.
    const long long id = nextId_++;
    record(world_, "dialog", {{"type", "integer"}, {"id", id}, {"caption", caption}, {"initial", initial}});
    rt::World& w = world_;
    auto done = [&w, id](bool confirmed, long long value) {
        record(w, "dialog", {{"type", "integer_answer"}, {"id", id}, {"status", confirmed ? 1 : 0}, {"value", value}});
        w.postAsync(rt::AsyncEvent{
            "dialog", {{"type", "integer"}, {"id", id}, {"status", confirmed ? 1 : 0}, {"value", value}}});
    };
    if (scripted_) {
        std::optional<long long> answer;
        if (!answers_.empty()) {
            answer = answers_.front();
            answers_.pop_front();
        }
        // An empty queue and a queued empty answer both cancel. With initial 5 and 12 queued, the
        // first prompt answers 12 with status 1 and the next 5 with status 0. The event is posted
        // before the caller has the id.
        done(answer.has_value(), answer.value_or(initial));
        return id;
    }
    prompt_ = world_.create<IntegerPrompt>(caption, initial, done)->id();
    return id;
}

void DesktopDialogs::share(const std::string& text) {
    // Stays true in a headless run, so the notice appears there too.
    bool copied = true;
    if (mode_ == DesktopMode::Windowed && SDL_SetClipboardText(text.c_str()) != 0) {
        std::fprintf(stderr, "quillop: cannot copy to the clipboard: %s\n", SDL_GetError());
        copied = false;
    }
    record(world_, "share", {{"text", text}, {"copied", copied ? 1 : 0}});
    if (copied) world_.create<Notice>(kSharedNotice);
}

}  // namespace platform
