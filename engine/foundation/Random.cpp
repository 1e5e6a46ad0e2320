#include "Random.h"

#include "FixedPoint.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <ctime>

namespace
{
    int globalMin = 0;
    int globalMax = 1;
    // The process is seeded from the clock once before anything else runs.
    int seed = Random::randomizeSeed();

    const float rawScale = 1.0f / 32768.0f;

    // Every draw works on 15 bits, whatever the width of the runtime's rand.
    int raw()
    {
        return std::rand() & 0x7FFF;
    }
}

void Random::setSeed(const int& s)
{
    std::srand(static_cast<unsigned int>(s));
    seed = s;
}

int Random::randomizeSeed()
{
    const int t = static_cast<int>(std::time(nullptr));
    std::srand(static_cast<unsigned int>(t));
    return t;
}

int Random::getSeed()
{
    return seed;
}

bool Random::nextBool()
{
    return (raw() & 1) == 0;
}

int Random::nextInt()
{
    return nextInt(globalMin, globalMax);
}

int Random::nextInt(const int& lo, const int& hi)
{
    // The span is formed in 64 bits so that wide limits cannot overflow, and a
    // span of 0 (lo one above hi) must not divide by zero.
    const int r = raw();
    const std::int64_t span = static_cast<std::int64_t>(hi) - lo + 1;
    if (span == 0)
        return lo;
    return static_cast<int>(lo + r % span);
}

float Random::nextFloat()
{
    return nextFloat(globalMin, globalMax);
}

float Random::nextFloat(const int& lo, const int& hi)
{
    const float span = static_cast<float>(static_cast<std::int64_t>(hi) - lo);
    return static_cast<float>(raw()) * span * rawScale + static_cast<float>(lo);
}

double Random::nextDouble()
{
    return nextDouble(globalMin, globalMax);
}

double Random::nextDouble(const int& lo, const int& hi)
{
    const double span = static_cast<double>(static_cast<std::int64_t>(hi) - lo);
    return static_cast<double>(raw()) * span * static_cast<double>(rawScale) + static_cast<double>(lo);
}

int Random::nextFixed()
{
    return nextFixed(globalMin, globalMax);
}

int Random::nextFixed(const int& lo, const int& hi)
{
    const std::int64_t product = raw() * (static_cast<std::int64_t>(hi) - lo);
    const float fraction = static_cast<float>(product) * rawScale;
    // The whole result is formed in 64 bits: the fraction of a span wider
    // than the 16.16 range does not fit an int on its own, though the sum
    // does. Scaling the float by 65536 is exact, and the truncated value is
    // below 2^49, so the conversion is defined.
    const std::int64_t whole =
        static_cast<std::int64_t>(lo) * 65536 + static_cast<std::int64_t>(static_cast<double>(fraction) * 65536.0);
    // Limits outside the 16.16 range give results beyond the int range.
    return static_cast<int>(std::clamp<std::int64_t>(whole, INT_MIN, INT_MAX));
}

void Random::setMin(const int& v)
{
    globalMin = v;
}

void Random::setMax(const int& v)
{
    globalMax = v;
}

void Random::setLimits(const int& lo, const int& hi)
{
    setMin(lo);
    setMax(hi);
}
