/*
 * Checks the conversions to int used for input numbers. A 64-bit integer clamps to
 * INT_MIN..INT_MAX. A double truncates toward zero, clamps when it is too large or infinite, and
 * gives 0 for NaN.
 */
#include "InputNumbers.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace {

TEST(InputNumbers, SaturatingConversions)
{
    EXPECT_EQ(InputNumbers::clampToInt(5LL), 5);
    EXPECT_EQ(InputNumbers::clampToInt(1LL << 40), INT_MAX);
    EXPECT_EQ(InputNumbers::clampToInt(-(1LL << 40)), INT_MIN);

    struct Case { double value; int result; };
    const Case cases[] = {
        {2.9, 2}, {-2.9, -2}, {0.5, 0}, {-0.5, 0}, {3e9, INT_MAX}, {-3e9, INT_MIN},
        {std::numeric_limits<double>::infinity(), INT_MAX}, {-std::numeric_limits<double>::infinity(), INT_MIN},
        {std::nan(""), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InputNumbers::truncateToInt(c.value), c.result) << c.value;
}

} // namespace
