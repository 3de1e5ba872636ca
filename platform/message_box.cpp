#include "platform/message_box.h"

#include "platform/dialog_panel.h"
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
    const DialogCentre c = drawDialogPanel(world(), g, 90, "Enter: OK");
    g.drawText(c.x, c.y - 24, text_, rt::Color::white(), 1, 1, 1, 0, kDialogTextWidth);
}

}  // namespace platform
