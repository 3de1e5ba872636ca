#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

// Wall-clock instants are Unix seconds; the calendar is the desktop's local time zone.
struct LocalDateTime {
    int year = 1970, month = 1, day = 1;     // month 1-12, day 1-31
    int hour = 0, minute = 0, second = 0;
    int weekday = 4;                          // 0 Sunday; 1970-01-01 was a Thursday
};

LocalDateTime toLocal(std::int64_t unixSeconds);
// Out-of-range fields roll over (day 32 is the next month's first), so "tomorrow at
// 19:00" is {y, m, d + 1, 19, 0, 0}. weekday is ignored.
std::int64_t fromLocal(const LocalDateTime& t);
// "YYYY-MM-DDTHH:MM:SS" as local time; nullopt when malformed or out of range
std::optional<std::int64_t> parseLocalDateTime(std::string_view text);
// whole local days since 1970-01-01
long long localDayNumber(std::int64_t unixSeconds);
inline std::int64_t secondsBetween(std::int64_t from, std::int64_t to) { return to - from; }

}  // namespace platform
