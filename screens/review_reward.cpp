#include "screens/review_reward.h"

#include <string>

#include "platform/links.h"
#include "platform/service_settings.h"
#include "runtime/value.h"
#include "save/save_keys.h"
#include "screens/prices.h"
#include "shell/globals.h"
#include "shell/save_info.h"
#include "shell/save_load.h"
#include "shell/services.h"
#include "shell/shell_hooks.h"

namespace screens {

namespace {

// The store page of the flavour, an address of the settings file; the links service opens
// only web addresses.
void openStorePage() {
    const platform::ServiceSettings* settings = game::services().settings;
    const std::string url =
        !settings ? std::string() : game::globals().release == 2 ? settings->links.storeIos : settings->links.storeAndroid;
    if (url.empty() || !game::services().links)
        game::writeDebugLog("the store page has no address in the settings");
    else
        game::services().links->open(url);
}

}  // namespace

void startReview() {
    game::saveInfo().set(save::bonusKey(4), rt::Value(1));
    openStorePage();
}

void payReviewReward() {
    game::saveInfo().add(save::kEggs, kBonusReward);
    game::saveSave();
}

}  // namespace screens
