/*
 * Turns a JSON settings text into a ServiceSettings, starting from the defaults and overwriting
 * just what the text supplies. load() reads the file and hands it to parse(), which walks the
 * sections one by one: object() finds a section and checks its keys, and the read helpers check
 * and copy single values. The helpers report a bad value by throwing SettingsError, which parse()
 * catches and turns into an error text prefixed with the source, so a caller gets either a
 * complete result or nullopt.
 */
#include "platform/service_settings.h"

#include <initializer_list>
#include <nlohmann/json.hpp>

#include "platform/atomic_file.h"
#include "platform/web_address.h"

namespace platform {
namespace {

using nlohmann::json;

constexpr int kMaxFrames = 60 * 60 * 10;   // ten minutes

// Thrown only inside this file, turned into the error text by parse().
struct SettingsError {
    std::string text;
};

// Path and complaint are joined with a space, so a message reads like "ads.latency_frames must be
// a whole number of frames from 0 to 36000".
[[noreturn]] void bad(const std::string& path, const std::string& what) { throw SettingsError{path + " " + what}; }

// An empty parent means the top level, where a leading dot would be wrong: "" and "ads" give
// "ads", "links" and "store" give "links.store".
std::string join(const std::string& parent, const std::string& key) {
    return parent.empty() ? key : parent + "." + key;
}

// Returns null for an absent section, which the read helpers accept as "keep the defaults". The
// pointer refers into the parent value, so it is usable only while that value lives. A new setting
// must have its key added to the allowed list at the call, or files that use it are refused.
const json* object(const json& parent, const std::string& parentPath, const char* key,
                   std::initializer_list<const char*> allowed) {
    auto it = parent.find(key);
    if (it == parent.end()) return nullptr;
    const std::string path = join(parentPath, key);
    if (!it->is_object()) bad(path, "must be an object");
    for (auto m = it->begin(); m != it->end(); ++m) {
        bool known = false;
        for (const char* a : allowed) known = known || m.key() == a;
        // Refusing unknown keys makes a misspelt setting fail loudly instead of silently leaving
        // its default in force.
        if (!known) throw SettingsError{"unknown key \"" + join(path, m.key()) + "\""};
    }
    return &*it;
}

// Like the other read helpers, it leaves out untouched when the section or the key is absent. A
// key that is present with the wrong type, JSON null included, is an error.
void readBool(const json* o, const std::string& path, const char* key, bool& out) {
    if (!o) return;
    auto it = o->find(key);
    if (it == o->end()) return;
    if (!it->is_boolean()) bad(join(path, key), "must be true or false");
    out = it->get<bool>();
}

void readFrames(const json* o, const std::string& path, const char* key, int& out) {
    if (!o) return;
    auto it = o->find(key);
    if (it == o->end()) return;
    // The type is tested first because get() throws a different exception on a non-number. The
    // range is tested as long long, before the narrowing to int. A value written 30.0 is a
    // floating-point number to the JSON library and is refused.
    if (!it->is_number_integer() || it->get<long long>() < 0 || it->get<long long>() > kMaxFrames)
        bad(join(path, key), "must be a whole number of frames from 0 to " + std::to_string(kMaxFrames));
    out = static_cast<int>(it->get<long long>());
}

void readText(const json* o, const std::string& path, const char* key, std::string& out) {
    if (!o) return;
    auto it = o->find(key);
    if (it == o->end()) return;
    if (!it->is_string()) bad(join(path, key), "must be a text");
    out = it->get<std::string>();
}

void readAddress(const json* o, const std::string& path, const char* key, std::string& out) {
    readText(o, path, key, out);
    // An empty text passes, so an address can be left blank as well as left out.
    if (!out.empty() && !isWebAddress(out)) bad(join(path, key), "must be an http:// or https:// address");
}

void readIdList(const json* o, const std::string& path, const char* key, std::vector<std::string>& out) {
    if (!o) return;
    auto it = o->find(key);
    if (it == o->end()) return;
    const std::string p = join(path, key);
    if (!it->is_array()) bad(p, "must be a list of texts");
    // The file's list replaces the current one rather than adding to it. Empty texts are kept as
    // entries, because the position in the list is the achievement number and dropping one would
    // shift all that follow.
    out.clear();
    for (const auto& e : *it) {
        if (!e.is_string()) bad(p, "must be a list of texts");
        out.push_back(e.get<std::string>());
    }
}

// The key picks the platform's section inside "leaderboards"; a missing parent is caught here
// because object() needs a real value to search.
void readLeaderboards(const json* parent, const char* key, LeaderboardIds& out) {
    if (!parent) return;
    const json* o = object(*parent, "leaderboards", key, {"stars", "eggs"});
    const std::string path = std::string("leaderboards.") + key;
    readText(o, path, "stars", out.stars);
    readText(o, path, "eggs", out.eggs);
}

// "line L, column C" of a byte offset, for parse errors
std::string position(const std::string& text, std::size_t byte) {
    std::size_t line = 1, col = 1;
    for (std::size_t i = 0; i < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            col = 1;
        } else {
            ++col;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(col);
}

}  // namespace

std::string ServiceSettings::achievementId(bool gameCenter, int n) const {
    const auto& list = gameCenter ? achievementsGameCenter : achievementsGoogle;
    // The negative test comes before the cast, since a negative n would turn into a huge unsigned
    // index.
    if (n < 0 || static_cast<std::size_t>(n) >= list.size()) return {};
    return list[static_cast<std::size_t>(n)];
}

std::optional<ServiceSettings> ServiceSettings::parse(const std::string& text, const std::string& source,
                                                      std::string* error) {
    json root;
    try {
        root = json::parse(text);
    } catch (const json::parse_error& e) {
        // The library counts bytes from 1 while position() takes an offset from 0, hence the
        // subtraction; the test for 0 keeps the unsigned value from wrapping round.
        if (error) *error = source + ": not valid JSON at " + position(text, e.byte == 0 ? 0 : e.byte - 1);
        return std::nullopt;
    } catch (const json::out_of_range&) {
        // the reader's one other refusal: a number past the range of a double, such as 1e400
        if (error) *error = source + ": not valid JSON: a number too large to read";
        return std::nullopt;
    }
    // Filled in place, but a fault in any section discards it whole, so half-read settings never
    // reach the caller.
    ServiceSettings s;
    try {
        // Must precede the loop, because the iterator's key() is valid for objects only.
        if (!root.is_object()) throw SettingsError{"the top level must be an object"};
        for (auto m = root.begin(); m != root.end(); ++m) {
            static const char* const known[] = {"ads",   "online",    "notifications", "network",     "translation",
                                                "links", "analytics", "leaderboards",  "achievements"};
            bool ok = false;
            for (const char* k : known) ok = ok || m.key() == k;
            if (!ok) throw SettingsError{"unknown key \"" + m.key() + "\""};
        }

        const json* ads = object(root, "", "ads",
                                 {"publisher_id", "interstitial_fill", "rewarded_fill", "banner_fill", "latency_frames",
                                  "fail_to_show", "reward_granted", "close_after_frames", "retry_frames"});
        readText(ads, "ads", "publisher_id", s.ads.publisherId);
        readBool(ads, "ads", "interstitial_fill", s.ads.interstitialFill);
        readBool(ads, "ads", "rewarded_fill", s.ads.rewardedFill);
        readBool(ads, "ads", "banner_fill", s.ads.bannerFill);
        readFrames(ads, "ads", "latency_frames", s.ads.latencyFrames);
        readBool(ads, "ads", "fail_to_show", s.ads.failToShow);
        readBool(ads, "ads", "reward_granted", s.ads.rewardGranted);
        readFrames(ads, "ads", "close_after_frames", s.ads.closeAfterFrames);
        readFrames(ads, "ads", "retry_frames", s.ads.retryFrames);

        const json* online = object(root, "", "online", {"sign_in_result", "latency_frames"});
        // Stays empty when the key is absent, which matches no branch below and keeps the default
        // result. An explicit empty text is treated the same way; other words, and other letter
        // case such as "Success", are refused.
        std::string result;
        readText(online, "online", "sign_in_result", result);
        if (result == "success")
            s.online.signIn = SignInResult::Success;
        else if (result == "failure")
            s.online.signIn = SignInResult::Failure;
        else if (result == "cancel")
            s.online.signIn = SignInResult::Cancel;
        else if (!result.empty())
            bad("online.sign_in_result", "must be \"success\", \"failure\" or \"cancel\"");
        readFrames(online, "online", "latency_frames", s.online.latencyFrames);

        readBool(object(root, "", "notifications", {"enabled"}), "notifications", "enabled", s.notificationsEnabled);
        readBool(object(root, "", "network", {"connected"}), "network", "connected", s.networkConnected);
        readAddress(object(root, "", "translation", {"base_url"}), "translation", "base_url", s.translationBaseUrl);

        const json* links =
            object(root, "", "links", {"store", "maker_page", "game_page", "maker_microblog", "privacy_policy"});
        // The nested store section is looked up through a dereference, so it needs this test; the
        // readAddress calls after it accept null themselves.
        if (links) {
            const json* store = object(*links, "links", "store", {"android", "ios"});
            readAddress(store, "links.store", "android", s.links.storeAndroid);
            readAddress(store, "links.store", "ios", s.links.storeIos);
        }
        readAddress(links, "links", "maker_page", s.links.makerPage);
        readAddress(links, "links", "game_page", s.links.gamePage);
        readAddress(links, "links", "maker_microblog", s.links.makerMicroblog);
        readAddress(links, "links", "privacy_policy", s.links.privacyPolicy);

        readText(object(root, "", "analytics", {"tracking_id"}), "analytics", "tracking_id", s.analyticsTrackingId);

        const json* boards = object(root, "", "leaderboards", {"android", "ios"});
        readLeaderboards(boards, "android", s.leaderboardsAndroid);
        readLeaderboards(boards, "ios", s.leaderboardsIos);

        const json* ach = object(root, "", "achievements", {"google", "gamecenter"});
        readIdList(ach, "achievements", "google", s.achievementsGoogle);
        readIdList(ach, "achievements", "gamecenter", s.achievementsGameCenter);
    } catch (const SettingsError& e) {
        if (error) *error = source + ": " + e.text;
        return std::nullopt;
    }
    return s;
}

std::optional<ServiceSettings> ServiceSettings::load(const std::string& path, std::string* error) {
    std::string text, why;
    // The size limit is 4 MiB (4 x 1048576 bytes). A missing file gets its own message here, while
    // other failures pass on the reader's text. The path then serves parse() as the source name in
    // its errors.
    ReadStatus st = readWholeFile(path, 4u << 20, text, &why);
    if (st != ReadStatus::Ok) {
        if (error) *error = st == ReadStatus::Missing ? "settings file \"" + path + "\" does not exist" : why;
        return std::nullopt;
    }
    return parse(text, path, error);
}

}  // namespace platform
