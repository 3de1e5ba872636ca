#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "runtime/backend.h"
#include "runtime/command_line.h"
#include "runtime/input.h"
#include "runtime/random.h"
#include "runtime/script_driver.h"
#include "runtime/trace.h"
#include "runtime/world.h"

namespace rt {

struct AppOptions {
    bool headless = false;
    BackendOptions backend;
    std::optional<std::uint64_t> seed;   // else seeded from the time
    std::string script;                  // the driver script to run (needed when headless)
};

// The options a command line gives, with the asset folder to read.
AppOptions appOptionsFrom(const CommandLine& cl, const std::string& assetRoot);

// Where the assets are: an installed share/quillop beside the executable's folder, else the
// source tree's assets/ (when built from source), else the install prefix's.
std::string defaultAssetRoot();

// The application: the back end, the random generator, the trace, the input and the world,
// and the loop that runs them. The game's main does:
//   OptionParser opts; (add its own options); opts.parse(argc, argv, cl, &err);
//   auto app = App::create(appOptionsFrom(cl, defaultAssetRoot()), &err);
//   app->driver().registerDump("save", ...);  app->onStart([](World& w) { w.create<FirstLoad>(); });
//   return app->run();
class App final : public ScriptHost {
public:
    static std::unique_ptr<App> create(const AppOptions& options, std::string* error);
    ~App() override;
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    World& world() { return *world_; }
    Backend& backend() { return *backend_; }
    Trace& trace() { return trace_; }
    Random& random() { return random_; }
    Input& input() { return input_; }
    ScriptDriver& driver() { return driver_; }
    bool headless() const { return options_.headless; }
    bool seedGiven() const { return options_.seed.has_value(); }

    // run once by start() (which run() calls), before the first frame: the place to create the
    // first instance
    void onStart(std::function<void(World&)> start) { start_ = std::move(start); }
    void start();
    // the window went to the background (false) or came back (true)
    void onForeground(std::function<void(bool)> listener);

    // With a script: its frames, paced at 60 per second with a window, as fast as they run
    // headless. Windowed without one: frames at 60 per second until the window closes or the
    // game calls World::requestQuit. The exit status.
    int run();

    // One frame as fast as it runs: the desktop's events, then the world's frame drawn and shown.
    // While the window is hidden nothing is drawn: the game runs one frame of steps to hear that
    // it went to the background, then no frame until the window is back.
    void frame();

    // --- ScriptHost: one frame, then the rest of its 1/60 s slept
    void runFrame() override;
    bool runEnded() const override;
    Input& scriptInput() override { return input_; }
    std::pair<double, double> designToView(double x, double y) const override;
    bool savePng(const std::string& path, std::string* error) override;
    std::string logJson() const override { return trace_.toJson(); }
    void toggleFullscreen() override;
    void showWindow(bool shown) override { backend_->showWindow(shown); }
    void resizeWindow(int w, int h) override { backend_->display().setWindowSize(w, h); }
    std::array<double, 4> viewBounds() const override;
    bool windowed() const override { return !options_.headless; }
    void drawAtFraction(double fraction) override { backend_->setFrameFraction(fraction); }
    bool withdrawQuit() override;

private:
    explicit App(const AppOptions& options) : options_(options) {}
    AppOptions options_;
    Trace trace_;
    Random random_;
    Input input_;
    std::unique_ptr<Backend> backend_;
    std::unique_ptr<World> world_;
    ScriptDriver driver_;
    std::function<void(World&)> start_;
    bool started_ = false;
    bool asleep_ = false;   // hidden, and the game has had its frame to hear of it
};

}  // namespace rt
