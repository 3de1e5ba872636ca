#pragma once

namespace game {

class AlwaysOn;

// The game's side of the advertising network: its start, the interstitial rule, the banner
// rule and the handlers of the network's events (which the persistent controller
// dispatches to them).

// `initAds`: starts the network with the game's publisher id (a setting) and mode 0.
void initAds();
// The iOS flavour's one extra start-up call.
void adStartupWorkaround();

// `showAds`: after `adCount` has risen by one. Shows an interstitial when one is due and
// ready; the count then starts again from 0.
void showAds();

// Asks the network for the next rewarded video.
void requestRewardedVideo();
// Shows the ready rewarded video for `rewardType` (0 shop, 1 level-over, 2 skip popup).
// false, and nothing shown, while no video is ready.
bool showRewardedVideo(int rewardType);

// The first banner request, 30 frames after start: add it and hide it at once, so that it
// is loaded when the first banner-bearing popup opens.
void primeBanner();

// The banner rule of a banner-bearing popup: add the banner when it opens (only once one
// has loaded and adverts are not removed), hide it when it closes.
void bannerPopupOpened();
void bannerPopupClosed();
// The ad removal: the banner goes for good.
void removeBannerForGood();

// The network's events.
void HeyZap_Get_Reward(AlwaysOn& self, bool granted);
void HeyZap_Ad_Loaded(bool loaded);
void HeyZap_Ad_Shown(AlwaysOn& self, bool shown);
void HeyZap_Ad_Hidden(AlwaysOn& self);
void HeyZap_Ad_Clicked();
void HeyZap_Reward_Loaded(bool loaded);
void HeyZap_Reward_Shown(AlwaysOn& self, bool shown);
void HeyZap_Reward_Hidden(AlwaysOn& self);
void HeyZap_Reward_Clicked();
void HeyZap_Banner_Loaded(bool loaded);
void HeyZap_Banner_Clicked();

}  // namespace game
