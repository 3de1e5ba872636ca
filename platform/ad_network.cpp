/*
 * Simulates an ad network on the frame scheduler: calls go to the trace, delays are counted in
 * frames, and answers come back as posted "social" events. Interstitial, rewarded and banner each
 * keep a state that moves from None through Loading to Ready; the two full-screen kinds go on to
 * Showing and return to None when closed. Those two share one screen, so either being open blocks
 * the other. Before start, a request to load is answered with a false event.
 */
#include "platform/ad_network.h"

#include "platform/ad_screen.h"
#include "platform/trace_record.h"

namespace platform {

SimulatedAdNetwork::SimulatedAdNetwork(FrameScheduler& scheduler, AdSettings settings)
    : sched_(scheduler), settings_(std::move(settings)) {}

SimulatedAdNetwork::~SimulatedAdNetwork() {
    // The delayed callbacks capture this object and are registered under it, so they must not
    // outlive it. The screen and banner hold hooks that capture it too, which is why both are
    // destroyed here.
    sched_.cancel(this);
    rt::World& w = sched_.world();
    if (auto* s = w.find<AdScreen>(screen_)) w.destroy(s);
    if (auto* b = w.find<BannerStrip>(bannerStrip_)) w.destroy(b);
}

void SimulatedAdNetwork::call(const char* name) { record(sched_.world(), "ads", {{"call", name}}); }

void SimulatedAdNetwork::send(const char* type, int frames) {
    record(sched_.world(), "ads", {{"event", type}, {"in_frames", frames}});
    sched_.post(frames, rt::AsyncEvent{"social", {{"type", type}}});
}

// The argument's type picks the overload: a bool becomes the event's value, while an int is the
// delay of the overload without a value.
void SimulatedAdNetwork::send(const char* type, bool flag, int frames) {
    record(sched_.world(), "ads", {{"event", type}, {"value", flag ? 1 : 0}, {"in_frames", frames}});
    sched_.post(frames, rt::AsyncEvent{"social", {{"type", type}, {"value", flag ? 1 : 0}}});
}

void SimulatedAdNetwork::start(const std::string& publisherId, int mode) {
    // the publisher id is account configuration: not written to the trace
    record(sched_.world(), "ads", {{"call", "start"}, {"mode", mode}, {"publisher_set", publisherId.empty() ? 0 : 1}});
    // A repeated start is still traced but does nothing more. The flag has to be set before the
    // fetch, which refuses while it is false.
    if (started_) return;
    started_ = true;
    fetchInterstitial();
}

void SimulatedAdNetwork::startupWorkaround() { call("startupWorkaround"); }

void SimulatedAdNetwork::fetchInterstitial() {
    call("fetchInterstitial");
    if (!started_) {
        send("heyzap_ad_loaded", false);
        return;
    }
    if (interstitial_ != State::None) return;   // already loading, ready or showing
    interstitial_ = State::Loading;
    // The callback keeps its own number and gives up if a later fetch has raised the counter:
    // number 1 does nothing once the counter is at 2.
    const unsigned gen = ++fetchGeneration_;
    sched_.after(settings_.latencyFrames, [this, gen] {
        if (interstitial_ != State::Loading || gen != fetchGeneration_) return;
        if (settings_.interstitialFill) {
            interstitial_ = State::Ready;
            send("heyzap_ad_loaded", true);
        } else {
            interstitial_ = State::None;
            send("heyzap_ad_loaded", false);
            // A retry is an ordinary fetch, so one that fails again schedules the next, until an
            // ad fills. Zero or less turns retries off.
            if (settings_.retryFrames > 0)
                sched_.after(
                    settings_.retryFrames, [this] {
                        // Another call may have begun a fetch during the wait; then this one has
                        // nothing to do.
                        if (interstitial_ == State::None) fetchInterstitial();
                    },
                    this);
        }
    }, this);
}

void SimulatedAdNetwork::showInterstitial() {
    record(sched_.world(), "ads", {{"call", "showInterstitial"}, {"ready", interstitialReady() ? 1 : 0}});
    // A refused show leaves the state alone, so an ad that was Ready can still be shown later.
    if (interstitial_ != State::Ready || settings_.failToShow || screenOpen()) {
        send("heyzap_ad_shown", false);
        return;
    }
    interstitial_ = State::Showing;
    openScreen(false);
    send("heyzap_ad_shown", true);
}

void SimulatedAdNetwork::loadRewarded() {
    call("loadRewarded");
    if (!started_) {
        send("heyzap_reward_loaded", false);
        return;
    }
    // Answers again for an ad already held, where fetchInterstitial stays silent.
    if (rewarded_ == State::Ready) {
        send("heyzap_reward_loaded", true);
        return;
    }
    // While loading, the pending callback's event answers this call as well.
    if (rewarded_ != State::None) return;
    rewarded_ = State::Loading;
    sched_.after(settings_.latencyFrames, [this] {
        if (rewarded_ != State::Loading) return;
        // Without a fill the state returns to None and no retry is set, so the game has to call
        // loadRewarded again.
        rewarded_ = settings_.rewardedFill ? State::Ready : State::None;
        send("heyzap_reward_loaded", settings_.rewardedFill);
    }, this);
}

void SimulatedAdNetwork::showRewarded() {
    record(sched_.world(), "ads", {{"call", "showRewarded"}, {"ready", rewardedReady() ? 1 : 0}});
    if (rewarded_ != State::Ready || settings_.failToShow || screenOpen()) {
        send("heyzap_reward_shown", false);
        return;
    }
    rewarded_ = State::Showing;
    openScreen(true);
    send("heyzap_reward_shown", true);
}

void SimulatedAdNetwork::openScreen(bool rewarded) {
    AdScreen::Hooks hooks;
    hooks.clicked = [this, rewarded] {
        call(rewarded ? "clickRewarded" : "clickInterstitial");
        send(rewarded ? "heyzap_reward_clicked" : "heyzap_ad_clicked");
    };
    hooks.closed = [this, rewarded] { screenClosed(rewarded); };
    auto kind = rewarded ? AdScreen::Kind::Rewarded : AdScreen::Kind::Interstitial;
    // The id is kept rather than the pointer, and the screen is looked up at each use, since the
    // world owns it.
    screen_ = sched_.world().create<AdScreen>(kind, settings_.closeAfterFrames, std::move(hooks))->id();
}

void SimulatedAdNetwork::screenClosed(bool rewarded) {
    call(rewarded ? "closeRewarded" : "closeInterstitial");
    // Cleared first, so screenOpen no longer finds this screen when the next show is asked for.
    screen_ = rt::kNoInstance;
    if (rewarded) {
        rewarded_ = State::None;
        // the reward comes before the hidden event, as the real network sends them
        send("heyzap_reward", settings_.rewardGranted);
        send("heyzap_reward_hidden");
    } else {
        // Must be None before the fetch below, which returns early in any other state. A rewarded
        // ad gets no such automatic refill.
        interstitial_ = State::None;
        send("heyzap_ad_hidden");
        fetchInterstitial();
    }
}

bool SimulatedAdNetwork::screenOpen() const { return openScreen() != nullptr; }

AdScreen* SimulatedAdNetwork::openScreen() const { return sched_.world().find<AdScreen>(screen_); }

BannerStrip* SimulatedAdNetwork::banner() const { return sched_.world().find<BannerStrip>(bannerStrip_); }

bool SimulatedAdNetwork::bannerShown() const {
    const BannerStrip* b = banner();
    return b && b->shown();
}

void SimulatedAdNetwork::addBanner(int position) {
    record(sched_.world(), "ads", {{"call", "addBanner"}, {"position", position}});
    // Set before the early returns and read when the load lands: a hideBanner in between clears
    // it, and the strip is then created hidden.
    bannerWanted_ = true;
    if (!started_) {
        send("heyzap_banner_loaded", false);
        return;
    }
    if (banner_ == State::Ready) {
        // A loaded banner is shown at once and no loaded event is sent again.
        if (BannerStrip* b = banner()) b->setShown(true);
        return;
    }
    if (banner_ == State::Loading) return;
    banner_ = State::Loading;
    sched_.after(settings_.latencyFrames, [this] {
        if (banner_ != State::Loading) return;
        if (!settings_.bannerFill) {
            banner_ = State::None;
            send("heyzap_banner_loaded", false);
            return;
        }
        banner_ = State::Ready;
        BannerStrip* b = banner();
        // The strip is created on the first fill; a later load reuses it if it still exists.
        if (!b) {
            b = sched_.world().create<BannerStrip>([this] {
                call("clickBanner");
                send("heyzap_banner_clicked");
            });
            bannerStrip_ = b->id();
        }
        b->setShown(bannerWanted_);
        send("heyzap_banner_loaded", true);
    }, this);
}

void SimulatedAdNetwork::hideBanner() {
    call("hideBanner");
    // The strip and its Ready state are kept, so the next addBanner shows it without loading;
    // removeBanner drops both, and the next one loads afresh.
    bannerWanted_ = false;
    if (BannerStrip* b = banner()) b->setShown(false);
}

void SimulatedAdNetwork::removeBanner() {
    call("removeBanner");
    bannerWanted_ = false;
    banner_ = State::None;
    if (BannerStrip* b = banner()) sched_.world().destroy(b);
    bannerStrip_ = rt::kNoInstance;
}

}  // namespace platform
