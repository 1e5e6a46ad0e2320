/*
 * Exercises Random, a static generator that follows the C runtime's rand sequence. Each draw
 * consumes one raw value masked to 15 bits and scales it into the requested span. Tests replay
 * that sequence by seeding srand themselves and then reseed Random before drawing, since both
 * share the runtime state. Limits set with setLimits stay in force for later argument-less draws.
 * RandomRange keeps its own min and max and draws exactly as Random does with those limits.
 */
#include "Random.h"
#include "RandomRange.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <set>
#include <vector>

namespace {

// The 15-bit raw values the runtime's generator gives after seeding with s.
std::vector<int> rawSequence(int s, int count)
{
    // Reseeding the runtime here changes the state Random draws from, so callers reseed Random
    // afterwards.
    std::srand(static_cast<unsigned int>(s));
    std::vector<int> values;
    for (int i = 0; i < count; ++i)
        values.push_back(std::rand() & 0x7FFF);
    return values;
}

// A seed whose first raw value is the one wanted, so that the edges of the
// draws can be checked exactly.
int seedGivingFirstRaw(int wanted)
{
    // Tries seeds from 1 up to four million, records a failure and returns 0 if none gives the
    // wanted first value.
    for (int s = 1; s < 4000000; ++s)
    {
        std::srand(static_cast<unsigned int>(s));
        if ((std::rand() & 0x7FFF) == wanted)
            return s;
    }
    ADD_FAILURE() << "no seed gives " << wanted;
    return 0;
}

TEST(Random, DrawsFollowTheRuntimeSequenceOfTheSeed)
{
    const std::vector<int> raw = rawSequence(4242, 6);
    Random::setSeed(4242);
    EXPECT_EQ(Random::getSeed(), 4242);
    // As traced here: nextInt is lo plus raw modulo the span, nextBool is true on an even raw
    // value, and nextFloat is lo plus raw times span over 32768. nextFixed gives 16.16 fixed
    // point, raw times span times 2, so span 2 gives raw times 4.
    EXPECT_EQ(Random::nextInt(0, 32767), raw[0]);
    EXPECT_EQ(Random::nextInt(5, 5), 5);  // still consumes raw[1]
    EXPECT_EQ(Random::nextInt(-10, 10), -10 + raw[2] % 21);
    EXPECT_EQ(Random::nextBool(), raw[3] % 2 == 0);
    EXPECT_FLOAT_EQ(Random::nextFloat(0, 4), raw[4] * 4.0f / 32768.0f);
    EXPECT_EQ(Random::nextFixed(0, 2), raw[5] * 2 * 2);

    // The same seed twice gives the same draws.
    Random::setSeed(99);
    const float a[] = {Random::nextFloat(), static_cast<float>(Random::nextInt(1, 6)),
                       static_cast<float>(Random::nextDouble(-3, 3))};
    Random::setSeed(99);
    const float b[] = {Random::nextFloat(), static_cast<float>(Random::nextInt(1, 6)),
                       static_cast<float>(Random::nextDouble(-3, 3))};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(a[i], b[i]);
}

TEST(Random, SeedReportsTheStartUpOrLastSetValue)
{
    // Seeded from the clock before the test started.
    const int now = static_cast<int>(std::time(nullptr));
    EXPECT_LE(Random::getSeed(), now);
    EXPECT_GT(Random::getSeed(), now - 3600);

    Random::setSeed(123);
    // randomizeSeed returns a clock value at or after the test's start, but getSeed still reports
    // the last set seed.
    const int t = Random::randomizeSeed();
    EXPECT_GE(t, now);
    EXPECT_EQ(Random::getSeed(), 123);
}

TEST(Random, IntegerDrawsStayWithinTheirLimits)
{
    Random::setSeed(1);
    std::set<int> seen;
    for (int i = 0; i < 300; ++i)
        seen.insert(Random::nextInt(0, 2));
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));

    seen.clear();
    for (int i = 0; i < 300; ++i)
        seen.insert(Random::nextInt());
    // The limits in force for argument-less draws here are 0 and 1.
    EXPECT_EQ(seen, (std::set<int>{0, 1}));

    Random::setLimits(-2, -1);
    seen.clear();
    for (int i = 0; i < 300; ++i)
        seen.insert(Random::nextInt());
    EXPECT_EQ(seen, (std::set<int>{-2, -1}));
}

TEST(Random, DegenerateAndWideLimitsAreSafe)
{
    Random::setSeed(7);
    // A span of zero (lo one above hi) gives lo instead of dividing by zero.
    EXPECT_EQ(Random::nextInt(1, 0), 1);
    EXPECT_EQ(Random::nextInt(INT_MIN, INT_MIN), INT_MIN);
    for (int i = 0; i < 50; ++i)
    {
        const int v = Random::nextInt(INT_MIN, INT_MAX);
        // Across the full int span a draw stays within 32767 above INT_MIN, and the float and
        // double draws stay finite and in range.
        EXPECT_LE(v, INT_MIN + 32767);
        const float f = Random::nextFloat(INT_MIN, INT_MAX);
        EXPECT_TRUE(std::isfinite(f));
        EXPECT_GE(f, static_cast<float>(INT_MIN));
        EXPECT_LT(Random::nextDouble(INT_MIN, INT_MAX), 2147483647.0);
    }
    // Limits in the wrong order still draw from the span they describe.
    for (int i = 0; i < 100; ++i)
    {
        const float f = Random::nextFloat(1, -1);
        EXPECT_LE(f, 1.0f);
        EXPECT_GT(f, -1.0f);
    }
}

TEST(Random, EdgesOfTheScaledDraws)
{
    struct Case { int raw; int intOf0to2; float floatOf0to1; double doubleOfMinus4to4; int fixedOf0to1; };
    // Raw 0 gives each lower limit. Raw 32767 gives 32767 % 3 = 1 for nextInt(0, 2), just under
    // the upper limit for nextFloat and nextDouble, and 32767 * 2 = 65534 for nextFixed(0, 1).
    const Case cases[] = {
        {0, 0, 0.0f, -4.0, 0},
        {32767, 1, 32767.0f / 32768.0f, -4.0 + 8.0 * 32767.0 / 32768.0, 65534},
    };
    for (const Case& c : cases)
    {
        const int s = seedGivingFirstRaw(c.raw);
        Random::setSeed(s);
        EXPECT_EQ(Random::nextInt(0, 2), c.intOf0to2);
        Random::setSeed(s);
        EXPECT_EQ(Random::nextFloat(0, 1), c.floatOf0to1);
        Random::setSeed(s);
        EXPECT_DOUBLE_EQ(Random::nextDouble(-4, 4), c.doubleOfMinus4to4);
        Random::setSeed(s);
        EXPECT_EQ(Random::nextFixed(0, 1), c.fixedOf0to1);
        Random::setSeed(s);
        // A zero-width span gives its limit whatever the raw value.
        EXPECT_EQ(Random::nextFloat(3, 3), 3.0f);
    }
    EXPECT_LT(32767.0f / 32768.0f, 1.0f);
}

TEST(Random, FixedDrawsUseEvenStepsBelowTheUpperLimit)
{
    Random::setSeed(5);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i)
    {
        const int v = Random::nextFixed(0, 1);
        EXPECT_GE(v, 0);
        EXPECT_LE(v, 65534);
        EXPECT_EQ(v % 2, 0);
        seen.insert(v);
        // For limits -3 and -1 the fixed result lies from -3 * 65536 up to but not including
        // -65536.
        const int w = Random::nextFixed(-3, -1);
        EXPECT_GE(w, -3 * 65536);
        EXPECT_LT(w, -65536);
    }
    EXPECT_GT(seen.size(), 1000u);

    // A span wider than the 16.16 range still gives results within the
    // limits: the fraction alone no longer fits an int, the sum does.
    Random::setSeed(11);
    const std::vector<int> raw = rawSequence(11, 2000);
    Random::setSeed(11);
    for (const int r : raw)
    {
        const int v = Random::nextFixed(-20000, 20000);
        // The expected value mirrors the draw: a float fraction of the 40000 span, scaled by 65536
        // and added to the lower limit in 64 bits. For raw 32767 the fraction is about 39998.8.
        // Scaled, it is about 2.62e9, past INT_MAX, yet the sum is about 1.3106e9, below 20000 *
        // 65536 = 1.31072e9.
        const float fraction = static_cast<float>(r * 40000LL) * (1.0f / 32768.0f);
        const long long expected = -20000LL * 65536 + static_cast<long long>(static_cast<double>(fraction) * 65536.0);
        ASSERT_EQ(v, expected) << r;
        EXPECT_GE(v, -20000 * 65536);
        EXPECT_LT(v, 20000 * 65536);
    }

    // The global limits apply to the draws without arguments.
    Random::setLimits(10, 12);
    for (int i = 0; i < 100; ++i)
    {
        const int v = Random::nextFixed();
        EXPECT_GE(v, 10 * 65536);
        EXPECT_LT(v, 12 * 65536);
        const double d = Random::nextDouble();
        EXPECT_GE(d, 10.0);
        EXPECT_LT(d, 12.0);
    }
}

TEST(RandomRange, DrawsWithItsOwnLimitsAndLeavesTheGlobalOnes)
{
    Random::setLimits(100, 200);
    RandomRange range(-1, 1);
    EXPECT_EQ(range.min, -1);
    EXPECT_EQ(range.max, 1);
    for (int i = 0; i < 200; ++i)
    {
        const float f = range.nextFloat();
        EXPECT_GE(f, -1.0f);
        EXPECT_LT(f, 1.0f);
    }
    // Drawing through the range left the global limits of 100 and 200 in place.
    const int v = Random::nextInt();
    EXPECT_GE(v, 100);
    EXPECT_LE(v, 200);

    // Its draws are exactly those of Random with the same limits.
    range.setLimits(3, 9);
    Random::setSeed(31);
    // With the same seed, the range's three draws use the same raw values as Random's calls with
    // explicit limits 3 and 9.
    const int a[] = {range.nextInt(), range.nextFixed(), static_cast<int>(range.nextDouble() * 1000)};
    Random::setSeed(31);
    const int b[] = {Random::nextInt(3, 9), Random::nextFixed(3, 9), static_cast<int>(Random::nextDouble(3, 9) * 1000)};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(a[i], b[i]);

    range.setMin(4);
    range.setMax(4);
    EXPECT_EQ(range.nextInt(), 4);
    EXPECT_EQ(range.nextFloat(), 4.0f);
    // A copy carries the range's limits.
    RandomRange copy = range;
    EXPECT_EQ(copy.min, 4);
}

} // namespace
