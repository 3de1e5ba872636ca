/*
 * Carries out a chosen settings or language row by changing the save map, the sound mixer and the
 * online service. Both entry points return a bool that tells the calling screen whether it still
 * has something to do. Only signing out calls `saveSave` here; music, sound and language changes
 * stay in the map until the caller saves.
 */
#include "screens/config_actions.h"

#include "platform/links.h"
#include "platform/service_settings.h"
#include "runtime/world.h"
#include "save/save_keys.h"
#include "screens/ui_sound.h"
#include "shell/always_on.h"
#include "shell/languages.h"
#include "shell/online_play.h"
#include "shell/save_info.h"
#include "shell/save_load.h"
#include "shell/services.h"
#include "shell/shell_hooks.h"
#include "shell/xlt.h"

namespace screens {

namespace {

// A stored 0 becomes 1 and any other value becomes 0. The same number then serves as the group's
// gain, so the saved flag and the volume stay in step.
void toggleGroup(rt::World& world, const char* key, int group) {
    save::SaveMap& save = game::saveInfo();
    const int on = save.num(key) == 0 ? 1 : 0;
    save.set(key, rt::Value(on));
    world.audio().setGroupGain(group, on);
}

}  // namespace

bool configActions(rt::World& world, int row) {
    switch (row) {
        case 0:
            if (!game::onlineSignedIn()) {
                if (game::networkConnected()) game::onlineSignIn();
                return false;
            }
            // the service's next sign-in answer must not count as a sign-in
            if (game::AlwaysOn* on = game::AlwaysOn::find(world)) on->logout = 1;
            game::saveInfo().set(save::kGoogle, rt::Value(0));
            game::saveSave();
            game::onlineSignOut();
            return false;
        case 1: toggleGroup(world, save::kMusic, 1); return false;
        case 2: toggleGroup(world, save::kSound, 2); return false;
        case 3: return true;
        case 4: {
            const platform::ServiceSettings* settings = game::services().settings;
            // Null settings give an empty address too, so one test below covers both cases.
            const std::string url = settings ? settings->links.privacyPolicy : std::string();
            if (url.empty() || !game::services().links)
                game::writeDebugLog("the privacy policy has no address in the settings");
            else
                game::services().links->open(url);
            return false;
        }
        default: return false;
    }
}

bool chooseLanguage(rt::World& world, int row, int& lang) {
    if (row == lang) return false;
    const std::optional<std::string> code = game::languageSelect(row);
    // An unknown row leaves before the click sounds, with `lang` and the save map untouched.
    if (!code) return false;
    playClick(world);
    // The new record is made current before the old one goes, so no lookup ever reads a
    // freed record.
    const game::XltHandle old = game::globals().language;
    game::saveInfo().set(save::kLanguage, rt::Value(*code));
    lang = row;
    game::language(*code);
    // If the new code resolves to the same record, destroying `old` would free the one in use.
    if (old != game::kXltNone && old != game::globals().language) game::xlt_lang_destroy(old);
    return true;
}

}  // namespace screens
