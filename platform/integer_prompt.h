#pragma once
#include <functional>
#include <string>

#include "platform/dialog_panel.h"

namespace platform {

// An in-game prompt for a whole number: a small panel with a caption and the typed digits.
// Digit keys type (the first one replaces the suggested value), Minus starts a negative
// number, Backspace deletes, Enter confirms, Escape cancels.
class IntegerPrompt : public DialogPanel {
public:
    using Done = std::function<void(bool confirmed, long long value)>;
    IntegerPrompt(std::string caption, long long initial, Done done);

    const char* typeName() const override { return "IntegerPrompt"; }
    void onKeyPressed(rt::Key k) override;

    const std::string& typed() const { return text_; }
    const std::string& caption() const { return caption_; }
    // ends the prompt as a cancel (a newer prompt replaces this one)
    void cancel();

private:
    void drawOnPanel(rt::Graphics& g, double cx, double cy) override;
    void finish(bool confirmed, long long value);
    std::string caption_;
    long long initial_;
    std::string text_;
    bool fresh_ = true;
    bool done_ = false;
    Done onDone_;
};

}  // namespace platform
