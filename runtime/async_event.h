#pragma once
#include <map>
#include <string>

#include "runtime/value.h"

namespace rt {

// An answer from a service (advert network, online service, web request) delivered
// in the frame loop. `kind` names the event family ("social", "http"); `data` holds
// the fields the service sends, e.g. {"type": "HeyZap_Get_Reward", ...}.
struct AsyncEvent {
    std::string kind;
    std::map<std::string, Value> data;

    const Value* get(const std::string& key) const {
        auto it = data.find(key);
        return it == data.end() ? nullptr : &it->second;
    }
};

}  // namespace rt
