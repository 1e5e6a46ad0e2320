#ifndef MATHUTILITY_H
#define MATHUTILITY_H

// -|x| and |x|.
float makeNegative(const float& x);
float makePositive(const float& x);

// Brings value into the closed range 0..limit as repeatedly adding or
// subtracting limit would: a value equal to limit stays, positive multiples of
// limit give limit and negative ones 0. A limit not above 0 leaves the value
// unchanged.
int wrapValue(int value, const int& limit);
float wrapValue(float value, const float& limit);

#endif
