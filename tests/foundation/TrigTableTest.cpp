/*
 * Checks the lookup tables, where a full turn is 256 steps and 64 is a quarter turn, against the
 * maths library. The fixture builds the tables before each test and deletes them after. The last
 * test runs without it and shows lookups working after the tables are deleted. Interpolated
 * functions take a float argument, and conversions go between degrees, radians and steps.
 */
#include "TrigTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace TrigTable;

namespace {

class TrigTableTest : public ::testing::Test
{
protected:
    void SetUp() override { buildTables(); }
    void TearDown() override { deleteTables(); }
};

TEST_F(TrigTableTest, LookupsAtTheQuarterTurns)
{
    EXPECT_EQ(lutSin(0), 0.0f);
    EXPECT_EQ(lutSin(128), 0.0f);
    EXPECT_FLOAT_EQ(lutSin(64), 1.0f);
    EXPECT_FLOAT_EQ(lutSin(192), -1.0f);
    EXPECT_FLOAT_EQ(lutCos(0), 1.0f);
    EXPECT_FLOAT_EQ(lutCos(128), -1.0f);
    EXPECT_NEAR(lutCos(64), 0.0f, 1e-6f);
    // 192 plus a quarter turn is 256, which wraps to step 0.
    EXPECT_FLOAT_EQ(lutCos(192), lutSin(0));  // wraps past 255

    EXPECT_NEAR(lutTan(32), 1.0f, 1e-6f);
    EXPECT_EQ(lutTan(160), lutTan(32));
    EXPECT_EQ(lutTan(128), 0.0f);
    EXPECT_NEAR(lutTan(224), -1.0f, 1e-6f);
}

TEST_F(TrigTableTest, LookupsFollowTheMathsLibraryOverATurn)
{
    for (int a = 0; a < 256; ++a)
    {
        const double angle = a * 2.0 * M_PI / 256.0;
        ASSERT_NEAR(lutSin(static_cast<uint8>(a)), std::sin(angle), 1e-6) << a;
        ASSERT_NEAR(lutCos(static_cast<uint8>(a)), std::cos(angle), 1e-6) << a;
        // Steps 64 and 192 are where tangent is infinite, so they are skipped. The tolerance grows
        // with the size of the tangent near them.
        if (a % 128 != 64)
        {
            ASSERT_NEAR(lutTan(static_cast<uint8>(a)), std::tan(angle), 1e-4 * (1 + std::fabs(std::tan(angle)))) << a;
        }
    }
}

TEST_F(TrigTableTest, InterpolationLiesBetweenNeighbouringSteps)
{
    // One table step is an argument of pi/1000.
    const float step = 3.1415927f / 1000.0f;
    EXPECT_NEAR(interpSin(0.0f), 0.0f, 1e-6f);
    EXPECT_NEAR(interpSin(64 * step), 1.0f, 1e-4f);
    EXPECT_NEAR(interpCos(0.0f), 1.0f, 1e-6f);
    EXPECT_NEAR(interpTan(32 * step), 1.0f, 1e-4f);

    // Halfway between steps 10 and 11.
    const float mid = interpSin(10.5f * step);
    // The midpoint must match the average of the neighbouring table values, as linear
    // interpolation gives.
    EXPECT_NEAR(mid, (lutSin(10) + lutSin(11)) / 2.0f, 1e-3f);
    // A whole table turn later the values repeat, and negative arguments wrap.
    EXPECT_NEAR(interpSin(256 * step + 10.5f * step), mid, 1e-3f);
    EXPECT_NEAR(interpSin(-64 * step), -1.0f, 1e-3f);

    // Arguments far outside any turn must not overflow the integer index.
    for (float x : {1.0e30f, -1.0e30f})
        EXPECT_TRUE(std::isfinite(interpSin(x))) << x;
    // NaN and infinity only need to return; the result is not checked.
    interpCos(std::numeric_limits<float>::quiet_NaN());
    interpTan(std::numeric_limits<float>::infinity());
}

TEST_F(TrigTableTest, DegreesToSteps)
{
    struct Case { float degrees; int step; };
    // 360 wraps to step 0, and NaN and both infinities map to step 0. The huge value must give the
    // same step as its remainder by 359.
    const Case cases[] = {
        {0.0f, 0}, {90.0f, 63}, {180.0f, 127}, {359.0f, 255}, {-90.0f, 191}, {360.0f, 0},
        {45.0f, 31}, {1.0e20f, degToIndex(std::fmod(1.0e20f, 359.0f))},
        {std::numeric_limits<float>::quiet_NaN(), 0}, {std::numeric_limits<float>::infinity(), 0},
        {-std::numeric_limits<float>::infinity(), 0}};
    for (const Case& c : cases)
        EXPECT_EQ(degToIndex(c.degrees), c.step) << c.degrees;

    EXPECT_EQ(radToIndex(3.1415927f), 127);
    EXPECT_EQ(radToIndex(0.0f), 0);
}

TEST_F(TrigTableTest, StepsToDegreesAndRadians)
{
    EXPECT_EQ(indexToDeg(64), 90.0f);
    // Each step is 360 / 256 = 1.40625 degrees, so step 255 is 358.59375 and step 64 is exactly
    // 90.
    EXPECT_EQ(indexToDeg(255), 358.59375f);
    EXPECT_EQ(indexToDeg(0), 0.0f);
    EXPECT_FLOAT_EQ(indexToRad(128), 3.1415927f);
    EXPECT_FLOAT_EQ(indexToRad(64), 1.5707964f);
}

TEST(TrigTable, LookupsRebuildDeletedTables)
{
    // Without the fixture, lookups that follow a delete must still give correct values with no
    // explicit build.
    deleteTables();
    deleteTables();  // twice is harmless
    EXPECT_FLOAT_EQ(lutSin(64), 1.0f);
    deleteTables();
    EXPECT_NEAR(lutTan(32), 1.0f, 1e-6f);
    buildTables();
    buildTables();  // replaces the tables present
    EXPECT_FLOAT_EQ(lutCos(0), 1.0f);
    deleteTables();
}

} // namespace
