#pragma once
#include <string>
#include <vector>

#include "board/entities/main.h"
#include "menu_fixture.h"
#include "platform/ad_network.h"
#include "screens/level_screen.h"
#include "shell/always_on.h"

namespace screens_test {

// A rewarded video that is ready or not; the payout is the test's to send.
class FakeAds : public platform::AdNetwork {
public:
    void start(const std::string&, int) override {}
    void startupWorkaround() override {}
    void fetchInterstitial() override {}
    bool interstitialReady() const override { return false; }
    void showInterstitial() override {}
    void loadRewarded() override {}
    bool rewardedReady() const override { return rewardReady; }
    void showRewarded() override { ++rewardedShown; }
    void addBanner(int) override { ++bannerAdds; }
    void hideBanner() override { ++bannerHides; }
    void removeBanner() override {}
    bool screenOpen() const override { return false; }
    bool rewardReady = false;
    int rewardedShown = 0, bannerAdds = 0, bannerHides = 0;
};

// The menu's world with the level screen installed, the persistent controller running and
// shipped levels started as the level select starts them.
class LevelFixture : public MenuFixture {
protected:
    void SetUp() override;
    void newRun() override;

public:
    // a new run: no instances but the persistent controller, a fresh save map and globals
    void freshRun() override;
    // starts episode G's level L and runs the level screen's first frames
    void startLevel(int group, int level);
    // the shipped definition of episode G's level L tried out as a definition file
    void startLevelFile(int group, int level);
    screens::Bg& screen();
    board::entities::Main& main();
    game::AlwaysOn& alwaysOn();
    // a swipe from the board's centre: 0 up, 1 right, 2 down, 3 left (6 frames), then the slide
    void swipe(int direction, int settle = 20);
    // the moves of a text such as "DLDRURDR"
    void play(const std::string& moves);
    // the level's end as `Main` hands it over with `total` eggs paid (the panel counts them)
    void handOver(int total);
    // runs frames until the level-over buttons show (at most `limit`); the frames it took
    int untilPanelActive(int limit = 400);
    // the save map's number as the file holds it
    double saved(const std::string& key) const;
    // a video ready to show
    void videoReady();
    // the current frame as a PNG in the test's screenshot folder
    void shot(const std::string& name);

    FakeAds ads;
};

}  // namespace screens_test
