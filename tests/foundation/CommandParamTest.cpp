/*
 * Pins down how CommandParam keeps up to four typed values (int, float, double, string), each
 * guarded by its own has-flag. Getters report defaults for any kind whose flag is off. Equality
 * holds when the two share at least one set kind with equal values. Assignment copies only the
 * kinds the source has set, while copy construction copies every field.
 */
#include "CommandParam.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Helpers build a parameter with exactly one kind set, so the tests can combine kinds
// deliberately.
CommandParam withFloat(float value)
{
    CommandParam p;
    p.setFloat(value);
    return p;
}

CommandParam withString(const std::string& value)
{
    CommandParam p;
    p.setString(value);
    return p;
}

TEST(CommandParam, ClearedParameterReadsAsDefaults)
{
    const CommandParam p;
    EXPECT_EQ(p.getInt(), 0);
    EXPECT_EQ(p.getFloat(), 0.0f);
    EXPECT_EQ(p.getDouble(), 0.0);
    EXPECT_EQ(p.getString(), "NULL");
    // The flags are public fields, so the test checks them directly that a default-constructed
    // parameter has none set.
    EXPECT_FALSE(p.hasInt || p.hasFloat || p.hasDouble || p.hasString);
}

TEST(CommandParam, GettersHideValuesWhoseFlagIsOff)
{
    CommandParam p;
    // Writing the value fields directly leaves every flag off, so the getters below must still
    // return 0, 0.0 and "NULL".
    p.intValue = 5;
    p.floatValue = 2.5f;
    p.doubleValue = 1.5;
    p.stringValue = "stale";
    EXPECT_EQ(p.getInt(), 0);
    EXPECT_EQ(p.getFloat(), 0.0f);
    EXPECT_EQ(p.getDouble(), 0.0);
    EXPECT_EQ(p.getString(), "NULL");

    p.setInt(-7);
    p.setFloat(2.5f);
    p.setDouble(1e300);
    // An empty string set through the setter raises the flag, so getString gives "" rather than
    // the "NULL" used for absence.
    p.setString("");
    EXPECT_EQ(p.getInt(), -7);
    EXPECT_EQ(p.getFloat(), 2.5f);
    EXPECT_EQ(p.getDouble(), 1e300);
    EXPECT_EQ(p.getString(), "");
}

TEST(CommandParam, EqualityNeedsOneSharedKindWithEqualValues)
{
    CommandParam floatAndA = withFloat(1.0f);
    floatAndA.setString("a");
    CommandParam floatAndB = withFloat(1.0f);
    floatAndB.setString("b");
    CommandParam twoAndA = withFloat(2.0f);
    twoAndA.setString("a");
    CommandParam intOne;
    intOne.setInt(1);
    CommandParam doubleOne;
    doubleOne.setDouble(1.0);

    struct Case { const char* what; CommandParam a; CommandParam b; bool equal; };
    // Cases where both sides share a set kind with equal values count as equal even when another
    // shared kind differs, as with floats 1.0 and 2.0 beside the same string "a". Values of the
    // same number in different kinds never match.
    const Case cases[] = {
        {"two cleared", CommandParam(), CommandParam(), false},
        {"float only vs float and string", withFloat(1.0f), floatAndA, true},
        {"same float, other strings", floatAndA, floatAndB, true},
        {"same string, other floats", floatAndA, twoAndA, true},
        {"different floats, no other kind", withFloat(1.0f), withFloat(2.0f), false},
        {"int vs float of same number", intOne, withFloat(1.0f), false},
        {"double vs float of same number", doubleOne, withFloat(1.0f), false},
        {"NaN floats", withFloat(NAN), withFloat(NAN), false},
        {"strings differing in length only", withString("ab"), withString(std::string("ab\0", 3)), false},
        {"empty strings", withString(""), withString(""), true},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.a == c.b, c.equal) << c.what;
        EXPECT_EQ(c.a != c.b, !c.equal) << c.what;
        // matches is called with the operands swapped, so it must agree with == in that direction
        // too.
        EXPECT_EQ(c.b.matches(c.a), c.equal) << c.what;
    }
}

TEST(CommandParam, AssignmentMergesPresentKindsOnly)
{
    CommandParam target = withFloat(3.0f);
    target.setString("old");
    // The string-only source replaces "old" with "new" but leaves the target's float of 3.0 in
    // place.
    target = withString("new");
    EXPECT_EQ(target.getFloat(), 3.0f);
    EXPECT_EQ(target.getString(), "new");

    CommandParam source;
    source.setInt(4);
    source.setDouble(0.5);
    // The source sets int and double, so the target gains them and ends with all four flags set.
    target = source;
    EXPECT_TRUE(target.hasInt && target.hasFloat && target.hasDouble && target.hasString);
    EXPECT_EQ(target.getInt(), 4);
    EXPECT_EQ(target.getDouble(), 0.5);

    // A source without any value leaves the target as it was.
    target = CommandParam();
    EXPECT_EQ(target.getString(), "new");
    EXPECT_EQ(target.getInt(), 4);
}

TEST(CommandParam, CopyConstructionCopiesEveryField)
{
    CommandParam original;
    original.floatValue = 9.0f; // hidden value, flag off
    original.setString("kept");
    // Unlike assignment, copy construction copies the hidden floatValue of 9.0 as well as the flag
    // that is still off.
    const CommandParam copy(original);
    EXPECT_FALSE(copy.hasFloat);
    EXPECT_EQ(copy.floatValue, 9.0f);
    EXPECT_EQ(copy.getString(), "kept");
}

TEST(CommandParam, AssigningListsMergesElementWise)
{
    std::vector<CommandParam> target{withFloat(1.0f), withFloat(2.0f)};
    const std::vector<CommandParam> source{withString("x")};
    // The vector shrinks to one element, and that element is assigned through CommandParam's
    // merging operator, so its float of 1.0 survives next to "x".
    target = source;
    ASSERT_EQ(target.size(), 1u);
    EXPECT_EQ(target[0].getFloat(), 1.0f);
    EXPECT_EQ(target[0].getString(), "x");
}

} // namespace
