#pragma once
#include "runtime/display.h"

namespace rt {

// The view, its port, the drawing surface and the screen-space layer: plain sizes that
// display scaling sets and the graphics read. Back ends add the screen and the window.
class DisplayBase : public Display {
public:
    DisplayBase(double viewW, double viewH)
        : viewW_(viewW), viewH_(viewH), portW_(static_cast<int>(viewW)), portH_(static_cast<int>(viewH)),
          surfW_(static_cast<int>(viewW)), surfH_(static_cast<int>(viewH)) {}

    double viewX() const override { return viewX_; }
    double viewY() const override { return viewY_; }
    void setViewPosition(double x, double y) override {
        viewX_ = x;
        viewY_ = y;
    }
    double viewWidth() const override { return viewW_; }
    double viewHeight() const override { return viewH_; }
    void setViewSize(double w, double h) override {
        if (w >= 1) viewW_ = w;
        if (h >= 1) viewH_ = h;
    }
    int portWidth() const override { return portW_; }
    int portHeight() const override { return portH_; }
    void setPortSize(int w, int h) override {
        if (w >= 1) portW_ = w;
        if (h >= 1) portH_ = h;
    }
    // The frame is drawn at the window's resolution whatever this says; kept for display scaling.
    int surfaceWidth() const override { return surfW_; }
    int surfaceHeight() const override { return surfH_; }
    void resizeSurface(int w, int h) override {
        if (w >= 1) surfW_ = w;
        if (h >= 1) surfH_ = h;
    }
    // Until set, the screen-space layer is as large as the view.
    double guiWidth() const override { return guiW_ > 0 ? guiW_ : viewW_; }
    double guiHeight() const override { return guiH_ > 0 ? guiH_ : viewH_; }
    void setGuiSize(double w, double h) override {
        guiW_ = w;
        guiH_ = h;
    }

private:
    double viewX_ = 0, viewY_ = 0, viewW_, viewH_;
    int portW_, portH_, surfW_, surfH_;
    double guiW_ = 0, guiH_ = 0;
};

}  // namespace rt
