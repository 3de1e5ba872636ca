#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/ad_network.h"
#include "platform/device.h"
#include "platform/notifications.h"
#include "platform/online_service.h"
#include "platform/service_settings.h"
#include "runtime/backend.h"
#include "runtime/world.h"
#include "shell/always_on.h"
#include "shell_fixture.h"

namespace shell_test {

using game::AlwaysOn;

// An advertising network that only records what the game asks of it.
class FakeAds : public platform::AdNetwork {
public:
    // Only the mode is recorded, so mode 2 gives "start 2"; the first argument is dropped.
    void start(const std::string&, int mode) override { calls.push_back("start " + std::to_string(mode)); }
    void startupWorkaround() override { calls.push_back("startupWorkaround"); }
    void fetchInterstitial() override { calls.push_back("fetchInterstitial"); }
    bool interstitialReady() const override { return interstitial; }
    void showInterstitial() override {
        calls.push_back("showInterstitial");
        // Showing uses up the loaded advert. A test that wants a second one must set the flag
        // again.
        interstitial = false;
    }
    // Recording the request does not make an advert ready; the test sets rewarded itself.
    void loadRewarded() override { calls.push_back("loadRewarded"); }
    bool rewardedReady() const override { return rewarded; }
    void showRewarded() override {
        calls.push_back("showRewarded");
        rewarded = false;
    }
    void addBanner(int position) override { calls.push_back("addBanner " + std::to_string(position)); }
    void hideBanner() override { calls.push_back("hideBanner"); }
    void removeBanner() override { calls.push_back("removeBanner"); }
    bool screenOpen() const override { return false; }
    int count(const std::string& call) const;

    bool interstitial = false;
    bool rewarded = false;
    // Calls in the order they were made, with any number argument after a space.
    std::vector<std::string> calls;
};

// An online service whose sign-in completes only when the test says so. signIn() just counts the
// request and leaves signedInNow alone, which lets a test look at the time between asking and
// being signed in; signOut() takes effect at once.
class FakeOnline : public platform::OnlineService {
public:
    void signIn() override { ++signIns; }
    void signOut() override { signedInNow = false; }
    bool signedIn() const override { return signedInNow; }
    // Kept even while signed out, with repeats, in posting order.
    void postAchievement(const std::string& id, double percent) override { achievements.emplace_back(id, percent); }
    void postScore(const std::string& id, double value) override { scores.emplace_back(id, value); }
    void showAchievements() override {}
    void showLeaderboards() override {}
    bool screenOpen() const override { return false; }

    bool signedInNow = false;
    int signIns = 0;
    std::vector<std::pair<std::string, double>> achievements;
    std::vector<std::pair<std::string, double>> scores;
};

// A device with a fixed language, screen and density. The background, network and clock fields can
// be changed between frames to play out a pause, a lost connection or passing time.
class FakeDevice : public platform::Device {
public:
    std::string preferredLanguage() const override { return "en"; }
    bool inBackground() const override { return background; }
    bool networkAvailable() const override { return network; }
    int screenWidth() const override { return 1280; }
    int screenHeight() const override { return 720; }
    double pixelDensity() const override { return 160; }
    std::int64_t now() const override { return nowSeconds; }
    void setPowerSaving(bool) override {}
    void endApplication() override {}

    bool background = false;
    bool network = true;
    // Stands still until a test moves it, so waiting periods can be checked exactly.
    std::int64_t nowSeconds = 1'700'000'000;
};

// Scheduled notifications stay in the list until cancelled. Nothing is delivered when their time
// comes, so a test reads when, title and message straight from the list.
class FakeNotifications : public platform::Notifications {
public:
    std::vector<platform::Notification> pending() const override { return list; }
    void cancel(long long id) override;
    long long schedule(std::int64_t when, const std::string& title, const std::string& message,
                       const std::string& data) override;
    std::vector<platform::Notification> list;
    long long nextId = 1;
};

// A headless world with the game's sprites and sounds and fake services behind the shell.
class ShellWorldTest : public ShellTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // one whole frame, drawing included (the egg flights move in the draw phase)
    void frames(int n = 1);
    AlwaysOn& controller();
    void social(std::map<std::string, rt::Value> data);
    // Take debugLog.size() before an action and pass it here to get just the lines that action
    // added.
    std::vector<std::string> debugSince(std::size_t from) const;

    FakeAds ads;
    FakeOnline online;
    FakeDevice deviceFake;
    FakeNotifications notifications;
    platform::ServiceSettings settings;
    rt::Trace trace;
    rt::Input input;
    // The fixed seed repeats the same random sequence in each run.
    rt::Random random{7};
    // Holds the addresses of input, random and trace. They are declared earlier, so they are
    // destroyed later than the world.
    std::unique_ptr<rt::World> world;
    // Not owned: the world creates the controller, and this pointer is of no use once the world is
    // reset.
    AlwaysOn* on = nullptr;
};

}  // namespace shell_test
