/*
 * Connects the game to the advertising network, with functions that request, show or hide adverts
 * and handlers for the events that come back. A rewarded video runs in a cycle:
 * requestRewardedVideo asks for it, HeyZap_Reward_Loaded marks it ready, showRewardedVideo records
 * what it is for, and HeyZap_Get_Reward pays accordingly. The shared state is reward_loaded in the
 * globals and videoRequested in the run context, which resyncRewardedVideo brings back in line
 * with the network. The network pointer may be null, so its uses are guarded.
 */
#include "shell/adverts.h"

#include "platform/ad_network.h"
#include "platform/service_settings.h"
#include "save/save_keys.h"
#include "shell/advert_rules.h"
#include "shell/always_on.h"
#include "shell/globals.h"
#include "shell/run_context.h"
#include "shell/save_info.h"
#include "shell/screen_links.h"
#include "shell/services.h"
#include "shell/shell_hooks.h"

namespace game {

namespace {

platform::AdNetwork* ads() { return services().ads; }

bool iosFlavour() { return globals().release == 2; }

// the iOS flavour silences the game while a full-screen advert covers it
void coverByAdvert(AlwaysOn& self, int adPause) {
    if (!iosFlavour()) return;
    if (self.world().services().audio) {
        if (adPause)
            self.world().audio().pauseAll();
        else
            self.world().audio().resumeAll();
    }
    // Set even when there is no audio, because AlwaysOn stops fading and drawing its pop-ups while
    // this is 1.
    self.adPause = adPause;
    if (screenLinks().levelScreenExists && screenLinks().levelScreenExists() && screenLinks().setLevelAdPause)
        screenLinks().setLevelAdPause(adPause);
}

// The game's "video ready" flag follows the network after a video was shown or failed to
// show: a video that is gone must be asked for again, or no offer would ever work again.
void resyncRewardedVideo() {
    // Without a network the flag drops to 0. A request made since the video was shown has set
    // videoRequested again, and then no second one is sent.
    platform::AdNetwork* a = ads();
    const bool ready = a && a->rewardedReady();
    globals().reward_loaded = ready ? 1 : 0;
    if (!ready && !run().videoRequested) requestRewardedVideo();
}

}  // namespace

void initAds() {
    if (!ads()) return;
    const std::string id = services().settings ? services().settings->ads.publisherId : std::string();
    ads()->start(id, 0);
}

void adStartupWorkaround() {
    if (ads()) ads()->startupWorkaround();
}

void showAds() {
    if (saveInfo().num(save::kAdFree) == 1) return;
    if (!interstitialDue()) return;
    if (!ads() || !ads()->interstitialReady()) return;   // tried again at the next finish or restart
    const ScreenLinks& links = screenLinks();
    if (links.levelScreenExists && links.levelScreenExists() && links.interstitialOverLevel)
        links.interstitialOverLevel();
    ads()->showInterstitial();
    // Reached only when an advert was shown, so one that was due but not ready leaves the count
    // standing and stays due.
    globals().adCount = 0;
}

void requestRewardedVideo() {
    run().videoRequested = true;
    if (ads()) ads()->loadRewarded();
}

// The type has to be stored before the video starts, because HeyZap_Get_Reward reads it back when
// the reward event arrives. reward_loaded is left alone here and cleared in HeyZap_Reward_Shown.
bool showRewardedVideo(int rewardType) {
    if (globals().reward_loaded != 1 || !ads()) return false;
    globals().rewardType = rewardType;
    ads()->showRewarded();
    return true;
}

void primeBanner() {
    if (!ads()) return;
    ads()->addBanner(0);
    ads()->hideBanner();
}

void bannerPopupOpened() {
    if (bannerAllowed() && ads()) ads()->addBanner(0);
}

// Does not ask bannerAllowed, so the banner also goes away if adverts were removed while the popup
// was open.
void bannerPopupClosed() {
    if (ads()) ads()->hideBanner();
}

void removeBannerForGood() {
    if (ads()) ads()->removeBanner();
}

// The save is paid first, then the shown count has to catch up. For types 0 and 1 a screen link
// that returns true takes over the showing; with no link, or on false, totalEggs rises here at
// once.
void HeyZap_Get_Reward(AlwaysOn& self, bool granted) {
    const Globals& g = globals();
    const ScreenLinks& links = screenLinks();
    const int eggsOver2 = g.rewardType == 1 && links.levelOverEggs ? links.levelOverEggs() : 0;
    // the balance is raised and saved whichever screen is there
    const RewardPayout pay = payRewardedVideo(granted, eggsOver2);
    if (!pay.granted) return;
    switch (pay.rewardType) {
        case 0:
            if (!(links.shopVideoReward && links.shopVideoReward(pay.eggs))) self.totalEggs += pay.eggs;
            break;
        case 1:
            // A level that paid 0 eggs has no surplus, so neither the screen nor the count is
            // touched.
            if (pay.rewardValue > 0 &&
                !(links.levelOverVideoReward && links.levelOverVideoReward(pay.rewardValue)))
                self.totalEggs += pay.rewardValue;
            break;
        case 2:
            // The count rises here whether or not the popup's link is set; the link's result is
            // not used.
            self.totalEggs += pay.totalEggsAtOnce;
            if (links.skipVideoReward) links.skipVideoReward();
            break;
        default: break;
    }
}

void HeyZap_Ad_Loaded(bool loaded) { writeDebugLog(loaded ? "Ad loaded!" : "Ad failed to load!"); }

void HeyZap_Ad_Shown(AlwaysOn& self, bool shown) {
    if (!shown) {
        writeDebugLog("Ad failed to show!");
        return;
    }
    writeDebugLog("Ad showed!");
    coverByAdvert(self, 1);
}

void HeyZap_Ad_Hidden(AlwaysOn& self) {
    writeDebugLog("Ad hidden!");
    coverByAdvert(self, 0);
}

void HeyZap_Ad_Clicked() {
    writeDebugLog("Ad clicked!");
    sendAnalytics("ADS", "AD CLICKED");
}

// A failed load changes no state. The VideoRetry timer of AlwaysOn keeps asking for as long as
// reward_loaded is 0.
void HeyZap_Reward_Loaded(bool loaded) {
    if (loaded) {
        globals().reward_loaded = 1;
        writeDebugLog("Reward loaded!");
    } else {
        writeDebugLog("Reward failed to load!");
    }
}

void HeyZap_Reward_Shown(AlwaysOn& self, bool shown) {
    if (!shown) {
        writeDebugLog("Reward failed to show!");
        // Has to come before the resync, which sends no new request while this is true.
        run().videoRequested = false;
        resyncRewardedVideo();
        return;
    }
    writeDebugLog("Reward showed!");
    // this video is used up; the next offer needs the next one
    globals().reward_loaded = 0;
    // Lets HeyZap_Reward_Hidden ask for a successor, unless one has been requested by then.
    run().videoRequested = false;
    coverByAdvert(self, 1);
}

void HeyZap_Reward_Hidden(AlwaysOn& self) {
    writeDebugLog("Reward hidden!");
    coverByAdvert(self, 0);
    // an unrewarded video pays nothing, and it is gone all the same
    resyncRewardedVideo();
}

void HeyZap_Reward_Clicked() {
    writeDebugLog("Reward clicked!");
    sendAnalytics("ADS", "REWARD CLICKED");
}

// On the iOS flavour a banner that arrives while no popup is open is hidden again; a missing link
// counts as no popup. The banner flag stays 1, so bannerPopupOpened may add it later.
void HeyZap_Banner_Loaded(bool loaded) {
    if (!loaded) {
        writeDebugLog("Banner failed to load!");
        return;
    }
    globals().banner = 1;
    writeDebugLog("Banner loaded!");
    if (!iosFlavour()) return;
    const ScreenLinks& links = screenLinks();
    const bool popupOpen = links.bannerPopupOpen && links.bannerPopupOpen();
    if (!popupOpen && ads()) ads()->hideBanner();
}

void HeyZap_Banner_Clicked() {
    writeDebugLog("Banner clicked!");
    sendAnalytics("ADS", "BANNER CLICKED");
}

}  // namespace game
