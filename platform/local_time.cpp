/*
 * Converts between Unix seconds and local calendar fields by the C library's zone rules, parses
 * fixed-width date text and numbers local days. The parser goes out through fromLocal and back
 * through toLocal, so the two must agree on the date.
 */
#include "platform/local_time.h"

#include <ctime>

namespace platform {

LocalDateTime toLocal(std::int64_t unixSeconds) {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm tm{};
    localtime_r(&t, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, tm.tm_wday};
}

std::int64_t fromLocal(const LocalDateTime& t) {
    std::tm tm{};
    tm.tm_year = t.year - 1900;
    tm.tm_mon = t.month - 1;
    tm.tm_mday = t.day;
    tm.tm_hour = t.hour;
    tm.tm_min = t.minute;
    tm.tm_sec = t.second;
    tm.tm_isdst = -1;   // let the zone's rules decide
    return static_cast<std::int64_t>(std::mktime(&tm));
}

std::optional<std::int64_t> parseLocalDateTime(std::string_view s) {
    // YYYY-MM-DDTHH:MM:SS
    if (s.size() != 19 || s[4] != '-' || s[7] != '-' || (s[10] != 'T' && s[10] != ' ') || s[13] != ':' ||
        s[16] != ':')
        return std::nullopt;
    // Digits only, so a sign or space fails; four digits at most cannot overflow an int.
    auto num = [&](std::size_t at, std::size_t len, int& out) {
        out = 0;
        for (std::size_t i = at; i < at + len; ++i) {
            if (s[i] < '0' || s[i] > '9') return false;
            out = out * 10 + (s[i] - '0');
        }
        return true;
    };
    LocalDateTime t;
    if (!num(0, 4, t.year) || !num(5, 2, t.month) || !num(8, 2, t.day) || !num(11, 2, t.hour) ||
        !num(14, 2, t.minute) || !num(17, 2, t.second))
        return std::nullopt;
    if (t.year < 1970 || t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31 || t.hour > 23 || t.minute > 59 ||
        t.second > 59)
        return std::nullopt;
    const std::int64_t when = fromLocal(t);
    // reject dates that roll over (30 February)
    const LocalDateTime back = toLocal(when);
    // 2023-02-30 passes the range checks, but mktime turns it into 2 March, and day 2 is not 30.
    if (back.day != t.day || back.month != t.month) return std::nullopt;
    return when;
}

long long localDayNumber(std::int64_t unixSeconds) {
    const LocalDateTime l = toLocal(unixSeconds);
    // days from civil (proleptic Gregorian), so the count follows the local calendar
    int y = l.year - (l.month <= 2 ? 1 : 0);
    // Subtracting 399 makes the division round down for negative years: -1 gives era -1, not 0.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    // Years start in March here, which puts the leap day last: 1 March is day 0, 1 April day 31.
    const long long doy = (153LL * (l.month + (l.month > 2 ? -3 : 9)) + 2) / 5 + l.day - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01 the era is 4 and doe 135080; 584388 + 135080 - 719468 gives 0.
    return era * 146097 + doe - 719468;
}

}  // namespace platform
