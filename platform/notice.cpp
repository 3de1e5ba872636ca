/*
 * Counts down by one each step, draws its text on a rounded panel in the GUI layer, and destroys
 * itself when the count runs out.
 */
#include "platform/notice.h"

#include <algorithm>

#include "platform/gui_layer.h"
#include "runtime/world.h"

namespace platform {

// A zero or negative count becomes 1. left_ copies total_, so total_ must stay declared first.
Notice::Notice(std::string text, int frames) : text_(std::move(text)), total_(std::max(frames, 1)), left_(total_) {
    depth = kServiceScreenDepth;
}

void Notice::onCreate() {
    if (canDraw(world())) font_ = world().graphics().font();
}

void Notice::onStep() {
    if (--left_ <= 0) world().destroy(this);
}

void Notice::onDrawGui() {
    if (!canDraw(world())) return;
    rt::Graphics& g = world().graphics();
    ServiceTextStyle style(g, font_);
    // full for most of its life, fading over the last 20 frames
    const double alpha = std::min(1.0, left_ / 20.0);
    const double cx = guiWidth(world()) / 2, y = guiHeight(world()) - 140;
    // Measured after the style is set up, so the width matches the drawn font; text 200 wide gives
    // a panel 256 wide.
    const double half = g.textWidth(text_) / 2 + 28;
    g.drawRoundRect(cx - half, y - 30, cx + half, y + 30, 14, rt::Color::rgb(30, 32, 38), 0.9 * alpha);
    g.drawText(cx, y, text_, rt::Color::white(), alpha);
}

}  // namespace platform
