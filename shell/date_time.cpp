#include "shell/date_time.h"

#include <cmath>

namespace game {

namespace {
constexpr double kSecondsPerDay = 86400.0;
}

double dateTimeFromUnix(std::int64_t unixSeconds) { return static_cast<double>(unixSeconds) / kSecondsPerDay; }

std::int64_t unixFromDateTime(double dateTime) {
    return static_cast<std::int64_t>(std::llround(dateTime * kSecondsPerDay));
}

bool dayHasPassed(double from, double now) {
    // compared in seconds with a millisecond of slack: the division by 86400 would
    // otherwise put exactly 24 hours a hair short of one day
    return (now - from) * kSecondsPerDay >= kSecondsPerDay - 1e-3;
}

}  // namespace game
