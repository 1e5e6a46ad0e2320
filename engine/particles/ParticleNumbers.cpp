/*
 * Implements the saturating conversions. truncate is the base: it clamps to the 64-bit range and
 * gives 0 for NaN. wrapByte and wrapWord mask its result after taking it as unsigned.
 */
#include "ParticleNumbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "FloatToInt.h"

namespace ParticleNumbers
{

std::int64_t truncate(const float& v)
{
    if (std::isnan(v))
        return 0;
    // 2^63 is exactly representable as a float; anything at or beyond it (or
    // below -2^63) does not fit.
    const float limit = 9223372036854775808.0f;
    if (v >= limit)
        return std::numeric_limits<std::int64_t>::max();
    if (v <= -limit)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(v);
}

int truncateToInt(const float& v)
{
    return FloatToInt::clamped(static_cast<double>(v));
}

float drawCoordinate(const float& v)
{
    if (std::isnan(v))
        return 0.0f;
    return std::clamp(std::trunc(v), -32768.0f, 32767.0f);
}

uint8 wrapByte(const float& v)
{
    // Casting to unsigned 64-bit is defined modulo 2^64, so the mask keeps the low byte: -300
    // gives 212.
    return static_cast<uint8>(static_cast<std::uint64_t>(truncate(v)) & 0xFFu);
}

Uint32 wrapWord(const float& v)
{
    return static_cast<Uint32>(static_cast<std::uint64_t>(truncate(v)) & 0xFFFFFFFFu);
}

}
