#pragma once

namespace game {

// The advert rules that need no advertising network: when an interstitial is due, whether
// a banner may be added, the level-over video's multiplier, and what a watched rewarded
// video pays.

// Finished or restarted levels between interstitials: 11, 10 and 9 during the first three
// launches, 8 from the fourth on.
int interstitialThreshold(long long launched);

// An interstitial is due: adverts are not removed and `adCount` has reached the threshold.
// (Whether the network has one ready is the caller's question.)
bool interstitialDue();

// A banner-bearing popup may add the banner: one has loaded and adverts are not removed.
bool bannerAllowed();

inline constexpr int kAdMultiplierTop = 8;

// The advert multiplier, and the recorded finishes since it last grew.
struct AdMultiplier {
    int adGames = 0;
    int adMultiplier = 2;
};

// After a recorded finish: once `adGames` reaches the finish's draw `r` (1 or 2, equally
// likely) the multiplier grows by one, up to kAdMultiplierTop, and the count starts again.
AdMultiplier adMultiplierAfterFinish(AdMultiplier m, int r);

// The level-over video's multiplier: the advert multiplier plus a part that shrinks as the
// level pays more (10 for 0 or 20 eggs, 8 for 30, 3 for 40, none from 50), within 2 to 19.
int levelOverMultiplier(int adMultiplier, int scoreBonus);

// What a rewarded video pays, by `rewardType`.
struct RewardPayout {
    bool granted = false;     // the video was watched; false pays nothing
    int rewardType = -1;
    int eggs = 0;             // added to save key "eggs" (already saved)
    int rewardValue = 0;      // level-over: the extra eggs, to fly and add to `eggsOver2`
    int totalEggsAtOnce = 0;  // skip popup: added to the shown count without a flight
};

// The payout of `HeyZap_Get_Reward` as far as it touches globals and the save map: counts
// the video, sends its analytics event, marks no video ready, asks for the next one, pays
// into "eggs" and saves, and resets the level-over multiplier after a type-1 reward. The
// flights and the screens' own fields are the caller's. `eggsOver2`: the level's eggs of
// the level-over panel (type 1 only).
RewardPayout payRewardedVideo(bool granted, int eggsOver2);

}  // namespace game
