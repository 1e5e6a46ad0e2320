#include "MathUtility.h"

#include <cmath>

float makeNegative(const float& x)
{
    return -std::fabs(x);
}

float makePositive(const float& x)
{
    return std::fabs(x);
}

// Reduced by remainders rather than loops, so that a value far outside the
// range costs no more than one close to it.
int wrapValue(int value, const int& limit)
{
    if (limit <= 0)
        return value;
    if (value > limit)
    {
        const int rest = value % limit;
        return rest == 0 ? limit : rest;
    }
    if (value < 0)
    {
        const int rest = value % limit;
        return rest == 0 ? 0 : rest + limit;
    }
    return value;
}

float wrapValue(float value, const float& limit)
{
    if (!(limit > 0.0f))
        return value;
    if (value > limit)
    {
        const float rest = std::fmod(value, limit);
        return rest == 0.0f ? limit : rest;
    }
    if (value < 0.0f)
    {
        const float rest = std::fmod(value, limit);
        if (rest == 0.0f)
            return 0.0f;
        // A tiny negative rest can round up to limit itself, still in range.
        return rest + limit;
    }
    return value;
}
