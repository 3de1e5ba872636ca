/*
 * Runs whole apps without a window and checks what they draw, log and return. The fixture fills a
 * game folder with plain coloured sprites and one sound, and small instance classes put them into
 * the world. Some tests let run() follow a script; others call runFrame() themselves, or begin a
 * frame on the back end and draw directly. Drawings are saved as PNG files and read back through
 * Picture, so they are judged by their pixels.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

#include "app_folder.h"
#include "picture.h"
#include "runtime/app.h"

namespace {

using namespace rttest;

// A game folder with test sprites of its own, so these tests need none of the game's art.
struct Headless : rttest::AppFolder {
    void SetUp() override {
        rttest::writeText(dir / "assets/sprites/red.svg", rttest::solidSvg(20, 20, "#ff0000"));
        rttest::writeText(dir / "assets/sprites/blue.svg", rttest::solidSvg(40, 40, "#0000ff"));
        rttest::writeText(dir / "assets/sprites/half.svg", rttest::solidSvg(20, 20, "#00ff00", 1, "#ff0000"));
        // The suffix gives the number of frames and is not part of the name: this one is looked up
        // as "spin" and has 4 frames.
        rttest::writeText(dir / "assets/sprites/spin_strip4.svg", rttest::solidSvg(10, 10, "#ffffff", 4));
        rttest::writeText(dir / "assets/sound/groups.txt", "snd_click 2\n");
        rttest::writeWav(dir / "assets/sound/snd_click.wav", 0.2);
    }
    // The fixed seed and start time make runs repeatable; the clock test counts on this very start
    // time.
    static rt::AppOptions options(const std::string& script = "") {
        rt::AppOptions o;
        o.headless = true;
        o.seed = 1;
        o.script = script;
        o.backend.startUnixSeconds = 1700000000;
        return o;
    }
    std::unique_ptr<rt::App> makeApp(const std::string& script = "") { return startApp(options(script)); }
};

class SpriteAt : public rt::Instance {
public:
    SpriteAt(const char* name, double px, double py, int d = 0) : name_(name) {
        x = px;
        y = py;
        depth = d;
    }
    // The lookup needs the world's graphics, so it is done once the instance has been created in a
    // world.
    void onCreate() override { sprite = world().graphics().sprite(name_); }

private:
    // Only the pointer is kept, so the text must live at least until onCreate has run; the tests
    // pass literals.
    const char* name_;
};

class Caption : public rt::Instance {
public:
    void onCreate() override { world().graphics().loadFont(0, "DejaVu Sans:bold", 40); }
    // Screen-space handlers run after all onDraw handlers, so the backdrop's clear cannot wipe the
    // caption.
    void onDrawGui() override {
        auto& g = world().graphics();
        g.setFont(0);
        g.setTextAlign(rt::HAlign::Left, rt::VAlign::Top);
        g.drawText(600, 600, "Quillop", rt::Color::white());
    }
};

class Backdrop : public rt::Instance {
public:
    Backdrop() { depth = 1000; }   // drawn first
    // Clearing wipes the whole picture, so anything drawn before this would be lost; hence the
    // large depth.
    void onDraw() override { world().graphics().clear(rt::Color::rgb(0, 0, 255)); }
};

TEST_F(Headless, ScriptShotWritesTheFrame) {
    rttest::writeText(dir / "run.txt", "# draw, then shoot\nwait 2\nshot " + (dir / "out.png") + "\nquit\n");
    auto app = makeApp(dir / "run.txt");
    app->onStart([](rt::World& w) {
        w.create<Backdrop>();
        w.create<SpriteAt>("red", 100, 100);
        w.create<Caption>();
    });
    ASSERT_EQ(app->run(), 0);
    Picture p(dir / "out.png");
    ASSERT_TRUE(p.ok()) << IMG_GetError();
    EXPECT_EQ(p.w(), 1280);
    EXPECT_EQ(p.h(), 720);
    EXPECT_EQ(p.at(100, 100), kRed);
    // The sprite is centred on its position: 20 px around 100 cover 90 to 110, so 91 is inside and
    // 112 outside.
    EXPECT_EQ(p.at(91, 91), kRed);
    EXPECT_EQ(p.at(112, 100), kBlue);
    EXPECT_EQ(p.at(5, 5), kBlue);
    // the caption left something white in its box
    int white = 0;
    for (int y = 600; y < 650; ++y)
        for (int x = 600; x < 760; ++x) white += p.at(x, y) == kWhite;
    // Smoothed glyph edges blend with the blue, so only the solid parts of the letters count as
    // white.
    EXPECT_GT(white, 50);
    EXPECT_EQ(app->world().frameCount(), 2);
}

TEST_F(Headless, ShotIntoMissingFolderFailsWithLine) {
    rttest::writeText(dir / "run.txt", "wait 1\nshot " + (dir / "missing/out.png") + "\n");
    auto app = makeApp(dir / "run.txt");
    testing::internal::CaptureStderr();
    EXPECT_NE(app->run(), 0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("script:2: cannot write"), std::string::npos);
}

TEST_F(Headless, RotationIsCounterclockwiseAndMirroringComesFirst) {
    auto app = makeApp();
    auto& g = app->backend().graphics();
    const rt::SpriteId half = g.sprite("half");   // green left half, red right half
    ASSERT_NE(half, rt::kNoSprite);
    EXPECT_EQ(g.spriteWidth(half), 20);
    // No runFrame() is called here, so the frame is begun by hand before drawing.
    app->backend().beginFrame(0);
    g.clear(rt::Color::rgb(0, 0, 255));
    g.drawSprite(half, 0, 100, 100);                   // as drawn
    g.drawSprite(half, 0, 200, 100, 1, 1, 90);         // a quarter turn counterclockwise: red on top
    g.drawSprite(half, 0, 300, 100, -1, 1);            // mirrored: red on the left
    // Mirroring puts red on the left, and the counterclockwise turn carries the left side to the
    // bottom. In the opposite order red would end on top, so this case tells the two orders apart.
    g.drawSprite(half, 0, 400, 100, -1, 1, 90);        // mirrored, then turned: red at the bottom
    g.drawSprite(half, 0, 500, 100, 2, 2, 0, rt::Color::rgb(0, 0, 0));   // scaled and tinted black
    // The part is placed by its top-left corner, not its centre, so it covers 600 to 610 across
    // and 100 to 120 down.
    g.drawSpritePart(half, 0, 10, 0, 10, 20, 600, 100);                   // the right half only, top-left at (600, 100)
    Picture p(shot(*app, "turn.png"));
    ASSERT_TRUE(p.ok());
    EXPECT_EQ(p.at(95, 100), kGreen);
    EXPECT_EQ(p.at(105, 100), kRed);
    EXPECT_EQ(p.at(200, 95), kRed);
    EXPECT_EQ(p.at(200, 105), kGreen);
    EXPECT_EQ(p.at(295, 100), kRed);
    EXPECT_EQ(p.at(305, 100), kGreen);
    EXPECT_EQ(p.at(400, 105), kRed);
    EXPECT_EQ(p.at(400, 95), kGreen);
    EXPECT_EQ(p.at(481, 100), kBlack);   // 40 px wide now: from 480 to 520
    EXPECT_EQ(p.at(519, 100), kBlack);
    EXPECT_EQ(p.at(477, 100), kBlue);
    EXPECT_EQ(p.at(523, 100), kBlue);
    EXPECT_EQ(p.at(603, 110), kRed);
    EXPECT_EQ(p.at(608, 118), kRed);
    EXPECT_EQ(p.at(612, 110), kBlue);
    EXPECT_EQ(p.at(603, 122), kBlue);
}

TEST_F(Headless, DrawOrderByDepthThenCreationAndViewOffset) {
    auto app = makeApp();
    auto& w = app->world();
    w.create<SpriteAt>("blue", 100, 100, 5);
    w.create<SpriteAt>("red", 100, 100, 0);    // lower depth: drawn later, on top
    w.create<SpriteAt>("blue", 300, 100, 0);
    w.create<SpriteAt>("red", 300, 100, 0);    // same depth: the later one on top
    auto* hidden = w.create<SpriteAt>("red", 500, 100, 0);
    hidden->visible = false;
    // A view position of -50 shows what lies at x = 100 at x = 150, so the checks below add 50 to
    // each position.
    app->backend().display().setViewPosition(-50, 0);   // shake: everything moves 50 px right
    app->runFrame();
    Picture p(shot(*app, "order.png"));
    ASSERT_TRUE(p.ok());
    EXPECT_EQ(p.at(150, 100), kRed);
    // 15 px from the centre is outside the red sprite (10 px each way) but inside the blue one (20
    // px), which proves that blue lies underneath.
    EXPECT_EQ(p.at(150 + 15, 100), kBlue);
    EXPECT_EQ(p.at(350, 100), kRed);
    EXPECT_EQ(p.at(550, 100), kBlack);
}

// Logs the draw handlers in the order they run.
class DrawLog : public rt::Instance {
public:
    DrawLog(std::vector<std::string>* log, std::string name, int d) : log_(log), name_(std::move(name)) { depth = d; }
    void onStep() override { log_->push_back(name_ + ":step"); }
    void onDraw() override { log_->push_back(name_ + ":draw"); }
    void onDrawGui() override { log_->push_back(name_ + ":gui"); }

private:
    std::vector<std::string>* log_;
    std::string name_;
};

TEST_F(Headless, StepsThenDrawsThenScreenSpaceDraws) {
    auto app = makeApp();
    std::vector<std::string> log;
    app->world().create<DrawLog>(&log, "a", 0);
    app->world().create<DrawLog>(&log, "b", 10);
    app->runFrame();
    // Steps run in order of creation; both drawing passes go from the highest depth to the lowest,
    // so b at 10 comes before a at 0.
    EXPECT_EQ(log, (std::vector<std::string>{"a:step", "b:step", "b:draw", "a:draw", "b:gui", "a:gui"}));
}

class Spinner : public rt::Instance {
public:
    int ends = 0;
    void onCreate() override { sprite = world().graphics().sprite("spin"); }
    void onAnimationEnd() override { ++ends; }
};

TEST_F(Headless, AnimationWrapsAndFiresItsEnd) {
    auto app = makeApp();
    auto* s = app->world().create<Spinner>();
    ASSERT_EQ(app->backend().graphics().spriteFrames(s->sprite), 4);
    s->imageSpeed = 0.5;
    // Seven steps of 0.5 reach 3.5. The eighth makes 4, the number of frames, so the index wraps
    // to 0 and the end fires.
    for (int f = 0; f < 7; ++f) app->runFrame();
    EXPECT_EQ(s->ends, 0);
    EXPECT_DOUBLE_EQ(s->imageIndex, 3.5);
    app->runFrame();
    EXPECT_EQ(s->ends, 1);
    EXPECT_DOUBLE_EQ(s->imageIndex, 0);
    // Running backwards, 0 - 1 falls below the first frame and wraps to 3, which counts as an end
    // as well.
    s->imageSpeed = -1;
    app->runFrame();
    EXPECT_EQ(s->ends, 2);
    EXPECT_DOUBLE_EQ(s->imageIndex, 3);
}

TEST_F(Headless, PointerOnTheInstanceUsesItsSpriteBox) {
    struct Button : SpriteAt {
        int presses = 0, anywhere = 0;
        Button() : SpriteAt("blue", 200, 200) {}
        void onPointerPressed(const rt::PointerEvent&) override { ++presses; }
        void onGlobalPointerPressed(const rt::PointerEvent&) override { ++anywhere; }
    };
    auto app = makeApp();
    auto* b = app->world().create<Button>();
    // The box runs from 180 to 220 both ways. The press is queued on the input first, and the next
    // runFrame() delivers it to the handlers.
    app->input().pointerPress(215, 185);   // inside the 40 x 40 box
    app->runFrame();
    app->input().pointerPress(225, 200);   // outside
    app->runFrame();
    EXPECT_EQ(b->presses, 1);
    EXPECT_EQ(b->anywhere, 2);
}

TEST_F(Headless, MissingSpriteIsNothingAndSaidOnce) {
    auto app = makeApp();
    auto& g = app->backend().graphics();
    testing::internal::CaptureStderr();
    EXPECT_EQ(g.sprite("spr_nope"), rt::kNoSprite);
    EXPECT_EQ(g.sprite("spr_nope"), rt::kNoSprite);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("spr_nope"), std::string::npos);
    // First and last occurrence are the same, so the name was printed exactly once for two
    // lookups.
    EXPECT_EQ(err.find("spr_nope"), err.rfind("spr_nope"));
    app->backend().beginFrame(0);
    // Drawing with no sprite has to be accepted and do nothing, so callers need not check the id
    // first.
    g.drawSprite(rt::kNoSprite, 0, 10, 10);
    g.drawSpritePart(rt::kNoSprite, 0, 0, 0, 5, 5, 0, 0);
    EXPECT_EQ(g.spriteWidth(rt::kNoSprite), 0);
}

TEST_F(Headless, SurfacesHoldPicturesAndEraseCutsHoles) {
    auto app = makeApp();
    auto& g = app->backend().graphics();
    app->backend().beginFrame(0);
    const rt::SurfaceId s = g.createSurface(100, 100);
    ASSERT_TRUE(g.surfaceExists(s));
    // From here on drawing goes to the surface, until the target is set back to kNoSurface.
    g.setTarget(s);
    g.clear(rt::Color::rgb(0, 255, 0));
    g.setBlendMode(rt::BlendMode::Erase);
    g.drawRect(40, 40, 60, 60, rt::Color::white());
    // The blend mode stays set until it is changed, so it is put back before anything is drawn to
    // the screen.
    g.setBlendMode(rt::BlendMode::Normal);
    g.setTarget(rt::kNoSurface);
    g.clear(rt::Color::rgb(0, 0, 255));
    // Surfaces are placed by their top-left corner, so the hole from 40 to 60 appears at 240 to
    // 260.
    g.drawSurface(s, 200, 200);
    Picture p(shot(*app, "surface.png"));
    ASSERT_TRUE(p.ok());
    EXPECT_EQ(p.at(210, 210), kGreen);
    EXPECT_EQ(p.at(250, 250), kBlue);   // the hole shows what is below
    EXPECT_EQ(p.at(150, 150), kBlue);
    g.freeSurface(s);
    EXPECT_FALSE(g.surfaceExists(s));
}

TEST_F(Headless, TextMeasuresAndWraps) {
    auto app = makeApp();
    auto& g = app->backend().graphics();
    ASSERT_TRUE(g.loadFont(0, "DejaVu Sans", 20));
    g.setFont(0);
    const double one = g.textHeight("Hello", -1);
    EXPECT_GT(one, 15);
    EXPECT_GT(g.textWidth("Hello world", -1), g.textWidth("Hello", -1));
    // A width of -1 means no wrapping. This one has room for "Hello" and 5 px more, so the second
    // word moves to a new line.
    EXPECT_DOUBLE_EQ(g.textHeight("Hello world", g.textWidth("Hello", -1) + 5), 2 * one);
    EXPECT_DOUBLE_EQ(g.textHeight("a\nb\nc", -1), 3 * one);
    EXPECT_TRUE(g.fontHasGlyph(0, U'A'));
    EXPECT_FALSE(g.fontHasGlyph(3, U'A'));   // nothing loaded in slot 3
}

TEST_F(Headless, ClockRunsWithFramesFromTheGivenStart) {
    auto app = makeApp();
    // The clock shows the time at which the latest frame began, so 61 calls are needed to read
    // 60/60 of a second.
    for (int f = 0; f < 61; ++f) app->runFrame();
    // 60 frames have run before the 61st began: exactly one second
    EXPECT_EQ(app->backend().clock().micros(), 1000000);
    EXPECT_EQ(app->backend().clock().unixSeconds(), 1700000001);
}

TEST_F(Headless, SoundsPlayedGoToTheLog) {
    struct Clicker : rt::Instance {
        void onStep() override {
            if (world().frameCount() == 2) world().audio().play(world().audio().sound("snd_click"), 6);
        }
    };
    // The script waits past frame 2 before it dumps the log. It has no quit line: running off its
    // end also finishes the run with 0.
    rttest::writeText(dir / "run.txt", "wait 3\ndump log " + (dir / "log.json") + "\n");
    auto app = makeApp(dir / "run.txt");
    app->onStart([](rt::World& w) { w.create<Clicker>(); });
    ASSERT_EQ(app->run(), 0);
    std::ifstream in(dir / "log.json");
    const auto j = nlohmann::json::parse(in);
    ASSERT_EQ(j.size(), 1u);
    EXPECT_EQ(j[0]["kind"], "sound");
    EXPECT_EQ(j[0]["name"], "snd_click");
    EXPECT_EQ(j[0]["frame"], 2);
}

TEST_F(Headless, GameQuitEndsTheRun) {
    struct Quitter : rt::Instance {
        void onStep() override {
            if (world().frameCount() == 3) world().requestQuit();
        }
    };
    rttest::writeText(dir / "run.txt", "wait 100\n");
    auto app = makeApp(dir / "run.txt");
    app->onStart([](rt::World& w) { w.create<Quitter>(); });
    EXPECT_EQ(app->run(), 0);
    // The script would have waited for 100 frames, so a count of 3 shows that the game's request
    // ended the run early.
    EXPECT_EQ(app->world().frameCount(), 3);
}

TEST_F(Headless, WideScreenView) {
    auto o = options();
    o.backend.screenWidth = 2340;
    o.backend.screenHeight = 1080;
    // A 2340 x 1080 screen scaled to a height of 720 is 2340 * 720 / 1080 = 1560 wide.
    o.backend.viewWidth = 1560;
    auto app = startApp(o);
    ASSERT_TRUE(app);
    app->world().create<SpriteAt>("red", 780, 360);
    app->runFrame();
    EXPECT_EQ(app->backend().display().screenWidth(), 2340);
    EXPECT_EQ(app->backend().display().windowHeight(), 1080);
    // The 1280 wide design is centred in the view: (1560 - 1280) / 2 = 140.
    EXPECT_EQ(app->designToView(0, 0).first, 140);
    Picture p(shot(*app, "wide.png"));
    ASSERT_TRUE(p.ok());
    // Shots have the size of the view, not that of the screen.
    EXPECT_EQ(p.w(), 1560);
    EXPECT_EQ(p.at(780, 360), kRed);
}

TEST_F(Headless, HeadlessWithoutScriptIsAnError) {
    auto app = makeApp();
    testing::internal::CaptureStderr();
    // An app without a script can still be stepped with runFrame(), as other tests do; it is run()
    // that refuses.
    EXPECT_NE(app->run(), 0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("--script"), std::string::npos);
}

}  // namespace
