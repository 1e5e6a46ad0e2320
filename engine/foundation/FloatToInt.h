#ifndef FLOATTOINT_H
#define FLOATTOINT_H

// Conversions of floating values to int that are defined for every input:
// a plain cast of a value beyond the int range (or of a NaN) is undefined.
// All of them truncate toward zero, as a cast does.
namespace FloatToInt
{
// Whether the value, truncated toward zero, is an int (false for NaN and
// the infinities).
bool fits(double value);

// The truncated value, or the nearest end of the int range when it lies
// beyond it; 0 for NaN.
int clamped(double value);

// The truncated value, or 0 when it does not fit.
int orZero(double value);
}

#endif
