/*
 * Implements Rng as an xorshift64* generator seeded through a multiply-add scramble.
 */
#include "Rng.h"

Rng::Rng(std::uint64_t seed) : state(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull)
{
    // A zero state would stay zero under the xorshifts forever.
    if (state == 0)
        state = 1;
    for (int i = 0; i < 4; ++i)
        next();
}

std::uint64_t Rng::next()
{
    state ^= state >> 12;
    state ^= state << 25;
    state ^= state >> 27;
    return state * 0x2545F4914F6CDD1Dull;
}

double Rng::uniform()
{
    // Keeps the top 53 bits, so the product is always below 1.
    return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0);
}

double Rng::range(double lo, double hi)
{
    return lo + (hi - lo) * uniform();
}

int Rng::integer(int lo, int hi)
{
    return lo + static_cast<int>(next() % static_cast<std::uint64_t>(hi - lo + 1));
}
