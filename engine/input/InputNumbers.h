#ifndef INPUTNUMBERS_H
#define INPUTNUMBERS_H

// Conversions to int for numbers that come from map files or from scaled
// axis values: they saturate at the ends of the int range instead of making
// the conversion undefined.
namespace InputNumbers
{
// The value limited to the int range.
int clampToInt(long long value);
// The value truncated toward zero and limited to the int range; NaN gives 0.
int truncateToInt(double value);
}

#endif
