#ifndef PARTICLENUMBERS_H
#define PARTICLENUMBERS_H

#include <SDL.h>

#include <cstdint>

#include "Types.h"

// Conversions of the particle system's float arithmetic to integers. A float
// converted straight to an unsigned type, or to an integer too narrow for it,
// is undefined; these go through a saturating signed 64-bit value instead.
namespace ParticleNumbers
{
// Truncated toward zero and limited to the 64-bit range; NaN gives 0.
std::int64_t truncate(const float& v);
// Truncated toward zero and limited to the int range; NaN gives 0.
int truncateToInt(const float& v);
// A drawing coordinate: truncated toward zero and kept within the 16-bit
// range that SDL draws in. A particle that nothing brings back (a stopped
// emitter's, under gravity) flies far beyond it, and must neither wrap back
// onto the screen nor overflow an int.
float drawCoordinate(const float& v);
// Truncated toward zero, then kept modulo 256 (-1 gives 255).
uint8 wrapByte(const float& v);
// Truncated toward zero, then kept modulo 2^32 (-1 gives 4294967295).
Uint32 wrapWord(const float& v);
}

#endif
