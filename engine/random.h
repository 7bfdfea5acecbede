#pragma once

#include <random>

namespace engine {

/// The same seed gives the same numbers with every standard library.
class Random {
public:
    explicit Random(uint32_t seed) : generator_(seed) {}

    uint32_t next() { return generator_(); }
    /// A whole number; both ends can come up.
    int between(int low, int high) { return low + int(next() % uint32_t(high - low + 1)); }
    double uniform(double low, double high) { return low + (high - low) * next() / UINT32_MAX; }

private:
    std::mt19937 generator_;
};

}  // namespace engine
