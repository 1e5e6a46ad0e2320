/*
 * Saturating conversions to int: integers are checked against the int limits, and floating values
 * go through FloatToInt::clamped.
 */
#include "InputNumbers.h"

#include "FloatToInt.h"

#include <climits>

namespace InputNumbers
{

int clampToInt(long long value)
{
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

int truncateToInt(double value)
{
    return FloatToInt::clamped(value);
}

}
