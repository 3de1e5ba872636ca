#pragma once
#include <string>

#include "platform/dialog_panel.h"

namespace platform {

// A message that waits: a panel over the game with the text, closed by Enter, Escape, Space
// or a press anywhere.
class MessageBox : public DialogPanel {
public:
    explicit MessageBox(std::string text);
    const char* typeName() const override { return "MessageBox"; }
    void onKeyPressed(rt::Key k) override;
    void onGlobalPointerPressed(const rt::PointerEvent&) override;
    const std::string& text() const { return text_; }

private:
    void drawOnPanel(rt::Graphics& g, double cx, double cy) override;
    std::string text_;
};

}  // namespace platform
