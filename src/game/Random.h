#pragma once
#include <cstdint>
#include <random>

namespace zarvel {

// The run's one random sequence. Seeded once at program start; every draw of
// the game takes the next value. Tests seed it or script the fractions.
class Random {
public:
    explicit Random(std::uint64_t seed) : engine_(seed), seed_(seed) {}
    virtual ~Random() = default;

    // The next random fraction, 0 <= f < 1.
    virtual double Fraction();

    // A draw of 1 to n: the whole part of (fraction x n) plus 1.
    int Draw(int n);

    std::uint64_t seed() const { return seed_; }

private:
    std::mt19937_64 engine_;
    std::uint64_t seed_;
};

} // namespace zarvel
