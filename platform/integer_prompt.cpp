/*
 * Edits the number as text and parses it only on Enter. Confirming and cancelling both go through
 * finish, which reports the answer once and then destroys the prompt.
 */
#include "platform/integer_prompt.h"

#include "runtime/world.h"

namespace platform {
namespace {
constexpr std::size_t kMaxDigits = 9;   // stays well inside a 32-bit int
}

IntegerPrompt::IntegerPrompt(std::string caption, long long initial, Done done)
    : DialogPanel(110, "Enter: OK    Escape: cancel"),
      caption_(std::move(caption)),
      initial_(initial),
      text_(std::to_string(initial)),
      onDone_(std::move(done)) {}

void IntegerPrompt::onKeyPressed(rt::Key k) {
    if (done_) return;
    const int key = static_cast<int>(k);
    if (key >= static_cast<int>(rt::Key::Num0) && key <= static_cast<int>(rt::Key::Num9)) {
        if (fresh_) text_.clear();
        fresh_ = false;
        // The sign does not count towards the limit, so -999999999 can be typed, while a tenth
        // digit is ignored.
        const std::size_t digits = text_.size() - (!text_.empty() && text_[0] == '-' ? 1 : 0);
        if (digits < kMaxDigits) text_.push_back(static_cast<char>('0' + key - static_cast<int>(rt::Key::Num0)));
    } else if (k == rt::Key::Minus) {
        if (fresh_) text_.clear();
        fresh_ = false;
        if (text_.empty()) text_ = "-";
    } else if (k == rt::Key::Backspace) {
        // Backspace edits the suggested value instead of replacing it: 50, Backspace, 7 gives 57.
        fresh_ = false;
        if (!text_.empty()) text_.pop_back();
    } else if (k == rt::Key::Enter) {
        // Empty text and a lone minus are not numbers and would make stoll throw, so Enter does
        // nothing then.
        if (!text_.empty() && text_ != "-") finish(true, std::stoll(text_));
    } else if (k == rt::Key::Escape) {
        finish(false, initial_);
    }
}

void IntegerPrompt::cancel() { finish(false, initial_); }

void IntegerPrompt::finish(bool confirmed, long long value) {
    if (done_) return;
    // Set before the callback, so a cancel() made from inside it cannot answer twice.
    done_ = true;
    if (onDone_) onDone_(confirmed, value);
    world().destroy(this);
}

void IntegerPrompt::drawOnPanel(rt::Graphics& g, double cx, double cy) {
    g.drawText(cx, cy - 66, caption_, rt::Color::white(), 1, 1, 1, 0, kTextWidth);
    g.drawRect(cx - 200, cy - 24, cx + 200, cy + 24, rt::Color::rgb(20, 21, 26));
    g.drawText(cx, cy, text_ + "_", rt::Color::rgb(250, 230, 120));
}

}  // namespace platform
