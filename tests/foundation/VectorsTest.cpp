/*
 * Tests normalising, cross products, operators and the matrix product of the float, integer and
 * 16.16 fixed-point vector types. Every normalise turns the zero vector into (0, 1) or (0, 1, 0)
 * rather than dividing by zero. Integer vectors keep a unit component only when a single axis is
 * non-zero. Fixed-point vectors land within a small error of the true unit vector.
 */
#include "FixedPoint.h"
#include "Vectors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>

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
    // A single non-zero axis becomes its sign. Any vector with two non-zero components truncates
    // to 0 on every axis, even an exact 3-4-5 one, and so does 100000, whose square exceeds the
    // int range.
    const Case cases[] = {{3, 0, 1, 0}, {3, 4, 0, 0}, {0, 0, 0, 1}, {0, -7, 0, -1}, {100000, 100000, 0, 0}};
    for (const Case& c : cases)
    {
        Vector2di v = {c.x, c.y};
        v.normalise();
        EXPECT_EQ(v.x, c.ex) << c.x << "," << c.y;
        EXPECT_EQ(v.y, c.ey) << c.x << "," << c.y;
    }
}

TEST(Vector3di, Normalise)
{
    struct Case { int x, y, z, ex, ey, ez; };
    const Case cases[] = {{0, 5, 0, 0, 1, 0}, {0, 0, 0, 0, 1, 0}, {0, 0, -9, 0, 0, -1}, {2, 2, 1, 0, 0, 0}};
    for (const Case& c : cases)
    {
        Vector3di v(c.x, c.y, c.z);
        v.normalise();
        EXPECT_EQ(v.x, c.ex) << c.x << "," << c.y << "," << c.z;
        EXPECT_EQ(v.y, c.ey) << c.x << "," << c.y << "," << c.z;
        EXPECT_EQ(v.z, c.ez) << c.x << "," << c.y << "," << c.z;
    }
}

TEST(Vector3df, NormaliseAndCross)
{
    Vector3df v(0.0f, 3.0f, 4.0f);
    v.normalise();
    EXPECT_FLOAT_EQ(v.y, 0.6f);
    EXPECT_FLOAT_EQ(v.z, 0.8f);
    Vector3df zero;
    zero.normalise();
    EXPECT_EQ(zero.x, 0.0f);
    EXPECT_EQ(zero.y, 1.0f);
    EXPECT_EQ(zero.z, 0.0f);

    const Vector3df c = Vector3df(2.0f, 0.0f, 0.0f).cross(Vector3df(0.0f, 3.0f, 0.0f));
    EXPECT_EQ(c.x, 0.0f);
    EXPECT_EQ(c.y, 0.0f);
    EXPECT_EQ(c.z, 6.0f);
    const Vector3df n = Vector3df(2.0f, 0.0f, 0.0f).normalisedCross(Vector3df(0.0f, 3.0f, 0.0f));
    EXPECT_FLOAT_EQ(n.z, 1.0f);
    // Parallel vectors have no normal: the fallback direction is used.
    const Vector3df p = Vector3df(1.0f, 1.0f, 1.0f).normalisedCross(Vector3df(2.0f, 2.0f, 2.0f));
    EXPECT_EQ(p.y, 1.0f);
}

TEST(Vector3d, Operators)
{
    const Vector3d a = {1.0f, 2.0f, 3.0f};
    const Vector3d b = {4.0f, -5.0f, 0.5f};
    EXPECT_TRUE(a * 2.0f == (Vector3d{2.0f, 4.0f, 6.0f}));
    EXPECT_TRUE(a / 4.0 == (Vector3d{0.25f, 0.5f, 0.75f}));
    EXPECT_TRUE(a + b == (Vector3d{5.0f, -3.0f, 3.5f}));
    EXPECT_TRUE(a - b == (Vector3d{-3.0f, 7.0f, 2.5f}));
    EXPECT_TRUE(-a == (Vector3d{-1.0f, -2.0f, -3.0f}));
    EXPECT_FALSE(a == b);
    const Vector3d nan = {std::nanf(""), 0.0f, 0.0f};
    // NaN never compares equal, even to itself, so == compares component values rather than
    // identity.
    EXPECT_FALSE(nan == nan);

    Vector3d c = a;
    c += b;
    c -= a;
    EXPECT_TRUE(c == b);
    (c *= 2.0f) /= 4.0f;
    EXPECT_TRUE(c == (Vector3d{2.0f, -2.5f, 0.25f}));

    EXPECT_FLOAT_EQ(a.dot(b), 4.0f - 10.0f + 1.5f);
    EXPECT_FLOAT_EQ((Vector3d{2.0f, 3.0f, 6.0f}).length(), 7.0f);
    EXPECT_FLOAT_EQ(a.lengthSquared(), 14.0f);

    // a cross (0, 0, 1) is (2*1 - 3*0, 3*0 - 1*1, 0), which is (2, -1, 0).
    EXPECT_TRUE(a.cross(0.0f, 0.0f, 1.0f) == (Vector3d{2.0f, -1.0f, 0.0f}));
    const Vector3d n = (Vector3d{3.0f, 0.0f, 0.0f}).normalisedCross(0.0f, 2.0f, 0.0f);
    EXPECT_TRUE(n == (Vector3d{0.0f, 0.0f, 1.0f}));

    std::unique_ptr<Vector3d> copy = a.clone();
    ASSERT_TRUE(copy);
    EXPECT_TRUE(*copy == a);
    EXPECT_NE(copy.get(), &a);
}

TEST(Vector3d, MatrixProductReadsRowsOfTheUpperLeft)
{
    Matrix4f m = {{1, 2, 3, 90,
                   4, 5, 6, 91,
                   7, 8, 9, 92,
                   93, 94, 95, 96}};
    Vector3d v = {1.0f, 0.0f, -1.0f};
    // The vector multiplies the rows of the upper-left 3 by 3 block, and the fourth row and column
    // are ignored. (1, 0, -1) gives row 1 minus row 3: (1-7, 2-8, 3-9) = (-6, -6, -6).
    EXPECT_TRUE(v * m == (Vector3d{-6.0f, -6.0f, -6.0f}));
    v = {0.0f, 1.0f, 0.0f};
    v *= m;
    EXPECT_TRUE(v == (Vector3d{4.0f, 5.0f, 6.0f}));
}

TEST(Vector3d, NormaliseAndUnit)
{
    struct Case { Vector3d in, out; };
    // A length as small as 1e-6 and a NaN component both count as no direction and fall back to
    // (0, 1, 0).
    const Case cases[] = {
        {{0.000001f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}},
        {{0.0f, 0.0f, 2.0f}, {0.0f, 0.0f, 1.0f}},
        {{0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}},
        {{std::nanf(""), 1.0f, 1.0f}, {0.0f, 1.0f, 0.0f}},
        {{-4.0f, 0.0f, 3.0f}, {-0.8f, 0.0f, 0.6f}}};
    for (const Case& c : cases)
    {
        Vector3d v = c.in;
        v.normalise();
        EXPECT_FLOAT_EQ(v.x, c.out.x);
        EXPECT_FLOAT_EQ(v.y, c.out.y);
        EXPECT_FLOAT_EQ(v.z, c.out.z);
    }
    const Vector3d u = (Vector3d{0.0f, 0.0f, 2.0f}).unit();
    EXPECT_FLOAT_EQ(u.z, 1.0f);
    // Unlike normalise, unit has no fallback, so the zero vector gives a non-finite result.
    EXPECT_FALSE(std::isfinite((Vector3d{0.0f, 0.0f, 0.0f}).unit().x));
}

TEST(FixedVectors, Normalise)
{
    Vector2dx v(3 * 65536, 4 * 65536);
    v.normalise();
    // Fixed inputs are scaled by 65536, and the tolerance allows for rounding in the fixed-point
    // root.
    EXPECT_NEAR(fixedToFloat(v.x), 0.6f, 0.002f);
    EXPECT_NEAR(fixedToFloat(v.y), 0.8f, 0.002f);

    Vector3dx w(0, -2 * 65536, 0);
    w.normalise();
    EXPECT_EQ(w.x, 0);
    EXPECT_NEAR(w.y, -65536, 100);
    EXPECT_EQ(w.z, 0);

    Vector3dx u(65536, 65536, 65536);
    u.normalise();
    // 0.57735 is 1 over the square root of 3.
    EXPECT_NEAR(fixedToFloat(u.x), 0.57735f, 0.002f);

    // The zero vector has a root of 1/128, yet it has no direction to keep.
    Vector2dx zero2;
    zero2.normalise();
    EXPECT_EQ(zero2.x, 0);
    EXPECT_EQ(zero2.y, 65536);
    Vector3dx zero3;
    zero3.normalise();
    EXPECT_EQ(zero3.x, 0);
    EXPECT_EQ(zero3.y, 65536);
    EXPECT_EQ(zero3.z, 0);

    // Beyond the 16.16 range of the squared length the result is not usable,
    // but it must be reached without overflow.
    Vector2dx huge(INT32_MAX, INT32_MIN);
    // No result is checked for the huge or tiny vector; the calls only need to return.
    huge.normalise();
    Vector3dx tiny(1, 0, 0);
    tiny.normalise();
}

} // namespace
