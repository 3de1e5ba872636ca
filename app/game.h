#pragma once
#include <iosfwd>
#include <memory>

#include "board/entities/command_line_level.h"
#include "runtime/app.h"

namespace platform {
class DesktopServices;
}
namespace game {
class RunContext;
class StartupWiring;
}

namespace quillop {

// The whole game wired into an application: the run's state, the runtime's and the game's
// options, the services' settings, the user data folder, the platform services and the
// shell's wiring; its start creates the start-up entity, which opens the game.
class Game {
public:
    // Reads the command line and wires the game. Nothing when it is not to run: *status is
    // then the exit status (0 after --help, which writes the options to `out`) and `err` says why.
    static std::unique_ptr<Game> create(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
                                        int* status);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    rt::App& app() { return *app_; }
    int run() { return app_->run(); }

private:
    Game();
    std::unique_ptr<game::RunContext> run_;   // first made, last gone
    board::entities::CommandLineLevel levelStart_;
    bool editorStart_ = false;
    std::unique_ptr<rt::App> app_;
    std::unique_ptr<platform::DesktopServices> services_;
    std::unique_ptr<game::StartupWiring> wiring_;
};

}  // namespace quillop
