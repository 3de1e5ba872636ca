/*
 * Turns a command line into a game ready to run, or into an exit status. Options are parsed first,
 * then the settings and the data folder are resolved, and only then are the application, the
 * platform services and the wiring built, since each takes something made before it. What is
 * registered on the application afterwards is mostly callbacks that run later and point back into
 * objects the Game owns. The destructor therefore undoes the links before those objects go.
 */
#include "app/game.h"

#include <iostream>
#include <memory>

#include "board/entities/board_wiring.h"
#include "board/entities/command_line_level.h"
#include "board/entities/level_start_sequence.h"
#include "board/level_data.h"
#include "board/level_definition.h"
#include "board/level_library.h"
#include "editor/entities/editor_wiring.h"
#include "platform/desktop_services.h"
#include "runtime/command_line.h"
#include "screens/home_probe.h"
#include "screens/screens_setup.h"
#include "shell/first_load.h"
#include "shell/globals.h"
#include "shell/run_context.h"
#include "shell/run_dumps.h"
#include "shell/screen_links.h"
#include "shell/services.h"
#include "shell/shell_hooks.h"
#include "shell/startup_wiring.h"

namespace quillop {

namespace {

// The game's own options, after the runtime's.
void addGameOptions(rt::OptionParser& parser, board::entities::CommandLineLevel& level, bool& editor) {
    board::entities::addLevelOptions(parser, level);
    editor::entities::addEditorOption(parser, editor);
}

// The level definitions' part of the shell: the collectible eggs of a level (phase 0).
void wireLevelDefinitions() {
    // A level that cannot be found counts as having no eggs, and the text in `error` is dropped.
    // Phase 0 asks the definition for its header alone, which is enough for the count.
    game::shellHooks().eggsOfLevel = [](int group, int level) {
        board::DefinitionError error;
        const board::LevelDefinition* def = board::entities::levelLibrary().find(group, level, &error);
        if (!def) return 0;
        board::LevelHeader header;
        def->answer(0, header);
        return header.collectibles;
    };
}

}  // namespace

Game::Game() : run_(std::make_unique<game::RunContext>()) {}

std::unique_ptr<Game> Game::create(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
                                   int* status) {
    // The constructor is private, so make_unique cannot reach it and `new` is used inside this
    // member.
    std::unique_ptr<Game> game(new Game);
    // Every early exit goes through here. Returning nullptr also destroys the half-built `game`,
    // whose destructor copes with services that were never made. An empty `why` prints nothing, as
    // after the help text.
    auto stop = [&](int code, const std::string& why) -> std::unique_ptr<Game> {
        if (!why.empty()) err << "quillop: " << why << "\n";
        *status = code;
        return nullptr;
    };
    rt::OptionParser parser;
    // The options are bound to fields of the Game rather than to locals, because the start
    // callback below still reads the level request after this function has returned.
    addGameOptions(parser, game->levelStart_, game->editorStart_);
    rt::CommandLine cl;
    std::string error;
    // Exit statuses: 0 after help, 2 for a command line that cannot be used, 1 further down when
    // settings, data folder or application fail.
    switch (parser.parse(argc, argv, cl, &error)) {
        case rt::OptionParser::Result::Help: out << parser.usage(argv[0]); return stop(0, "");
        case rt::OptionParser::Result::Error: return stop(2, error);
        case rt::OptionParser::Result::Run: break;
    }
    // Checked after parsing, when both fields are filled. The start callback can open one first
    // screen only.
    if (game->editorStart_ && game->levelStart_.requested())
        return stop(2, "--editor cannot be given with --level or --level-file");

    const std::string assets = rt::defaultAssetRoot();
    // A path given on the command line replaces the default whole; it is not joined to the asset
    // root.
    const std::string settingsPath = cl.settings.empty() ? assets + "/settings/services.json" : cl.settings;
    auto settings = platform::ServiceSettings::load(settingsPath, &error);
    if (!settings) return stop(1, error);
    platform::DataDir dataDir = platform::resolveDataDir(cl.dataDir, game::globals().saveFile);
    if (!dataDir.ok) return stop(1, dataDir.error);
    game->app_ = rt::App::create(rt::appOptionsFrom(cl, assets), &error);
    if (!game->app_) return stop(1, error);
    rt::App& app = *game->app_;

    // Needs the application's world, so it comes after App::create. A headless application gets
    // headless services.
    game->services_ = std::make_unique<platform::DesktopServices>(
        app.world(), *settings, dataDir, app.headless() ? platform::DesktopMode::Headless : platform::DesktopMode::Windowed);
    platform::DesktopServices& services = *game->services_;
    game::setServices(game::servicesOf(services));
    game->wiring_ = std::make_unique<game::StartupWiring>(app.world(), assets, dataDir.path);
    if (!dataDir.note.empty()) game::writeDebugLog("data folder: " + dataDir.note);
    wireLevelDefinitions();
    screens::registerScreens(app.world());

    app.driver().registerDump("save", [] { return game::saveDumpJson(); });
    app.driver().registerDump("board", [] { return game::boardDumpJson(); });
    board::entities::wireBoard(app.world(), app.driver());
    editor::entities::wireEditor(app.world(), app.driver());
    // a scripted run never waits for a person: its prompts take the script's answers
    services.dialogs.answerFromScript(!cl.script.empty());
    // The callbacks here hold references to the services and the application, which the Game owns
    // on the heap, so they stay good when the returned unique_ptr is moved.
    app.driver().setAnswerSink([&services](std::optional<long long> a) { services.dialogs.queueAnswer(a); });
    app.driver().setHomeProbe([&app] { return screens::homeProbe(app.world()); });
    app.onForeground([&services](bool foreground) {
        services.device.setBackground(!foreground);
        // The links are looked up at each change, not captured once, and the pause is skipped
        // while no screen has set it.
        const game::ScreenLinks& links = game::screenLinks();
        if (!foreground && links.pauseForBackground) links.pauseForBackground();
    });
    // `levelStart` is a pointer into the Game, while the seed flag and the editor flag are copied.
    app.onStart([seedGiven = app.seedGiven(), levelStart = &game->levelStart_,
                 editorStart = game->editorStart_](rt::World& w) {
        // Stays empty when neither a level nor the editor was asked for, and FirstLoad is then
        // given no first screen.
        game::FirstScreen first;
        if (levelStart->requested())
            first = [levelStart](rt::World& world) { return board::entities::startCommandLineLevel(world, *levelStart); };
        else if (editorStart)
            first = editor::entities::startEditor;
        w.create<game::FirstLoad>(seedGiven, first);
    });
    *status = 0;
    return game;
}

// Without services, creation stopped early and the members' own destruction is enough. Otherwise
// the run's service and hook tables are emptied first, then the wiring goes, then the services;
// the application and its world follow as members, after this body.
Game::~Game() {
    // the services go before the world, and nothing may reach them afterwards
    if (!services_) return;
    run_->services = {};
    run_->hooks = {};
    wiring_.reset();
    services_.reset();
}

}  // namespace quillop
