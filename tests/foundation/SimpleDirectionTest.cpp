/*
 * Checks that every direction value maps to its unit step on each axis, through both dx/dy and
 * vector(), and to its opposite. Numbers outside the known set, whether passed in or written into
 * the public value field, behave as NONE.
 */
#include "SimpleDirection.h"

#include <gtest/gtest.h>

namespace {

TEST(SimpleDirection, StepsAndOppositesOfEveryValue)
{
    // Each row pairs a direction with its expected x and y step and its opposite. NONE and CENTRE
    // both step zero and are their own opposites, and y grows downward, so UP steps -1.
    struct Case { int value, dx, dy, opposite; };
    const Case cases[] = {
        {SimpleDirection::NONE, 0, 0, SimpleDirection::NONE},
        {SimpleDirection::LEFT, -1, 0, SimpleDirection::RIGHT},
        {SimpleDirection::RIGHT, 1, 0, SimpleDirection::LEFT},
        {SimpleDirection::UP, 0, -1, SimpleDirection::DOWN},
        {SimpleDirection::DOWN, 0, 1, SimpleDirection::UP},
        {SimpleDirection::UP_LEFT, -1, -1, SimpleDirection::DOWN_RIGHT},
        {SimpleDirection::UP_RIGHT, 1, -1, SimpleDirection::DOWN_LEFT},
        {SimpleDirection::DOWN_LEFT, -1, 1, SimpleDirection::UP_RIGHT},
        {SimpleDirection::DOWN_RIGHT, 1, 1, SimpleDirection::UP_LEFT},
        {SimpleDirection::CENTRE, 0, 0, SimpleDirection::CENTRE}};
    for (const Case& c : cases)
    {
        const SimpleDirection d(c.value);
        EXPECT_EQ(d.value, c.value);
        EXPECT_EQ(d.dx(), c.dx) << c.value;
        EXPECT_EQ(d.dy(), c.dy) << c.value;
        const Vector2di v = d.vector();
        EXPECT_EQ(v.x, c.dx) << c.value;
        EXPECT_EQ(v.y, c.dy) << c.value;
        EXPECT_EQ(d.opposite().value, c.opposite) << c.value;
        // Applying opposite twice must give back the start, including for the rows that are their
        // own opposite.
        EXPECT_EQ(d.opposite().opposite().value, c.value) << c.value;
    }
}

TEST(SimpleDirection, NumbersOutsideTheRangeReadAsNone)
{
    // 10, 12 and the negatives all lie outside the range. INT_MIN is written as -2147483647 - 1
    // because the literal 2147483648 does not fit an int.
    for (int v : {12, -1, 10, -2147483647 - 1})
    {
        const SimpleDirection d(v);
        EXPECT_EQ(d.value, SimpleDirection::NONE) << v;
        EXPECT_EQ(d.validate(v), SimpleDirection::NONE) << v;
        EXPECT_EQ(d.opposite(v), SimpleDirection::NONE) << v;
    }
    EXPECT_EQ(SimpleDirection().value, SimpleDirection::NONE);
    // validate and opposite read their argument, not the object's value: validate(9) returns 9
    // unchanged, while opposite(0) yields NONE.
    EXPECT_EQ(SimpleDirection(3).validate(9), 9);
    EXPECT_EQ(SimpleDirection(3).opposite(0), SimpleDirection::NONE);

    // The field is public; a value set from outside still steps as NONE.
    SimpleDirection d(SimpleDirection::LEFT);
    d.value = 42;
    EXPECT_EQ(d.dx(), 0);
    EXPECT_EQ(d.dy(), 0);
    EXPECT_EQ(d.opposite().value, SimpleDirection::NONE);
}

} // namespace
