/*
 * Gives the size of the screen layer, with 1280 by 720 as the fallback for a missing display or a
 * size that is not positive, and maps pointer positions from the view into it.
 */
#include "platform/gui_layer.h"

namespace platform {
namespace {
constexpr double kDesignWidth = 1280;
constexpr double kDesignHeight = 720;
}  // namespace

double guiWidth(const rt::World& w) {
    const rt::Display* d = w.services().display;
    return d && d->guiWidth() > 0 ? d->guiWidth() : kDesignWidth;
}

double guiHeight(const rt::World& w) {
    const rt::Display* d = w.services().display;
    return d && d->guiHeight() > 0 ? d->guiHeight() : kDesignHeight;
}

GuiPoint toGui(const rt::World& w, const rt::PointerEvent& p) {
    const rt::Display* d = w.services().display;
    if (!d || d->viewWidth() <= 0 || d->viewHeight() <= 0) return {p.x, p.y};
    // With a view 640 wide starting at x 100 and a layer 1280 wide, pointer x 420 becomes (420 -
    // 100) * 1280 / 640 = 640.
    return {(p.x - d->viewX()) * guiWidth(w) / d->viewWidth(), (p.y - d->viewY()) * guiHeight(w) / d->viewHeight()};
}

ServiceTextStyle::ServiceTextStyle(rt::Graphics& g, int font) : g_(g), font_(g.font()) {
    g_.setFont(font);
    g_.setTextAlign(rt::HAlign::Center, rt::VAlign::Middle);
}

ServiceTextStyle::~ServiceTextStyle() {
    g_.setFont(font_);
    g_.setTextAlign(rt::HAlign::Center, rt::VAlign::Middle);
}

}  // namespace platform
