/*
 * Turns stored values into text, with numbers and texts sharing one call.
 */
#include "runtime/value.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace rt {

std::string formatNumber(double d) {
    if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15) {
        char buf[32];
        // -0.0 prints as 0
        std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(d));
        return buf;
    }
    char buf[64];
    // The shortest text that reads back as the same double, so 0.1 gives "0.1"; NaN and infinities
    // also come here.
    auto res = std::to_chars(buf, buf + sizeof buf, d);
    return std::string(buf, res.ptr);
}

std::string Value::text() const {
    if (isText()) return std::get<std::string>(v_);
    return formatNumber(std::get<double>(v_));
}

}  // namespace rt
