#include "shell/first_load.h"

#include <chrono>
#include <iostream>
#include <random>

#include "platform/device.h"
#include "platform/mobile_app_sdk.h"
#include "runtime/world.h"
#include "save/save_keys.h"
#include "shell/achievements.h"
#include "shell/adverts.h"
#include "shell/always_on.h"
#include "shell/analytics_setup.h"
#include "shell/display_scaling.h"
#include "shell/game_fonts.h"
#include "shell/globals.h"
#include "shell/languages.h"
#include "shell/online_play.h"
#include "shell/save_info.h"
#include "shell/save_load.h"
#include "shell/screen_factory.h"
#include "shell/services.h"
#include "shell/shell_hooks.h"
#include "shell/xlt.h"

namespace game {

namespace {

// The game runs without its texts, but whoever installed it must hear that they are gone.
void reportMissingTexts() {
    const LanguageRecord* current = xlt_lang_find(globals().language);
    if (current && !current->map.empty()) return;
    const LanguageInfo* info = languageByCode(saveInfo().text(save::kLanguage));
    const std::string message = std::string("no interface texts: the language file ") +
                                (info ? info->file : "of the saved language") + " is missing or empty";
    writeDebugLog(message);
    std::cerr << "quillop: " << message << "\n";
}

}  // namespace

void FirstLoad::onCreate() {
    rt::World& w = world();
    Globals& g = globals();

    // 1. every run draws a different sequence, unless the run was given its seed
    if (!seedGiven_) {
        std::random_device device;
        const auto now = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
        w.random().seed((static_cast<std::uint64_t>(device()) << 32) ^ now);
    }
    // 2.
    g.version = gameVersion();
    // 3. a view 720 high, as wide as the screen's aspect gives, never below 1280
    edgeds_init_scale(w.display(), 0);
    edgeds_set_height(w.display(), 0, 0, 1280, 720, 1);
    // 4.
    g.saveFile = "SAVE.bin";
    // 5.
    w.graphics().setShader(true);
    // the five font slots, before a language picks its own
    for (const std::string& problem : loadGameFonts(w.graphics())) writeDebugLog(problem);
    // 6.
    computeMargins(w.display().viewWidth(), w.display().viewHeight());
    // 7. (the iOS flavour's extra advert call comes right after `release` is set)
    setGlobalDefaults();
    if (g.release == 2) adStartupWorkaround();
    // 8.
    xlt_init();
    // 9.
    initAds();
    initAnalytics();
    // 10.
    if (services().appSdk) services().appSdk->init();
    // 11. also makes the saved language current and, at a first launch, sends its event
    const SaveLoadReport report = saveLoad();
    launched = report.launched;
    reportMissingTexts();
    // 12. the settings act through the group gains alone; the master gain stays 1
    rt::Audio& audio = w.audio();
    audio.setMasterGain(1);
    audio.setGroupGain(1, saveInfo().num(save::kMusic) != 0 ? 1 : 0);
    audio.setGroupGain(2, saveInfo().num(save::kSound) != 0 ? 1 : 0);
    // 13.
    w.create<AlwaysOn>();
    // 14.
    if (launched == 1 || saveInfo().num(save::kGoogle) == 1) onlineSignIn();
    // 15.
    sendAnalytics("GAME LAUNCH", "LAUNCH # " + std::to_string(launched));
    // 16.
    if (services().device) services().device->setPowerSaving(false);
    audio.setChannels(8);
    // 17.
    w.graphics().setTextAlign(rt::HAlign::Center, rt::VAlign::Middle);
    // 18. a run started at a level opens no menu, so the menu's daily wheel stays as it was
    if (!(firstScreen_ && firstScreen_(w))) screenFactory().createMenu(w);
    // 19. the pop-up lives in the controller and its eggs fly to the menu's counter
    if (saveInfo().num(save::achCompKey(51)) == 0 && launched >= 50) grantAchievement(51);
    // 20.
    w.destroy(this);
}

}  // namespace game
