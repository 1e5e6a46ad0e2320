#ifndef FIXEDPOINT_H
#define FIXEDPOINT_H

#include <array>
#include <cstdint>

// 16.16 fixed point: a signed 32-bit integer holding the value times 65536.
// Range -32768 to 32767.99998.

float fixedToFloat(int v);
// Multiplies by 65536 and truncates toward zero.
int floatToFixed(float f);

// 2 pi and 1 / (2 pi) in 16.16.
extern const int fixedTwoPi;
extern const int fixedInvTwoPi;

// A quarter sine wave, 0 to pi/2 in 1023 equal steps, scaled to 65535 (the
// last entry is 65534 so that the peak matches the other entries near it).
extern const std::array<std::uint16_t, 1024> fixedSinTable;
// Seeds of the Newton steps: 65536 / sqrt(2 + k/4) and 262144 / (8 + k).
extern const std::array<std::uint16_t, 8> fixedInvSqrtSeeds;
extern const std::array<std::uint16_t, 8> fixedRecipSeeds;

// The product of two 16.16 values: the 64-bit product shifted right by 16,
// low 32 bits kept.
int fixedMul(int a, int b);

// Angles in radians; results from -65534 to 65534.
int fixedSin(int angle);
int fixedCos(int angle);
// Square root by six Newton steps from (a + 1) / 2: accurate for moderate
// values (0 gives 1/128, negative values 0), takes arguments below 32767.
int fixedSqrt(int a);
int fixedSqrtNewton(int a);
// 1 / sqrt(a) for positive a; 0 gives the largest value.
int fixedInvSqrt(int a);

#endif
