/*
 * Writes the recorded entries as indented JSON, in the order they were added.
 */
#include "runtime/trace.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace rt {

namespace {

nlohmann::ordered_json toJsonValue(const Value& v) {
    if (v.isText()) return v.textRef();
    double d = v.number();
    // Below 9e15 each whole double is exact and fits long long, so 3.0 is written as 3.
    if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9e15) return static_cast<long long>(d);
    return d;  // NaN and infinities become null
}

}  // namespace

std::string Trace::toJson() const {
    auto out = nlohmann::ordered_json::array();
    for (const auto& e : entries_) {
        nlohmann::ordered_json o;
        o["kind"] = e.kind;
        o["frame"] = e.frame;
        // Fields with these two names are skipped, or they would overwrite the entry's own.
        for (const auto& [k, v] : e.fields)
            if (k != "kind" && k != "frame") o[k] = toJsonValue(v);
        out.push_back(std::move(o));
    }
    return out.dump(1);
}

}  // namespace rt
