#ifndef RNG_H
#define RNG_H

#include <cstdint>

// A small seeded generator (xorshift64*) so that every run draws the same
// numbers on every machine, unlike the C runtime's rand.
class Rng
{
public:
    explicit Rng(std::uint64_t seed);
    std::uint64_t next();
    // Uniform in [0, 1).
    double uniform();
    // Uniform in [lo, hi).
    double range(double lo, double hi);
    // Uniform integer in [lo, hi].
    int integer(int lo, int hi);

private:
    std::uint64_t state;
};

#endif
