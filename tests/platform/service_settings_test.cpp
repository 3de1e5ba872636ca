/*
 * Checks how service settings are read from JSON text or from a file: defaults for absent keys,
 * overrides for given ones, and refusal with a message for faulty input. parse() takes the text
 * and a name to use in messages, load() takes a path, and both give a result that tests false on
 * failure and fill err. The tests that expect success therefore assert the result before they
 * dereference it.
 */
#include "platform/service_settings.h"

#include <gtest/gtest.h>

#include "platform/web_address.h"
#include "test_world.h"

using platform::ServiceSettings;
using platform::SignInResult;

TEST(ServiceSettings, EmptyObjectGivesBehaviourDefaultsAndNoIdentifiers) {
    std::string err;
    auto s = ServiceSettings::parse("{}", "test.json", &err);
    ASSERT_TRUE(s) << err;
    EXPECT_TRUE(s->ads.interstitialFill);
    EXPECT_TRUE(s->ads.rewardedFill);
    EXPECT_TRUE(s->ads.rewardGranted);
    EXPECT_FALSE(s->ads.failToShow);
    EXPECT_EQ(s->online.signIn, SignInResult::Success);
    EXPECT_TRUE(s->networkConnected);
    EXPECT_TRUE(s->notificationsEnabled);
    // identifiers live only in the file
    EXPECT_TRUE(s->ads.publisherId.empty());
    EXPECT_TRUE(s->analyticsTrackingId.empty());
    EXPECT_TRUE(s->leaderboardsAndroid.stars.empty());
    EXPECT_TRUE(s->achievementsGoogle.empty());
    // With no identifiers loaded even index 0 is out of range, and the answer is an empty string
    // rather than a failure.
    EXPECT_EQ(s->achievementId(false, 0), "");
}

TEST(ServiceSettings, GivenKeysOverrideAndTheRestStay) {
    std::string err;
    auto s = ServiceSettings::parse(
        R"({"ads": {"interstitial_fill": false, "latency_frames": 3},
            "online": {"sign_in_result": "cancel"},
            "network": {"connected": false}})",
        "test.json", &err);
    ASSERT_TRUE(s) << err;
    EXPECT_FALSE(s->ads.interstitialFill);
    EXPECT_EQ(s->ads.latencyFrames, 3);
    // banner_fill is absent from an ads object that is present, so defaults apply key by key and
    // not by section. The online latency of 45 below shows the same.
    EXPECT_TRUE(s->ads.bannerFill);
    EXPECT_EQ(s->online.signIn, SignInResult::Cancel);
    EXPECT_EQ(s->online.latencyFrames, 45);
    EXPECT_FALSE(s->networkConnected);
}

TEST(ServiceSettings, TheShippedFileHoldsEveryIdentifier) {
    std::string err;
    auto s = ServiceSettings::load(QUILLOP_SHIPPED_SETTINGS, &err);
    ASSERT_TRUE(s) << err;
    EXPECT_EQ(s->ads.publisherId.size(), 32u);
    EXPECT_FALSE(s->analyticsTrackingId.empty());
    EXPECT_EQ(s->leaderboardsAndroid.stars, "QpxTrmWbuzHeKcLsVy");
    EXPECT_EQ(s->leaderboardsAndroid.eggs, "QpxTrmWbuzHeKcLsVz");
    EXPECT_EQ(s->leaderboardsIos.stars, "quillop.stars");
    EXPECT_EQ(s->leaderboardsIos.eggs, "quillop.eggs");
    EXPECT_EQ(s->achievementsGoogle.size(), 66u);
    EXPECT_EQ(s->achievementsGameCenter.size(), 66u);
    // The lists hold 66 entries, so 65 is the last index and 66, one past the end, gives an empty
    // string. Passing false selects the Google list.
    EXPECT_EQ(s->achievementId(false, 65), s->achievementsGoogle[65]);
    EXPECT_EQ(s->achievementId(true, 66), "");
    for (const auto* link : {&s->links.storeAndroid, &s->links.storeIos, &s->links.makerPage, &s->links.gamePage,
                             &s->links.privacyPolicy, &s->translationBaseUrl})
        EXPECT_TRUE(platform::isWebAddress(*link)) << *link;
}

TEST(ServiceSettings, FaultsAreNamedWithTheirPlace) {
    struct Case {
        const char* json;
        const char* mustSay;
    };
    const Case cases[] = {
        {"{\n  \"ads\": {\n    \"latency_frames\": 3,,\n  }\n}", "line 3"},
        {"[1, 2]", "top level"},
        {R"({"ads": {"interstitial_fil": true}})", "ads.interstitial_fil"},
        {R"({"advert": {}})", "advert"},
        {R"({"ads": {"latency_frames": "soon"}})", "ads.latency_frames"},
        {R"({"ads": {"latency_frames": -1}})", "ads.latency_frames"},
        {R"({"ads": {"banner_fill": 1}})", "ads.banner_fill"},
        {R"({"online": {"sign_in_result": "maybe"}})", "online.sign_in_result"},
        {R"x({"links": {"privacy_policy": "javascript:alert(1)"}})x", "links.privacy_policy"},
        {R"({"links": {"store": {"android": "file:///etc/passwd"}}})", "links.store.android"},
        {R"({"achievements": {"google": ["ach_00", 1]}})", "achievements.google"},
        {R"({"leaderboards": {"android": "QpxTrmWbuzHeKcLsVy"}})", "leaderboards.android"},
        {"", "not valid JSON"},
        {R"({"ads": {"latency_frames": 2e641}})", "a number too large"},
        {R"({"achievements": {"google": [-1e400]}})", "a number too large"},
    };
    for (const auto& c : cases) {
        // Declared inside the loop so that a message left by one case cannot satisfy the next.
        std::string err;
        EXPECT_FALSE(ServiceSettings::parse(c.json, "my.json", &err)) << c.json;
        EXPECT_NE(err.find("my.json"), std::string::npos) << err;
        EXPECT_NE(err.find(c.mustSay), std::string::npos) << "expected \"" << c.mustSay << "\" in: " << err;
    }
}

TEST(ServiceSettings, MissingFileIsAnError) {
    std::string err;
    EXPECT_FALSE(ServiceSettings::load("/nonexistent/services.json", &err));
    EXPECT_NE(err.find("/nonexistent/services.json"), std::string::npos);
}
