/*
 * Builds a backend that draws into a memory surface through SDL's software renderer, so frames can
 * be rendered and saved as PNG with no window. The factory checks the sizes, starts SDL_ttf and
 * creates the surface and renderer; the backend object then owns all three and gives them up in
 * its destructor. For a frame, beginFrame sets the clock from the frame number and sizes the frame
 * target, pumpInput reports a change of the pretend window, and present moves the silent audio on
 * by one frame.
 */
#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <ctime>

#include "runtime/backend.h"
#include "runtime/clocks.h"
#include "runtime/headless_display.h"
#include "runtime/null_audio.h"
#include "runtime/sdl_graphics.h"

namespace rt {

namespace {

// No window and no device: a software renderer on a memory surface, silent sound and a
// clock that moves exactly one frame per frame. Needs no video or audio driver.
class HeadlessBackend final : public Backend {
public:
    // Members are built in the order they are declared, not the order written here: display_ has
    // to stay declared before graphics_, which is handed it. A given start time makes the clock
    // repeatable; without one it starts at the current time.
    HeadlessBackend(const BackendOptions& o, SDL_Surface* surface, SDL_Renderer* renderer)
        : surface_(surface),
          renderer_(renderer),
          display_(o.screenWidth, o.screenHeight, o.pixelDensity, o.viewWidth, o.viewHeight),
          graphics_(std::make_unique<SdlGraphics>(renderer, display_, SdlGraphics::Options{o.spriteFolder(), 1.0})),
          audio_(o.soundFolder(), o.trace, o.channels),
          clock_(o.startUnixSeconds ? *o.startUnixSeconds : static_cast<std::int64_t>(std::time(nullptr))) {}

    ~HeadlessBackend() override {
        graphics_.reset();   // its textures belong to the renderer
        // The renderer draws into the surface, so it goes first.
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
        // Pairs with the TTF_Init in makeHeadlessBackend.
        TTF_Quit();
    }

    bool headless() const override { return true; }
    Graphics& graphics() override { return *graphics_; }
    Audio& audio() override { return audio_; }
    Display& display() override { return display_; }
    Clock& clock() override { return clock_; }

    void beginFrame(long long frame) override {
        clock_.setFrame(frame);
        // Rounded to whole pixels: a view 960 wide at fraction 0.25 gives a target 240 wide.
        graphics_->beginFrame(static_cast<int>(std::lround(display_.viewWidth() * fraction_)),
                              static_cast<int>(std::lround(display_.viewHeight() * fraction_)));
    }
    // showWindow only sets a flag; the listener hears of it here. A hide and a show between two
    // pumps cancel out and are not reported. reported_ is updated even with no listener set, so
    // one added later is not told of an old change.
    void pumpInput(Input&) override {
        if (shown_ != reported_) {
            reported_ = shown_;
            if (foregroundListener_) foregroundListener_(shown_);
        }
    }
    void present() override { audio_.advanceFrame(); }
    // No waiting: frames follow each other as fast as they can be computed.
    void pace() override {}
    bool savePng(const std::string& path, std::string* error) override { return graphics_->writePng(path, error); }
    bool quitRequested() const override { return false; }
    bool shown() const override { return shown_; }
    void showWindow(bool on) override { shown_ = on; }
    void setForegroundListener(std::function<void(bool)> f) override { foregroundListener_ = std::move(f); }
    void setFrameFraction(double fraction) override { fraction_ = fraction; }

private:
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
    HeadlessDisplay display_;
    std::unique_ptr<SdlGraphics> graphics_;
    NullAudio audio_;
    HeadlessClock clock_;
    bool shown_ = true, reported_ = true;   // the script's pretend window
    double fraction_ = 1;
    std::function<void(bool)> foregroundListener_;
};

}  // namespace

// Returns null on failure, with the reason in `error` when that is not null. Each failure first
// undoes the steps that had succeeded.
std::unique_ptr<Backend> makeHeadlessBackend(const BackendOptions& o, std::string* error) {
    auto fail = [&](const std::string& why) -> std::unique_ptr<Backend> {
        if (error) *error = why;
        return nullptr;
    };
    if (o.screenWidth < 1 || o.screenHeight < 1 || o.viewWidth < 1 || o.viewHeight < 1)
        return fail("headless: the screen and the view need a positive size");
    if (TTF_Init() != 0) return fail(std::string("headless: cannot start the font renderer: ") + TTF_GetError());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(std::lround(o.viewWidth)),
                                                          static_cast<int>(std::lround(o.viewHeight)), 32,
                                                          SDL_PIXELFORMAT_ARGB8888);
    // A null surface falls through to the same error path as a failed renderer.
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        // The message is copied before the cleanup, whose SDL calls could replace the last error.
        std::string why = std::string("headless: cannot make the software renderer: ") + SDL_GetError();
        if (surface) SDL_FreeSurface(surface);
        TTF_Quit();
        return fail(why);
    }
    return std::make_unique<HeadlessBackend>(o, surface, renderer);
}

}  // namespace rt
