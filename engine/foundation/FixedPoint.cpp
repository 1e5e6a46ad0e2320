#include "FixedPoint.h"

#include <cmath>

#include "FloatToInt.h"

// The arithmetic below keeps the low 32 bits of every intermediate result, as
// a 32-bit machine register would, but forms them in unsigned or 64-bit
// arithmetic so that nothing overflows a signed type.
namespace
{
    int wrap32(std::int64_t v)
    {
        return static_cast<int>(static_cast<std::uint32_t>(v));
    }

    // Shifts of 32 or more give 0, as they would for a wider register.
    int shiftLeft(int v, int n)
    {
        return n >= 32 ? 0 : static_cast<int>(static_cast<std::uint32_t>(v) << n);
    }

    int shiftRight(int v, int n)
    {
        return n >= 32 ? (v < 0 ? -1 : 0) : v >> n;
    }

    int leadingZeros(std::uint32_t v)
    {
        return v == 0 ? 32 : __builtin_clz(v);
    }

    // The three bits after the leading one bit pick a seed; for values below 8
    // the shift count wraps modulo 32, which picks seed 0.
    int seedIndex(std::uint32_t v, int zeros)
    {
        return static_cast<int>((v >> ((28 - zeros) & 31)) & 7u);
    }

    std::array<std::uint16_t, 1024> buildSinTable()
    {
        const double pi = 3.14159265358979323846;
        std::array<std::uint16_t, 1024> table{};
        for (int i = 0; i < 1024; ++i)
            table[i] = static_cast<std::uint16_t>(65535.0 * std::sin(i * pi / 2046.0));
        table[1023] = 65534;
        return table;
    }

    int sinOfTurn(int t)
    {
        // 4096 steps per turn: bit 10 marks the quarters read backward, bit 11
        // the negative half.
        const int s = t >> 4;
        const int index = (s & 0x400) ? (~s & 0x3FF) : (s & 0x3FF);
        const int v = fixedSinTable[index];
        return (s & 0x800) ? -v : v;
    }

    int reduceAngle(int angle)
    {
        while (angle < 0)
            angle += fixedTwoPi;
        return angle;
    }

    // a / y through a reciprocal of y found by Newton steps. Divisors of 256.0
    // or more are scaled down with the dividend so the reciprocal stays
    // representable.
    int recipDivide(int a, int y)
    {
        int b = y;
        int dividend = a;
        if (y < -(1 << 24) || y > (1 << 24) - 1)
        {
            b = y >> 8;
            dividend = a >> 8;
        }
        const bool negative = b < 0;
        if (negative)
            b = -b;
        const int zeros = leadingZeros(static_cast<std::uint32_t>(b));
        const int e = zeros - 16;
        int r = 4 * fixedRecipSeeds[seedIndex(static_cast<std::uint32_t>(b), zeros)];
        r = e > 0 ? shiftLeft(r, e) : shiftRight(r, -e);
        for (int i = 0; i < 2; ++i)
            r = fixedMul(wrap32(131072LL - fixedMul(r, b)), r);
        if (negative)
            r = wrap32(-static_cast<std::int64_t>(r));
        return fixedMul(r, dividend);
    }
}

const int fixedTwoPi = 411774;
const int fixedInvTwoPi = 10430;

const std::array<std::uint16_t, 1024> fixedSinTable = buildSinTable();
const std::array<std::uint16_t, 8> fixedInvSqrtSeeds = {46340, 43690, 41448, 39519, 37837, 36352, 35030, 33842};
const std::array<std::uint16_t, 8> fixedRecipSeeds = {32768, 29127, 26214, 23831, 21845, 20164, 18724, 17476};

float fixedToFloat(int v)
{
    return static_cast<float>(v) * (1.0f / 65536.0f);
}

int floatToFixed(float f)
{
    // A value outside the 16.16 range (or a NaN) has no fixed-point form and
    // converts to 0, as the text conversions do for values out of range.
    // Scaling by 65536 is exact in double, so the result is unchanged.
    return FloatToInt::orZero(static_cast<double>(f) * 65536.0);
}

int fixedMul(int a, int b)
{
    return wrap32((static_cast<std::int64_t>(a) * b) >> 16);
}

int fixedSin(int angle)
{
    return sinOfTurn(fixedMul(reduceAngle(angle), fixedInvTwoPi));
}

int fixedCos(int angle)
{
    return sinOfTurn(fixedMul(reduceAngle(angle), fixedInvTwoPi) + 16384);
}

int fixedSqrt(int a)
{
    return fixedSqrtNewton(a);
}

int fixedSqrtNewton(int a)
{
    int y = wrap32(static_cast<std::int64_t>(a) + 65536) >> 1;
    for (int i = 0; i < 6; ++i)
        y = wrap32(static_cast<std::int64_t>(y) + recipDivide(a, y)) >> 1;
    return y;
}

int fixedInvSqrt(int a)
{
    const std::uint32_t ua = static_cast<std::uint32_t>(a);
    if (ua == 0)
        return 2147483647;
    if (ua == 65536)
        return 65536;
    const int zeros = leadingZeros(ua);
    const int e = zeros - 16;
    int y = 2 * fixedInvSqrtSeeds[seedIndex(ua, zeros)];
    y = e > 0 ? shiftLeft(y, (e + 1) / 2) : shiftRight(y, -e / 2);
    if (e % 2 != 0)
        y = fixedMul(y, 46340);
    for (int i = 0; i < 3; ++i)
    {
        const int p = fixedMul(fixedMul(a, y), y);
        y = fixedMul(wrap32(196608LL - p), y >> 1);
    }
    return y;
}
