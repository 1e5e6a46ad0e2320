/*
 * Checks the NumberUtility integer helpers, the MathUtility sign and wrap functions, and
 * ScreenQuadrant's split of the screen into four quarters. The cases stress signs, zero, INT_MIN
 * and INT_MAX, and the exact boundaries where a range or quadrant changes.
 */
#include "MathUtility.h"
#include "NumberUtility.h"
#include "ScreenQuadrant.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

using namespace NumberUtility;

namespace {

TEST(NumberUtility, DigitSumAndFactorial)
{
    EXPECT_EQ(digitSum(905), 14);
    // Negative inputs give negative digit sums. INT_MIN's digits add up to 47, which needs no
    // negation that would overflow.
    EXPECT_EQ(digitSum(-123), -6);
    EXPECT_EQ(digitSum(0), 0);
    EXPECT_EQ(digitSum(INT_MIN), -47);

    EXPECT_DOUBLE_EQ(factorial(5), 120.0);
    EXPECT_DOUBLE_EQ(factorial(0), 1.0);
    // Negative arguments give 1, the same as 0! does.
    EXPECT_DOUBLE_EQ(factorial(-3), 1.0);
    // 20! is below 2^53 times a power of two and is exactly representable, so the product must be
    // exact.
    EXPECT_DOUBLE_EQ(factorial(20), 2432902008176640000.0);
}

TEST(NumberUtility, ParityAndDivisibility)
{
    EXPECT_TRUE(isEven(0));
    EXPECT_TRUE(isEven(-4));
    EXPECT_TRUE(isOdd(-3));
    // INT_MIN is even, so isOdd must not be fooled by the sign.
    EXPECT_FALSE(isOdd(INT_MIN));

    struct Case { int a, b; bool divisible; };
    // A zero divisor gives false, even for 0/0. INT_MIN by -1 must answer true without performing
    // the overflowing division.
    const Case cases[] = {
        {10, 5, true}, {10, 3, false}, {-9, 3, true}, {9, -3, true}, {0, 7, true},
        {5, 0, false}, {0, 0, false}, {INT_MIN, -1, true}, {7, -1, true}};
    for (const Case& c : cases)
        EXPECT_EQ(isDivisible(c.a, c.b), c.divisible) << c.a << " / " << c.b;
}

TEST(NumberUtility, PowersOfTwo)
{
    struct Case { int v; bool power; int next; };
    // nextPowerOfTwo gives 0 for zero and negatives, and also above 2^30, since 2^31 does not fit
    // in an int. INT_MIN, whose only set bit is the sign bit, is reported as a power of two.
    const Case cases[] = {
        {0, false, 0}, {-8, false, 0}, {1, true, 1}, {2, true, 2}, {5, false, 8}, {64, true, 64},
        {96, false, 128}, {1000, false, 1024}, {1025, false, 2048}, {1 << 29, true, 1 << 29},
        {(1 << 29) + 1, false, 1 << 30}, {1 << 30, true, 1 << 30}, {(1 << 30) + 1, false, 0},
        {INT_MIN, true, 0}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(isPowerOfTwo(c.v), c.power) << c.v;
        EXPECT_EQ(nextPowerOfTwo(c.v), c.next) << c.v;
    }
}

TEST(NumberUtility, Primes)
{
    for (unsigned int p : {2u, 3u, 97u, 65521u, 4294967291u})
        EXPECT_TRUE(isPrime(p)) << p;
    // 65521 squared is 4293001441, which still fits in unsigned int, so trial division has to
    // reach the square root to reject it.
    for (unsigned int n : {0u, 1u, 4u, 91u, 65536u, 4294967295u, 65521u * 65521u})
        EXPECT_FALSE(isPrime(n)) << n;
}

TEST(NumberUtility, CappedSumAndAngles)
{
    // The step is added but the result is held at the cap: 10 + 1.5 = 11.5 stays under 12 but is
    // cut to 11 under a cap of 11. A negative step of -3 falls to 7 with no lower bound.
    EXPECT_FLOAT_EQ(cappedSum(10, 12, 1.5f), 11.5f);
    EXPECT_FLOAT_EQ(cappedSum(10, 11, 1.5f), 11.0f);
    EXPECT_FLOAT_EQ(cappedSum(10, 11, 1.0f), 11.0f);
    EXPECT_FLOAT_EQ(cappedSum(10, 12, -3.0f), 7.0f);

    EXPECT_FLOAT_EQ(degToRad(180.0f), 3.1415926f);
    EXPECT_FLOAT_EQ(radToDeg(3.1415927f), 180.0f);
    EXPECT_FLOAT_EQ(degToRad(-90.0f), -1.5707963f);
}

TEST(MathUtility, SignsAndWrapping)
{
    EXPECT_EQ(makeNegative(2.5f), -2.5f);
    EXPECT_EQ(makeNegative(-2.5f), -2.5f);
    EXPECT_EQ(makePositive(-2.5f), 2.5f);
    EXPECT_EQ(makePositive(2.5f), 2.5f);

    struct IntCase { int value, limit, wrapped; };
    // Positive values reduce into (0, limit], so 256 and 512 give 256. Negative values reduce into
    // [0, limit), so -30 gives 226 and -256 gives 0. A limit of zero or below returns the value
    // unchanged.
    const IntCase ints[] = {
        {-30, 256, 226}, {300, 256, 44}, {256, 256, 256}, {-256, 256, 0}, {512, 256, 256},
        {-512, 256, 0}, {0, 256, 0}, {100, 256, 100}, {INT_MAX, 359, INT_MAX % 359},
        {INT_MIN, 360, INT_MIN % 360 + 360}, {5, 0, 5}, {-5, -3, -5}};
    for (const IntCase& c : ints)
        EXPECT_EQ(wrapValue(c.value, c.limit), c.wrapped) << c.value << " in " << c.limit;

    struct FloatCase { float value, limit, wrapped; };
    const FloatCase floats[] = {
        {7.5f, 2.0f, 1.5f}, {-0.5f, 2.0f, 1.5f}, {2.0f, 2.0f, 2.0f}, {4.0f, 2.0f, 2.0f},
        {-4.0f, 2.0f, 0.0f}, {-90.0f, 359.0f, 269.0f}, {360.0f, 359.0f, 1.0f}, {1.0f, 0.0f, 1.0f}};
    for (const FloatCase& c : floats)
        EXPECT_FLOAT_EQ(wrapValue(c.value, c.limit), c.wrapped) << c.value << " in " << c.limit;

    // Huge values are reduced at once instead of by billions of steps.
    const float far = wrapValue(1.0e30f, 359.0f);
    EXPECT_GE(far, 0.0f);
    EXPECT_LE(far, 359.0f);
}

TEST(ScreenQuadrant, QuartersAroundTheCentre)
{
    ScreenQuadrant q;
    // The default centre is 160,120, the middle of a 320 by 240 screen.
    EXPECT_EQ(q.centre.x, 160);
    EXPECT_EQ(q.centre.y, 120);

    struct Case { int x, y, quadrant; };
    // Left of the centre, the centre row already belongs to quadrant 2, but the centre point
    // itself reads as 1, and quadrant 3 begins one row lower.
    const Case cases[] = {{159, 119, 0}, {160, 119, 1}, {159, 120, 2}, {160, 120, 1}, {160, 121, 3},
                          {0, 0, 0}, {319, 239, 3}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(q.getQuadrant(c.x, c.y), c.quadrant) << c.x << "," << c.y;
        // The Vector2di overload must agree with the two-int form.
        EXPECT_EQ(q.getQuadrant(Vector2di{c.x, c.y}), c.quadrant) << c.x << "," << c.y;
    }

    // Moving the centre moves every boundary; the same centre-row rule holds around 400,240.
    q.setCentre(Vector2di{400, 240});
    EXPECT_EQ(q.getQuadrant(399, 240), 2);
    EXPECT_EQ(q.getQuadrant(400, 241), 3);
    EXPECT_EQ(q.getQuadrant(200, 100), 0);
}

} // namespace
