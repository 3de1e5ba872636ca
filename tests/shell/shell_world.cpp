/*
 * Builds the fixture that runs shell code in a headless world. One back end lives for the whole
 * test process, while the world, the fakes and the service settings belong to a single test. SetUp
 * first publishes the fakes and the achievement ids, then points the shell's hooks at this world.
 * After that, frames() drives the world and the fakes hold what the shell asked for.
 */
#include "shell_world.h"

#include <algorithm>
#include <stdexcept>

#include "save/key_rules.h"
#include "save/save_keys.h"
#include "shell/achievement_tables.h"
#include "shell/adverts.h"
#include "shell/game_fonts.h"
#include "shell/online_play.h"
#include "shell/save_info.h"
#include "shell/save_load.h"
#include "shell/screen_links.h"
#include "shell/services.h"
#include "shell/shell_hooks.h"

namespace shell_test {

namespace {

// one back end for every test: loading the sprites is the slow part
rt::Backend& sharedBackend() {
    // A local static is built on the first call. If the lambda throws, it stays unbuilt and the
    // next call tries again, so a missing back end fails each test that needs it.
    static std::unique_ptr<rt::Backend> backend = [] {
        rt::BackendOptions o;
        o.assetRoot = QUILLOP_ASSET_DIR;
        std::string error;
        auto b = rt::makeHeadlessBackend(o, &error);
        if (!b) throw std::runtime_error("no headless back end: " + error);
        game::loadGameFonts(b->graphics());
        return b;
    }();
    return *backend;
}

}  // namespace

int FakeAds::count(const std::string& call) const {
    // Whole entries are compared, so "addBanner" does not count an entry "addBanner 1".
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

void FakeNotifications::cancel(long long id) {
    list.erase(std::remove_if(list.begin(), list.end(), [id](const platform::Notification& n) { return n.id == id; }),
               list.end());
}

long long FakeNotifications::schedule(std::int64_t when, const std::string& title, const std::string& message,
                                      const std::string& data) {
    // The id stored in the entry is the one returned. The counter only grows, so a cancelled id is
    // not handed out again.
    list.push_back({nextId, when, title, message, data});
    return nextId++;
}

void ShellWorldTest::SetUp() {
    ShellTest::SetUp();
    rt::Backend& b = sharedBackend();
    world = std::make_unique<rt::World>(
        rt::Services{&b.graphics(), &b.audio(), &b.display(), &b.clock(), &input, &random, &trace});
    // The back end outlives the world, so sounds from an earlier test could still be playing.
    b.audio().stopAll();

    settings.leaderboardsAndroid = {"board.stars", "board.eggs"};
    settings.leaderboardsIos = {"ios.stars", "ios.eggs"};
    settings.ads.publisherId = "publisher";
    game::Services s;
    s.ads = &ads;
    s.online = &online;
    s.device = &deviceFake;
    s.notifications = &notifications;
    s.settings = &settings;
    game::setServices(s);

    std::vector<std::string> google, gameCenter;
    // Both lists must line up by index: n = 0 gives g0 and gc0, n = 65 gives g65 and gc65.
    for (int n = 0; n < 66; ++n) {
        google.push_back("g" + std::to_string(n));
        gameCenter.push_back("gc" + std::to_string(n));
    }
    game::setAchievementIds(google, gameCenter);

    auto& h = game::shellHooks();
    rt::World* w = world.get();
    h.achievementPopup = [w](int n, int reward) {
        // Without a controller in the world the popup is dropped.
        if (auto* c = game::AlwaysOn::find(*w)) c->showAchievement(n, reward);
    };
    h.onlineSignedIn = [] { return game::onlineSignedIn(); };
    h.networkConnected = [] { return game::networkConnected(); };
    // Goes straight to the fake, so it is recorded whether or not signedInNow is set.
    h.postAchievement = [this](const std::string& id, double p) { online.postAchievement(id, p); };
    h.requestRewardedVideo = [] { game::requestRewardedVideo(); };

    game::saveInfo().map() = save::firstLaunchMap("en", 0);
}

void ShellWorldTest::TearDown() { world.reset(); }

void ShellWorldTest::frames(int n) {
    rt::Backend& b = sharedBackend();
    for (int i = 0; i < n; ++i) {
        b.beginFrame(world->frameCount());
        world->runFrame(true);
        b.present();
        // Comes after the run, so input set before frames() is still there for the first frame.
        input.beginFrame();
    }
}

AlwaysOn& ShellWorldTest::controller() {
    // Created on first use, then the same instance is returned.
    if (!on) on = world->create<AlwaysOn>();
    return *on;
}

void ShellWorldTest::social(std::map<std::string, rt::Value> data) {
    world->postAsync(rt::AsyncEvent{"social", std::move(data)});
}

std::vector<std::string> ShellWorldTest::debugSince(std::size_t from) const {
    // The clamp turns a start beyond the log into an empty result: from 5 with 3 entries begins at
    // the end.
    return {debugLog.begin() + static_cast<long>(std::min(from, debugLog.size())), debugLog.end()};
}

}  // namespace shell_test
