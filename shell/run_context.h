#pragma once
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "save/save_map.h"
#include "shell/display_scaling.h"
#include "shell/globals.h"
#include "shell/screen_factory.h"
#include "shell/screen_links.h"
#include "shell/services.h"
#include "shell/shell_hooks.h"
#include "shell/xlt.h"
#include "shell/xlt_web.h"

namespace board {
class LevelLibrary;
}

namespace game {

// Everything a run keeps besides its instances: the globals and the save map, the hooks,
// services and screen links that the start-up wires, and the state of every module. The app
// makes one for its run and every test its own, so each starts from nothing. While one lives
// it is the run that the game's code reads through run() and the accessors of each module;
// when it goes, the one made before it is the run again.
class RunContext {
public:
    RunContext();
    ~RunContext();
    RunContext(const RunContext&) = delete;
    RunContext& operator=(const RunContext&) = delete;

    Globals globals;
    save::SaveMap saveInfo;   // `saveInfo`
    std::string dataFolder = ".";

    ShellHooks hooks;
    Services services;
    ScreenFactory screens;
    ScreenLinks links;
    LevelOverVideo levelOverVideo;

    DisplayScaling displayScaling;

    // the translation module; handles and request ids only ever grow within a run, so an old
    // one never names a new record or request
    XltState xlt;
    XltConfig xltConfig;
    XltHandle xltNextHandle = 1;
    XltWebQueue xltWeb;

    // the achievements' ids at the two online services
    std::vector<std::string> achievementsGoogle, achievementsGameCenter;
    // a rewarded video was asked for since the last one was shown
    bool videoRequested = false;

    // `dump board` of the headless driver: the board owner registers it
    std::function<std::string()> boardDump;

    // The level definitions that the run plays and the screens count: the shipped ones while
    // unset. The levels already reported as unusable in the debug log.
    board::LevelLibrary* levels = nullptr;
    std::set<std::pair<int, int>> levelsReported;

private:
    RunContext* previous_;
};

// The current run. Using the game's state with no run made is a fault of the caller.
RunContext& run();

}  // namespace game
