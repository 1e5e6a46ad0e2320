#include "FloatToInt.h"

#include <climits>
#include <cmath>

namespace FloatToInt
{

// Truncation keeps every value above INT_MIN - 1 and below INT_MAX + 1 inside
// the range; both limits are exact in double.
bool fits(double value)
{
    return value > static_cast<double>(INT_MIN) - 1.0 && value < static_cast<double>(INT_MAX) + 1.0;
}

int clamped(double value)
{
    if (std::isnan(value))
        return 0;
    if (!fits(value))
        return value > 0.0 ? INT_MAX : INT_MIN;
    return static_cast<int>(value);
}

int orZero(double value)
{
    return fits(value) ? static_cast<int>(value) : 0;
}

}
