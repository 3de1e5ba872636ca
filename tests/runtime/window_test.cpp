// The window back end through SDL's offscreen video driver: a real window and renderer with
// no display. Pictures are read back with the driver's own shot, the window's pixels.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

#include "app_folder.h"
#include "picture.h"
#include "runtime/app.h"
#include "runtime/sdl_keys.h"

namespace {

using namespace rttest;

const Rgb kTile{255, 136, 0};

struct Window : rttest::AppFolder {
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_RENDER_DRIVER", "software", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        rttest::writeText(dir / "assets/sprites/tile.svg", rttest::solidSvg(36, 36, "#ff8800"));
        rttest::writeText(dir / "assets/sprites/strip_strip3.svg",
                          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"36\" height=\"12\">"
                          "<rect x=\"0\" y=\"0\" width=\"12\" height=\"12\" fill=\"#ff0000\"/>"
                          "<rect x=\"12\" y=\"0\" width=\"12\" height=\"12\" fill=\"#00ff00\"/>"
                          "<rect x=\"24\" y=\"0\" width=\"12\" height=\"12\" fill=\"#0000ff\"/></svg>");
        // red, green / blue, white quarters
        rttest::writeText(dir / "assets/sprites/quads.svg",
                          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"20\">"
                          "<rect x=\"0\" y=\"0\" width=\"10\" height=\"10\" fill=\"#ff0000\"/>"
                          "<rect x=\"10\" y=\"0\" width=\"10\" height=\"10\" fill=\"#00ff00\"/>"
                          "<rect x=\"0\" y=\"10\" width=\"10\" height=\"10\" fill=\"#0000ff\"/>"
                          "<rect x=\"10\" y=\"10\" width=\"10\" height=\"10\" fill=\"#ffffff\"/></svg>");
        // a black bar 4 px wide on white
        rttest::writeText(dir / "assets/sprites/bar.svg",
                          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"36\" height=\"36\">"
                          "<rect x=\"0\" y=\"0\" width=\"36\" height=\"36\" fill=\"#ffffff\"/>"
                          "<rect x=\"16\" y=\"0\" width=\"4\" height=\"36\" fill=\"#000000\"/></svg>");
        rttest::writeText(dir / "assets/sound/groups.txt", "");
    }
    std::unique_ptr<rt::App> makeApp(int w, int h) {
        rt::AppOptions o;
        o.seed = 1;
        o.backend.windowWidth = w;
        o.backend.windowHeight = h;
        return startApp(o);
    }
};

// The same pictures from SDL's software renderer (whose frame is drawn in place in the window)
// and from OpenGL (whose frame is a texture copied in, sampled with filtering), where the
// machine has it.
struct WindowPictures : Window, testing::WithParamInterface<const char*> {
    void SetUp() override {
        Window::SetUp();
        setenv("SDL_RENDER_DRIVER", GetParam(), 1);
    }
    // after the first app: OpenGL was asked for and none came
    bool rendererMissing() const { return std::string(GetParam()) == "opengl" && !SDL_GL_GetCurrentContext(); }
};
INSTANTIATE_TEST_SUITE_P(Renderers, WindowPictures, testing::Values("software", "opengl"));

// Draws whatever it is given, every frame.
class Painter : public rt::Instance {
public:
    explicit Painter(std::function<void(rt::Graphics&)> paint) : paint_(std::move(paint)) {}
    void onDraw() override { paint_(world().graphics()); }

private:
    std::function<void(rt::Graphics&)> paint_;
};

// where a design point of the 1280 x 720 view falls in a window of w x h, letterboxed
std::pair<int, int> windowPoint(int w, int h, double x, double y) {
    const double s = std::min(w / 1280.0, h / 720.0);
    return {static_cast<int>((w - 1280 * s) / 2 + x * s), static_cast<int>((h - 720 * s) / 2 + y * s)};
}

// Along row y from x0 up to x1 over the black bar on white: its black pixels, and those
// neither black nor white (the blur of a filtered or stretched picture).
struct BarCount {
    int black = 0, between = 0;
};
BarCount acrossBar(const Picture& p, int y, int x0, int x1) {
    BarCount n;
    for (int x = x0; x < x1; ++x) {
        const Rgb c = p.at(x, y);
        if (c == kBlack)
            ++n.black;
        else if (!(c == kWhite))
            ++n.between;
    }
    return n;
}

struct Box {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;   // inclusive
};

TEST_P(WindowPictures, TurnedAndMirroredTilesMeetWithoutSeamsAtEveryScale) {
    const struct {
        int w, h;
    } sizes[] = {{1152, 648}, {1366, 768}, {1600, 900}, {1000, 1000}, {1440, 1080}, {2560, 1440}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
        auto app = makeApp(size.w, size.h);
        ASSERT_TRUE(app);
        if (rendererMissing()) GTEST_SKIP() << "no OpenGL here";
        app->world().create<Painter>([](rt::Graphics& g) {
            const rt::SpriteId tile = g.sprite("tile");
            // a board of 30 x 16 cells from (29, 89), each a quarter turn on from the last
            for (int r = 0; r < 16; ++r)
                for (int c = 0; c < 30; ++c)
                    g.drawSprite(tile, 0, 29 + 36 * c + 18, 89 + 36 * r + 18, c % 2 ? -1 : 1, r % 3 ? 1 : -1,
                                 90.0 * ((r + c) % 4));
        });
        for (int f = 0; f < 3; ++f) app->frame();
        Picture p(shot(*app, "tiles.png"));
        ASSERT_TRUE(p.ok());
        EXPECT_EQ(p.w(), size.w);
        EXPECT_EQ(p.h(), size.h);
        Box box;
        for (int y = 0; y < p.h(); ++y)
            for (int x = 0; x < p.w(); ++x)
                if (p.at(x, y) == kTile) {
                    box.left = std::min(box.left, x);
                    box.right = std::max(box.right, x);
                    box.top = std::min(box.top, y);
                    box.bottom = std::max(box.bottom, y);
                }
        const double s = std::min(size.w / 1280.0, size.h / 720.0);
        EXPECT_NEAR(box.right - box.left + 1, 1080 * s, 1.5);
        EXPECT_NEAR(box.bottom - box.top + 1, 576 * s, 1.5);
        int seams = 0;
        for (int y = box.top; y <= box.bottom; ++y)
            for (int x = box.left; x <= box.right; ++x) seams += !(p.at(x, y) == kTile);
        EXPECT_EQ(seams, 0);
    }
}

TEST_P(WindowPictures, QuarterTurnsFollowMirroringThenTurningCounterclockwise) {
    auto app = makeApp(1152, 648);   // 0.9 output pixels per design pixel
    ASSERT_TRUE(app);
    if (rendererMissing()) GTEST_SKIP() << "no OpenGL here";
    struct Case {
        double angle;
        int mx, my;
        double x, y;
    };
    std::vector<Case> cases;
    for (int a = 0; a < 4; ++a)
        for (int m = 0; m < 4; ++m)
            cases.push_back({90.0 * a, m & 1 ? -1 : 1, m & 2 ? -1 : 1, 120.0 + 140 * a, 120.0 + 140 * m});
    app->world().create<Painter>([&cases](rt::Graphics& g) {
        const rt::SpriteId quads = g.sprite("quads");
        for (const Case& c : cases) g.drawSprite(quads, 0, c.x, c.y, 3.0 * c.mx, 3.0 * c.my, c.angle);
    });
    app->frame();
    Picture p(shot(*app, "turns.png"));
    ASSERT_TRUE(p.ok());
    const struct {
        double x, y;
        Rgb colour;
    } quarters[] = {{-15, -15, kRed}, {15, -15, kGreen}, {-15, 15, kBlue}, {15, 15, kWhite}};
    for (const Case& c : cases)
        for (const auto& q : quarters) {
            // mirrored first, then turned counterclockwise on a screen whose y grows downward
            const double mx = q.x * c.mx, my = q.y * c.my, a = c.angle * 3.14159265358979 / 180;
            const double tx = mx * std::cos(a) + my * std::sin(a), ty = -mx * std::sin(a) + my * std::cos(a);
            const auto [px, py] = windowPoint(1152, 648, c.x + tx, c.y + ty);
            EXPECT_EQ(p.at(px, py), q.colour) << "angle " << c.angle << " mirror " << c.mx << "," << c.my
                                              << " quarter " << q.x << "," << q.y;
        }
}

TEST_P(WindowPictures, FramesOfAStripNeitherBleedNorFadeAtTheirEdges) {
    auto app = makeApp(1152, 648);
    ASSERT_TRUE(app);
    if (rendererMissing()) GTEST_SKIP() << "no OpenGL here";
    app->world().create<Painter>([](rt::Graphics& g) {
        const rt::SpriteId strip = g.sprite("strip");
        g.drawSprite(strip, 1, 200.3, 200.6, 5, 5);    // green, between red and blue
        g.drawSprite(strip, 0, 400.5, 200.2, 4.3, 6.1);
    });
    app->frame();
    Picture p(shot(*app, "strip.png"));
    ASSERT_TRUE(p.ok());
    auto ring = [&p](double cx, double cy, double halfW, double halfH, Rgb colour) {
        const auto [l, t] = windowPoint(1152, 648, cx - halfW, cy - halfH);
        const auto [r, b] = windowPoint(1152, 648, cx + halfW, cy + halfH);
        // the outermost pixels that are the sprite's at all are its colour, undimmed
        int wrong = 0, seen = 0;
        auto check = [&](int x, int y) {
            ++seen;
            if (p.at(x, y) == colour) return;
            ++wrong;
            ADD_FAILURE() << "at " << x << "," << y << ": " << p.at(x, y);
        };
        for (int x = l + 1; x <= r - 1; ++x)
            for (int y : {t + 1, b - 1}) check(x, y);
        for (int y = t + 1; y <= b - 1; ++y)
            for (int x : {l + 1, r - 1}) check(x, y);
        EXPECT_GT(seen, 100);
        EXPECT_EQ(wrong, 0);
    };
    ring(200.3, 200.6, 30, 30, kGreen);
    ring(400.5, 200.2, 6 * 4.3, 6 * 6.1, kRed);
}

TEST_P(WindowPictures, ASurfaceMadeForItsPlaceShowsItsTilesWhereDrawnTilesWouldBe) {
    const struct {
        int w, h;
        double x, y;
    } cases[] = {{1152, 648, 29, 41}, {1366, 768, 47, 125}, {1600, 900, 65.5, 89}, {1000, 1000, 31, 107}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        auto app = makeApp(c.w, c.h);
        ASSERT_TRUE(app);
        if (rendererMissing()) GTEST_SKIP() << "no OpenGL here";
        rt::SurfaceId cache = rt::kNoSurface;
        app->world().create<Painter>([&cache, x = c.x, y = c.y](rt::Graphics& g) {
            const rt::SpriteId tile = g.sprite("tile");
            if (!g.surfaceExists(cache)) {
                cache = g.createSurfaceAt(36 * 9, 36, x, y);
                g.setTarget(cache);
                for (int k = 0; k < 9; ++k)
                    if (k % 2) g.drawSprite(tile, 0, 36 * k + 18, 18);
                g.setTarget(rt::kNoSurface);
            }
            g.drawSurface(cache, x, y);
            // the same tiles drawn straight onto the frame, one row down
            for (int k = 1; k < 9; k += 2) g.drawSprite(tile, 0, x + 36 * k + 18, y + 36 + 18);
        });
        app->frame();
        Picture p(shot(*app, "cache.png"));
        ASSERT_TRUE(p.ok());
        const int rowCached = windowPoint(c.w, c.h, 0, c.y + 18).second;
        const int rowDrawn = windowPoint(c.w, c.h, 0, c.y + 54).second;
        int differ = 0;
        for (int x = 0; x < p.w(); ++x) differ += !((p.at(x, rowCached) == kTile) == (p.at(x, rowDrawn) == kTile));
        EXPECT_EQ(differ, 0);
    }
}

TEST_P(WindowPictures, AScaleChangeDropsTheSurfacesAndSpritesComeBackCrisp) {
    // the offscreen driver's OpenGL surface keeps the size it was made with (under X it passes)
    if (std::string(GetParam()) == "opengl") GTEST_SKIP() << "no resizable OpenGL window here";
    auto app = makeApp(1280, 720);
    ASSERT_TRUE(app);
    app->world().create<Painter>([](rt::Graphics& g) { g.drawSprite(g.sprite("bar"), 0, 640, 360); });
    app->frame();
    rt::Graphics& g = app->backend().graphics();
    const rt::SurfaceId s = g.createSurface(100, 100);
    app->frame();
    ASSERT_TRUE(g.surfaceExists(s));
    app->resizeWindow(2560, 1440);
    app->frame();
    EXPECT_FALSE(g.surfaceExists(s));   // made at the old scale: its owner builds it again
    for (int f = 0; f < 20; ++f) app->frame();
    Picture p(shot(*app, "crisp.png"));
    ASSERT_TRUE(p.ok());
    ASSERT_EQ(p.w(), 2560);
    // across the bar: white, then 8 black pixels, then white, with nothing in between
    const BarCount bar = acrossBar(p, 720, 1250, 1310);
    EXPECT_EQ(bar.black, 8);
    EXPECT_EQ(bar.between, 0);
}

TEST_P(WindowPictures, ASpriteStretchedFrameAfterFrameIsRasterisedAtItsSize) {
    auto app = makeApp(1280, 720);
    ASSERT_TRUE(app);
    if (rendererMissing()) GTEST_SKIP() << "no OpenGL here";
    app->world().create<Painter>([](rt::Graphics& g) { g.drawSprite(g.sprite("bar"), 0, 640, 360, 3, 3); });
    for (int f = 0; f < 5; ++f) app->frame();
    Picture p(shot(*app, "stretched.png"));
    ASSERT_TRUE(p.ok());
    // the bar, 4 px wide in the file, 12 px black with no grey of a stretched picture round it
    const BarCount bar = acrossBar(p, 360, 600, 680);
    EXPECT_EQ(bar.black, 12);
    EXPECT_EQ(bar.between, 0);
}

TEST_P(WindowPictures, FullScreenLetterboxesTheViewAndLeavingItGivesTheSizeBack) {
    auto app = makeApp(1280, 720);
    ASSERT_TRUE(app);
    if (rendererMissing()) GTEST_SKIP() << "no OpenGL here";
    app->world().create<Painter>([](rt::Graphics& g) { g.clear(rt::Color::rgb(0, 0, 255)); });
    app->frame();
    rt::Display& d = app->backend().display();
    app->toggleFullscreen();
    app->frame();
    EXPECT_TRUE(d.fullscreen());
    // the offscreen driver's screen is 1024 x 768: the 16:9 view shows whole, bars above and below
    Picture p(shot(*app, "full.png"));
    ASSERT_TRUE(p.ok());
    ASSERT_EQ(p.w(), 1024);
    ASSERT_EQ(p.h(), 768);
    EXPECT_EQ(p.at(512, 90), kBlack);
    EXPECT_EQ(p.at(512, 100), kBlue);
    EXPECT_EQ(p.at(0, 100), kBlue);
    EXPECT_EQ(p.at(1023, 667), kBlue);
    EXPECT_EQ(p.at(512, 677), kBlack);
    app->toggleFullscreen();
    app->frame();
    EXPECT_FALSE(d.fullscreen());
    EXPECT_EQ(d.windowWidth(), 1280);
    EXPECT_EQ(d.windowHeight(), 720);
}

// Counts its steps and draws and the keys it is given.
class Counter : public rt::Instance {
public:
    int steps = 0, draws = 0, f11 = 0, enter = 0;
    void onStep() override { ++steps; }
    void onDraw() override { ++draws; }
    void onKeyPressed(rt::Key k) override {
        f11 += k == rt::Key::F11;
        enter += k == rt::Key::Enter;
    }
};

void pushKey(SDL_Scancode key, Uint16 mod) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = key;
    e.key.keysym.sym = SDL_GetKeyFromScancode(key);
    e.key.keysym.mod = mod;
    SDL_PushEvent(&e);
    e.type = SDL_KEYUP;
    SDL_PushEvent(&e);
}

TEST_F(Window, F11AndAltEnterToggleFullScreenAndOnlyF11ReachesTheGame) {
    auto app = makeApp(1280, 720);
    ASSERT_TRUE(app);
    auto* c = app->world().create<Counter>();
    rt::Display& d = app->backend().display();
    pushKey(SDL_SCANCODE_F11, KMOD_NONE);
    app->frame();
    EXPECT_TRUE(d.fullscreen());
    pushKey(SDL_SCANCODE_RETURN, KMOD_LALT);
    app->frame();
    EXPECT_FALSE(d.fullscreen());
    EXPECT_EQ(c->f11, 1);
    EXPECT_EQ(c->enter, 0);
}

// The editor's keys come by their place on the keyboard, whatever the layout makes them type.
TEST(SdlKeys, TheEditorsKeysByTheirPlace) {
    const struct {
        SDL_Scancode place;
        SDL_Keycode typed;
        rt::Key key;
    } cases[] = {
        {SDL_SCANCODE_1, SDLK_AMPERSAND, rt::Key::Num1},   // AZERTY's digit row
        {SDL_SCANCODE_0, SDLK_a, rt::Key::Num0},
        {SDL_SCANCODE_F5, SDLK_UNKNOWN, rt::Key::F5},
        {SDL_SCANCODE_UP, SDLK_UNKNOWN, rt::Key::Up},
        {SDL_SCANCODE_LEFT, SDLK_UNKNOWN, rt::Key::Left},
        {SDL_SCANCODE_SPACE, SDLK_UNKNOWN, rt::Key::Space},
        {SDL_SCANCODE_BACKSPACE, SDLK_UNKNOWN, rt::Key::Backspace},
        {SDL_SCANCODE_Q, SDLK_a, rt::Key::A},   // letters by what they type
    };
    for (const auto& c : cases) {
        SDL_Keysym sym{};
        sym.scancode = c.place;
        sym.sym = c.typed;
        EXPECT_EQ(rt::keyFromSdl(sym), c.key) << SDL_GetScancodeName(c.place);
    }
}

TEST_F(Window, AHiddenWindowDrawsNothingAndTheGameHearsOfItInOneFrame) {
    auto app = makeApp(1280, 720);
    ASSERT_TRUE(app);
    std::vector<bool> heard;
    app->onForeground([&heard](bool foreground) { heard.push_back(foreground); });
    auto* c = app->world().create<Counter>();
    app->frame();
    app->showWindow(false);
    for (int f = 0; f < 10; ++f) app->frame();
    EXPECT_FALSE(app->backend().shown());
    EXPECT_EQ(c->steps, 2);   // the frame before, and the one in which it heard
    EXPECT_EQ(c->draws, 1);
    app->showWindow(true);
    app->frame();
    EXPECT_EQ(c->steps, 3);
    EXPECT_EQ(c->draws, 2);
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

TEST_F(Window, FramesArePacedAtSixtyASecond) {
    auto app = makeApp(640, 360);
    ASSERT_TRUE(app);
    const auto start = std::chrono::steady_clock::now();
    for (int f = 0; f < 60; ++f) app->runFrame();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // a slow start is made up by at most six quicker frames
    EXPECT_GE(seconds, 54 / 60.0);
    EXPECT_LT(seconds, 3.0);
}

}  // namespace
