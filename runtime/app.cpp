/*
 * Assembles the application from its options and drives its frames. create() builds the back end,
 * seeds the random generator and then makes the world, which works through pointers to the App's
 * own members. run() starts the game once, then hands control to the script driver or loops until
 * the run ends; both paths advance through runFrame(), one frame() followed by pacing.
 */
#include "runtime/app.h"

#include <SDL.h>

#include <chrono>
#include <filesystem>
#include <iostream>

namespace rt {

namespace fs = std::filesystem;

AppOptions appOptionsFrom(const CommandLine& cl, const std::string& assetRoot) {
    AppOptions o;
    o.headless = cl.headless;
    o.seed = cl.seed;
    o.script = cl.script;
    o.backend.assetRoot = assetRoot;
    o.backend.screenWidth = cl.screenWidth;
    o.backend.screenHeight = cl.screenHeight;
    // The window follows the screen size only when a size was given; otherwise the back end
    // options keep their own window default.
    if (cl.sizeGiven) {
        o.backend.windowWidth = cl.screenWidth;
        o.backend.windowHeight = cl.screenHeight;
    }
    o.backend.startUnixSeconds = cl.now;
    return o;
}

std::string defaultAssetRoot() {
    // The error_code overloads make a failed file check yield false instead of throwing.
    std::error_code ec;
    if (char* base = SDL_GetBasePath()) {
        const fs::path installed = fs::path(base) / ".." / "share" / "quillop";
        SDL_free(base);
        if (fs::is_directory(installed / "sprites", ec)) return fs::weakly_canonical(installed, ec).string();
    }
#ifdef QUILLOP_SOURCE_ASSETS
    if (fs::is_directory(QUILLOP_SOURCE_ASSETS, ec)) return QUILLOP_SOURCE_ASSETS;
#endif
#ifdef QUILLOP_INSTALL_ASSETS
    return QUILLOP_INSTALL_ASSETS;
#else
    return "assets";
#endif
}

std::unique_ptr<App> App::create(const AppOptions& options, std::string* error) {
    std::unique_ptr<App> app(new App(options));
    BackendOptions bo = options.backend;
    // The trace lives in the App, which stays at one heap address, so this pointer holds for as
    // long as the back end does.
    bo.trace = &app->trace_;
    app->backend_ = options.headless ? makeHeadlessBackend(bo, error) : makeSdlBackend(bo, error);
    if (!app->backend_) return nullptr;
    if (options.seed)
        app->random_.seed(*options.seed);
    else
        app->random_.seed(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    Backend& b = *app->backend_;
    app->world_ = std::make_unique<World>(
        Services{&b.graphics(), &b.audio(), &b.display(), &b.clock(), &app->input_, &app->random_, &app->trace_});
    return app;
}

App::~App() {
    world_.reset();   // instances may hold resources of the back end
    backend_.reset();
}

void App::onForeground(std::function<void(bool)> listener) { backend_->setForegroundListener(std::move(listener)); }

bool App::runEnded() const { return world_->quitRequested() || backend_->quitRequested(); }

void App::frame() {
    backend_->pumpInput(input_);
    if (!backend_->shown()) {
        // On the first hidden frame the world steps once undrawn, and the input is reset as after
        // a normal frame. Later hidden calls only pump events until the window is shown again.
        if (!asleep_) {
            asleep_ = true;
            world_->runFrame(false);
            input_.beginFrame();
        }
        return;
    }
    asleep_ = false;
    backend_->beginFrame(world_->frameCount());
    world_->runFrame(true);
    backend_->present();
    input_.beginFrame();   // the next frame's presses and releases start afresh
}

void App::runFrame() {
    frame();
    backend_->pace();
}

void App::toggleFullscreen() {
    Display& d = backend_->display();
    d.setFullscreen(!d.fullscreen());
}

std::pair<double, double> App::designToView(double x, double y) const {
    // In a view 1600 wide the layout is shifted by (1600 - 1280) / 2 = 160, so x = 100 lands at
    // viewX + 260. The vertical axis gets no centring.
    const Display& d = backend_->display();
    // the 1280-wide layout sits centred in a wider view
    return {d.viewX() + x + (d.viewWidth() - 1280) / 2, d.viewY() + y};
}

std::array<double, 4> App::viewBounds() const {
    const Display& d = backend_->display();
    return {d.viewX(), d.viewY(), d.viewWidth(), d.viewHeight()};
}

bool App::withdrawQuit() {
    // a closed window is the player's, not the game's: it ends the run
    if (backend_->quitRequested() || !world_->quitRequested()) return false;
    world_->withdrawQuit();
    return true;
}

bool App::savePng(const std::string& path, std::string* error) { return backend_->savePng(path, error); }

void App::start() {
    // run() calls start() too, so a caller that has already started the game does not get its
    // first instance created twice.
    if (started_) return;
    started_ = true;
    if (start_) start_(*world_);
}

int App::run() {
    start();
    // The script is tested first, so it decides the run with or without a window; a headless run
    // without one has no window to close and is refused with status 2.
    if (!options_.script.empty()) return driver_.runFile(options_.script, *this, std::cerr);
    if (options_.headless) {
        std::cerr << "a headless run needs --script FILE\n";
        return 2;
    }
    while (!runEnded()) runFrame();
    return 0;
}

}  // namespace rt
