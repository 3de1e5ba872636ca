#pragma once
#include <map>
#include <string>
#include <vector>

#include "runtime/value.h"

namespace rt {

// Everything the outside world saw of a run, in order: analytics events, advert and
// online-service calls, sounds played. The headless driver dumps it as JSON.
struct TraceEntry {
    std::string kind;                      // "sound", "analytics", "ads", "online", "notify", ...
    std::map<std::string, Value> fields;   // e.g. {"name": "snd_menuClick"}
    long long frame = 0;
};

class Trace {
public:
    void setFrame(long long f) { frame_ = f; }
    void add(std::string kind, std::map<std::string, Value> fields) {
        entries_.push_back({std::move(kind), std::move(fields), frame_});
    }
    const std::vector<TraceEntry>& entries() const { return entries_; }
    void clear() { entries_.clear(); }
    std::string toJson() const;  // a JSON array of {"kind", "frame", fields...}

private:
    std::vector<TraceEntry> entries_;
    long long frame_ = 0;
};

}  // namespace rt
