#include "FixedPoint.h"
#include "Vectors.h"

#include <gtest/gtest.h>

namespace {

TEST(Vector2df, Normalise)
{
    Vector2df zero(0.0f, 0.0f);
    zero.normalise();
    EXPECT_EQ(zero.x, 0.0f);
    EXPECT_EQ(zero.y, 1.0f);

    Vector2df v(3.0f, 4.0f);
    v.normalise();
    EXPECT_FLOAT_EQ(v.x, 0.6f);
    EXPECT_FLOAT_EQ(v.y, 0.8f);
}

TEST(Vector2di, Normalise)
{
    struct Case { int x, y, ex, ey; };
    const Case cases[] = {{3, 0, 1, 0}, {3, 4, 0, 0}, {0, 0, 0, 1}, {0, -7, 0, -1}, {100000, 100000, 0, 0}};
    for (const Case& c : cases)
    {
        Vector2di v = {c.x, c.y};
        v.normalise();
        EXPECT_EQ(v.x, c.ex) << c.x << "," << c.y;
        EXPECT_EQ(v.y, c.ey) << c.x << "," << c.y;
    }
}

TEST(FixedPoint, Conversions)
{
    EXPECT_EQ(floatToFixed(-1.5f), -98304);
    EXPECT_EQ(floatToFixed(0.99999f), 65535);
    EXPECT_EQ(floatToFixed(6.2831855f), 411774);
    EXPECT_EQ(floatToFixed(0.15915494f), 10430);
    EXPECT_EQ(fixedToFloat(98304), 1.5f);
}

} // namespace
