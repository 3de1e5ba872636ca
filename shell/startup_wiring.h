#pragma once
#include <memory>
#include <string>

namespace rt {
class World;
}
namespace platform {
class FolderTextFiles;
}

namespace game {

class DebugLog;

// Connects the shell to the run: every shell hook to the platform services (set with
// setServices before), the world's graphics and sound, the translation module to the
// language folder and the web client, the achievement ids to the settings, and the save
// file to the user data folder. Lives as long as the world's run; undoes it all at the end.
class StartupWiring {
public:
    StartupWiring(rt::World& world, const std::string& assetRoot, const std::string& dataFolder);
    ~StartupWiring();
    StartupWiring(const StartupWiring&) = delete;
    StartupWiring& operator=(const StartupWiring&) = delete;

    DebugLog& debugLog() { return *debugLog_; }

    static constexpr const char* kDebugLogName = "debug.log";

private:
    std::unique_ptr<platform::FolderTextFiles> langFiles_;
    std::unique_ptr<DebugLog> debugLog_;
};

}  // namespace game
