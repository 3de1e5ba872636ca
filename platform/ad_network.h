#pragma once
#include <string>

#include "platform/frame_scheduler.h"
#include "platform/service_settings.h"
#include "runtime/instance.h"

namespace platform {

// The advertising network as the game calls it. Answers arrive later as asynchronous
// events of kind "social" with data {"type": "heyzap_...", "value": 1/0 where the type
// carries a success flag}.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;
    virtual void start(const std::string& publisherId, int mode) = 0;
    virtual void startupWorkaround() = 0;
    virtual void fetchInterstitial() = 0;   // the network also fetches by itself after start and after each show
    virtual bool interstitialReady() const = 0;
    virtual void showInterstitial() = 0;
    virtual void loadRewarded() = 0;
    virtual bool rewardedReady() const = 0;
    virtual void showRewarded() = 0;
    virtual void addBanner(int position) = 0;
    virtual void hideBanner() = 0;
    virtual void removeBanner() = 0;
    // a full-screen advert covers the game
    virtual bool screenOpen() const = 0;
};

// In-process stand-in for the network, driven by the settings: fill, latency, failures.
// Every call and every event sent is recorded in the trace as kind "ads".
class SimulatedAdNetwork : public AdNetwork {
public:
    SimulatedAdNetwork(FrameScheduler& scheduler, AdSettings settings);
    ~SimulatedAdNetwork() override;

    void start(const std::string& publisherId, int mode) override;
    void startupWorkaround() override;
    void fetchInterstitial() override;
    bool interstitialReady() const override { return interstitial_ == State::Ready; }
    void showInterstitial() override;
    void loadRewarded() override;
    bool rewardedReady() const override { return rewarded_ == State::Ready; }
    void showRewarded() override;
    void addBanner(int position) override;
    void hideBanner() override;
    void removeBanner() override;
    bool screenOpen() const override;

    void setSettings(const AdSettings& s) { settings_ = s; }
    const AdSettings& settings() const { return settings_; }
    bool bannerShown() const;
    // the open full-screen advert, for drivers and tests (null when none)
    class AdScreen* openScreen() const;

private:
    enum class State { None, Loading, Ready, Showing };
    void send(const char* type, int frames = 1);
    void send(const char* type, bool flag, int frames = 1);
    void call(const char* name);
    void openScreen(bool rewarded);
    void screenClosed(bool rewarded);
    class BannerStrip* banner() const;

    FrameScheduler& sched_;
    AdSettings settings_;
    bool started_ = false;
    State interstitial_ = State::None;
    State rewarded_ = State::None;
    State banner_ = State::None;
    bool bannerWanted_ = false;
    unsigned fetchGeneration_ = 0;
    rt::InstanceId screen_ = rt::kNoInstance;
    rt::InstanceId bannerStrip_ = rt::kNoInstance;
};

}  // namespace platform
