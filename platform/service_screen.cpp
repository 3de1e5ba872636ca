/*
 * Draws a dimmed full-screen page with a title and as many text rows as fit, and takes itself down
 * when dismissed. Taps and the back or escape key all end in close(), which tells the owner
 * through the callback and then asks the world to destroy the instance.
 */
#include "platform/service_screen.h"

#include "platform/gui_layer.h"
#include "runtime/world.h"

namespace platform {

ServiceScreen::ServiceScreen(std::string title, std::vector<std::string> lines, std::function<void()> closed)
    : title_(std::move(title)), lines_(std::move(lines)), closed_(std::move(closed)) {
    depth = kServiceScreenDepth;
}

void ServiceScreen::onDrawGui() {
    if (!canDraw(world())) return;
    rt::Graphics& g = world().graphics();
    ServiceTextStyle style(g);
    const double w = guiWidth(world()), h = guiHeight(world());
    g.drawRect(0, 0, w, h, rt::Color::rgb(20, 28, 36), 0.97);
    g.drawText(w / 2, 60, title_, rt::Color::white(), 1, 1.2, 1.2);
    // as many rows as fit; the rest is summarised
    const double rowH = 34, top = 120, bottom = h - 80;
    // With h = 720 the space is 640 - 120 = 520, and 520 / 34 cuts down to 15 rows; 20 lines would
    // then show 15 and "and 5 more".
    const auto fit = static_cast<std::size_t>((bottom - top) / rowH);
    g.setTextAlign(rt::HAlign::Left, rt::VAlign::Middle);
    for (std::size_t i = 0; i < lines_.size() && i < fit; ++i)
        g.drawText(w / 2 - 360, top + rowH * static_cast<double>(i), lines_[i], rt::Color::rgb(220, 226, 232));
    g.setTextAlign(rt::HAlign::Center, rt::VAlign::Middle);
    if (lines_.size() > fit)
        g.drawText(w / 2, bottom, "and " + std::to_string(lines_.size() - fit) + " more", rt::Color::rgb(150, 160, 170));
    g.drawText(w / 2, h - 36, "Tap to close", rt::Color::rgb(150, 160, 170));
}

void ServiceScreen::onKeyPressed(rt::Key k) {
    if (k == rt::Key::Back || k == rt::Key::Escape) close();
}

void ServiceScreen::close() {
    if (done_) return;
    // Set before the callback runs, so a callback that calls close() again, or a second tap before
    // the instance is gone, does nothing.
    done_ = true;
    if (closed_) closed_();
    world().destroy(this);
}

}  // namespace platform
