#pragma once
#include <map>
#include <string>

#include "platform/device.h"
#include "platform/frame_scheduler.h"
#include "platform/service_settings.h"

namespace platform {

// The online achievements and leaderboards service. A sign-in answers later with an
// asynchronous event of kind "social":
//   {"id": 1002, "type": "sign_in", "status": 1 signed in / 0 not, "result": "success"|"failure"|"cancel"}
class OnlineService {
public:
    virtual ~OnlineService() = default;
    virtual void signIn() = 0;
    virtual void signOut() = 0;
    virtual bool signedIn() const = 0;
    virtual void postAchievement(const std::string& id, double percent) = 0;
    virtual void postScore(const std::string& leaderboardId, double value) = 0;
    virtual void showAchievements() = 0;
    virtual void showLeaderboards() = 0;
    virtual bool screenOpen() const = 0;
};

constexpr int kSignInEventId = 1002;

// In-process stand-in: the sign-in result and latency come from the settings; without a
// network a sign-in fails. Posts are kept (best score, highest percent) and listed by its
// screens. Every call is recorded in the trace as kind "online".
class SimulatedOnlineService : public OnlineService {
public:
    // device may be null (always online)
    SimulatedOnlineService(FrameScheduler& scheduler, OnlineSettings settings, const Device* device);
    ~SimulatedOnlineService() override;

    void signIn() override;
    void signOut() override;
    bool signedIn() const override { return signedIn_; }
    void postAchievement(const std::string& id, double percent) override;
    void postScore(const std::string& leaderboardId, double value) override;
    void showAchievements() override;
    void showLeaderboards() override;
    bool screenOpen() const override;

    void setSettings(const OnlineSettings& s) { settings_ = s; }
    const std::map<std::string, double>& scores() const { return scores_; }
    const std::map<std::string, double>& achievements() const { return achievements_; }
    class ServiceScreen* openScreen() const;

private:
    bool online() const { return !device_ || device_->networkAvailable(); }
    void show(const std::string& title, const std::map<std::string, double>& entries, const char* unit);

    FrameScheduler& sched_;
    OnlineSettings settings_;
    const Device* device_;
    bool signedIn_ = false;
    bool signInPending_ = false;
    std::map<std::string, double> scores_;
    std::map<std::string, double> achievements_;
    rt::InstanceId screen_ = rt::kNoInstance;
};

}  // namespace platform
