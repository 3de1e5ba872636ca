#include "platform/integer_prompt.h"

#include "platform/gui_layer.h"
#include "runtime/world.h"

namespace platform {
namespace {
constexpr std::size_t kMaxDigits = 9;   // stays well inside a 32-bit int
}

IntegerPrompt::IntegerPrompt(std::string caption, long long initial, Done done)
    : caption_(std::move(caption)), initial_(initial), text_(std::to_string(initial)), onDone_(std::move(done)) {
    depth = kServiceScreenDepth;
}

void IntegerPrompt::onCreate() {
    if (canDraw(world())) font_ = world().graphics().font();
}

void IntegerPrompt::onKeyPressed(rt::Key k) {
    if (done_) return;
    const int key = static_cast<int>(k);
    if (key >= static_cast<int>(rt::Key::Num0) && key <= static_cast<int>(rt::Key::Num9)) {
        if (fresh_) text_.clear();
        fresh_ = false;
        const std::size_t digits = text_.size() - (!text_.empty() && text_[0] == '-' ? 1 : 0);
        if (digits < kMaxDigits) text_.push_back(static_cast<char>('0' + key - static_cast<int>(rt::Key::Num0)));
    } else if (k == rt::Key::Minus) {
        if (fresh_) text_.clear();
        fresh_ = false;
        if (text_.empty()) text_ = "-";
    } else if (k == rt::Key::Backspace) {
        fresh_ = false;
        if (!text_.empty()) text_.pop_back();
    } else if (k == rt::Key::Enter) {
        if (!text_.empty() && text_ != "-") finish(true, std::stoll(text_));
    } else if (k == rt::Key::Escape) {
        finish(false, initial_);
    }
}

void IntegerPrompt::cancel() { finish(false, initial_); }

void IntegerPrompt::finish(bool confirmed, long long value) {
    if (done_) return;
    done_ = true;
    if (onDone_) onDone_(confirmed, value);
    world().destroy(this);
}

void IntegerPrompt::onDrawGui() {
    if (!canDraw(world())) return;
    rt::Graphics& g = world().graphics();
    ServiceTextStyle style(g, font_);
    const double cx = guiWidth(world()) / 2, cy = guiHeight(world()) / 2;
    g.drawRect(0, 0, guiWidth(world()), guiHeight(world()), rt::Color::black(), 0.45);
    g.drawRoundRect(cx - 300, cy - 110, cx + 300, cy + 110, 14, rt::Color::rgb(44, 46, 54));
    g.drawRoundRect(cx - 300, cy - 110, cx + 300, cy + 110, 14, rt::Color::rgb(130, 134, 146), 1, true);
    g.drawText(cx, cy - 66, caption_, rt::Color::white(), 1, 1, 1, 0, 560);
    g.drawRect(cx - 200, cy - 24, cx + 200, cy + 24, rt::Color::rgb(20, 21, 26));
    g.drawText(cx, cy, text_ + "_", rt::Color::rgb(250, 230, 120));
    g.drawText(cx, cy + 72, "Enter: OK    Escape: cancel", rt::Color::rgb(160, 164, 176), 1, 0.7, 0.7);
}

}  // namespace platform
