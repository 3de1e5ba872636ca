/*
 * Draws the common frame of the in-game dialogs: onCreate keeps the current font, then onDrawGui
 * dims the screen, draws the panel, lets drawOnPanel add the dialog's text and ends with the key
 * hint.
 */
#include "platform/dialog_panel.h"

#include "platform/gui_layer.h"
#include "runtime/world.h"

namespace platform {

// Only the pointer keyHint is stored, so its text must outlive the panel.
DialogPanel::DialogPanel(double halfHeight, const char* keyHint) : halfHeight_(halfHeight), keyHint_(keyHint) {
    depth = kServiceScreenDepth;
}

void DialogPanel::onCreate() {
    if (canDraw(world())) font_ = world().graphics().font();
}

void DialogPanel::onDrawGui() {
    if (!canDraw(world())) return;
    rt::Graphics& g = world().graphics();
    ServiceTextStyle style(g, font_);
    const double w = guiWidth(world()), h = guiHeight(world());
    const double cx = w / 2, cy = h / 2;
    g.drawRect(0, 0, w, h, rt::Color::black(), 0.45);
    g.drawRoundRect(cx - 300, cy - halfHeight_, cx + 300, cy + halfHeight_, 14, rt::Color::rgb(44, 46, 54));
    g.drawRoundRect(cx - 300, cy - halfHeight_, cx + 300, cy + halfHeight_, 14, rt::Color::rgb(130, 134, 146), 1, true);
    drawOnPanel(g, cx, cy);
    g.drawText(cx, cy + halfHeight_ - 38, keyHint_, rt::Color::rgb(160, 164, 176), 1, 0.7, 0.7);
}

}  // namespace platform
