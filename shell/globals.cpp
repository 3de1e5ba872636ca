/*
 * Gives access to the current run's globals and sets the parts that start-up works out: the
 * configuration values and the layout margins.
 */
#include "shell/globals.h"

#include <cmath>

#include "shell/run_context.h"

namespace game {

const char* gameVersion() { return QUILLOP_VERSION; }

Globals& globals() { return run().globals; }

void setGlobalDefaults() {
    // The start values stay written once, in the struct's initialisers. Fields are copied singly
    // because start-up has already set the version and the margins, which assigning the whole
    // struct would wipe; a new per-run field needs its own line here.
    const Globals fresh;
    Globals& g = globals();
    g.rewardType = fresh.rewardType;
    g.release = fresh.release;
    g.showAd = fresh.showAd;
    g.adMultiplier = fresh.adMultiplier;
    g.multiplier = fresh.multiplier;
    g.adGames = fresh.adGames;
    g.videosWatched = fresh.videosWatched;
    g.adCount = fresh.adCount;
    g.banner = fresh.banner;
    g.reward_loaded = fresh.reward_loaded;
    g.bonus = fresh.bonus;
    g.group = fresh.group;
    g.level = fresh.level;
    g.creator = fresh.creator;
    g.dailyCan = fresh.dailyCan;
    g.roundsPlayed = fresh.roundsPlayed;
    g.reviewLater = fresh.reviewLater;
    g.prevMenu = fresh.prevMenu;
    g.totalLang = fresh.totalLang;
    g.totalEpisodes = fresh.totalEpisodes;
    g.achTotal = fresh.achTotal;
    g.eggsTotal = fresh.eggsTotal;
}

void computeMargins(double viewWidth, double viewHeight) {
    auto margin = [](double extra) {
        // A view 1561 wide has 281 to spare: 140.5 a side, rounded to 141. Zero or a negative
        // difference passes through unhalved.
        if (extra > 0) extra = std::round(extra / 2);
        return static_cast<int>(extra);
    };
    globals().extraWidth = margin(viewWidth - 1280);
    globals().extraHeight = margin(viewHeight - 720);
}

}  // namespace game
