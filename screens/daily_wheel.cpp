/*
 * Turns a wheel angle into a segment and its prize, and moves a spin on by one frame; the caller
 * keeps the angle and speed.
 */
#include "screens/daily_wheel.h"

#include <algorithm>
#include <cmath>

namespace screens {

int dailySegment(double angle) {
    double a = std::fmod(angle, 360.0);
    if (a >= 0) a -= 360;   // 0 (and -0) is -360, where segment 6 begins
    // 90 becomes -270, and -270 / 60 floors to -5: segment 5, 70 eggs.
    const int k = static_cast<int>(-std::floor(a / 60));
    return std::clamp(k, 1, 6);
}

int dailyPrize(double angle) { return kDailyPrizes[static_cast<std::size_t>(dailySegment(angle) - 1)]; }

bool dailySpinFrame(double& rot, double& speed, double slowDown) {
    const double before = std::floor(rot / 60);
    rot -= speed;
    speed = std::clamp(speed - slowDown, 0.0, 50.0);
    rot = std::fmod(rot, 360.0);
    return std::floor(rot / 60) != before;
}

}  // namespace screens
