#pragma once

namespace board {

inline constexpr int skinCount = 6;

// The skin whose sprites the snake takes: the saved one when it names a skin; otherwise
// the sprites stay as they are, and a snake that has none yet takes skin 0.
constexpr int snakeSkinFor(double saved, int current) {
    const int s = static_cast<int>(saved);
    if (saved >= 0 && saved < skinCount && s == saved) return s;
    return current >= 0 && current < skinCount ? current : 0;
}

}  // namespace board
