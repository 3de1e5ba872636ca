#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "runtime/audio.h"
#include "runtime/clock.h"
#include "runtime/display.h"
#include "runtime/graphics.h"
#include "runtime/input.h"
#include "runtime/trace.h"

namespace rt {

struct BackendOptions {
    std::string assetRoot;    // holds sprites/ and sound/
    std::string spriteDir;    // empty: <assetRoot>/sprites
    std::string soundDir;     // empty: <assetRoot>/sound
    // headless: the screen display scaling sees (the window is the screen) and its density
    int screenWidth = 1280, screenHeight = 720;
    // windowed: the window's size at start; 0 for one that fits the desktop
    int windowWidth = 0, windowHeight = 0;
    double pixelDensity = 160;
    double viewWidth = 1280, viewHeight = 720;       // the view until the game sets its own
    std::optional<std::int64_t> startUnixSeconds;    // the wall clock at start (--now); else the real time
    Trace* trace = nullptr;   // headless: every sound that starts is recorded here
    int channels = 8;
    std::string windowTitle = "Quillop";

    std::string spriteFolder() const { return spriteDir.empty() ? assetRoot + "/sprites" : spriteDir; }
    std::string soundFolder() const { return soundDir.empty() ? assetRoot + "/sound" : soundDir; }
};

// What the application loop runs on: a window with a real device, or nothing but memory.
// Both draw through the same Graphics implementation.
class Backend {
public:
    virtual ~Backend() = default;
    virtual bool headless() const = 0;
    virtual Graphics& graphics() = 0;
    virtual Audio& audio() = 0;
    virtual Display& display() = 0;
    virtual Clock& clock() = 0;

    // before a frame's handlers: the clocks move to `frame` (frames run so far) and the frame
    // target is made ready and cleared
    virtual void beginFrame(long long frame) = 0;
    // the desktop's events into `input` (pointer in view coordinates); nothing when headless
    virtual void pumpInput(Input& input) = 0;
    // after the handlers: shows the frame; advances silent sound by one frame
    virtual void present() = 0;
    // sleeps out the rest of the frame's 1/60 s; headless returns at once
    virtual void pace() = 0;
    // the picture shown as PNG: with a window, the window's own pixels at its real size
    virtual bool savePng(const std::string& path, std::string* error) = 0;
    // the window was closed
    virtual bool quitRequested() const = 0;
    // the window is on the screen: neither hidden nor minimised
    virtual bool shown() const = 0;
    // hides or shows the window (the driver's `window hide` and `window show`)
    virtual void showWindow(bool shown) = 0;
    // called with false when the window is hidden, minimised or loses focus, true when it is back
    virtual void setForegroundListener(std::function<void(bool foreground)> listener) = 0;
    // headless: the frame target's size as a fraction of the view's on each side (1 by default)
    virtual void setFrameFraction(double fraction) { (void)fraction; }
};

// nullptr with *error set when the back end cannot start
std::unique_ptr<Backend> makeSdlBackend(const BackendOptions& options, std::string* error);
std::unique_ptr<Backend> makeHeadlessBackend(const BackendOptions& options, std::string* error);

}  // namespace rt
