/*
 * Checks how a screen or window size is turned into view, port, surface, interface and window
 * sizes, using a display and a graphics object that merely store numbers. The scaling state and
 * the margins belong to the current RunContext, so a test makes one before it touches
 * displayScaling() or globals(). The order is edgeds_init_scale, then a fit, then computeMargins
 * where margins matter. An applied fit restarts display_scale_time, a short countdown that later
 * fits run down and that the background helper uses to decide whether to rescale.
 */
#include <cmath>

#include "runtime/display.h"
#include "runtime/graphics.h"
#include "runtime/instance.h"
#include "shell/display_scaling.h"
#include "shell/globals.h"
#include "shell/run_context.h"
#include "shell_fixture.h"

namespace {

using namespace game;

// A screen and window the test sets; records what the fit asks for.
class FakeDisplay : public rt::Display {
public:
    // Screen and window report the same size, so one pair of numbers describes a case; full
    // decides whether a fit leaves the window alone.
    FakeDisplay(int w, int h, bool full = true) : winW(w), winH(h), full_(full) {}
    int screenWidth() const override { return winW; }
    int screenHeight() const override { return winH; }
    double pixelDensity() const override { return dpi; }
    int windowWidth() const override { return winW; }
    int windowHeight() const override { return winH; }
    // Only records the request. winW and winH keep the constructor's values, so later fits still
    // measure the original window.
    void setWindowSize(int w, int h) override {
        ++windowResizes;
        askedW = w;
        askedH = h;
    }
    bool fullscreen() const override { return full_; }
    void setFullscreen(bool on) override { full_ = on; }
    double viewX() const override { return vx; }
    double viewY() const override { return vy; }
    void setViewPosition(double x, double y) override { vx = x, vy = y; }
    double viewWidth() const override { return vw; }
    double viewHeight() const override { return vh; }
    void setViewSize(double w, double h) override {
        // Counts applied fits: a skipped fit leaves this unchanged, which is how the tests tell
        // the two apart.
        ++viewSets;
        vw = w, vh = h;
    }
    int portWidth() const override { return pw; }
    int portHeight() const override { return ph; }
    void setPortSize(int w, int h) override { pw = w, ph = h; }
    int surfaceWidth() const override { return sw; }
    int surfaceHeight() const override { return sh; }
    void resizeSurface(int w, int h) override { sw = w, sh = h; }
    double guiWidth() const override { return gw; }
    double guiHeight() const override { return gh; }
    void setGuiSize(double w, double h) override { gw = w, gh = h; }

    int winW, winH;
    bool full_;
    double dpi = 96;
    // View, port, surface and interface all begin at 1280 x 720, so a changed value in a test
    // comes from the code under test.
    double vx = 0, vy = 0, vw = 1280, vh = 720;
    int pw = 1280, ph = 720, sw = 1280, sh = 720;
    double gw = 1280, gh = 720;
    int windowResizes = 0, viewSets = 0, askedW = 0, askedH = 0;
};

// computeMargins comes last because it works from the view size the fit has just set.
void startUp(FakeDisplay& d) {
    edgeds_init_scale(d, 0);
    fitGameView(d);
    computeMargins(d.viewWidth(), d.viewHeight());
}

TEST(DisplayScaling, GameViewForTheThreeKindsOfScreen) {
    const RunContext run;   // the module's state and the margins are the run's
    struct Case {
        int w, h;
        double viewW;
        int extraWidth;
    };
    // A wider screen keeps the height of 720 and widens the view: 2340 x 720 / 1080 = 1560, with a
    // margin of (1560 - 1280) / 2 = 140. For 2560 the margin of 213.33 rounds to 213. A narrower
    // screen keeps the full 1280 x 720 view instead of cutting its sides.
    const Case cases[] = {
        {1920, 1080, 1280, 0}, {1280, 720, 1280, 0},   // 16:9
        {2340, 1080, 1560, 140}, {2400, 1080, 1600, 160}, {2560, 1080, 1706.667, 213},   // wider
        {1024, 768, 1280, 0},  {1080, 1920, 1280, 0},  {800, 600, 1280, 0},              // narrower
    };
    for (const Case& c : cases) {
        // A fresh context for each row; otherwise the previous row's scales and margins would
        // carry over, and the fit might count as a repeat.
        const RunContext caseRun;
        FakeDisplay d(c.w, c.h);
        startUp(d);
        EXPECT_NEAR(d.viewWidth(), c.viewW, 1e-3) << c.w << "x" << c.h;
        EXPECT_EQ(d.viewHeight(), 720) << c.w << "x" << c.h;
        // The port takes whole pixels, so a view of 1706.667 gets a port of 1707.
        EXPECT_EQ(d.portWidth(), static_cast<int>(std::lround(c.viewW)));
        EXPECT_EQ(d.portHeight(), 720);
        EXPECT_EQ(d.guiWidth(), d.portWidth());
        EXPECT_EQ(globals().extraWidth, c.extraWidth) << c.w << "x" << c.h;
        EXPECT_EQ(globals().extraHeight, 0);
        EXPECT_EQ(d.windowResizes, 0);   // full screen: the window is left alone
    }
}

TEST(DisplayScaling, MarginsAreHalvedAndRounded) {
    const RunContext run;
    // A larger view gives half the difference, with a half rounded up: 1281 gives 0.5 and so 1.
    // The smaller view in the last row gives the whole difference as a negative number: 1000 -
    // 1280 = -280 and 600 - 720 = -120.
    const std::tuple<double, double, int, int> cases[] = {
        {1280, 720, 0, 0}, {1281, 720, 1, 0}, {1560, 720, 140, 0}, {1408, 792, 64, 36}, {1000, 600, -280, -120}};
    for (const auto& [w, h, ew, eh] : cases) {
        computeMargins(w, h);
        EXPECT_EQ(globals().extraWidth, ew) << w;
        EXPECT_EQ(globals().extraHeight, eh) << h;
    }
}

TEST(DisplayScaling, TheFirstFitAlwaysApplies) {
    const RunContext run;
    FakeDisplay d(1280, 720, false);
    edgeds_init_scale(d, 0);
    fitGameView(d);
    // The view already measures 1280 x 720, yet the first fit sets it again instead of being
    // skipped as unchanged.
    EXPECT_EQ(d.viewSets, 1);
    EXPECT_EQ(d.windowResizes, 1);
    EXPECT_EQ(displayScaling().display_scale_time, 2);
}

TEST(DisplayScaling, ARepeatedFitOnlyCountsDown) {
    const RunContext run;
    FakeDisplay d(2340, 1080);
    edgeds_init_scale(d, 0);
    fitGameView(d);
    // Nothing has changed since the last fit, so the view is not set again and the countdown goes
    // from 2 to 1. The two fits further down take it to 0 and then leave it there, never below.
    fitGameView(d);
    EXPECT_EQ(d.viewSets, 1);
    EXPECT_EQ(displayScaling().display_scale_time, 1);
    fitGameView(d);
    fitGameView(d);
    EXPECT_EQ(displayScaling().display_scale_time, 0);
    EXPECT_EQ(d.viewSets, 1);
}

TEST(DisplayScaling, EditorAndGameViewsRefitEachTime) {
    const RunContext run;
    FakeDisplay d(1920, 1080);
    startUp(d);
    edgeds_set_height(d, 0, 0, 1408, 792, 1);
    EXPECT_NEAR(d.viewWidth(), 1408, 1e-9);
    EXPECT_NEAR(d.viewHeight(), 792, 1e-9);
    fitGameView(d);
    EXPECT_NEAR(d.viewWidth(), 1280, 1e-9);
    // Start-up, the 1408 x 792 view and the return to 1280 x 720 count once each: a changed
    // request is enough to apply a fit on the same screen.
    EXPECT_EQ(d.viewSets, 3);
    EXPECT_EQ(globals().extraWidth, 0);   // the margins are the start-up's
}

TEST(DisplayScaling, WindowedFitAsksForTheViewsAspect) {
    const RunContext run;
    FakeDisplay d(1000, 1000, false);
    edgeds_init_scale(d, 0);
    fitGameView(d);
    EXPECT_EQ(d.viewWidth(), 1280);
    EXPECT_EQ(d.viewHeight(), 720);
    EXPECT_EQ(d.askedW, 1778);   // 1280 x 1000 / 720
    EXPECT_EQ(d.askedH, 1000);
    // taller than 720: the surface stays 720 high; narrower than the view: as wide as the window
    EXPECT_EQ(d.surfaceWidth(), 1000);
    EXPECT_EQ(d.surfaceHeight(), 720);
}

TEST(DisplayScaling, DensityModeOneScalesTheView) {
    const RunContext run;
    FakeDisplay d(1920, 1080);
    // The screen's own density divides the density in use, which gives both factors below: 240 /
    // 120 = 2 and 60 / 120 = 0.5.
    d.dpi = 120;
    edgeds_init_scale(d, 0, HostOs::Android);
    EXPECT_EQ(displayScaling().display_dpi_os, 240);
    edgeds_set_height(d, 1, 0, 1280, 720, 1);   // the platform's standard density: factor 2
    EXPECT_EQ(d.viewWidth(), 2560);
    EXPECT_EQ(d.viewHeight(), 1440);
    EXPECT_EQ(displayScaling().display_dpi_current, 240);
    // Initialising again without a host system argument replaces the Android value of 240 with
    // 120.
    edgeds_init_scale(d, 0);
    edgeds_set_height(d, 1, 60, 1280, 720, 1);   // a given density: factor 0.5
    EXPECT_EQ(d.viewWidth(), 640);
    EXPECT_EQ(displayScaling().display_dpi_os, 120);
}

TEST(DisplayScaling, ZoomDividesTheNextFit) {
    const RunContext run;
    FakeDisplay d(1920, 1080);
    edgeds_init_scale(d, 0);
    edgeds_set_height(d, 0, 0, 1280, 720, 2);   // the zoom in force (1) sizes this fit
    EXPECT_EQ(d.viewWidth(), 1280);
    EXPECT_EQ(displayScaling().display_zoom, 2);
    // The stored zoom of 2 sizes this view, 1280 / 2 = 640, while the zoom passed in is only
    // stored for the next fit. A zoom therefore takes effect one call late.
    edgeds_set_height(d, 0, 0, 1280, 720, 0.01);   // applies: zoom changed; at least 0.05 afterwards
    EXPECT_EQ(d.viewWidth(), 640);
    EXPECT_EQ(displayScaling().display_zoom, 0.05);
    edgeds_set_height(d, 0, 0, 1280, 720, 0);   // zoom 0: the mean display scale
    EXPECT_NEAR(displayScaling().display_zoom, (1.0 + 1.5) / 2, 1e-12);
}

TEST(DisplayScaling, InitLimitsTheViewAndTakesThePort) {
    const RunContext run;
    FakeDisplay d(100, 100);
    // A port width of 0 is taken as 1, so the stored size cannot be 0, while the height of 50 is
    // taken as it is.
    d.pw = 0;
    d.ph = 50;
    edgeds_init_scale(d, 12);
    // The view index is limited to 0 to 7, so 12 becomes 7 and, further down, -3 becomes 0.
    EXPECT_EQ(displayScaling().display_view, 7);
    EXPECT_EQ(displayScaling().display_wres, 1);
    EXPECT_EQ(displayScaling().display_hres, 50);
    EXPECT_EQ(displayScaling().display_xprevscale, -1);
    edgeds_init_scale(d, -3);
    EXPECT_EQ(displayScaling().display_view, 0);
}

TEST(DisplayScaling, OtherFittingRoutines) {
    const RunContext run;
    struct Case {
        // The three routines share one signature, so the table can hold them as plain function
        // pointers.
        void (*fit)(rt::Display&, int, double, double, double, double);
        int ww, wh;
        double viewW, viewH;
        int surfW, surfH, winW, winH;
    };
    // In each row the surface is the smaller of window and view in both directions. For
    // edgeds_set_width at 2340 x 1080 the aspect would give a height of 1280 x 1080 / 2340 = 591,
    // so the requested 720 stays, and the window is asked to be 2340 x 720 / 1280 = 1316 high.
    // edgeds_set_screenres keeps the window's height and asks for another width: 1280 x 1080 / 720
    // = 1920.
    const Case cases[] = {
        // keeps both sizes, widening or heightening to the window
        {edgeds_set_scale, 2340, 1080, 2340, 1080, 2340, 1080, 2340, 1080},
        {edgeds_set_scale, 1000, 1000, 1280, 1280, 1000, 1000, 1280, 1000},
        // width kept, height from the aspect
        {edgeds_set_width, 1000, 1000, 1280, 1280, 1000, 1000, 1000, 1000},
        {edgeds_set_width, 2340, 1080, 1280, 720, 1280, 720, 2340, 1316},
        // the requested size as it is
        {edgeds_set_screenres, 2340, 1080, 1280, 720, 1280, 720, 1920, 1080},
        {edgeds_set_screenres, 1000, 1000, 1280, 720, 1000, 720, 1778, 1000},
    };
    for (const Case& c : cases) {
        // Windowed, because a full-screen fit makes no window request and askedW and askedH would
        // stay 0.
        FakeDisplay d(c.ww, c.wh, false);
        edgeds_init_scale(d, 0);
        c.fit(d, 0, 0, 1280, 720, 1);
        EXPECT_NEAR(d.viewWidth(), c.viewW, 1e-9) << c.ww << "x" << c.wh;
        EXPECT_NEAR(d.viewHeight(), c.viewH, 1e-9) << c.ww << "x" << c.wh;
        EXPECT_EQ(d.surfaceWidth(), c.surfW);
        EXPECT_EQ(d.surfaceHeight(), c.surfH);
        EXPECT_EQ(d.askedW, c.winW) << c.ww << "x" << c.wh;
        EXPECT_EQ(d.askedH, c.winH) << c.ww << "x" << c.wh;
    }
}

TEST(DisplayScaling, ScreenresMeasuresAgainstTheRequestedSize) {
    const RunContext run;
    FakeDisplay d(2560, 1440);
    edgeds_init_scale(d, 0);
    edgeds_set_screenres(d, 0, 0, 1280, 720, 1);
    // 2560 / 1280 and 1440 / 720 both give 2: the request, not an adjusted view, is the divisor.
    EXPECT_EQ(displayScaling().display_xscale, 2);
    EXPECT_EQ(displayScaling().display_yscale, 2);
}

TEST(DisplayScaling, ZeroSizesDoNotDivideByZero) {
    const RunContext run;
    for (auto fit : {edgeds_set_height, edgeds_set_scale, edgeds_set_width, edgeds_set_screenres}) {
        FakeDisplay d(0, 0, false);
        edgeds_init_scale(d, 0);
        // Window and request are both 0. Floating-point division by zero yields infinity or NaN
        // instead of stopping the program, so isfinite is what reveals an unguarded division.
        fit(d, 0, 0, 0, 0, 1);
        EXPECT_TRUE(std::isfinite(d.viewWidth()));
        EXPECT_TRUE(std::isfinite(d.viewHeight()));
        EXPECT_TRUE(std::isfinite(displayScaling().display_xscale));
    }
}

TEST(DisplayScaling, FitModes) {
    const RunContext run;
    FakeDisplay d(1920, 1080);
    d.vw = 1280;
    d.vh = 720;
    edgeds_init_scale(d, 0);
    struct Case {
        int mode;
        double iw, ih, x, y;
        bool sprite;
        double scale;
    };
    // On the 1280 x 720 view the width factor is 1280 / 640 = 2 and the height factor 720 / 200 =
    // 3.6. Mode 0 takes the width factor unless it leaves height uncovered, as 200 x 2 = 400 does.
    // Mode 3 never enlarges, and adds half the position to the size: 1000 + 600 / 2 = 1300 and 700
    // + 100 / 2 = 750. With both directions too large, sprite false gives 720 / 750 = 0.96, and
    // sprite true gives about 0.985 x 0.96 = 0.945.
    const Case cases[] = {
        {0, 640, 720, 0, 0, false, 2},      // width fills, already covers
        {0, 640, 200, 0, 0, false, 3.6},    // width falls short of the height: the height fills
        {-2, 640, 200, 0, 0, true, 3.6},    // below 0 acts as 0
        {1, 640, 200, 0, 0, false, 2},
        {2, 640, 200, 0, 0, false, 3.6},
        {3, 1000, 100, 600, 0, false, 1280.0 / 1300},
        {3, 100, 100, 0, 0, false, 1},      // limited to 1
        {3, 1000, 700, 600, 100, false, 720.0 / 750},    // the height factor replaces
        {3, 1000, 700, 600, 100, true, 1280.0 / 1300 * 720.0 / 750},   // or multiplies
        {4, 10, 10, 0, 0, false, 1},        // the mean display scale (1 before any fit)
        {2, 640, 0, 0, 0, false, 1},        // an empty image keeps scale 1
    };
    for (const Case& c : cases)
        EXPECT_NEAR(edgeds_fit_scale(d, c.mode, c.iw, c.ih, c.x, c.y, c.sprite), c.scale, 1e-12) << c.mode;
}

// Sprites of known sizes and surfaces with their sizes; records the draw calls.
class FakeGraphics : public rt::Graphics {
public:
    rt::SpriteId sprite(std::string_view) const override { return 0; }
    int spriteFrames(rt::SpriteId) const override { return 1; }
    // Sprite 1 measures 640 x 200, so on a 1280 x 720 view fitting its width gives 2 and fitting
    // its height 3.6; the two modes cannot be confused.
    int spriteWidth(rt::SpriteId s) const override { return s == 1 ? 640 : 100; }
    int spriteHeight(rt::SpriteId s) const override { return s == 1 ? 200 : 100; }
    void drawSprite(rt::SpriteId s, int, double x, double y, double xs, double ys, double, rt::Color,
                    double) override {
        // The id is stored as a double so that one array holds the call: id, position and both
        // scales.
        sprites.push_back({static_cast<double>(s), x, y, xs, ys});
    }
    void drawSpritePart(rt::SpriteId, int, int, int, int, int, double, double, double, double, rt::Color,
                        double) override {}
    void drawRect(double, double, double, double, rt::Color, double, bool) override {}
    void drawRoundRect(double, double, double, double, double, rt::Color, double, bool) override {}
    void drawLine(double, double, double, double, double, rt::Color, double) override {}
    void drawCircle(double, double, double, rt::Color, double, bool) override {}
    void clear(rt::Color, double) override { ++clears; }
    bool loadFont(int, std::string_view, int) override { return true; }
    bool fontHasGlyph(int, char32_t) const override { return true; }
    void setFont(int) override {}
    int font() const override { return 0; }
    void setTextAlign(rt::HAlign, rt::VAlign) override {}
    void drawText(double, double, std::string_view, rt::Color, double, double, double, double, double,
                  double) override {}
    double textWidth(std::string_view, double) const override { return 0; }
    double textHeight(std::string_view, double) const override { return 0; }
    rt::SurfaceId createSurface(int w, int h) override {
        // Ids are indexes into this list, and freeing does not shrink it, so its size counts the
        // surfaces ever made.
        surfaces.push_back({w, h});
        return static_cast<rt::SurfaceId>(surfaces.size() - 1);
    }
    void freeSurface(rt::SurfaceId s) override { freed.push_back(s); }
    bool surfaceExists(rt::SurfaceId s) const override {
        // Setting lost makes all surfaces report as gone at once, while the list keeps its entries
        // for counting.
        return s >= 0 && static_cast<std::size_t>(s) < surfaces.size() && !lost;
    }
    void setTarget(rt::SurfaceId) override {}
    void drawSurface(rt::SurfaceId s, double x, double y, double xs, double ys, double) override {
        drawn.push_back({static_cast<double>(s), x, y, xs, ys});
    }
    void setBlendMode(rt::BlendMode) override {}
    void setShader(bool) override {}
    void setScreenSpace(bool) override {}
    void releaseCachedTextures() override {}

    std::vector<std::array<double, 5>> sprites, drawn;
    std::vector<std::pair<int, int>> surfaces;
    std::vector<rt::SurfaceId> freed;
    int clears = 0;
    bool lost = false;
};

TEST(DisplayScaling, BackgroundHelperRescalesOnlyWhileAFitIsRecent) {
    const RunContext run;
    FakeDisplay d(1280, 720);
    FakeGraphics g;
    edgeds_init_scale(d, 0);
    for (int i = 0; i < 3; ++i) fitGameView(d);   // the fit's countdown has run out
    ASSERT_EQ(displayScaling().display_scale_time, 0);
    edgeds_draw_background(d, g, 1, 10, 20, 2, true, true, 1);
    // Bound by reference, so the checks after later calls read the layer as it then stands.
    const BackgroundLayer& b = displayScaling().backgrounds[2];
    EXPECT_TRUE(b.visible);
    EXPECT_TRUE(b.foreground);
    EXPECT_TRUE(b.htiled && b.vtiled);
    EXPECT_EQ(displayScaling().display_scale_time, 1);   // a new image starts a rescale
    EXPECT_EQ(b.xscale, 2);
    EXPECT_EQ(b.yscale, 2);
    // Clears the countdown that the new image started. The next call asks for mode 2, which would
    // give 3.6, so a scale still at 2 proves that nothing was recomputed.
    displayScaling().display_scale_time = 0;
    edgeds_draw_background(d, g, 1, 30, 40, 2, false, false, 2);   // same image: no rescale, new place
    EXPECT_EQ(b.xscale, 2);
    EXPECT_EQ(b.x, 30);
    EXPECT_EQ(b.y, 40);
    EXPECT_TRUE(b.foreground);   // taken only with a new image
    edgeds_draw_background(d, g, 1, 0, 0, 9, false, false, 2);   // no such layer
}

TEST(DisplayScaling, SpriteHelperScalesAndAppliesToTheInstance) {
    const RunContext run;
    FakeDisplay d(1280, 720);
    FakeGraphics g;
    edgeds_init_scale(d, 0);
    rt::Instance self;
    // Mode 2 fits the height, 720 / 200 = 3.6, and the final 0 makes the helper write the sprite
    // and its scale into the instance as well as draw it.
    edgeds_draw_sprite(d, g, &self, 1, 0, 5, 6, 0, rt::Color::white(), 1, 2, 0);
    ASSERT_EQ(g.sprites.size(), 1u);
    EXPECT_EQ(g.sprites[0], (std::array<double, 5>{1, 5, 6, 3.6, 3.6}));
    EXPECT_EQ(self.sprite, 1);
    EXPECT_EQ(self.xscale, 3.6);
    rt::Instance other;
    edgeds_draw_sprite(d, g, &other, 1, 0, 5, 6, 0, rt::Color::white(), 1, 2, 1);   // apply 1: drawn only
    EXPECT_EQ(other.sprite, rt::kNoSprite);
    displayScaling().display_xscale = 0;   // no display scale: scale 1
    // A null instance is accepted even with apply 0: the sprite is drawn and there is nothing to
    // write back to.
    edgeds_draw_sprite(d, g, nullptr, 1, 0, 5, 6, 0, rt::Color::white(), 1, 2, 0);
    EXPECT_EQ(g.sprites.back()[3], 1);
}

TEST(DisplayScaling, ViewHelperKeepsItsSurfaceAtTheViewsSize) {
    const RunContext run;
    FakeDisplay d(2340, 1080);
    FakeGraphics g;
    edgeds_init_scale(d, 0);
    fitGameView(d);
    int copies = 0;
    // Checks its size on each call, so a copy asked for at any size other than the view's fails at
    // once.
    auto copy = [&](rt::SurfaceId, double, double, double w, double h) {
        ++copies;
        EXPECT_EQ(w, 1560);
        EXPECT_EQ(h, 720);
    };
    edgeds_draw_view(d, g, 3, 10, 20, 0, rt::Color::white(), 1, 0.5, copy);
    // made 16 x 16, then at once at the view's size
    ASSERT_EQ(g.surfaces.size(), 2u);
    EXPECT_EQ(g.surfaces[0], std::make_pair(16, 16));
    EXPECT_EQ(g.surfaces[1], std::make_pair(1560, 720));
    EXPECT_TRUE(displayScaling().views[3].drawnByHelper);
    EXPECT_EQ(copies, 1);
    EXPECT_EQ(g.clears, 1);
    ASSERT_EQ(g.drawn.size(), 1u);
    // Id 1 is the second surface, the one at the view's size, and the requested scale of 0.5 is
    // drawn as 1.
    EXPECT_EQ(g.drawn[0], (std::array<double, 5>{1, 10, 20, 1, 1}));
    // same size: the surface is kept; a scale of 1 or more is used as it is
    edgeds_draw_view(d, g, 3, 0, 0, 0, rt::Color::white(), 1, 2, copy);
    EXPECT_EQ(g.surfaces.size(), 2u);
    EXPECT_EQ(g.drawn.back()[3], 2);
    // a lost surface is rebuilt
    g.lost = true;
    edgeds_draw_view(d, g, 3, 0, 0, 0, rt::Color::white(), 1, 2, copy);
    // Two more than before, because the rebuild makes two surfaces just as the first draw did.
    EXPECT_EQ(g.surfaces.size(), 4u);
    g.lost = false;
    edgeds_draw_view(d, g, 8, 0, 0, 0, rt::Color::white(), 1, 2, copy);   // no such view
    // The three draws of view 3 made one copy each; index 8 lies past the last view, 7, and adds
    // none.
    EXPECT_EQ(copies, 3);
}

}  // namespace
