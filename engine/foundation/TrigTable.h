#ifndef TRIGTABLE_H
#define TRIGTABLE_H

#include "Types.h"

// Process-wide sine and tangent tables for angles in steps of 1/256 of a turn
// (an 8-bit angle, which wraps by itself: 64 is a quarter turn). The tables
// hold half a turn; the other half is derived. Lookups build the tables when
// they are absent, so a lookup after deleteTables still works.
namespace TrigTable
{
    // Any tables present are replaced.
    void buildTables();
    void deleteTables();

    float lutSin(uint8 a);
    float lutCos(const uint8& a);
    float lutTan(uint8 a);

    // Linear interpolation between two neighbouring steps of x scaled by
    // 1000 / pi: a whole table turn spans an argument of 0.256 pi.
    float interpSin(float x);
    float interpCos(float x);
    float interpTan(float x);

    // Degrees are wrapped into 0..359 first and then scaled a little below
    // 256/360, so exact multiples of 45 land one step low (90 gives 63).
    // Angles that are not finite give 0.
    uint8 degToIndex(float d);
    uint8 radToIndex(const float& r);
    float indexToDeg(const uint8& a);
    float indexToRad(const uint8& a);
}

#endif
