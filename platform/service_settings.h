#pragma once
#include <optional>
#include <string>
#include <vector>

namespace platform {

// How the simulated services behave, and every identifier and key of the game's accounts.
// Read from one JSON file (assets/settings/services.json, or --settings FILE). Missing keys
// keep the defaults below; identifiers have no default in code and stay empty when absent.

enum class SignInResult { Success, Failure, Cancel };

struct AdSettings {
    std::string publisherId;
    bool interstitialFill = true;   // an interstitial is there to fetch
    bool rewardedFill = true;
    bool bannerFill = true;
    int latencyFrames = 30;         // frames from a load request to its answer
    bool failToShow = false;        // a ready advert still fails when shown
    bool rewardGranted = true;      // a watched video pays its reward
    int closeAfterFrames = 180;     // a full-screen advert can be closed from then on
    int retryFrames = 600;          // a failed interstitial fetch is tried again after this
};

struct OnlineSettings {
    SignInResult signIn = SignInResult::Success;
    int latencyFrames = 45;
};

struct LinkSettings {
    std::string storeAndroid;
    std::string storeIos;
    std::string makerPage;
    std::string gamePage;
    std::string makerMicroblog;
    std::string privacyPolicy;
};

struct LeaderboardIds {
    std::string stars;   // fed from save key "stars"
    std::string eggs;    // fed from save key "stBaskets"
};

struct ServiceSettings {
    AdSettings ads;
    OnlineSettings online;
    bool notificationsEnabled = true;
    bool networkConnected = true;
    std::string translationBaseUrl;
    LinkSettings links;
    std::string analyticsTrackingId;
    LeaderboardIds leaderboardsAndroid;
    LeaderboardIds leaderboardsIos;
    std::vector<std::string> achievementsGoogle;       // index = achievement number
    std::vector<std::string> achievementsGameCenter;

    // "" when n has no id
    std::string achievementId(bool gameCenter, int n) const;

    // nullopt and a message naming the file, the place and the fault
    static std::optional<ServiceSettings> parse(const std::string& json, const std::string& source,
                                                std::string* error);
    static std::optional<ServiceSettings> load(const std::string& path, std::string* error);
};

}  // namespace platform
