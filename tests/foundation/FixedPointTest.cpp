/*
 * Tests the 16.16 fixed-point helpers, in which 65536 stands for 1.0. The cases cover conversion
 * to and from float, multiplication, sine and cosine from a quarter-wave table, square root and
 * inverse square root. Many expectations are exact integers, so any change in rounding shows up
 * here.
 */
#include "FixedPoint.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace {

TEST(FixedPoint, Conversions)
{
    // -1.5 times 65536 gives -98304.
    EXPECT_EQ(floatToFixed(-1.5f), -98304);
    // 0.99999 times 65536 is 65535.34, and the fraction is truncated to 65535.
    EXPECT_EQ(floatToFixed(0.99999f), 65535);
    EXPECT_EQ(floatToFixed(6.2831855f), 411774);
    EXPECT_EQ(floatToFixed(0.15915494f), 10430);
    EXPECT_EQ(fixedToFloat(98304), 1.5f);
}

TEST(FixedPoint, ValuesOutsideTheRangeConvertToZero)
{
    // 16.16 holds -32768 up to just below 32768; beyond that (and for NaN)
    // there is no fixed-point value.
    EXPECT_EQ(floatToFixed(32767.99f), 2147483008);
    // -32768 times 65536 is exactly -2^31, so the lower end of the range is included.
    EXPECT_EQ(floatToFixed(-32768.0f), INT_MIN);
    for (const float f : {32768.0f, 40000.0f, 1e5f, -32769.0f, -1e30f, INFINITY, -INFINITY, NAN})
        EXPECT_EQ(floatToFixed(f), 0) << f;
}

TEST(FixedPoint, ConstantsAndTables)
{
    EXPECT_EQ(fixedTwoPi, floatToFixed(6.2831855f));
    EXPECT_EQ(fixedInvTwoPi, floatToFixed(0.15915494f));

    // The table spans a quarter turn in 1024 steps, so entry 1 is 65536 times sin(pi/2048), about
    // 100.5, kept as 100.
    const int head[] = {0, 100, 201, 301, 402, 503};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(fixedSinTable[i], head[i]) << i;
    // The peak stored near 90 degrees is 65534, which is also the largest value sine and cosine
    // return below.
    for (int i = 1020; i < 1024; ++i)
        EXPECT_EQ(fixedSinTable[i], 65534) << i;
    for (int i = 1; i < 1024; ++i)
        ASSERT_GE(fixedSinTable[i], fixedSinTable[i - 1]) << i;
    EXPECT_EQ(fixedSinTable[341], 32767);  // sin(pi/6) scaled

    for (int k = 0; k < 8; ++k)
    {
        // The seeds cover arguments 2.0 to 3.75 in quarter steps. For k = 0 the inverse-sqrt seed
        // is 65536/sqrt(2), truncated to 46340, and the reciprocal seed is 262144/8 = 32768.
        EXPECT_EQ(fixedInvSqrtSeeds[k], static_cast<int>(65536.0 / std::sqrt(2.0 + k / 4.0))) << k;
        EXPECT_EQ(fixedRecipSeeds[k], 262144 / (8 + k)) << k;
    }
}

TEST(FixedPoint, Multiply)
{
    struct Case { int a, b, product; };
    // 98304 times 131072 is 1.5 times 2.0, giving 196608 (3.0). Multiplying INT_MAX by 65536 (1.0)
    // leaves it unchanged.
    const Case cases[] = {
        {65536, 65536, 65536}, {98304, 131072, 196608}, {-65536, 32768, -32768},
        {-1, 1, -1},  // the shift rounds toward minus infinity
        {1, 1, 0}, {INT_MAX, 65536, INT_MAX}, {200 << 16, 200 << 16, static_cast<int>(40000u << 16)}};
    for (const Case& c : cases)
        EXPECT_EQ(fixedMul(c.a, c.b), c.product) << c.a << " * " << c.b;
}

TEST(FixedPoint, SineAndCosineAtKnownAngles)
{
    struct Case { int angle, sin, cos; };
    // Angles are 16.16 radians: 102943 is pi/2 times 65536 (102943.7) truncated, and 34314 is
    // pi/6. The last case adds three whole turns of fixedTwoPi.
    const Case cases[] = {
        {0, 0, 65534},
        {34314, 32767, 56754},     // 30 degrees
        {102943, 65534, 0},        // 90
        {205887, 0, -65534},       // 180
        {308831, -65534, 0},       // 270
        {-102943, -65534, 0},      // -90
        {102943 + 411774 * 3, 65534, 0}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(fixedSin(c.angle), c.sin) << c.angle;
        // Cosine may be off by up to 150 at these angles, but it is exact at 0, 90 and 180 degrees
        // below.
        EXPECT_NEAR(fixedCos(c.angle), c.cos, 150) << c.angle;
    }
    EXPECT_EQ(fixedCos(0), 65534);
    EXPECT_EQ(fixedCos(102943), 0);
    EXPECT_EQ(fixedCos(205887), -65534);
}

TEST(FixedPoint, SineAndCosineFollowTheMathsLibrary)
{
    // Whole turns either way, negative angles included, and the extreme int.
    for (int angle = -4 * 411774; angle <= 4 * 411774; angle += 997)
    {
        const double radians = angle / 65536.0;
        // A tolerance of 0.004 is about 262 in fixed units.
        ASSERT_NEAR(fixedSin(angle) / 65536.0, std::sin(radians), 0.004) << angle;
        ASSERT_NEAR(fixedCos(angle) / 65536.0, std::cos(radians), 0.004) << angle;
    }
    // Extreme angles must still reduce into the table's range.
    EXPECT_LE(std::abs(fixedSin(INT_MIN)), 65534);
    EXPECT_LE(std::abs(fixedCos(INT_MAX)), 65534);
}

TEST(FixedPoint, SquareRoot)
{
    struct Case { int a, root; };
    // Zero gives 512 and negatives give 0. The value 131072 (2.0) gives 92682, which is sqrt(2)
    // times 65536 rounded, and 262144 (4.0) gives 131069, slightly under 131072. Both root
    // functions must produce the same bits.
    const Case cases[] = {
        {0, 512}, {65536, 65536}, {131072, 92682}, {262144, 131069}, {6553600, 655310},
        {655360000, 7650514}, {-65536, 0}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(fixedSqrt(c.a), c.root) << c.a;
        EXPECT_EQ(fixedSqrtNewton(c.a), c.root) << c.a;
    }
    // Six steps converge for moderate arguments.
    for (double v = 0.05; v <= 100.0; v *= 1.37)
        EXPECT_NEAR(fixedToFloat(fixedSqrt(floatToFixed(static_cast<float>(v)))), std::sqrt(v), std::sqrt(v) * 0.005) << v;
    // Arguments at the ends of the range must not trip the sanitizers.
    fixedSqrt(INT_MAX);
    fixedSqrt(INT_MIN);
    fixedSqrt(1);
}

TEST(FixedPoint, InverseSquareRoot)
{
    struct Case { int a, inv; };
    // 0 gives INT_MAX, 262144 (4.0) gives 32767 (just under 0.5), 16384 (0.25) gives 131072 (2.0),
    // and 6553600 (100) gives 6553 (0.1).
    const Case cases[] = {
        {0, 2147483647}, {65536, 65536}, {262144, 32767}, {131072, 46341}, {16384, 131072}, {6553600, 6553}};
    for (const Case& c : cases)
        EXPECT_EQ(fixedInvSqrt(c.a), c.inv) << c.a;
    // The tolerance is relative, 0.5 percent of the true value, over an argument range of about
    // six decades.
    for (double v = 0.01; v <= 30000.0; v *= 1.51)
        EXPECT_NEAR(fixedToFloat(fixedInvSqrt(floatToFixed(static_cast<float>(v)))), 1.0 / std::sqrt(v), 0.005 / std::sqrt(v)) << v;
    // The results are not checked; these arguments only have to run without undefined behaviour.
    for (int a : {1, 7, 8, INT_MAX, -1, INT_MIN})
        fixedInvSqrt(a);
}

} // namespace
