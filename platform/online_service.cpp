/*
 * Simulates an online account in memory: a sign-in is answered after a set delay, and posts are
 * accepted only while signed in with a network. Accepted values go into two maps that keep the
 * highest value per id, and the show calls list those maps on a service screen. At most one
 * sign-in is pending, and one screen is tracked by its instance id. Sign-in answers leave through
 * the scheduler as asynchronous events, while posts give the caller no result.
 */
#include "platform/online_service.h"

#include <vector>

#include "platform/service_screen.h"
#include "platform/trace_record.h"

namespace platform {
namespace {

const char* resultName(SignInResult r) {
    switch (r) {
        case SignInResult::Success: return "success";
        case SignInResult::Failure: return "failure";
        case SignInResult::Cancel: return "cancel";
    }
    // Reached only by a value outside the enum.
    return "failure";
}

}  // namespace

SimulatedOnlineService::SimulatedOnlineService(FrameScheduler& scheduler, OnlineSettings settings,
                                               const Device* device)
    : sched_(scheduler), settings_(settings), device_(device) {}

// The delayed sign-in and the screen's close callback both capture this, so neither may outlive
// the service.
SimulatedOnlineService::~SimulatedOnlineService() {
    sched_.cancel(this);
    if (auto* s = openScreen()) sched_.world().destroy(s);
}

void SimulatedOnlineService::signIn() {
    record(sched_.world(), "online", {{"call", "signIn"}, {"pending", signInPending_ ? 1 : 0}});
    if (signInPending_) return;   // one answer for overlapping requests
    signInPending_ = true;
    // The delay is fixed at the call, and the job is tagged with this so that the destructor can
    // cancel it.
    sched_.after(settings_.latencyFrames, [this] {
        signInPending_ = false;
        // Network and settings are read when the answer falls due, so a connection lost during the
        // wait gives a failure.
        const SignInResult r = online() ? settings_.signIn : SignInResult::Failure;
        // A failure or cancel does not clear an earlier sign-in.
        if (r == SignInResult::Success) signedIn_ = true;
        const int status = r == SignInResult::Success ? 1 : 0;
        record(sched_.world(), "online", {{"event", "sign_in"}, {"status", status}, {"result", resultName(r)}});
        sched_.post(1, rt::AsyncEvent{"social",
                                      {{"id", kSignInEventId},
                                       {"type", "sign_in"},
                                       {"status", status},
                                       {"result", resultName(r)}}});
    }, this);
}

void SimulatedOnlineService::signOut() {
    record(sched_.world(), "online", {{"call", "signOut"}});
    signedIn_ = false;
}

void SimulatedOnlineService::postAchievement(const std::string& id, double percent) {
    const bool accepted = signedIn_ && online();
    record(sched_.world(), "online",
           {{"call", "postAchievement"}, {"id", id}, {"percent", percent}, {"accepted", accepted ? 1 : 0}});
    // A refused post is dropped, not queued for a later sign-in.
    if (!accepted) return;
    // emplace leaves an existing entry alone, so the higher value wins: 40 then 25 stays 40, then
    // 60 raises it.
    auto [it, fresh] = achievements_.emplace(id, percent);
    if (!fresh && percent > it->second) it->second = percent;
}

void SimulatedOnlineService::postScore(const std::string& leaderboardId, double value) {
    const bool accepted = signedIn_ && online();
    record(sched_.world(), "online",
           {{"call", "postScore"}, {"board", leaderboardId}, {"value", value}, {"accepted", accepted ? 1 : 0}});
    if (!accepted) return;
    // The first score is stored whatever its value, so -5 is kept until a higher one arrives.
    auto [it, fresh] = scores_.emplace(leaderboardId, value);
    if (!fresh && value > it->second) it->second = value;
}

// Looked up by id each time, so no pointer to a screen is held between calls.
ServiceScreen* SimulatedOnlineService::openScreen() const { return sched_.world().find<ServiceScreen>(screen_); }

bool SimulatedOnlineService::screenOpen() const { return openScreen() != nullptr; }

void SimulatedOnlineService::show(const std::string& title, const std::map<std::string, double>& entries,
                                  const char* unit) {
    // The old screen closes first: its callback clears screen_, and would wipe the new id if it
    // ran after the assignment below.
    if (auto* old = openScreen()) old->close();
    std::vector<std::string> lines;
    // Signing out hides the entries but keeps them; they are listed again after the next sign-in.
    if (!signedIn_) {
        lines.push_back("Not signed in");
    } else if (entries.empty()) {
        lines.push_back("Nothing posted yet");
    } else {
        // Rows follow the map's order, by id and not by value. They are built once, so later posts
        // do not reach a screen already open.
        for (const auto& [id, v] : entries) lines.push_back(id + "   " + rt::formatNumber(v) + unit);
    }
    screen_ = sched_.world()
                  .create<ServiceScreen>(title, std::move(lines), [this] {
                      record(sched_.world(), "online", {{"call", "closeScreen"}});
                      screen_ = rt::kNoInstance;
                  })
                  ->id();
}

void SimulatedOnlineService::showAchievements() {
    record(sched_.world(), "online", {{"call", "showAchievements"}, {"signed_in", signedIn_ ? 1 : 0}});
    show("Achievements", achievements_, " %");
}

void SimulatedOnlineService::showLeaderboards() {
    record(sched_.world(), "online", {{"call", "showLeaderboards"}, {"signed_in", signedIn_ ? 1 : 0}});
    show("Leaderboards", scores_, "");
}

}  // namespace platform
