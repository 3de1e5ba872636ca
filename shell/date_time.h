#pragma once
#include <cstdint>

namespace game {

// The save map's date-times ("dailyTime") are days, with fractions, since
// 1970-01-01 00:00 UTC.
double dateTimeFromUnix(std::int64_t unixSeconds);
std::int64_t unixFromDateTime(double dateTime);

// One day (24 hours) or more has passed from `from` to `now`.
bool dayHasPassed(double from, double now);

}  // namespace game
