#include "platform/dialog_panel.h"

#include "platform/gui_layer.h"

namespace platform {

DialogCentre drawDialogPanel(rt::World& w, rt::Graphics& g, double halfHeight, const char* keyHint) {
    const double cx = guiWidth(w) / 2, cy = guiHeight(w) / 2;
    g.drawRect(0, 0, guiWidth(w), guiHeight(w), rt::Color::black(), 0.45);
    g.drawRoundRect(cx - 300, cy - halfHeight, cx + 300, cy + halfHeight, 14, rt::Color::rgb(44, 46, 54));
    g.drawRoundRect(cx - 300, cy - halfHeight, cx + 300, cy + halfHeight, 14, rt::Color::rgb(130, 134, 146), 1, true);
    g.drawText(cx, cy + halfHeight - 38, keyHint, rt::Color::rgb(160, 164, 176), 1, 0.7, 0.7);
    return {cx, cy};
}

}  // namespace platform
