#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <string>
#include <iostream>
#include <thread>

#include "runtime/backend.h"
#include "runtime/clocks.h"
#include "runtime/null_audio.h"
#include "runtime/sdl_audio.h"
#include "runtime/sdl_display.h"
#include "runtime/sdl_graphics.h"
#include "runtime/sdl_keys.h"

namespace rt {

namespace {

constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER;

// An OpenGL renderer whose driver rasterises on the CPU (Mesa's llvmpipe or softpipe, as on a
// machine with no GPU), unless the user chose the renderer with SDL_RENDER_DRIVER.
bool rasterisesOnTheCpu(SDL_Renderer* renderer) {
    const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    SDL_RendererInfo info{};
    if ((chosen && *chosen) || SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0)
        return false;
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int kGlRenderer = 0x1F01;
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    if (!name) return false;
    const std::string n(reinterpret_cast<const char*>(name));
    for (const char* cpu : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
        if (n.find(cpu) != std::string::npos) return true;
    return false;
}

// After a resize, sprites and text are rasterised again only once the size has held this
// many frames, so dragging a window's edge does not redo them at every step.
constexpr int kSettleFrames = 12;

// The desktop: a resizable window, a renderer and the sound device. The frame is drawn at
// the letterboxed size of the view in the window, on its whole pixels, and copied centred
// (a software renderer draws it in place in the window instead).
class SdlBackend final : public Backend {
public:
    SdlBackend(const BackendOptions& o, SDL_Window* window, SDL_Renderer* renderer, bool audioOpen)
        : window_(window), renderer_(renderer), audioOpen_(audioOpen), display_(window, o.viewWidth, o.viewHeight),
          clock_(o.startUnixSeconds) {
        layout();
        SDL_RendererInfo info{};
        software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        graphics_ = std::make_unique<SdlGraphics>(renderer, display_, SdlGraphics::Options{o.spriteFolder(), scale_});
        if (audioOpen_)
            audio_ = std::make_unique<SdlAudio>(o.soundFolder(), nullptr, o.channels);
        else
            audio_ = std::make_unique<NullAudio>(o.soundFolder(), nullptr, o.channels);
        nextFrame_ = std::chrono::steady_clock::now();
    }

    ~SdlBackend() override {
        audio_.reset();
        graphics_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_DestroyWindow(window_);
        if (audioOpen_) {
            Mix_CloseAudio();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
        TTF_Quit();
        SDL_QuitSubSystem(kSubsystems);
    }

    bool headless() const override { return false; }
    Graphics& graphics() override { return *graphics_; }
    Audio& audio() override { return *audio_; }
    Display& display() override { return display_; }
    Clock& clock() override { return clock_; }

    void beginFrame(long long) override {
        layout();
        if (software_)
            graphics_->beginFrameIn(frameRect_);
        else
            graphics_->beginFrame(frameRect_.w, frameRect_.h);
        settleRasterScale();
    }

    void pumpInput(Input& in) override {
        SDL_Event ev;
        while (SDL_PollEvent(&ev)) handle(ev, in);
        const Uint32 flags = SDL_GetWindowFlags(window_);
        shown_ = (flags & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
        // one report per frame at most: a focus flicker within a frame (as window managers do
        // while mapping a new window) is no trip to the background
        const bool foreground = shown_ && focused_;
        if (foreground != foreground_) {
            foreground_ = foreground;
            if (foregroundListener_) foregroundListener_(foreground_);
        }
    }

    void present() override {
        if (!software_) composeWindow();
        SDL_RenderPresent(renderer_);
        if (auto* silent = dynamic_cast<NullAudio*>(audio_.get())) silent->advanceFrame();
    }

    void pace() override {
        using namespace std::chrono;
        const auto period = duration_cast<steady_clock::duration>(duration<double>(1.0 / 60));
        nextFrame_ += period;
        const auto now = steady_clock::now();
        if (now > nextFrame_ + 6 * period) {   // far behind (a stall, a debugger): start afresh
            nextFrame_ = now;
            return;
        }
        std::this_thread::sleep_until(nextFrame_);
    }

    bool savePng(const std::string& path, std::string* error) override {
        auto fail = [&](const std::string& why) {
            if (error) *error = why;
            return false;
        };
        if (!graphics_->frameDrawn()) return fail("no frame has been drawn");
        // the window as the renderer fills it (read back before it is shown, where the frame is
        // copied in; software keeps what it showed)
        if (software_)
            SDL_RenderSetViewport(renderer_, nullptr);
        else
            composeWindow();
        int w = 0, h = 0;
        if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return fail(SDL_GetError());
        SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!shot) return fail(SDL_GetError());
        const bool read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
        const bool saved = read && savePngOpaque(shot, path, error);
        SDL_FreeSurface(shot);
        return read ? saved : fail(SDL_GetError());
    }

    bool quitRequested() const override { return quit_; }
    bool shown() const override { return shown_; }
    void showWindow(bool on) override {
        if (on)
            SDL_ShowWindow(window_);
        else
            SDL_HideWindow(window_);
    }
    void setForegroundListener(std::function<void(bool)> f) override { foregroundListener_ = std::move(f); }

private:
    // the frame letterboxed into the window's pixels, black around it
    void composeWindow() {
        SDL_SetRenderTarget(renderer_, nullptr);
        // the whole window as the renderer now sees it, even if it missed a size change
        SDL_RenderSetViewport(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        if (SDL_Texture* frame = graphics_->frameTexture()) {
            SDL_SetTextureBlendMode(frame, SDL_BLENDMODE_NONE);
            SDL_RenderCopy(renderer_, frame, nullptr, &frameRect_);
        }
    }

    // the letterboxed frame rectangle in output pixels and the scale it implies
    void layout() {
        int ow = 0, oh = 0;
        if (SDL_GetRendererOutputSize(renderer_, &ow, &oh) != 0 || ow < 1 || oh < 1) SDL_GetWindowSize(window_, &ow, &oh);
        ow = std::max(1, ow);
        oh = std::max(1, oh);
        const double vw = display_.viewWidth(), vh = display_.viewHeight();
        const double s = std::min(ow / vw, oh / vh);
        frameRect_.w = std::clamp(static_cast<int>(std::lround(vw * s)), 1, ow);
        frameRect_.h = std::clamp(static_cast<int>(std::lround(vh * s)), 1, oh);
        frameRect_.x = (ow - frameRect_.w) / 2;
        frameRect_.y = (oh - frameRect_.h) / 2;
        outW_ = ow;
        outH_ = oh;
        scale_ = s;
    }

    // sprites and text follow the frame's scale once it has held for a moment
    void settleRasterScale() {
        if (scale_ == graphics_->rasterScale()) {
            settling_ = 0;
            return;
        }
        if (scale_ != settlingAt_) {
            settlingAt_ = scale_;
            settling_ = 0;
        }
        if (++settling_ >= kSettleFrames) graphics_->setRasterScale(scale_);
    }

    // window coordinates to view coordinates
    void toView(int wx, int wy, double& vx, double& vy) const {
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window_, &ww, &wh);
        const double px = wx * static_cast<double>(outW_) / std::max(1, ww);
        const double py = wy * static_cast<double>(outH_) / std::max(1, wh);
        vx = display_.viewX() + (px - frameRect_.x) * display_.viewWidth() / frameRect_.w;
        vy = display_.viewY() + (py - frameRect_.y) * display_.viewHeight() / frameRect_.h;
    }

    static int buttonIndex(Uint8 b) {
        switch (b) {
            case SDL_BUTTON_LEFT: return 0;
            case SDL_BUTTON_RIGHT: return 1;
            case SDL_BUTTON_MIDDLE: return 2;
            default: return -1;
        }
    }

    void handle(const SDL_Event& ev, Input& in) {
        double x = 0, y = 0;
        switch (ev.type) {
            case SDL_QUIT: quit_ = true; break;
            case SDL_WINDOWEVENT:
                switch (ev.window.event) {
                    case SDL_WINDOWEVENT_CLOSE: quit_ = true; break;
                    case SDL_WINDOWEVENT_FOCUS_LOST: focused_ = false; break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; break;
                    default: break;
                }
                break;
            case SDL_APP_WILLENTERBACKGROUND: focused_ = false; break;
            case SDL_APP_DIDENTERFOREGROUND: focused_ = true; break;
            case SDL_RENDER_TARGETS_RESET: graphics_->onTargetsReset(); break;
            case SDL_RENDER_DEVICE_RESET: graphics_->onDeviceReset(); break;
            case SDL_KEYDOWN: {
                if (ev.key.repeat) break;
                const Key key = keyFromSdl(ev.key.keysym);
                const WindowKeyEffect effect = windowKeyEffect(key, (ev.key.keysym.mod & KMOD_ALT) != 0);
                if (effect.toggleFullscreen) display_.setFullscreen(!display_.fullscreen());
                if (effect.toGame) in.keyDown(key);
                break;
            }
            case SDL_KEYUP: in.keyUp(keyFromSdl(ev.key.keysym)); break;
            case SDL_MOUSEMOTION:
                toView(ev.motion.x, ev.motion.y, x, y);
                in.pointerMove(x, y);
                break;
            case SDL_MOUSEBUTTONDOWN:
                toView(ev.button.x, ev.button.y, x, y);
                if (int b = buttonIndex(ev.button.button); b >= 0) in.pointerPress(x, y, b);
                break;
            case SDL_MOUSEBUTTONUP:
                toView(ev.button.x, ev.button.y, x, y);
                if (int b = buttonIndex(ev.button.button); b >= 0) in.pointerRelease(x, y, b);
                break;
            case SDL_MOUSEWHEEL: in.wheelMove(ev.wheel.preciseY); break;
            default: break;
        }
    }

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    bool audioOpen_;
    bool software_ = false;   // the frame is drawn straight into the window
    SdlDisplay display_;
    RealClock clock_;
    std::unique_ptr<SdlGraphics> graphics_;
    std::unique_ptr<Audio> audio_;
    SDL_Rect frameRect_{0, 0, 1, 1};
    int outW_ = 1, outH_ = 1;
    double scale_ = 1;
    double settlingAt_ = 0;
    int settling_ = 0;
    std::chrono::steady_clock::time_point nextFrame_;
    bool quit_ = false;
    bool shown_ = true;
    bool focused_ = true;
    bool foreground_ = true;   // as last reported
    std::function<void(bool)> foregroundListener_;
};

}  // namespace

std::unique_ptr<Backend> makeSdlBackend(const BackendOptions& o, std::string* error) {
    auto fail = [&](const std::string& why) -> std::unique_ptr<Backend> {
        if (error) *error = why;
        return nullptr;
    };
    if (SDL_InitSubSystem(kSubsystems) != 0) return fail(std::string("cannot start the video system: ") + SDL_GetError());
    if (TTF_Init() != 0) {
        SDL_QuitSubSystem(kSubsystems);
        return fail(std::string("cannot start the font renderer: ") + TTF_GetError());
    }
    // the first window: the size asked for, else the view's size shrunk to fit the desktop
    int w = static_cast<int>(std::lround(o.viewWidth)), h = static_cast<int>(std::lround(o.viewHeight));
    SDL_DisplayMode desk{};
    const bool deskKnown = SDL_GetDesktopDisplayMode(0, &desk) == 0 && desk.w > 0 && desk.h > 0;
    if (o.windowWidth > 0 && o.windowHeight > 0) {
        w = o.windowWidth;
        h = o.windowHeight;
    } else if (deskKnown) {
        const double fit = std::min({1.0, desk.w * 0.9 / w, desk.h * 0.9 / h});
        w = static_cast<int>(w * fit);
        h = static_cast<int>(h * fit);
    }
    SDL_Window* window = SDL_CreateWindow(o.windowTitle.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        std::string why = std::string("cannot open a window: ") + SDL_GetError();
        TTF_Quit();
        SDL_QuitSubSystem(kSubsystems);
        return fail(why);
    }
    // vsync paces the frames only on a display that refreshes at the game's 60 per second;
    // the frame timer paces them everywhere
    const bool sixty = deskKnown && desk.refresh_rate >= 59 && desk.refresh_rate <= 61;
    // a software renderer draws straight into the window's own pixels, not through a second,
    // accelerated renderer that would copy them again (with no GPU, itself in software)
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    SDL_Renderer* renderer = SDL_CreateRenderer(
        window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | (sixty ? SDL_RENDERER_PRESENTVSYNC : 0));
    if (renderer && rasterisesOnTheCpu(renderer)) {
        // GL rasterised on the CPU costs cores for what SDL's own software renderer draws with a fraction of one
        SDL_DestroyRenderer(renderer);
        renderer = nullptr;
        SDL_SetError("OpenGL is rasterised in software here");
    }
    if (!renderer) {
        std::cerr << "graphics: no accelerated renderer (" << SDL_GetError() << "); drawing in software\n";
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (!renderer) {
        std::string why = std::string("cannot make a renderer: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        TTF_Quit();
        SDL_QuitSubSystem(kSubsystems);
        return fail(why);
    }
    SDL_RendererInfo info{};
    // software has no vsync of its own, only a sleep that would add to the frame timer's
    if (SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE)) SDL_RenderSetVSync(renderer, 0);
    bool audioOpen = false;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0)
            audioOpen = true;
        else
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (!audioOpen) std::cerr << "audio: no sound device (" << SDL_GetError() << "); playing silently\n";
    return std::make_unique<SdlBackend>(o, window, renderer, audioOpen);
}

}  // namespace rt
