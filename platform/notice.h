#pragma once
#include <string>

#include "runtime/instance.h"

namespace platform {

// A brief line of text near the bottom of the screen that fades and goes away by itself.
class Notice : public rt::Instance {
public:
    explicit Notice(std::string text, int frames = 120);
    const char* typeName() const override { return "Notice"; }
    void onCreate() override;
    void onStep() override;
    void onDraw() override {}
    void onDrawGui() override;
    const std::string& text() const { return text_; }

private:
    std::string text_;
    int total_;
    int left_;
    int font_ = 0;   // the font in use when it appeared
};

}  // namespace platform
