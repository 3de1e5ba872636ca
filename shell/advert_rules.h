#pragma once

namespace game {

// The advert rules that need no advertising network: when an interstitial is due, whether
// a banner may be added, and what a watched rewarded video pays.

// Finished or restarted levels between interstitials: 11, 10 and 9 during the first three
// launches, 8 from the fourth on.
int interstitialThreshold(long long launched);

// An interstitial is due: adverts are not removed and `adCount` has reached the threshold.
// (Whether the network has one ready is the caller's question.)
bool interstitialDue();

// A banner-bearing popup may add the banner: one has loaded and adverts are not removed.
bool bannerAllowed();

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
