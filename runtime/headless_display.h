#pragma once
#include "runtime/display_base.h"

namespace rt {

// The display of a headless run: a screen of the given size, a "window" that is the screen
// until the game resizes it, and a fixed density.
class HeadlessDisplay final : public DisplayBase {
public:
    HeadlessDisplay(int screenW, int screenH, double density, double viewW, double viewH)
        : DisplayBase(viewW, viewH), screenW_(screenW), screenH_(screenH), density_(density), winW_(screenW),
          winH_(screenH) {}
    int screenWidth() const override { return screenW_; }
    int screenHeight() const override { return screenH_; }
    double pixelDensity() const override { return density_; }
    int windowWidth() const override { return fullscreen_ ? screenW_ : winW_; }
    int windowHeight() const override { return fullscreen_ ? screenH_ : winH_; }
    void setWindowSize(int w, int h) override {
        if (w >= 1) winW_ = w;
        if (h >= 1) winH_ = h;
    }
    bool fullscreen() const override { return fullscreen_; }
    void setFullscreen(bool on) override { fullscreen_ = on; }

private:
    int screenW_, screenH_;
    double density_;
    int winW_, winH_;
    bool fullscreen_ = false;
};

}  // namespace rt
