#pragma once
#include <cstdint>

namespace rt {

// The run's clocks. In headless runs both advance by exactly one frame (1/60 s) per
// frame, so runs are repeatable; with a window they follow the real clock.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t micros() const = 0;        // monotonic microseconds since start
    virtual std::int64_t unixSeconds() const = 0;   // wall clock (local time is the platform's business)
};

}  // namespace rt
