#include "platform/message_box.h"

#include "platform/gui_layer.h"
#include "runtime/world.h"

namespace platform {

MessageBox::MessageBox(std::string text) : text_(std::move(text)) { depth = kServiceScreenDepth; }

void MessageBox::onCreate() {
    if (canDraw(world())) font_ = world().graphics().font();
}

void MessageBox::onKeyPressed(rt::Key k) {
    if (k == rt::Key::Enter || k == rt::Key::Escape || k == rt::Key::Space) world().destroy(this);
}

void MessageBox::onGlobalPointerPressed(const rt::PointerEvent&) { world().destroy(this); }

void MessageBox::onDrawGui() {
    if (!canDraw(world())) return;
    rt::Graphics& g = world().graphics();
    ServiceTextStyle style(g, font_);
    const double cx = guiWidth(world()) / 2, cy = guiHeight(world()) / 2;
    g.drawRect(0, 0, guiWidth(world()), guiHeight(world()), rt::Color::black(), 0.45);
    g.drawRoundRect(cx - 300, cy - 90, cx + 300, cy + 90, 14, rt::Color::rgb(44, 46, 54));
    g.drawRoundRect(cx - 300, cy - 90, cx + 300, cy + 90, 14, rt::Color::rgb(130, 134, 146), 1, true);
    g.drawText(cx, cy - 24, text_, rt::Color::white(), 1, 1, 1, 0, 560);
    g.drawText(cx, cy + 52, "Enter: OK", rt::Color::rgb(160, 164, 176), 1, 0.7, 0.7);
}

}  // namespace platform
