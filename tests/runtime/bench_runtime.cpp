/*
 * Measures how long whole headless frames take with many sprites or many texts, and how long a
 * start takes up to its first frame. Each benchmark generates its own asset folder, builds an app
 * on it and fills the world with instances. The two frame benchmarks run one frame before the
 * timed loop, so work done once is not counted. The asset folder is declared before the app, so it
 * is removed only after the app is gone.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "runtime/app.h"

namespace {

namespace fs = std::filesystem;

// A sprite folder of its own: 40 sprites of 36 x 36 in three frames.
struct BenchAssets {
    fs::path root;
    BenchAssets() {
        // mkdtemp replaces the X characters in place, so it needs a writable buffer that it can
        // change, not a literal.
        std::string tmpl = (fs::temp_directory_path() / "quillop-bench-XXXXXX").string();
        root = mkdtemp(tmpl.data());
        fs::create_directories(root / "sprites");
        fs::create_directories(root / "sound");
        std::ofstream(root / "sound" / "groups.txt") << "";
        for (int i = 0; i < 40; ++i) {
            // The stream closes at the end of each pass, so every sprite is complete on disk
            // before an app scans the folder.
            std::ofstream svg(root / "sprites" / ("spr_" + std::to_string(i) + "_strip3.svg"));
            // The width is three frames of 36. Each square leaves a margin of 2 px in its frame:
            // in frame 1 it runs from 38 to 70.
            svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"108\" height=\"36\">";
            for (int f = 0; f < 3; ++f)
                svg << "<rect x=\"" << f * 36 + 2 << "\" y=\"2\" width=\"32\" height=\"32\" rx=\"6\" fill=\"#"
                    << (i % 2 ? "e05a47" : "3d8fd1") << "\" stroke=\"#202020\" stroke-width=\"2\"/>";
            svg << "</svg>";
        }
    }
    ~BenchAssets() {
        // The overload with an error code is used so that a failed removal does not throw out of
        // the destructor.
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

class Mover : public rt::Instance {
public:
    Mover(rt::SpriteId s, double px, double py, double a) {
        sprite = s;
        x = px;
        y = py;
        imageAngle = a;
        imageSpeed = 0.25;
    }
    void onStep() override {
        x += 1;
        if (x > 1280) x = 0;
    }
};

std::unique_ptr<rt::App> makeApp(const BenchAssets& assets) {
    rt::AppOptions o;
    o.headless = true;
    o.seed = 1;
    o.backend.assetRoot = assets.root.string();
    std::string err;
    return rt::App::create(o, &err);
}

// One frame's steps and draws with 1,000 sprite instances (a tenth of them turned).
void BM_FrameWith1000Sprites(benchmark::State& state) {
    BenchAssets assets;
    auto app = makeApp(assets);
    auto& g = app->backend().graphics();
    for (int i = 0; i < 1000; ++i) {
        const rt::SpriteId s = g.sprite("spr_" + std::to_string(i % 40));
        // The multipliers scatter the instances over the 1280 x 720 view: number 40 lands at x =
        // 1480 % 1280 = 200.
        app->world().create<Mover>(s, (i * 37) % 1280, (i * 53) % 720, i % 10 == 0 ? 45.0 : 0.0);
    }
    app->runFrame();   // rasterises the sprites
    for (auto _ : state) app->runFrame();
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_FrameWith1000Sprites)->Unit(benchmark::kMillisecond);

class Label : public rt::Instance {
public:
    explicit Label(int n) : n_(n) {}
    void onDraw() override {
        // A thousand labels share 200 different strings, so each string is drawn five times a
        // frame.
        world().graphics().drawText(x, y, "Level " + std::to_string(n_ % 200));
    }

private:
    int n_;
};

// 1,000 short texts a frame: the rendered lines come from the cache.
void BM_FrameWith1000Texts(benchmark::State& state) {
    BenchAssets assets;
    auto app = makeApp(assets);
    app->backend().graphics().loadFont(0, "DejaVu Sans:bold", 24);
    for (int i = 0; i < 1000; ++i) {
        auto* l = app->world().create<Label>(i);
        l->x = (i * 37) % 1280;
        l->y = (i * 53) % 720;
    }
    app->runFrame();
    for (auto _ : state) app->runFrame();
}
BENCHMARK(BM_FrameWith1000Texts)->Unit(benchmark::kMillisecond);

// From nothing to the first drawn frame: back end, sprite folder scan, first rasterising.
void BM_StartUpToFirstFrame(benchmark::State& state) {
    BenchAssets assets;
    // The app is built and destroyed inside the loop, so its teardown is timed too; writing the
    // assets is not.
    for (auto _ : state) {
        auto app = makeApp(assets);
        app->backend().graphics().loadFont(0, "DejaVu Sans:bold", 24);
        for (int i = 0; i < 40; ++i)
            app->world().create<Mover>(app->backend().graphics().sprite("spr_" + std::to_string(i)), i * 30, 300, 0);
        app->runFrame();
    }
}
BENCHMARK(BM_StartUpToFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
