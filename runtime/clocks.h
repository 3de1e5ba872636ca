#pragma once
#include <chrono>
#include <ctime>
#include <optional>

#include "runtime/clock.h"

namespace rt {

// Headless time: exactly 1/60 s per frame, from a settable start.
class HeadlessClock final : public Clock {
public:
    explicit HeadlessClock(std::int64_t startUnixSeconds) : start_(startUnixSeconds) {}
    void setFrame(long long frame) { frame_ = frame; }
    std::int64_t micros() const override { return frame_ * 50000 / 3; }   // frame * 1e6 / 60 without rounding drift
    std::int64_t unixSeconds() const override { return start_ + micros() / 1000000; }

private:
    std::int64_t start_;
    long long frame_ = 0;
};

// Windowed time: the real monotonic clock; the wall clock from a given start when one is set.
class RealClock final : public Clock {
public:
    explicit RealClock(std::optional<std::int64_t> startUnixSeconds)
        : origin_(std::chrono::steady_clock::now()), start_(startUnixSeconds) {}
    std::int64_t micros() const override {
        return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - origin_)
            .count();
    }
    std::int64_t unixSeconds() const override {
        if (start_) return *start_ + micros() / 1000000;
        return static_cast<std::int64_t>(std::time(nullptr));
    }

private:
    std::chrono::steady_clock::time_point origin_;
    std::optional<std::int64_t> start_;
};

}  // namespace rt
