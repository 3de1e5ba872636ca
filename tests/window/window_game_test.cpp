// The built game in a real window through SDL's offscreen video driver, on the software
// renderer: each window frame against the headless frame of the same script scaled to the
// window, at many sizes and after a full screen toggle; and what a hidden window costs.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct TempDir {
    fs::path path;
    TempDir() {
        std::string tmpl = (fs::temp_directory_path() / "quillop-window-XXXXXX").string();
        path = mkdtemp(tmpl.data());
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    std::string operator/(const std::string& name) const { return (path / name).string(); }
};

void writeText(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// The game started with `args`, windowed or headless; its pid, or -1.
pid_t startGame(std::vector<std::string> args, const std::string& errFile) {
    args.insert(args.begin(), QUILLOP_GAME);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&files);
    return pid;
}

// Waits for the game to end (killing it after `seconds`); its exit status, or -1.
int waitGame(pid_t pid, double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > until) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs the game to its end; a failure names what it wrote to stderr.
::testing::AssertionResult runGame(const std::vector<std::string>& args, const TempDir& dir, double seconds = 60) {
    const std::string err = dir / "stderr.txt";
    const pid_t pid = startGame(args, err);
    if (pid < 0) return ::testing::AssertionFailure() << "cannot start " << QUILLOP_GAME;
    const int status = waitGame(pid, seconds);
    if (status != 0) return ::testing::AssertionFailure() << "quillop ended with " << status << ": " << readText(err);
    return ::testing::AssertionSuccess();
}

struct Image {
    int w = 0, h = 0;
    std::vector<float> rgb;   // row by row, three channels
    float at(int x, int y, int c) const {
        return rgb[(static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 3 +
                   static_cast<std::size_t>(c)];
    }
};

Image load(const std::string& path) {
    Image img;
    SDL_Surface* raw = IMG_Load(path.c_str());
    if (!raw) return img;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    if (!s) return img;
    img.w = s->w;
    img.h = s->h;
    img.rgb.resize(static_cast<std::size_t>(img.w) * static_cast<std::size_t>(img.h) * 3);
    for (int y = 0; y < img.h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < img.w; ++x)
            for (int c = 0; c < 3; ++c)
                img.rgb[(static_cast<std::size_t>(y) * static_cast<std::size_t>(img.w) + static_cast<std::size_t>(x)) * 3 +
                        static_cast<std::size_t>(c)] = static_cast<float>((row[x] >> (16 - 8 * c)) & 255);
    }
    SDL_FreeSurface(s);
    return img;
}

// Where the view shows in a window: scaled to fit whole, centred.
struct Letterbox {
    int x = 0, y = 0, w = 1, h = 1;
    double sx = 1, sy = 1;   // window pixels per view pixel
};

Letterbox letterbox(int windowW, int windowH, int viewW, int viewH) {
    const double s = std::min(static_cast<double>(windowW) / viewW, static_cast<double>(windowH) / viewH);
    Letterbox b;
    b.w = std::min(windowW, static_cast<int>(std::lround(viewW * s)));
    b.h = std::min(windowH, static_cast<int>(std::lround(viewH * s)));
    b.x = (windowW - b.w) / 2;
    b.y = (windowH - b.h) / 2;
    b.sx = static_cast<double>(b.w) / viewW;
    b.sy = static_cast<double>(b.h) / viewH;
    return b;
}

// The headless frame scaled (bilinear) to the window's letterbox, black around it.
Image scaledTo(const Image& ref, int windowW, int windowH) {
    const Letterbox b = letterbox(windowW, windowH, ref.w, ref.h);
    Image out;
    out.w = windowW;
    out.h = windowH;
    out.rgb.assign(static_cast<std::size_t>(windowW) * static_cast<std::size_t>(windowH) * 3, 0.f);
    for (int y = 0; y < b.h; ++y) {
        const double v = std::clamp((y + 0.5) / b.sy - 0.5, 0.0, ref.h - 1.0);
        const int y0 = static_cast<int>(v), y1 = std::min(ref.h - 1, y0 + 1);
        const float fy = static_cast<float>(v - y0);
        for (int x = 0; x < b.w; ++x) {
            const double u = std::clamp((x + 0.5) / b.sx - 0.5, 0.0, ref.w - 1.0);
            const int x0 = static_cast<int>(u), x1 = std::min(ref.w - 1, x0 + 1);
            const float fx = static_cast<float>(u - x0);
            for (int c = 0; c < 3; ++c) {
                const float top = ref.at(x0, y0, c) * (1 - fx) + ref.at(x1, y0, c) * fx;
                const float bottom = ref.at(x0, y1, c) * (1 - fx) + ref.at(x1, y1, c) * fx;
                out.rgb[(static_cast<std::size_t>(b.y + y) * static_cast<std::size_t>(windowW) +
                         static_cast<std::size_t>(b.x + x)) * 3 + static_cast<std::size_t>(c)] = top * (1 - fy) + bottom * fy;
            }
        }
    }
    return out;
}

double meanDifference(const Image& a, const Image& b) {
    double sum = 0;
    for (std::size_t i = 0; i < a.rgb.size(); ++i) sum += std::fabs(a.rgb[i] - b.rgb[i]);
    return sum / static_cast<double>(a.rgb.size());
}

float difference(const Image& img, int x0, int y0, int x1, int y1) {
    float d = 0;
    for (int c = 0; c < 3; ++c) d += std::fabs(img.at(x0, y0, c) - img.at(x1, y1, c));
    return d;
}

// The share of pixels along a line of pixels (a column when `vertical`, else a row), from
// `from` to `to`, that stand out from the pixels on both sides of the line while those two
// agree: a line through what should be one surface, as a seam, an outline or a sliver is.
double standingOut(const Image& img, bool vertical, int line, int from, int to) {
    int out = 0, n = 0;
    for (int t = from; t < to; ++t) {
        const int x = vertical ? line : t, y = vertical ? t : line;
        const int ax = vertical ? x - 1 : x, ay = vertical ? y : y - 1;
        const int bx = vertical ? x + 1 : x, by = vertical ? y : y + 1;
        ++n;
        out += difference(img, x, y, ax, ay) > 24 && difference(img, x, y, bx, by) > 24 &&
               difference(img, ax, ay, bx, by) < 12;
    }
    return n ? static_cast<double>(out) / n : 0;
}

struct Board {
    int columns = 0, rows = 0;
    double widthPlus = 0, heightPlus = 0;
};

// The worst share of standing-out pixels along the board's cell edges: the pixel lines at each
// edge (two on each side, as the view's width need not be whole), over the board's length
// below the top bar and inside the view.
double worstCellEdge(const Image& img, const Letterbox& b, const Board& board, double viewH) {
    constexpr double kTopBar = 108;
    double worst = 0;
    const double left = board.widthPlus - 18, top = board.heightPlus - 18;
    const double shownTop = std::max(top, kTopBar), shownBottom = std::min(top + 36 * board.rows, viewH);
    const int x0 = b.x + static_cast<int>(std::floor(left * b.sx + 0.5));
    const int x1 = b.x + static_cast<int>(std::floor((left + 36 * board.columns) * b.sx + 0.5));
    const int y0 = b.y + static_cast<int>(std::floor(shownTop * b.sy + 0.5)) + 1;
    const int y1 = b.y + static_cast<int>(std::floor(shownBottom * b.sy + 0.5)) - 1;
    for (int k = 0; k <= board.columns; ++k) {
        const int x = b.x + static_cast<int>(std::floor((left + 36 * k) * b.sx + 0.5));
        for (int line = x - 2; line <= x + 1; ++line)
            if (line > 0 && line + 1 < img.w) worst = std::max(worst, standingOut(img, true, line, y0, y1));
    }
    for (int k = 0; k <= board.rows; ++k) {
        if (top + 36 * k <= shownTop || top + 36 * k >= shownBottom) continue;
        const int y = b.y + static_cast<int>(std::floor((top + 36 * k) * b.sy + 0.5));
        for (int line = y - 2; line <= y + 1; ++line)
            if (line > 0 && line + 1 < img.h) worst = std::max(worst, standingOut(img, false, line, x0, x1));
    }
    return worst;
}

// the window back end in a real window with no display, drawn in software, with no sound
void useOffscreenWindow() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

std::vector<std::string> commonArgs(const TempDir& dir, const std::string& data) {
    return {"--data-dir", dir / data, "--seed", "7", "--now", "2024-05-01T10:00:00"};
}

struct Sizing {
    const char* name;
    int w, h;
    bool fullscreen = false;   // F11 pressed at the start
    int resizeW = 0, resizeH = 0;   // the window resized at the start
};
void PrintTo(const Sizing& s, std::ostream* os) { *os << s.name; }

class WindowFrames : public ::testing::TestWithParam<Sizing> {};

// The screens and what leads to them, the same script in both runs.
const char* kMenuScript = R"(wait 2
{window}
wait 30
shot {dir}/menu.png
tap 899 360
wait 30
shot {dir}/shop.png
key back
wait 10
tap 70 650
wait 30
shot {dir}/popup.png
quit
)";
const char* kLevelScript = R"(wait 2
{window}
wait 30
shot {dir}/level.png
dump board {dir}/board.json
quit
)";

std::string script(std::string text, const std::string& dir, const Sizing& sz) {
    const std::string window = sz.fullscreen ? "key F11"
                               : sz.resizeW  ? "window " + std::to_string(sz.resizeW) + "x" + std::to_string(sz.resizeH)
                                             : "";
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"{dir}", dir}, {"{window}", window}}) {
        for (std::size_t at; (at = text.find(from)) != std::string::npos;) text.replace(at, from.size(), to);
    }
    return text;
}

TEST_P(WindowFrames, MatchTheHeadlessFramesWithNoSeamAlongTheCells) {
    useOffscreenWindow();
    const Sizing sz = GetParam();
    TempDir dir;
    fs::create_directories(dir / "window");
    fs::create_directories(dir / "headless");
    const std::string size = std::to_string(sz.w) + "x" + std::to_string(sz.h);
    for (const char* kind : {"window", "headless"}) {
        const std::string out = dir / kind;
        writeText(out + "/menu.txt", script(kMenuScript, out, sz));
        writeText(out + "/level.txt", script(kLevelScript, out, sz));
        for (const char* run : {"menu", "level"}) {
            std::vector<std::string> args = commonArgs(dir, std::string(kind) + run);
            if (std::string(kind) == "headless") args.push_back("--headless");
            args.insert(args.end(), {"--size", size, "--script", out + "/" + run + ".txt"});
            if (std::string(run) == "level") args.insert(args.end(), {"--level", "100", "0"});
            ASSERT_TRUE(runGame(args, dir)) << kind << " " << run;
        }
    }
    const nlohmann::json board = nlohmann::json::parse(readText(dir / "window/board.json"));
    const Board cells{board.at("gameSizeX").get<int>(), board.at("gameSizeY").get<int>(),
                      board.at("widthPlus").get<double>(), board.at("heightPlus").get<double>()};
    for (const char* screen : {"menu", "shop", "popup", "level"}) {
        SCOPED_TRACE(screen);
        const Image win = load(dir / (std::string("window/") + screen + ".png"));
        const Image head = load(dir / (std::string("headless/") + screen + ".png"));
        ASSERT_GT(win.w, 0);
        ASSERT_GT(head.w, 0);
        if (sz.fullscreen) {
            // the offscreen driver's screen
            EXPECT_EQ(win.w, 1024);
            EXPECT_EQ(win.h, 768);
        } else if (sz.resizeW) {
            EXPECT_EQ(win.w, sz.resizeW);
            EXPECT_EQ(win.h, sz.resizeH);
        }
        const Image ref = scaledTo(head, win.w, win.h);
        const double mean = meanDifference(win, ref);
        EXPECT_LT(mean, 4.0) << "mean difference per channel";
        if (std::string(screen) != "level") continue;
        const Letterbox b = letterbox(win.w, win.h, head.w, head.h);
        const double seams = worstCellEdge(win, b, cells, head.h);
        EXPECT_LT(seams, 0.02) << "pixels standing out along a cell edge (the scaled headless frame: "
                               << worstCellEdge(ref, b, cells, head.h) << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, WindowFrames,
                         ::testing::Values(Sizing{"w1152x648", 1152, 648}, Sizing{"w1366x768", 1366, 768},
                                           Sizing{"w1600x900", 1600, 900}, Sizing{"w1920x1080", 1920, 1080},
                                           Sizing{"w2560x1440", 2560, 1440},
                                           // 4:3 (the game widens the window to its view) and 21:9
                                           Sizing{"w1440x1080", 1440, 1080}, Sizing{"w2520x1080", 2520, 1080},
                                           Sizing{"fullscreen", 1280, 720, true},
                                           Sizing{"resized", 1600, 900, false, 1000, 1000}),
                         [](const ::testing::TestParamInfo<Sizing>& info) { return std::string(info.param.name); });

// CPU time the process has run so far, all its threads, in seconds.
double cpuSeconds(pid_t pid) {
    double total = 0;
    std::error_code ec;
    for (const auto& task : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", ec)) {
        std::ifstream in(task.path() / "schedstat");
        double ns = 0;
        if (in >> ns) total += ns / 1e9;
    }
    return total;
}

TEST(HiddenWindow, SleepsAtUnderOnePercentOfACoreAndPausesTheLevel) {
    useOffscreenWindow();
    TempDir dir;
    writeText(dir / "run.txt", "wait 20\nwindow hide\nwait 2\ndump log " + (dir / "hidden.json") +
                                   "\nwait 240\nwindow show\nwait 5\nswipe right\nwait 30\ndump board " +
                                   (dir / "board.json") + "\ndump log " + (dir / "log.json") + "\nquit\n");
    std::vector<std::string> args = commonArgs(dir, "data");
    args.insert(args.end(), {"--level", "0", "0", "--script", dir / "run.txt"});
    const pid_t pid = startGame(args, dir / "stderr.txt");
    ASSERT_GT(pid, 0);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!fs::exists(dir / "hidden.json") && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(fs::exists(dir / "hidden.json")) << readText(dir / "stderr.txt");
    const double before = cpuSeconds(pid);
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const double used = cpuSeconds(pid) - before;
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ASSERT_EQ(waitGame(pid, 30), 0) << readText(dir / "stderr.txt");
#if defined(__SANITIZE_ADDRESS__)
    constexpr double kShare = 0.05;   // the sanitizers' own checks add to every wake-up
#else
    constexpr double kShare = 0.01;
#endif
    EXPECT_LT(used / elapsed, kShare) << used << " s of CPU in " << elapsed << " s";

    // the game heard of it, and ran no frame while hidden
    const nlohmann::json log = nlohmann::json::parse(readText(dir / "log.json"));
    std::vector<std::pair<int, long long>> background;   // on, frame
    for (const auto& e : log)
        if (e.value("kind", "") == "device" && e.value("call", "") == "background")
            background.emplace_back(e.at("on").get<int>(), e.at("frame").get<long long>());
    ASSERT_EQ(background.size(), 2u);
    EXPECT_EQ(background[0].first, 1);
    EXPECT_EQ(background[1].first, 0);
    EXPECT_LE(background[1].second - background[0].second, 2);
    // back on screen, the level waits in its pause menu: the swipe moved nothing
    const nlohmann::json board = nlohmann::json::parse(readText(dir / "board.json"));
    EXPECT_EQ(board.at("moves").get<int>(), 0);
}

}  // namespace
