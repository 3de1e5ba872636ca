#pragma once
#include <cstdint>
#include <random>

namespace rt {

// The seeded random generator the game draws from.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : gen_(seed) {}
    void seed(std::uint64_t s) { gen_.seed(s); }
    // a whole number from 0 to n inclusive
    int irandom(int n);
    // a whole number from a to b inclusive
    int irandomRange(int a, int b);
    // a real number in [0, x)
    double random(double x);
    // a real number in [a, b)
    double randomRange(double a, double b);

private:
    std::mt19937_64 gen_;
};

}  // namespace rt
