#pragma once
#include <functional>

#include "runtime/instance.h"

namespace game {

// What the shell's persistent controller and advert handlers (and the menu, of a paused
// level) need from the entities that other subsystems own: the menu (`Menu`), the level
// screen (`Bg`) and the board controller (`Main`). Each owner sets its entries when its type
// exists; an unset entry answers "no" (or 0) and does nothing, which is what the caller then
// does without that screen.
struct ScreenLinks {
    // a level is running: a board controller exists
    std::function<bool()> levelRunning;
    // a level screen exists
    std::function<bool()> levelScreenExists;
    // a menu exists and its quit popup is open
    std::function<bool()> quitPopupOpen;
    // a banner-bearing popup is open: the menu's quit popup, daily wheel, language or settings
    // popup, episode-buy or skin-buy popup; else the level screen's pause menu, level-over
    // panel, skip popup or review prompt
    std::function<bool()> bannerPopupOpen;

    // an interstitial is shown over the level screen: its `showAd` = 1 and its end
    // armed for 20 frames
    std::function<void()> interstitialOverLevel;
    // `adPause` of the level screen (a full-screen advert covers it)
    std::function<void(int adPause)> setLevelAdPause;

    // Rewarded-video payouts. The balance ("eggs") is already raised and saved; these run the
    // screens' side. Each returns true when the screen was there and took it; otherwise the
    // shell credits the shown count itself, so no egg goes missing from it.
    // shop (`rewardType` 0): `menuReward` = 1 and the flight of `eggs` from (62, 295) to the
    // shop's counter
    std::function<bool(int eggs)> shopVideoReward;
    // level-over multiplier (`rewardType` 1): `eggsOver2` of the level screen (0 without one)
    std::function<int()> levelOverEggs;
    // ... and its payout: `over4` = 0 on the level screen and the board controller, `watched`
    // = 1, the flight of `rewardValue` eggs and `eggsOver2` += `rewardValue`
    std::function<bool(int rewardValue)> levelOverVideoReward;
    // skip popup (`rewardType` 2): `skipType` = 0 (the shown count takes the 200 at once)
    std::function<bool()> skipVideoReward;

    // the application went to the background during play (no interstitial showing): pause
    std::function<void()> pauseForBackground;

    // The shop opened over a paused level is left: `Main` and every level piece are shown
    // again, `pause` is set on the level screen and on `Main`, and `Main`'s `pauseLock`
    // clears 5 frames later.
    std::function<void()> levelReturnFromShop;
};

// The run's links (run().links).
ScreenLinks& screenLinks();

// The level-over video being shown: the panel that asked for it and the eggs it multiplies.
// A payout that arrives once that panel has gone still pays on these eggs.
struct LevelOverVideo {
    bool pending = false;
    int eggsOver2 = 0;
    rt::InstanceId screen = rt::kNoInstance;
};
// The run's one (run().levelOverVideo).
LevelOverVideo& levelOverVideo();

}  // namespace game
