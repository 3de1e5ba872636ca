/*
 * Gives tests a running level to press on and look into. SetUp and newRun extend the menu fixture
 * with fake ads, the shipped levels and the level screen. A start function must come next, since
 * screen and main throw while there is no level. From there a test can swipe through real pointer
 * input, or use handOver to go straight to the end of a level.
 */
#include "level_fixture.h"

#include <filesystem>

#include "board/board.h"
#include "board/entities/level_screen.h"
#include "board/entities/level_start_sequence.h"
#include "board/level_library.h"
#include "save/key_rules.h"
#include "save/save_keys.h"
#include "shell/globals.h"
#include "shell/languages.h"
#include "shell/save_info.h"
#include "shell/save_load.h"
#include "shell/services.h"

namespace screens_test {

void LevelFixture::SetUp() {
    MenuFixture::SetUp();
    world().create<game::AlwaysOn>();
}

void LevelFixture::newRun() {
    MenuFixture::newRun();
    // The current services are copied and only the ads replaced, so what the base class installed
    // stays in place.
    game::Services s = game::services();
    s.ads = &ads;
    game::setServices(s);
    // the shipped levels, which the level screen's tests play
    run->levels = nullptr;
    screens::registerLevelScreen(world());
}

void LevelFixture::freshRun() {
    world().destroyAll();
    // A frame after destroyAll lets the world free the old instances before the new run is built.
    frames(1);
    // Assigned in place, so the object keeps its address while its counters and flags start over.
    ads = FakeAds{};
    newRun();
    // destroyAll removed the one SetUp had made, and alwaysOn relies on there being one.
    world().create<game::AlwaysOn>();
    takeEvents();
}

void LevelFixture::startLevel(int group, int level) {
    // startLevel isn't told which level to start, so the globals must be set before the call.
    game::globals().group = group;
    game::globals().level = level;
    ASSERT_NE(board::entities::startLevel(world(), true), nullptr);
    frames(3);
    takeEvents();
}

void LevelFixture::startLevelFile(int group, int level) {
    board::DefinitionError error;
    const board::LevelDefinition* def = board::LevelLibrary::shipped().find(group, level, &error);
    ASSERT_NE(def, nullptr) << error.message();
    // Here the definition is passed directly, as a shared copy of the library's, and the globals
    // are left as they are.
    ASSERT_NE(board::entities::startLevel(world(), true, std::make_shared<const board::LevelDefinition>(*def)),
              nullptr);
    frames(3);
    takeEvents();
}

screens::Bg& LevelFixture::screen() {
    screens::Bg* s = screens::Bg::find(world());
    // An assert can't be used in a function that returns a reference; an exception fails the test
    // with a message instead of dereferencing null.
    if (!s) throw std::runtime_error("no level screen");
    return *s;
}

board::entities::Main& LevelFixture::main() {
    board::entities::Main* m = world().first<board::entities::Main>();
    if (!m) throw std::runtime_error("no board controller");
    return *m;
}

game::AlwaysOn& LevelFixture::alwaysOn() { return *game::AlwaysOn::find(world()); }

void LevelFixture::swipe(int direction, int settle) {
    const board::Board& b = main().board();
    // The swipe starts in the middle of the board. Dividing by 2.0 keeps the half cell of an odd
    // size.
    const double x = b.widthPlus - 18 + b.gameSizeX * board::cellSize / 2.0;
    const double y = b.heightPlus - 18 + b.gameSizeY * board::cellSize / 2.0;
    // Directions are 0 up, 1 right, 2 down and 3 left, with y growing downwards. Four moves of 25
    // make a swipe of 100.
    const double dx = direction == 1 ? 25 : direction == 3 ? -25 : 0;
    const double dy = direction == 2 ? 25 : direction == 0 ? -25 : 0;
    press(x, y);
    for (int k = 1; k <= 4; ++k) move(x + dx * k, y + dy * k);
    release(x + dx * 4, y + dy * 4);
    frames(settle);
}

void LevelFixture::play(const std::string& moves) {
    // "UR" swipes up, then right. Any letter other than U, R or D counts as left.
    for (char c : moves) swipe(c == 'U' ? 0 : c == 'R' ? 1 : c == 'D' ? 2 : 3);
}

// Fills in by hand what a finished level would leave on the screen, so no level has to be solved.
// A total of 0 launches no eggs and withdraws the video offer.
void LevelFixture::handOver(int total) {
    board::entities::Main& m = main();
    screens::Bg& s = screen();
    s.armLevelOver(15);
    s.eggsOver0 = total;
    s.eggsOver1 = 0;
    s.eggsOver2 = total;
    s.starsOver = 2;
    s.eggCount = 0;
    if (total == 0) {
        s.canWatch = 0;
    } else {
        s.eggFlight.launch(total, {s.middlex + 50, s.middley + 66}, {s.middlex + 289, 53}, 2, 0,
                           game::FlightVariant::TenTen, world().random());
        s.eggCount = 2;
    }
    // Set last, when the screen's figures are complete.
    m.showOver = 1;
}

// Returns how many frames it took, counting from 1, or -1 after the limit. The screen is looked up
// anew each frame and may be absent.
int LevelFixture::untilPanelActive(int limit) {
    for (int n = 1; n <= limit; ++n) {
        frames(1);
        const screens::Bg* s = screens::Bg::find(world());
        if (s && s->showOver && s->over4) return n;
    }
    return -1;
}

double LevelFixture::saved(const std::string& key) const {
    const platform::KeyValueMap file = savedFile();
    const auto it = file.find(key);
    // A missing key gives -12345, which can't be confused with a saved 0 or -1.
    return it == file.end() ? -12345 : it->second.number();
}

void LevelFixture::videoReady() {
    // Both the fake ads and the game's own flag have to say that a video is loaded.
    ads.rewardReady = true;
    game::globals().reward_loaded = 1;
}

void LevelFixture::shot(const std::string& name) {
    std::filesystem::create_directories(QUILLOP_SHOTS);
    std::string error;
    ASSERT_TRUE(app->savePng(std::string(QUILLOP_SHOTS) + "/" + name + ".png", &error)) << error;
}

}  // namespace screens_test
