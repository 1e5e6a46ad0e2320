/*
 * Exercises the free helpers for single characters, in-place reversal, booleans and numbers to and
 * from text, whole-text case, replacement, line endings, joining and tokenising. The tests pin
 * each conversion's failure value. Text that is empty, null, non-numeric or out of the target
 * type's range reads as 0, and a leading number followed by other characters reads as that number.
 */
#include "StringUtility.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

using namespace StringUtility;

namespace {

TEST(StringUtility, CharacterHelpers)
{
    EXPECT_TRUE(isLetter('a'));
    EXPECT_TRUE(isLetter('Z'));
    // Only ASCII letters count: the bytes just outside A-Z and a-z ('@', '[', '`', '{') and a byte
    // above 127 are all rejected.
    for (char c : {'0', '@', '[', '`', '{', ' ', static_cast<char>(0xE9)})
        EXPECT_FALSE(isLetter(c)) << int(c);

    EXPECT_EQ(toLowerChar('Q'), 'q');
    EXPECT_EQ(toUpperChar('q'), 'Q');
    // Bytes above 127 are negative chars and must pass through untouched.
    EXPECT_EQ(toLowerChar(static_cast<char>(0xC9)), static_cast<char>(0xC9));
    EXPECT_EQ(toUpperChar('7'), '7');

    EXPECT_EQ(charToDigit('0'), 0);
    EXPECT_EQ(charToDigit('9'), 9);
    // A character that is not a digit comes back unchanged rather than mapped. Likewise,
    // digitToChar passes values outside 0 to 9 through as their raw char.
    EXPECT_EQ(charToDigit('x'), 'x');
    EXPECT_EQ(digitToChar(0), '0');
    EXPECT_EQ(digitToChar(9), '9');
    EXPECT_EQ(digitToChar(12), static_cast<char>(12));
    EXPECT_EQ(digitToChar(-1), static_cast<char>(-1));
}

TEST(StringUtility, ReverseString)
{
    struct Case { const char* in; const char* out; };
    const Case cases[] = {{"abc", "cba"}, {"abcd", "dcba"}, {"a", "a"}, {"", ""}};
    for (const Case& c : cases)
    {
        std::string buffer(c.in);
        // The buffer is reversed in place through a pointer. The empty case passes a pointer to
        // the terminating null, and the call must also accept a null pointer.
        reverseString(&buffer[0]);
        EXPECT_STREQ(buffer.c_str(), c.out);
    }
    reverseString(nullptr);
}

TEST(StringUtility, Booleans)
{
    EXPECT_EQ(boolToString(false, true), "false");
    EXPECT_EQ(boolToString(true, true), "true");
    // The second argument picks words over digits.
    EXPECT_EQ(boolToString(true, false), "1");
    EXPECT_EQ(boolToString(false, false), "0");

    for (const char* t : {"true", "True", "1"})
        EXPECT_TRUE(stringToBool(t)) << t;
    // Only the exact spellings true, True and 1 read as true. Any other case, surrounding spaces,
    // or other numbers such as 11 read as false.
    for (const char* f : {"TRUE", " true", "true ", "0", "false", "", "yes", "11"})
        EXPECT_FALSE(stringToBool(f)) << f;
}

TEST(StringUtility, NumbersToText)
{
    EXPECT_EQ(shortToString(-32768), "-32768");
    EXPECT_EQ(intToString(INT_MIN), "-2147483648");
    EXPECT_EQ(longToString(1234567890123L), "1234567890123");

    struct Case { double value; const char* text; };
    // Doubles print with at most six significant digits and switch to exponent form when the
    // exponent is below -4 or at least 6. So 1234567 becomes 1.23457e+06 and 0.00001 becomes
    // 1e-05, while 0.0001 and 123456 stay plain.
    const Case cases[] = {
        {2.5, "2.5"}, {100, "100"}, {0.0001, "0.0001"}, {1234567, "1.23457e+06"},
        {0.00001, "1e-05"}, {123456, "123456"}, {-0.5, "-0.5"}, {1.0 / 3.0, "0.333333"}};
    for (const Case& c : cases)
        EXPECT_EQ(doubleToString(c.value), c.text) << c.value;

    // The float is widened first, so it prints its own digits, not noise.
    EXPECT_EQ(floatToString(0.1f), "0.1");
    EXPECT_EQ(floatToString(1234567.0f), "1.23457e+06");
    // Fixed values are 16.16: 98304 is 1.5 times 65536, and -65536 is -1.
    EXPECT_EQ(fixedToString(98304), "1.5");
    EXPECT_EQ(fixedToString(-65536), "-1");

    // Values from 0 to 9 gain a leading zero; larger values and negatives print as they are.
    EXPECT_EQ(intToTwoDigitString(7), "07");
    EXPECT_EQ(intToTwoDigitString(0), "00");
    EXPECT_EQ(intToTwoDigitString(10), "10");
    EXPECT_EQ(intToTwoDigitString(123), "123");
    EXPECT_EQ(intToTwoDigitString(-3), "-3");
}

TEST(StringUtility, TextToIntegers)
{
    struct Case { const char* text; int value; };
    // Leading whitespace and one sign are skipped, and reading stops at the first non-digit, so
    // 3.9 reads 3. A space after the sign, or a value one past either end of the int range, gives
    // 0.
    const Case ints[] = {
        {"42", 42}, {"  42", 42}, {"42abc", 42}, {"-17", -17}, {"+5", 5}, {"\t\n8", 8},
        {"abc", 0}, {"", 0}, {"2147483648", 0}, {"-2147483649", 0}, {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN}, {"3.9", 3}, {"- 4", 0}};
    for (const Case& c : ints)
    {
        EXPECT_EQ(stringToInt(std::string(c.text)), c.value) << c.text;
        EXPECT_EQ(stringToInt(c.text), c.value) << c.text;
    }

    // Shorts fail the same way beyond -32768 to 32767.
    EXPECT_EQ(stringToShort("40000"), 0);
    EXPECT_EQ(stringToShort("-40000"), 0);
    EXPECT_EQ(stringToShort("32767"), 32767);
    EXPECT_EQ(stringToShort("-12x"), -12);
    EXPECT_EQ(stringToLong("9223372036854775807"), LONG_MAX);
    EXPECT_EQ(stringToLong("9223372036854775808"), 0);
    EXPECT_EQ(stringToLong(" -5000000000"), -5000000000L);

    const char* none = nullptr;
    EXPECT_EQ(stringToInt(none), 0);
    EXPECT_EQ(stringToShort(none), 0);
    EXPECT_EQ(stringToDouble(none), 0.0);
}

TEST(StringUtility, TextToFloatingAndFixed)
{
    EXPECT_FLOAT_EQ(stringToFloat("3.5abc"), 3.5f);
    EXPECT_EQ(stringToFloat("a3.5"), 0.0f);
    EXPECT_FLOAT_EQ(stringToFloat(" -2.25"), -2.25f);
    EXPECT_FLOAT_EQ(stringToFloat("1e3"), 1000.0f);
    // 1e39 fits a double but not a float, so the float reading is 0 while the double reading keeps
    // it. 1e400 overflows the double too.
    EXPECT_EQ(stringToFloat("1e39"), 0.0f);
    EXPECT_EQ(stringToFloat(""), 0.0f);

    EXPECT_DOUBLE_EQ(stringToDouble("0.125;"), 0.125);
    EXPECT_DOUBLE_EQ(stringToDouble("1e39"), 1e39);
    EXPECT_EQ(stringToDouble("1e400"), 0.0);

    // 1.5 becomes 1.5 * 65536 = 98304, and -0.5 becomes -32768.
    EXPECT_EQ(stringToFixed("1.5"), 98304);
    EXPECT_EQ(stringToFixed("-0.5"), -32768);
    EXPECT_EQ(stringToFixed("x"), 0);
    // Beyond the 16.16 range the value is out of range for the type: 0.
    EXPECT_EQ(stringToFixed("1e5"), 0);
    // 40000 exceeds the largest integer part of a signed 16.16 value, 32767, so it reads 0.
    EXPECT_EQ(stringToFixed("40000"), 0);
    EXPECT_EQ(stringToFixed("-40000"), 0);
}

TEST(StringUtility, CaseOfWholeText)
{
    EXPECT_EQ(toLower("MiXeD 12!"), "mixed 12!");
    EXPECT_EQ(toUpper("MiXeD 12!"), "MIXED 12!");
    EXPECT_EQ(toUpper(""), "");
}

TEST(StringUtility, ReplaceAll)
{
    struct Case { const char* text; const char* search; const char* replace; const char* result; };
    const Case cases[] = {
        {"aaaa", "a", "b", "bbbb"},
        {"aa", "a", "aa", "aaaa"},     // replaced text is not searched again
        {"aaa", "aa", "b", "ba"},       // left to right, no overlaps
        {"abab", "ab", "", ""},
        {"xyz", "q", "r", "xyz"},
        {"one two", "", "-", "one two"}, // an empty search text must end
        {"", "a", "b", ""}};
    // The cases cover a replacement that contains the search text, overlapping matches taken left
    // to right, removal, no match, and an empty search text, which returns the text unchanged.
    for (const Case& c : cases)
        EXPECT_EQ(replaceAll(c.text, c.search, c.replace), c.result) << c.text << " " << c.search;
}

TEST(StringUtility, LineEndings)
{
    // Every CR and LF is removed wherever it occurs. Each setLineEnding function strips endings
    // the same way and then appends one ending of its kind, so inner breaks vanish and an empty
    // text gains one ending.
    EXPECT_EQ(stripLineEndings("a\r\nb\n\rc\r\r"), "abc");
    EXPECT_EQ(setLineEndingLF("one\r\ntwo\r\n\r\n"), "onetwo\n");
    EXPECT_EQ(setLineEndingCR("x\n"), "x\r");
    EXPECT_EQ(setLineEndingCRLF("x\r\r"), "x\r\n");
    EXPECT_EQ(setLineEndingLF(""), "\n");
}

TEST(StringUtility, JoinStrings)
{
    // The separator follows every item, the last included, and an empty list gives empty text.
    EXPECT_EQ(joinStrings({"a", "b"}, ","), "a,b,");
    EXPECT_EQ(joinStrings({}, ","), "");
    EXPECT_EQ(joinStrings({"a", "", "c"}, "; "), "a; ; c; ");
}

TEST(StringUtility, Tokenise)
{
    struct Case
    {
        const char* text;
        const char* delimiters;
        unsigned int maxTokens;
        std::vector<std::string> tokens;
    };
    // Runs of delimiters yield no empty tokens. Once maxTokens - 1 tokens are taken, the rest of
    // the text, after skipping delimiters, becomes the last token with its trailing delimiters
    // kept. If only delimiters remain, no token is added.
    const Case cases[] = {
        {",,a,,b,", ",", 0, {"a", "b"}},
        {"a b c d", " ", 2, {"a", "b c d"}},
        {"a  ", " ", 2, {"a"}},
        {"  a b ", " ", 1, {"a b "}},
        {"a b c", " ", 3, {"a", "b", "c"}},
        {"a b c", " ", 10, {"a", "b", "c"}},
        {"k=v;w", "=;", 0, {"k", "v", "w"}},
        {",,,", ",", 0, {}},
        {"", ",", 2, {}},
        {"abc", "", 0, {"abc"}}};
    for (const Case& c : cases)
    {
        // The vector starts with a stale item, to show that tokenise empties it before filling.
        std::vector<std::string> tokens = {"left over"};
        if (c.maxTokens == 0)
            tokenise(c.text, tokens, c.delimiters);
        else
            tokenise(c.text, tokens, c.delimiters, c.maxTokens);
        EXPECT_EQ(tokens, c.tokens) << '"' << c.text << "\" max " << c.maxTokens;
    }

    // 0 as the bound means no bound.
    std::vector<std::string> tokens;
    tokenise("a b c", tokens, " ", 0u);
    EXPECT_EQ(tokens, (std::vector<std::string>{"a", "b", "c"}));
}

} // namespace
