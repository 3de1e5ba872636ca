#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/notifications.h"

// The store file's reader, apart from the class so that it can be fuzzed on its own.

namespace platform {

using nlohmann::json;

namespace {

// a whole number only: a fraction or 1e300 turned into an integer would be undefined
long long wholeNumber(const json& entry, const char* key) {
    const json& v = entry.at(key);
    if (!v.is_number_integer()) throw std::runtime_error(std::string(key) + " is no whole number");
    return v.get<long long>();
}

}  // namespace

std::optional<std::vector<Notification>> readNotificationStore(const std::string& text, std::string* why) {
    constexpr long long kMostId = 1LL << 53;
    std::vector<Notification> out;
    try {
        const json j = json::parse(text);
        for (const auto& e : j.at("pending")) {
            Notification n;
            n.id = wholeNumber(e, "id");
            if (n.id < 1 || n.id > kMostId) throw std::runtime_error("an id out of range");
            n.when = wholeNumber(e, "when");
            n.title = e.at("title").get<std::string>();
            n.message = e.at("message").get<std::string>();
            n.data = e.at("data").get<std::string>();
            out.push_back(std::move(n));
        }
    } catch (const std::exception& e) {
        if (why) *why = e.what();
        return std::nullopt;
    }
    return out;
}

}  // namespace platform
