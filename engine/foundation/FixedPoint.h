#ifndef FIXEDPOINT_H
#define FIXEDPOINT_H

// 16.16 fixed point: a signed 32-bit integer holding the value times 65536.

float fixedToFloat(int v);
// Multiplies by 65536 and truncates toward zero.
int floatToFixed(float f);

#endif
