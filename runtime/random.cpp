#include "runtime/random.h"

#include <utility>

namespace rt {

// Own mappings from raw 64-bit draws rather than the standard distributions, whose
// algorithms differ between libraries: a seed must give the same run everywhere.
int Random::irandom(int n) { return n >= 0 ? irandomRange(0, n) : irandomRange(n, 0); }

int Random::irandomRange(int a, int b) {
    if (a > b) std::swap(a, b);
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a) + 1;
    // rejection sampling keeps every value equally likely
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t r;
    do r = gen_();
    while (r >= limit);
    return static_cast<int>(a + static_cast<std::int64_t>(r % span));
}

double Random::random(double x) {
    const double unit = static_cast<double>(gen_() >> 11) * 0x1.0p-53;  // [0, 1)
    return unit * x;
}

double Random::randomRange(double a, double b) { return a + random(b - a); }

}  // namespace rt
