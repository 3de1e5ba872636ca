#pragma once
#include <functional>
#include <string>

#include "runtime/instance.h"

namespace platform {

// The simulated advert network's full-screen advert: a dark panel with a close countdown.
// A tap on "Visit advertiser" counts as a click; once the countdown has run out, a tap
// anywhere else (or the back key) closes it.
class AdScreen : public rt::Instance {
public:
    enum class Kind { Interstitial, Rewarded };
    struct Hooks {
        std::function<void()> clicked;
        std::function<void()> closed;   // the screen destroys itself right after
    };
    AdScreen(Kind kind, int closeAfterFrames, Hooks hooks);

    const char* typeName() const override { return "AdScreen"; }
    void onStep() override { ++shownFrames_; }
    void onDraw() override {}
    void onDrawGui() override;
    void onGlobalPointerReleased(const rt::PointerEvent& p) override;
    void onKeyPressed(rt::Key k) override;

    bool closable() const { return shownFrames_ >= closeAfter_; }
    int shownFrames() const { return shownFrames_; }
    // what a tap or the back key does; also for drivers and tests
    void close();
    void click();

    // the "Visit advertiser" button, in screen-space coordinates
    struct Box {
        double x1, y1, x2, y2;
        bool contains(double x, double y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
    };
    Box clickBox() const;

private:
    Kind kind_;
    int closeAfter_;
    int shownFrames_ = 0;
    bool closed_ = false;
    Hooks hooks_;
};

// The banner: a strip along the bottom of the screen while shown.
class BannerStrip : public rt::Instance {
public:
    explicit BannerStrip(std::function<void()> clicked);
    const char* typeName() const override { return "BannerStrip"; }
    void onDraw() override {}
    void onDrawGui() override;
    void onGlobalPointerReleased(const rt::PointerEvent& p) override;
    void setShown(bool on) { shown_ = on; }
    bool shown() const { return shown_; }
    AdScreen::Box box() const;

private:
    std::function<void()> clicked_;
    bool shown_ = false;
};

}  // namespace platform
