/*
 * Draws a full-screen advert and a bottom banner in GUI coordinates, and turns pointer releases
 * and key presses into callbacks. Both hit-test with the same box functions they draw with, so
 * what is seen and what responds stay together. The full-screen advert counts its own steps, and
 * that count decides whether a tap or key may close it. The banner has no countdown or end of its
 * own: it draws and responds only while its shown flag is set.
 */
#include "platform/ad_screen.h"

#include <algorithm>
#include <string>

#include "platform/gui_layer.h"
#include "runtime/world.h"

namespace platform {
namespace {
constexpr rt::Color kShade = rt::Color::rgb(8, 8, 12);
constexpr rt::Color kPanel = rt::Color::rgb(38, 40, 48);
constexpr rt::Color kEdge = rt::Color::rgb(120, 124, 138);
constexpr rt::Color kButton = rt::Color::rgb(60, 110, 200);
constexpr rt::Color kText = rt::Color::rgb(235, 235, 240);
constexpr rt::Color kDim = rt::Color::rgb(160, 162, 172);
// The standard 320 x 50 phone banner, centred along the bottom edge; it grows with screens
// taller than 720 px as a phone's pixel density would make it.
constexpr double kBannerW = 320, kBannerH = 50, kBannerRefHeight = 720;
}  // namespace

// A negative closeAfterFrames is clamped to 0, which makes the advert closable from the start.
AdScreen::AdScreen(Kind kind, int closeAfterFrames, Hooks hooks)
    : kind_(kind), closeAfter_(std::max(closeAfterFrames, 0)), hooks_(std::move(hooks)) {
    depth = kServiceScreenDepth;
}

// The size is fixed and only the position follows the screen: at 1280 x 720 the box runs from
// (480, 470) to (800, 530).
AdScreen::Box AdScreen::clickBox() const {
    const double w = guiWidth(world()), h = guiHeight(world());
    return {w / 2 - 160, h / 2 + 110, w / 2 + 160, h / 2 + 170};
}

void AdScreen::onDrawGui() {
    if (!canDraw(world())) return;
    rt::Graphics& g = world().graphics();
    ServiceTextStyle style(g);
    const double w = guiWidth(world()), h = guiHeight(world());
    g.drawRect(0, 0, w, h, kShade, 0.94);
    // Half sizes of the panel: 70% of the screen, capped at 900 x 480. At 1280 x 720 that gives
    // 448 and 240, the height being capped.
    const double px = std::min(w * 0.7, 900.0) / 2, py = std::min(h * 0.7, 480.0) / 2;
    g.drawRoundRect(w / 2 - px, h / 2 - py, w / 2 + px, h / 2 + py, 18, kPanel);
    g.drawRoundRect(w / 2 - px, h / 2 - py, w / 2 + px, h / 2 + py, 18, kEdge, 1, true);
    g.drawText(w / 2, h / 2 - py + 50, "Advertisement", kText, 1, 1.2, 1.2);
    g.drawText(w / 2, h / 2 - 40, kind_ == Kind::Rewarded ? "Rewarded video" : "Interstitial", kDim);
    const Box b = clickBox();
    g.drawRoundRect(b.x1, b.y1, b.x2, b.y2, 10, kButton);
    g.drawText((b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2, "Visit advertiser", kText);

    std::string corner;
    if (closable()) {
        corner = kind_ == Kind::Rewarded ? "Reward earned - tap to close" : "Tap to close";
    } else {
        // Rounds up at 60 steps a second, so the text does not reach 0 while closing is still
        // barred: with 300 frames it starts at 5 and still says 1 at frame 299.
        const int seconds = (closeAfter_ - shownFrames_ + 59) / 60;
        corner = (kind_ == Kind::Rewarded ? "Reward in " : "Close in ") + std::to_string(seconds);
    }
    g.drawText(w / 2, h / 2 + 40, corner, kText);
}

// The button is tested first, so a tap on it is a click even when the advert could be closed. A
// tap elsewhere during the countdown does nothing.
void AdScreen::onGlobalPointerReleased(const rt::PointerEvent& p) {
    const GuiPoint q = toGui(world(), p);
    if (clickBox().contains(q.x, q.y))
        click();
    else if (closable())
        close();
}

void AdScreen::onKeyPressed(rt::Key k) {
    if ((k == rt::Key::Back || k == rt::Key::Escape) && closable()) close();
}

void AdScreen::click() {
    if (!closed_ && hooks_.clicked) hooks_.clicked();
}

// Does not check the countdown; the input handlers do that before calling.
void AdScreen::close() {
    if (closed_) return;
    // Set before the hook runs, so a hook that calls close() again returns at once and destroy()
    // is reached only once.
    closed_ = true;
    if (hooks_.closed) hooks_.closed();
    world().destroy(this);
}

BannerStrip::BannerStrip(std::function<void()> clicked) : clicked_(std::move(clicked)) {
    depth = kServiceScreenDepth + 1;
}

AdScreen::Box BannerStrip::box() const {
    const double w = guiWidth(world()), h = guiHeight(world());
    // A screen 1080 high gives 1.5, so a strip of 480 x 75; at 720 or less it stays 320 x 50. The
    // width is also limited to the screen's.
    const double scale = std::max(1.0, h / kBannerRefHeight);
    const double half = std::min(w, kBannerW * scale) / 2;
    return {w / 2 - half, h - kBannerH * scale, w / 2 + half, h};
}

void BannerStrip::onDrawGui() {
    if (!shown_ || !canDraw(world())) return;
    rt::Graphics& g = world().graphics();
    ServiceTextStyle style(g);
    const AdScreen::Box b = box();
    g.drawRect(b.x1, b.y1, b.x2, b.y2, kPanel, 0.96);
    g.drawRect(b.x1, b.y1, b.x2, b.y2, kEdge, 1, true);
    const std::string label = "Advertisement";
    // A zero text size leaves its factor at 1 instead of dividing by zero. On a 320 x 50 strip,
    // text wider than 256 or taller than 30 shrinks.
    const double tw = g.textWidth(label), th = g.textHeight(label);
    // the label shrinks to fit the strip, never grows
    const double fit = std::min({1.0, tw > 0 ? 0.8 * (b.x2 - b.x1) / tw : 1.0,
                                 th > 0 ? 0.6 * (b.y2 - b.y1) / th : 1.0});
    g.drawText((b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2, label, kText, 1, fit, fit);
}

void BannerStrip::onGlobalPointerReleased(const rt::PointerEvent& p) {
    if (!shown_) return;
    const GuiPoint q = toGui(world(), p);
    if (box().contains(q.x, q.y) && clicked_) clicked_();
}

}  // namespace platform
