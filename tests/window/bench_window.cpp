// One frame of the busiest level, the bonus level (the full 34 x 18 board with walls, blocks,
// lasers, holes, doors, arrows and switches), in the real window on the software renderer
// and headless, the game run in-process as the executable runs it.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/game.h"

namespace {

namespace fs = std::filesystem;

void BM_BusiestLevelFrame(benchmark::State& state, std::vector<std::string> options) {
    // a real window with no display, drawn in software
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string tmpl = (fs::temp_directory_path() / "quillop-bench-XXXXXX").string();
    const std::string data = mkdtemp(tmpl.data());
    std::vector<std::string> args{"quillop", "--data-dir", data, "--seed", "1", "--level", "100", "0"};
    args.insert(args.end(), options.begin(), options.end());
    std::vector<const char*> argv;
    for (const std::string& a : args) argv.push_back(a.c_str());
    int status = 0;
    {
        auto game = quillop::Game::create(static_cast<int>(argv.size()), argv.data(), std::cout, std::cerr, &status);
        if (!game) {
            state.SkipWithError("the game did not start");
        } else {
            rt::App& app = game->app();
            app.start();
            // the level built, its caches drawn and the sprites rasterised at the window's scale
            for (int f = 0; f < 60; ++f) app.frame();
            for (auto _ : state) app.frame();
        }
    }
    std::error_code ec;
    fs::remove_all(data, ec);
}
BENCHMARK_CAPTURE(BM_BusiestLevelFrame, window_1920x1080_software, std::vector<std::string>{"--size", "1920x1080"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BusiestLevelFrame, headless_1280x720, std::vector<std::string>{"--headless"})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
