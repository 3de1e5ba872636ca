#pragma once
#include <string>

#include "runtime/instance.h"

namespace platform {

// A message that waits: a panel over the game with the text, closed by Enter, Escape, Space
// or a press anywhere.
class MessageBox : public rt::Instance {
public:
    explicit MessageBox(std::string text);
    const char* typeName() const override { return "MessageBox"; }
    void onCreate() override;
    void onDraw() override {}
    void onDrawGui() override;
    void onKeyPressed(rt::Key k) override;
    void onGlobalPointerPressed(const rt::PointerEvent&) override;
    const std::string& text() const { return text_; }

private:
    std::string text_;
    int font_ = 0;   // the font in use when it opened
};

}  // namespace platform
