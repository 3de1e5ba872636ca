/*
 * Shows one text on a dialog panel and destroys itself on a closing key or a pointer press; other
 * keys leave it open.
 */
#include "platform/message_box.h"

#include "runtime/world.h"

namespace platform {

MessageBox::MessageBox(std::string text) : DialogPanel(90, "Enter: OK"), text_(std::move(text)) {}

void MessageBox::onKeyPressed(rt::Key k) {
    if (k == rt::Key::Enter || k == rt::Key::Escape || k == rt::Key::Space) world().destroy(this);
}

// The event is ignored, so the press position does not matter.
void MessageBox::onGlobalPointerPressed(const rt::PointerEvent&) { world().destroy(this); }

void MessageBox::drawOnPanel(rt::Graphics& g, double cx, double cy) {
    g.drawText(cx, cy - 24, text_, rt::Color::white(), 1, 1, 1, 0, kTextWidth);
}

}  // namespace platform
