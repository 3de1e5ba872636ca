/*
 * Works out the sizes of the view, port, window and drawing surface for a requested size, then
 * scales images to the result. edgeds_init_scale records the starting port size, each fitting
 * routine fills a Fit from the window's size, and applyFit hands it to the display only on a
 * change. After a change display_scale_time stays above zero for a short while, and the background
 * and view helpers refit their scales only then; the sprite helper does so on each draw.
 */
#include "shell/display_scaling.h"

#include <algorithm>
#include <cmath>

#include "runtime/display.h"
#include "runtime/instance.h"
#include "shell/run_context.h"

namespace game {

namespace {

// what a fitting routine asks for, before density and zoom
struct Fit {
    double dw, dh;           // display size
    double baseW, baseH;     // what the scales are measured against
    double viewW, viewH;
    double windowW, windowH;
    double surfaceW, surfaceH;
};

// Guards the divisors: a window or request of height 0 counts as 1 instead of dividing by zero.
double atLeastOne(double v) { return std::max(1.0, v); }
int whole(double v) { return static_cast<int>(std::lround(v)); }

// Returns the factor for the view size and records the density in use. Mode 1 with density 0 takes
// the system's standard: 240 against a measured 320 gives 0.75. Other modes give 1.
double densityFactor(const rt::Display& display, int densityMode, double density) {
    const double measured = display.pixelDensity();
    double used = measured;
    if (densityMode == 1) used = density > 0 ? density : displayScaling().display_dpi_os;
    displayScaling().display_dpi_current = used;
    return measured > 0 ? used / measured : 1.0;
}

void applyFit(rt::Display& display, const Fit& f, double factor, double zoom) {
    DisplayScaling& s = displayScaling();
    s.display_xscale = f.dw / f.baseW;
    s.display_yscale = f.dh / f.baseH;
    // Counts down once per fitting call: a change sets 2 and the next two unchanged calls bring it
    // to 1 and 0, so helpers drawing in between still see a recent fit.
    if (s.display_scale_time > 0) --s.display_scale_time;
    // The previous scales start at -1, which no fit yields, so the first call gets through.
    if (s.display_xscale != s.display_xprevscale || s.display_yscale != s.display_yprevscale ||
        s.display_zoom != zoom) {
        s.display_scale_time = 2;
        const double viewW = f.viewW * factor / s.display_zoom;
        const double viewH = f.viewH * factor / s.display_zoom;
        display.setViewSize(viewW, viewH);
        display.setPortSize(whole(viewW), whole(viewH));
        if (!display.fullscreen()) display.setWindowSize(whole(f.windowW), whole(f.windowH));
        s.display_zoom = zoom > 0 ? std::max(0.05, zoom) : (s.display_xscale + s.display_yscale) / 2;
        display.resizeSurface(whole(f.surfaceW), whole(f.surfaceH));
        display.setGuiSize(display.portWidth(), display.portHeight());
    }
    s.display_xprevscale = s.display_xscale;
    s.display_yprevscale = s.display_yscale;
}

double ratio(double a, double b) { return b > 0 ? a / b : 1.0; }

}  // namespace

DisplayScaling& displayScaling() { return run().displayScaling; }

// Run this before the first fit: three of the fitting routines measure their scales against the
// port size stored here, and a fit changes the port. The whole state is replaced, so the next fit
// applies again.
void edgeds_init_scale(const rt::Display& display, int view, HostOs os) {
    DisplayScaling s;
    s.display_view = std::clamp(view, 0, kViews - 1);
    s.display_wres = atLeastOne(display.portWidth());
    s.display_hres = atLeastOne(display.portHeight());
    s.display_dpi = display.pixelDensity();
    switch (os) {
        case HostOs::Ios: s.display_dpi_os = 200; break;
        case HostOs::Android: s.display_dpi_os = 240; break;
        case HostOs::WindowsPhone: s.display_dpi_os = 180; break;
        case HostOs::Desktop: s.display_dpi_os = s.display_dpi; break;
    }
    s.display_dpi_current = s.display_dpi;
    displayScaling() = s;
}

// Keeps the view H high and widens it to the window's aspect, never below W. For 1280 x 720 in a
// 2400 x 1080 window, dw is 2400 * 720 / 1080 = 1600, the view is 1600 x 720 and the window width
// comes back as 1600 * 1080 / 720 = 2400.
void edgeds_set_height(rt::Display& display, int densityMode, double density, double W, double H, double zoom) {
    const double factor = densityFactor(display, densityMode, density);
    const double ww = display.windowWidth(), wh = display.windowHeight();
    Fit f{};
    f.dw = std::max({1.0, W, ww * H / atLeastOne(wh)});
    f.dh = std::max(1.0, wh);
    f.baseW = displayScaling().display_wres;
    f.baseH = displayScaling().display_hres;
    f.viewW = f.dw;
    f.viewH = H;
    f.windowW = f.dw * wh / atLeastOne(H);
    f.windowH = wh;
    f.surfaceW = std::min(ww, f.dw);
    f.surfaceH = std::min(wh, H);
    applyFit(display, f, factor, zoom);
}

// Lets the view grow both ways: before density and zoom it is never smaller than the request or
// the window, so 1280 x 720 in a 1920 x 1080 window gives 1920 x 1080.
void edgeds_set_scale(rt::Display& display, int densityMode, double density, double W, double H, double zoom) {
    const double factor = densityFactor(display, densityMode, density);
    const double ww = display.windowWidth(), wh = display.windowHeight();
    Fit f{};
    f.dw = std::max({1.0, W, ww, ww * H / atLeastOne(wh)});
    f.dh = std::max({1.0, H, wh, wh * W / atLeastOne(ww)});
    f.baseW = displayScaling().display_wres;
    f.baseH = displayScaling().display_hres;
    f.viewW = f.dw;
    f.viewH = f.dh;
    f.windowW = std::min(f.dw, f.dw * wh / atLeastOne(H));
    f.windowH = std::min(f.dh, f.dh * ww / atLeastOne(W));
    f.surfaceW = std::min(ww, f.dw);
    f.surfaceH = std::min(wh, f.dh);
    applyFit(display, f, factor, zoom);
}

// Mirrors edgeds_set_height with the width kept: 720 x 1280 in a 1080 x 2400 window gives dh =
// 2400 * 720 / 1080 = 1600 and a view of 720 x 1600.
void edgeds_set_width(rt::Display& display, int densityMode, double density, double W, double H, double zoom) {
    const double factor = densityFactor(display, densityMode, density);
    const double ww = display.windowWidth(), wh = display.windowHeight();
    Fit f{};
    f.dw = std::max(1.0, ww);
    f.dh = std::max({1.0, H, wh * W / atLeastOne(ww)});
    f.baseW = displayScaling().display_wres;
    f.baseH = displayScaling().display_hres;
    f.viewW = W;
    f.viewH = f.dh;
    f.windowW = ww;
    f.windowH = f.dh * ww / atLeastOne(W);
    f.surfaceW = std::min(ww, W);
    f.surfaceH = std::min(wh, f.dh);
    applyFit(display, f, factor, zoom);
}

// Keeps the view at W x H before density and zoom; the display scales carry the fit, measured
// against the request instead of the starting port.
void edgeds_set_screenres(rt::Display& display, int densityMode, double density, double W, double H, double zoom) {
    const double factor = densityFactor(display, densityMode, density);
    const double ww = display.windowWidth(), wh = display.windowHeight();
    Fit f{};
    f.dw = std::max({1.0, W, ww * H / atLeastOne(wh), W * wh / atLeastOne(H)});
    // Needs the finished dw from the line above: 1280 x 720 in a 2400 x 1080 window gives dw 1920,
    // then dh 720 * 1920 / 1280 = 1080, and both scales are 1.5.
    f.dh = std::max({1.0, H, wh * W / atLeastOne(ww), H * f.dw / atLeastOne(W)});
    f.baseW = atLeastOne(W);
    f.baseH = atLeastOne(H);
    f.viewW = W;
    f.viewH = H;
    f.windowW = std::min(f.dw, f.dw * wh / atLeastOne(H));
    f.windowH = std::min(f.dh, f.dh * ww / atLeastOne(W));
    f.surfaceW = std::min(ww, W);
    f.surfaceH = std::min(wh, H);
    applyFit(display, f, factor, zoom);
}

void fitGameView(rt::Display& display) { edgeds_set_height(display, 0, 0, 1280, 720, 1); }

double edgeds_fit_scale(const rt::Display& display, int fitMode, double imageWidth, double imageHeight, double x,
                        double y, bool spriteRules) {
    const double vw = display.viewWidth(), vh = display.viewHeight();
    if (fitMode < 0) fitMode = 0;
    switch (fitMode) {
        case 0: {
            // Fills the width first and turns to the height if that leaves a gap: a 1000 x 400
            // image in a 1280 x 720 view would be 512 high at 1.28, so it gets 720 / 400 = 1.8.
            double s = ratio(vw, imageWidth);
            if (imageHeight * s < vh) s = ratio(vh, imageHeight);
            return s;
        }
        case 1: return ratio(vw, imageWidth);
        case 2: return ratio(vh, imageHeight);
        case 3: {
            double s = std::clamp(ratio(vw, (x - display.viewX()) / 2 + imageWidth), 0.0, 1.0);
            if (y + imageHeight > vh) {
                const double h = std::clamp(ratio(vh, (y - display.viewY()) / 2 + imageHeight), 0.0, 1.0);
                s = spriteRules ? s * h : h;
            }
            return s;
        }
        default: return (displayScaling().display_xscale + displayScaling().display_yscale) / 2;
    }
}

void edgeds_draw_background(const rt::Display& display, const rt::Graphics& graphics, rt::SpriteId image, double x,
                            double y, int layer, bool foreground, bool tiled, int fitMode) {
    if (layer < 0 || layer >= kViews) return;
    DisplayScaling& s = displayScaling();
    BackgroundLayer& b = s.backgrounds[static_cast<std::size_t>(layer)];
    if (b.image != image) {
        b.image = image;
        b.foreground = foreground;
        b.htiled = b.vtiled = tiled;
        b.visible = true;
        // A new image needs its scale even when no fit is recent; 1 lets the block below run until
        // the next fitting call counts it down.
        if (s.display_scale_time == 0) s.display_scale_time = 1;
    }
    b.x = x;
    b.y = y;
    if (s.display_scale_time > 0 && s.display_xscale != 0 && s.display_yscale != 0) {
        const double k = edgeds_fit_scale(display, fitMode, graphics.spriteWidth(image), graphics.spriteHeight(image),
                                          x, y, false);
        b.xscale = b.yscale = k;
    }
}

void edgeds_draw_sprite(const rt::Display& display, rt::Graphics& graphics, rt::Instance* self, rt::SpriteId sprite,
                        int frame, double x, double y, double angle, rt::Color colour, double alpha, int fitMode,
                        int apply) {
    double k = 1;
    if (displayScaling().display_xscale != 0 && displayScaling().display_yscale != 0)
        k = edgeds_fit_scale(display, fitMode, graphics.spriteWidth(sprite), graphics.spriteHeight(sprite), x, y, true);
    if (apply == 0 && self) {
        self->sprite = sprite;
        self->xscale = self->yscale = k;
    }
    graphics.drawSprite(sprite, frame, x, y, k, k, angle, colour, alpha);
}

void edgeds_draw_view(const rt::Display& display, rt::Graphics& graphics, int view, double x, double y,
                      double angle, rt::Color colour, double alpha, double scale, const ViewCopy& copyView,
                      const SurfaceDraw& drawSurface) {
    if (view < 0 || view >= kViews) return;
    ViewDrawState& v = displayScaling().views[static_cast<std::size_t>(view)];
    v.drawnByHelper = true;
    const int wantW = whole(atLeastOne(display.viewWidth()));
    const int wantH = whole(atLeastOne(display.viewHeight()));
    // A surface can be lost between frames, so its existence is tested on each call. The new one
    // starts at 16 x 16, and the size test below swaps it for one of the view's size.
    if (v.view_surf == rt::kNoSurface || !graphics.surfaceExists(v.view_surf)) {
        v.view_surf = graphics.createSurface(16, 16);
        v.surfWidth = v.surfHeight = 16;
    }
    if (v.surfWidth != wantW || v.surfHeight != wantH) {
        graphics.freeSurface(v.view_surf);
        v.view_surf = graphics.createSurface(wantW, wantH);
        v.surfWidth = wantW;
        v.surfHeight = wantH;
    }
    if (scale >= 0 && scale < 1) {
        // the display view: the one view the module fits
        const double dw = display.viewWidth(), dh = display.viewHeight();
        if (displayScaling().display_scale_time > 0) {
            double k = 1;
            // Rounding can leave the surface a little smaller than the view: 1280.4 x 720.4 is
            // held in 1280 x 720, and the smaller ratio, about 1.0003, stretches it.
            if (v.surfWidth < dw || v.surfHeight < dh) k = std::max(1.0, std::min(dw / v.surfWidth, dh / v.surfHeight));
            v.view_xscale = v.view_yscale = k;
        }
        v.view_xoffset = (dw - v.surfWidth * v.view_xscale) / 2;
        v.view_yoffset = (dh - v.surfHeight * v.view_yscale) / 2;
    } else {
        v.view_xscale = v.view_yscale = scale;
    }
    graphics.setTarget(v.view_surf);
    graphics.clear(rt::Color::black(), 0);
    graphics.setTarget(rt::kNoSurface);
    if (copyView) copyView(v.view_surf, display.viewX(), display.viewY(), display.viewWidth(), display.viewHeight());
    const double px = v.view_xoffset + x, py = v.view_yoffset + y;
    // The picture is never drawn below its own size: a scale of -1 counts as 1 here, while 1.5 is
    // kept.
    const double xs = std::max(1.0, v.view_xscale), ys = std::max(1.0, v.view_yscale);
    if (drawSurface) drawSurface(v.view_surf, px, py, xs, ys, angle, colour, alpha);
    else graphics.drawSurface(v.view_surf, px, py, xs, ys, alpha);
}

}  // namespace game
