/*
 * Forwards sign-in, scores and achievements to the online service, which may be absent. Every call
 * first checks that the service or device it needs exists, so a run without them does nothing or
 * answers false. Scores and achievements are read from the save map, and the release flavour
 * decides which set of ids they go out under.
 */
#include "shell/online_play.h"

#include "platform/device.h"
#include "platform/online_service.h"
#include "platform/service_settings.h"
#include "save/save_keys.h"
#include "shell/achievement_tables.h"
#include "shell/globals.h"
#include "shell/save_info.h"
#include "shell/services.h"
#include "shell/shell_hooks.h"

namespace game {

void onlineSignIn() {
    if (services().online) services().online->signIn();
}

void onlineSignOut() {
    if (services().online) services().online->signOut();
}

bool onlineSignedIn() { return services().online && services().online->signedIn(); }

bool networkConnected() { return services().device && services().device->networkAvailable(); }

void postScore() {
    // onlineSignedIn() also proves that the service exists, which is why the posts below use it
    // without another check.
    if (!onlineSignedIn() || !networkConnected()) return;   // the next sign-in posts them
    const platform::ServiceSettings* settings = services().settings;
    if (!settings) return;
    const platform::LeaderboardIds& boards =
        globals().release == 2 ? settings->leaderboardsIos : settings->leaderboardsAndroid;
    const save::SaveMap& s = saveInfo();
    // Each board is checked on its own, so one empty id holds back only its own score and leaves a
    // line in the debug log.
    if (!boards.stars.empty()) services().online->postScore(boards.stars, s.num(save::kStars));
    if (!boards.eggs.empty()) services().online->postScore(boards.eggs, s.num(save::kStBaskets));
    if (boards.stars.empty() || boards.eggs.empty()) writeDebugLog("a leaderboard has no id in the settings");
}

void syncAch() {
    if (!services().online) return;
    const save::SaveMap& s = saveInfo();
    // achTotal is a run value that can be changed, so the compile-time count caps the loop as
    // well.
    for (int n = 0; n < globals().achTotal && n < kAchievements; ++n) {
        if (s.num(save::achCompKey(n)) == 0) continue;
        const std::string id = globals().release == 2 ? achGameCenterNum(n) : achGoogleNum(n);
        // An achievement without an id for this flavour is skipped.
        if (!id.empty()) services().online->postAchievement(id, 100);
    }
}

}  // namespace game
