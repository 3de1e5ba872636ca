/*
 * Holds the advert decisions and payouts as rules over the globals and the save map; the network
 * is reached only through the hook that asks for the next video. The threshold and multiplier
 * functions work on their arguments alone, while payRewardedVideo changes the shared state and
 * returns what the caller still has to show.
 */
#include "shell/advert_rules.h"

#include <algorithm>
#include <string>

#include "save/save_keys.h"
#include "shell/globals.h"
#include "shell/save_info.h"
#include "shell/save_load.h"
#include "shell/shell_hooks.h"

namespace game {

int interstitialThreshold(long long launched) {
    int threshold = 8;
    if (launched == 1) threshold += 3;
    if (launched == 2) threshold += 2;
    if (launched == 3) threshold += 1;
    return threshold;
}

bool interstitialDue() {
    const save::SaveMap& s = saveInfo();
    if (s.num(save::kAdFree) == 1) return false;
    return globals().adCount >= interstitialThreshold(s.integer(save::kLaunched));
}

bool bannerAllowed() { return globals().banner == 1 && saveInfo().num(save::kAdFree) == 0; }

// With r 2, a count of 1 changes nothing, while a count of 2 and multiplier 3 become 0 and 4.
AdMultiplier adMultiplierAfterFinish(AdMultiplier m, int r) {
    if (m.adGames < r) return m;
    return {0, std::min(kAdMultiplierTop, m.adMultiplier + 1)};
}

// A bonus of 33 gives m 13, which rounds up to 7; an advert multiplier of 2 then makes 9.
int levelOverMultiplier(int adMultiplier, int scoreBonus) {
    const int m = std::clamp(46 - scoreBonus, 0, 19);
    return std::clamp(adMultiplier + (m + 1) / 2, 2, 19);   // half of m, a half rounding up
}

RewardPayout payRewardedVideo(bool granted, int eggsOver2) {
    Globals& g = globals();
    RewardPayout out;
    out.rewardType = g.rewardType;
    if (!granted) {
        writeDebugLog("NO Reward!");
        return out;
    }
    out.granted = true;
    ++g.videosWatched;
    sendAnalytics("ADS", "REWARD WATCHED " + std::to_string(g.rewardType) + " - NUMBER: " +
                             std::to_string(g.videosWatched));
    // Cleared before the request, so a load reported during that call is not overwritten.
    g.reward_loaded = 0;
    if (shellHooks().requestRewardedVideo) shellHooks().requestRewardedVideo();
    switch (g.rewardType) {
        case 0: out.eggs = 200; break;
        case 1:
            // Only the surplus is paid: 40 eggs at multiplier 5 give 160. This has to be worked
            // out before the multiplier is reset below.
            out.rewardValue = eggsOver2 * g.multiplier - eggsOver2;
            out.eggs = out.rewardValue;
            g.adGames = 0;
            g.multiplier = 2;
            g.adMultiplier = 2;
            break;
        case 2:
            out.eggs = 200;
            out.totalEggsAtOnce = 200;
            break;
        default: break;
    }
    if (out.eggs != 0) {
        saveInfo().add(save::kEggs, out.eggs);
        saveSave();
    }
    writeDebugLog("Reward OK!");
    return out;
}

}  // namespace game
