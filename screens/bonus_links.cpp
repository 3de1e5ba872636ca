/*
 * Maps a bonus row number to an address from the service settings, checks it, and passes it to the
 * link opener or the share dialog. When the service needed is absent, the call ends without a
 * message.
 */
#include "screens/bonus_links.h"

#include "platform/dialogs.h"
#include "platform/links.h"
#include "platform/service_settings.h"
#include "platform/web_address.h"
#include "shell/globals.h"
#include "shell/services.h"
#include "shell/shell_hooks.h"

namespace screens {

namespace {

std::string storeLink(const platform::LinkSettings& links) {
    return game::globals().release == 2 ? links.storeIos : links.storeAndroid;
}

}  // namespace

std::string bonusRowAddress(int row) {
    const platform::ServiceSettings* settings = game::services().settings;
    if (!settings) return {};
    const platform::LinkSettings& links = settings->links;
    switch (row) {
        case 1: return links.makerPage;
        case 2: return links.gamePage;
        case 3: return links.makerMicroblog;
        // Rows 4 and 5 share one address; bonusLink() tells them apart by opening the first and
        // sharing the second.
        case 4:
        case 5: return storeLink(links);
        default: return {};
    }
}

void bonusLink(int row) {
    const std::string url = bonusRowAddress(row);
    // Stands before the split below so that both opening and sharing are covered.
    if (!platform::isWebAddress(url)) {
        game::writeDebugLog("bonus row " + std::to_string(row) + ": no http(s) address in the settings");
        return;
    }
    const game::Services& s = game::services();
    if (row == 5) {
        if (s.dialogs) s.dialogs->share(url);
        return;
    }
    if (s.links) s.links->open(url);
}

}  // namespace screens
