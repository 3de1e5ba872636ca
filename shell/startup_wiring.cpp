/*
 * Fills the run's shell hooks with calls into the services, the world and the debug log, and sets
 * up the translation module. The constructor reads the settings and the web client once, so the
 * services must be set before it runs; the service hooks look their service up again at each call.
 * The destructor takes the hooks and the translation setup away again, because they point at
 * objects that end with this one or with the world.
 */
#include "shell/startup_wiring.h"

#include "platform/analytics.h"
#include "platform/device.h"
#include "platform/online_service.h"
#include "platform/service_settings.h"
#include "platform/text_files.h"
#include "runtime/world.h"
#include "shell/achievement_tables.h"
#include "shell/adverts.h"
#include "shell/always_on.h"
#include "shell/debug_log.h"
#include "shell/online_play.h"
#include "shell/save_load.h"
#include "shell/services.h"
#include "shell/shell_hooks.h"
#include "shell/xlt.h"

namespace game {

namespace {
constexpr int kEffectPriority = 5;
}

StartupWiring::StartupWiring(rt::World& world, const std::string& assetRoot, const std::string& dataFolder)
    : langFiles_(std::make_unique<platform::FolderTextFiles>(assetRoot + "/lang")),
      debugLog_(std::make_unique<DebugLog>(world, dataFolder.empty() ? std::string()
                                                                     : dataFolder + "/" + kDebugLogName)) {
    setDataFolder(dataFolder);

    XltConfig xc;
    // The module only borrows the language folder; this object owns it.
    xc.files = langFiles_.get();
    xc.web = services().web;
    if (services().settings) xc.translationBaseUrl = services().settings->translationBaseUrl;
    xlt_configure(xc);

    if (services().settings) setAchievementIds(*services().settings);

    ShellHooks& h = shellHooks();
    // The hooks capture plain pointers to the log and the world, so they must be cleared before
    // either is gone.
    DebugLog* log = debugLog_.get();
    rt::World* w = &world;
    h.analytics = [](const std::string& category, const std::string& action) {
        if (services().analytics) services().analytics->event(category, action);
    };
    h.debugLog = [log](const std::string& text) { log->write(text); };
    h.deviceLanguage = [] { return services().device ? services().device->preferredLanguage() : std::string(); };
    h.unixNow = [w]() -> std::int64_t {
        // Without a device service the time comes from the world's clock.
        return services().device ? services().device->now() : w->clock().unixSeconds();
    };
    h.setFont = [w](int slot) { w->graphics().setFont(slot); };
    h.playSound = [w](const std::string& name) {
        const rt::SoundId s = w->audio().sound(name);
        // A name without a sound is skipped silently.
        if (s != rt::kNoSound) w->audio().play(s, kEffectPriority);
    };
    h.onlineSignedIn = [] { return onlineSignedIn(); };
    h.networkConnected = [] { return networkConnected(); };
    h.postAchievement = [](const std::string& id, double percent) {
        if (services().online) services().online->postAchievement(id, percent);
    };
    h.achievementPopup = [w](int n, int reward) {
        // The controller is searched for at each call, so a grant made while none exists simply
        // shows no pop-up.
        if (AlwaysOn* on = AlwaysOn::find(*w)) on->showAchievement(n, reward);
    };
    h.requestRewardedVideo = [] { requestRewardedVideo(); };
    // eggsOfLevel belongs to the level definitions: the board's wiring sets it
}

StartupWiring::~StartupWiring() {
    // Hooks are cleared one by one instead of resetting the table, which leaves `eggsOfLevel` to
    // the wiring that sets it.
    ShellHooks& h = shellHooks();
    h.analytics = nullptr;
    h.debugLog = nullptr;
    h.deviceLanguage = nullptr;
    h.unixNow = nullptr;
    h.setFont = nullptr;
    h.playSound = nullptr;
    h.onlineSignedIn = nullptr;
    h.networkConnected = nullptr;
    h.postAchievement = nullptr;
    h.achievementPopup = nullptr;
    h.requestRewardedVideo = nullptr;
    // This body runs before the members are destroyed, so the module lets go of the language
    // folder while it still exists.
    xlt_configure({});
}

}  // namespace game
