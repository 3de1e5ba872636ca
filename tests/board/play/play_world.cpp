/*
 * Drives the board in a headless world through the same frames and pointer input that play uses,
 * and gathers what it did for a test to check. SetUp builds the folder, save map, hooks and world;
 * a test then calls define, start and the swipe helpers, and TearDown undoes the world and folder.
 * define has to come before start, since it is what sets run.levels. The back end is shared
 * between tests, while world, audio and input belong to one test.
 */
#include "play_world.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "board/entities/level_screen.h"
#include "board/entities/level_start_sequence.h"
#include "runtime/backend.h"
#include "save/key_rules.h"
#include "save/save_keys.h"
#include "shell/globals.h"
#include "shell/save_info.h"
#include "shell/save_load.h"
#include "shell/screen_links.h"
#include "shell/services.h"
#include "shell/shell_hooks.h"

namespace board::test {

namespace {

// one back end for every test: loading the sprites is the slow part
rt::Backend& sharedBackend() {
    // Built on the first call and kept. If the lambda throws, the static stays unset and the next
    // call tries again.
    static std::unique_ptr<rt::Backend> backend = [] {
        rt::BackendOptions o;
        o.assetRoot = QUILLOP_ASSET_DIR;
        std::string error;
        auto b = rt::makeHeadlessBackend(o, &error);
        if (!b) throw std::runtime_error("no headless back end: " + error);
        return b;
    }();
    return *backend;
}

}  // namespace

// An id is the index of the name in names_: a new name is appended and a known one gets its old
// index back. That is why names_ is mutable.
rt::SoundId RecordingAudio::sound(std::string_view name) const {
    auto it = std::find(names_.begin(), names_.end(), name);
    if (it != names_.end()) return static_cast<rt::SoundId>(it - names_.begin());
    names_.emplace_back(name);
    return static_cast<rt::SoundId>(names_.size() - 1);
}

void RecordingAudio::play(rt::SoundId s, int priority, bool loop) {
    if (s < 0 || s >= static_cast<rt::SoundId>(names_.size())) return;
    plays.push_back({names_[static_cast<std::size_t>(s)], priority, loop});
    if (loop) looping_.insert(s);
}

void PlayWorldTest::SetUp() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quillop-board-XXXXXX").string();
    // mkdtemp writes the real folder name over the X characters, so it needs the writable string,
    // which is read back below.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    data = pattern;
    game::setDataFolder(data.string());
    game::saveInfo().map() = save::firstLaunchMap("en", 0);
    game::shellHooks().analytics = [this](const std::string& c, const std::string& a) { analytics.emplace_back(c, a); };
    game::Services s;
    s.device = &device;
    game::setServices(s);
    rt::Backend& b = sharedBackend();
    b.display().setViewPosition(0, 0);
    // The world is given pointers to members of this fixture, so TearDown destroys it first, while
    // they still exist.
    world = std::make_unique<rt::World>(
        rt::Services{&b.graphics(), &audio, &b.display(), &b.clock(), &input, &random, &trace});
}

void PlayWorldTest::TearDown() {
    world.reset();
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
}

void PlayWorldTest::define(int group, int level, const Fixture& f) {
    definitions_.emplace_back(routineName(group, level), f.text());
    // Rows point into the strings of definitions_, which may move when that vector grows, so the
    // whole table is rebuilt for each new level.
    table_.clear();
    for (const auto& [name, text] : definitions_) table_.push_back({name.c_str(), name.c_str(), text.c_str(), text.size()});
    // A row with a null name ends the table.
    table_.push_back({nullptr, nullptr, nullptr, 0});
    library_ = std::make_unique<LevelLibrary>(table_.data());
    run.levels = library_.get();
}

entities::Main& PlayWorldTest::start(int group, int level) {
    game::globals().group = group;
    game::globals().level = level;
    entities::Main* m = entities::startLevel(*world, true);
    if (!m) throw std::runtime_error("the level does not start");
    return *m;
}

void PlayWorldTest::frames(int n) {
    rt::Backend& b = sharedBackend();
    for (int i = 0; i < n; ++i) {
        b.beginFrame(world->frameCount());
        world->runFrame(true);
        b.present();
        // Comes after the world has run, so that a press made before the call is still there for
        // the first frame.
        input.beginFrame();
    }
}

void PlayWorldTest::swipe(int d) {
    static const int dx[] = {0, 1, 0, -1}, dy[] = {-1, 0, 1, 0};
    const Board& b = main().board();
    const double x = b.widthPlus - 18 + b.gameSizeX * 18.0, y = b.heightPlus - 18 + b.gameSizeY * 18.0;
    input.pointerMove(x, y);
    input.pointerPress(x, y);
    frames(1);
    // The pointer goes 25, 50, 75, then 100 pixels out, so the third move is the first beyond the
    // 70 that a swipe must exceed.
    for (int step = 1; step <= 4; ++step) {
        input.pointerMove(x + dx[d] * 25.0 * step, y + dy[d] * 25.0 * step);
        frames(1);
    }
    input.pointerRelease(x + dx[d] * 100.0, y + dy[d] * 100.0);
    frames(1);
}

void PlayWorldTest::settle(int most) {
    for (int i = 0; i < most; ++i) {
        const entities::Main* m = world->first<entities::Main>();
        // The limit on frames matters for a slide that would not end by itself.
        if (!m || m->board().mySpeed == 0 || m->board().length == 0) break;
        frames(1);
    }
    frames(1);
}

void PlayWorldTest::swipes(const std::string& letters) {
    for (char ch : letters) {
        swipe(ch == 'U' ? dirUp : ch == 'R' ? dirRight : ch == 'D' ? dirDown : dirLeft);
        settle();
    }
}

bool PlayWorldTest::shot(const std::string& path) {
    std::string error;
    const bool ok = sharedBackend().savePng(path, &error);
    if (!ok) ADD_FAILURE() << error;
    return ok;
}

entities::Main& PlayWorldTest::main() {
    entities::Main* m = world->first<entities::Main>();
    if (!m) throw std::runtime_error("no Main");
    return *m;
}

int PlayWorldTest::count(const char* typeName) const {
    int n = 0;
    world->forEach<rt::Instance>([&](const rt::Instance& i) { n += std::string(i.typeName()) == typeName; });
    return n;
}

bool PlayWorldTest::played(const std::string& name, int priority) const {
    return std::any_of(audio.plays.begin(), audio.plays.end(),
                       [&](const PlayedSound& p) { return p.name == name && p.priority == priority; });
}

double PlayWorldTest::save(const std::string& key) const { return game::saveInfo().num(key); }

}  // namespace board::test
