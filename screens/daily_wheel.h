#pragma once
#include <array>

namespace screens {

// The daily wheel's rules: six 60-degree segments and the prize of each, and the spin that
// slows down frame by frame. Angles are in degrees, counterclockwise positive; a spin turns
// the wheel clockwise, so its angle falls.

// The eggs of segments 1 to 6.
constexpr std::array<int, 6> kDailyPrizes{90, 250, 50, 150, 70, 120};

// The segment, 1 to 6, that stands under the pointer at `angle`: segment k covers the angles
// from -60k inclusive to -60k + 60 exclusive. Any angle is first brought into (-360, 0] by
// whole turns, and 0 itself is the start of segment 6 (-360), the segment the picture shows
// there; so every angle pays one of the six prizes.
int dailySegment(double angle);
// The prize in eggs for the wheel stopped at `angle`.
int dailyPrize(double angle);

// One frame of a spin. `rot` falls by `speed`, the speed by `slowDown` (a real number from
// 0.2 to 0.5, drawn per frame; never below 0 nor above 50), and `rot` keeps the remainder
// of a division by 360 with its own sign. true when a segment boundary was crossed (the tick).
bool dailySpinFrame(double& rot, double& speed, double slowDown);

}  // namespace screens
