/*
 * Builds and drives the headless game that the screen tests run in. SetUp() makes a temporary
 * folder, the app, the fonts, the texts and the level library, then newRun() connects them with
 * the fakes and recorders, so it needs all of them in place. The input helpers queue pointer or
 * key input and run frames, so that the game reacts before a test looks. Results come back through
 * the recorded events, debug lines and sound trace, and through the save file on disk.
 */
#include "menu_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "platform/kv_store.h"
#include "save/key_rules.h"
#include "save/save_keys.h"
#include "screens/level_progress.h"
#include "shell/adverts.h"
#include "shell/game_fonts.h"
#include "shell/globals.h"
#include "shell/languages.h"
#include "shell/save_info.h"
#include "shell/save_load.h"
#include "shell/screen_links.h"
#include "shell/services.h"
#include "shell/shell_hooks.h"
#include "shell/xlt.h"

namespace screens_test {

namespace {

// A small set of level definitions: episode 0 levels 0 to 2 (2, 0 and 1 eggs) and episode 1
// level 0 (3 eggs). Everything else is missing.
const char* const kTwoEggs =
    "switch phase {\ncase 0:growMode=0;gameSizeY=8;gameSizeX=14;collectibles=2;movesGoal=10;break;\n}\n";
const char* const kNoEggs =
    "switch phase {\ncase 0:growMode=0;gameSizeY=8;gameSizeX=14;collectibles=0;movesGoal=10;break;\n}\n";
const char* const kOneEgg =
    "switch phase {\ncase 0:growMode=0;gameSizeY=8;gameSizeX=14;collectibles=1;movesGoal=10;break;\n}\n";
const char* const kThreeEggs =
    "switch phase {\ncase 0:growMode=0;gameSizeY=8;gameSizeX=14;collectibles=3;movesGoal=10;break;\n}\n";

// Keeps only pointers into its arguments, so both must outlive the table; the string literals used
// here do.
quillop::EmbeddedFile file(const char* name, const char* text) {
    return {name, name, text, std::char_traits<char>::length(text)};
}

const quillop::EmbeddedFile kLevels[] = {
    file("group0level0", kTwoEggs), file("group0level1", kNoEggs), file("group0level2", kOneEgg),
    file("group1level0", kThreeEggs), {nullptr, nullptr, nullptr, 0},
};

}  // namespace

void MenuFixture::SetUp() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quillop-screens-XXXXXX").string();
    // mkdtemp() writes the chosen name over the X's in place, so after the call the pattern is the
    // folder's real path.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    dataFolder = pattern;
    settings.links.storeAndroid = "https://store.example/android";
    settings.links.storeIos = "https://store.example/ios";
    settings.links.privacyPolicy = "https://quillop.example/privacy";

    rt::AppOptions o;
    o.headless = true;
    o.seed = 1;
    o.backend.assetRoot = QUILLOP_ASSETS;
    // The same moment that FakeDevice::now() reports, so the app's clock starts in step with the
    // device's.
    o.backend.startUnixSeconds = 1'700'000'000;
    std::string error;
    app = rt::App::create(o, &error);
    // On failure this leaves SetUp() early; TearDown() still runs, and therefore checks the app
    // before using it.
    ASSERT_TRUE(app) << error;
    game::loadGameFonts(world().graphics());
    world().graphics().setTextAlign(rt::HAlign::Center, rt::VAlign::Middle);
    langFiles = std::make_unique<platform::FolderTextFiles>(QUILLOP_ASSETS "/lang");
    library = std::make_unique<board::LevelLibrary>(kLevels);
    newRun();
}

void MenuFixture::newRun() {
    run.reset();
    run.emplace();
    game::setDataFolder(dataFolder);
    game::Services s;
    s.links = &links;
    s.online = &online;
    s.device = &device;
    s.settings = &settings;
    game::setServices(s);
    auto& h = game::shellHooks();
    // newRun() does not empty these lists, so debugLog keeps the lines of earlier runs.
    h.analytics = [this](const std::string& c, const std::string& a) { events.emplace_back(c, a); };
    h.debugLog = [this](const std::string& t) { debugLog.push_back(t); };
    game::XltConfig cfg;
    cfg.files = langFiles.get();
    game::xlt_configure(cfg);
    game::saveInfo().map() = save::firstLaunchMap("en", 0);
    game::language("en");
    run->levels = library.get();
}

void MenuFixture::freshRun() {
    // The old instances go, and one frame passes, while the old run is still in place; only then
    // is it replaced. A save file already on disk is not deleted.
    world().destroyAll();
    frames(1);
    newRun();
    takeEvents();
}

// The run is not reset here: it is the first of the fixture's own data members and so is destroyed
// last, after the app.
void MenuFixture::TearDown() {
    if (app) world().destroyAll();
    app.reset();
    std::error_code ec;
    std::filesystem::remove_all(dataFolder, ec);
}

screens::Menu& MenuFixture::openMenu() {
    screens::Menu* m = world().create<screens::Menu>();
    frames(1);
    takeEvents();
    return *m;
}

void MenuFixture::frames(int n) {
    for (int i = 0; i < n; ++i) app->runFrame();
}

void MenuFixture::press(double x, double y) {
    app->input().pointerMove(x, y);
    app->input().pointerPress(x, y);
    frames(1);
}

void MenuFixture::move(double x, double y) {
    app->input().pointerMove(x, y);
    frames(1);
}

void MenuFixture::release(double x, double y) {
    app->input().pointerMove(x, y);
    app->input().pointerRelease(x, y);
    frames(1);
}

void MenuFixture::tap(double x, double y) {
    press(x, y);
    release(x, y);
}

void MenuFixture::back() {
    app->input().keyDown(rt::Key::Back);
    frames(1);
    // No frame follows the key-up, so the game sees it with the next frame that runs.
    app->input().keyUp(rt::Key::Back);
}

std::vector<Event> MenuFixture::takeEvents() {
    std::vector<Event> out;
    out.swap(events);
    return out;
}

// Reads the app's trace, which grows for the whole test, so a test that wants the sound of one
// step compares the counts before and after it.
int MenuFixture::soundsPlayed(const std::string& name) const {
    int n = 0;
    for (const rt::TraceEntry& e : app->trace().entries()) {
        if (e.kind != "sound") continue;
        const auto it = e.fields.find("name");
        if (it != e.fields.end() && it->second.text() == name) ++n;
    }
    return n;
}

platform::KeyValueMap MenuFixture::savedFile() const {
    const platform::LoadResult r = platform::KeyValueStore::load(game::saveFilePath());
    return r.map;
}

bool MenuFixture::saveFileExists() const { return std::filesystem::exists(game::saveFilePath()); }

void MenuFixture::removeSaveFile() {
    // With an error code, a file that is already absent raises no exception.
    std::error_code ec;
    std::filesystem::remove(game::saveFilePath(), ec);
}

}  // namespace screens_test
