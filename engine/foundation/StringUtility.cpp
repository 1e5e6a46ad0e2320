/*
 * Implements the text helpers: number conversions go through string streams, readNumber giving 0
 * on any failed read and writeNumber using the default formatting, while character and whole-text
 * work uses plain loops. The char* parsers turn a null pointer into an empty string first; the
 * fixed-point forms convert through float, and the line-ending setters build on stripLineEndings,
 * which builds on replaceAll.
 */
#include "StringUtility.h"

#include "FixedPoint.h"

#include <cctype>
#include <sstream>

namespace
{
    // Reads one value of type T from the start of the text. The stream's own
    // result on failure is not used: an out-of-range number would otherwise
    // come back clamped to the type's limits.
    template <typename T>
    T readNumber(CRstring str)
    {
        std::istringstream stream(str);
        T value = 0;
        // The stream skips leading white space and stops at the first character that cannot
        // continue the number, so " 42abc" reads 42 and "abc" reads 0.
        if (!(stream >> value))
            return 0;
        return value;
    }

    template <typename T>
    std::string writeNumber(const T& value)
    {
        // Default formatting gives floating values six significant digits: 3.14159265 prints as
        // 3.14159, and 1e7 as 1e+07.
        std::ostringstream stream;
        stream << value;
        return stream.str();
    }

    std::string fromCString(const char* str)
    {
        return str ? std::string(str) : std::string();
    }
}

bool StringUtility::isLetter(const char& c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char StringUtility::toLowerChar(const char& c)
{
    // The classification functions take the byte as unsigned: a negative char
    // would be outside their domain.
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

char StringUtility::toUpperChar(const char& c)
{
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

char StringUtility::charToDigit(const char& c)
{
    if (c >= '0' && c <= '9')
        return static_cast<char>(c - '0');
    return c;
}

char StringUtility::digitToChar(const int& i)
{
    if (i >= 0 && i <= 9)
        return static_cast<char>('0' + i);
    return static_cast<char>(i);
}

void StringUtility::reverseString(char* str)
{
    // The early return matters for the empty string: the search below reads back[1], which lies
    // past its terminator.
    if (!str || !*str)
        return;
    char* front = str;
    char* back = str;
    while (back[1])
        ++back;
    // For "abc" the ends swap a and c, then meet at b and stop; with an even length they stop once
    // they cross.
    while (front < back)
    {
        const char tmp = *front;
        *front++ = *back;
        *back-- = tmp;
    }
}

std::string StringUtility::boolToString(const bool& value, const bool& asWord)
{
    if (asWord)
        return value ? "true" : "false";
    return value ? "1" : "0";
}

bool StringUtility::stringToBool(CRstring str)
{
    // The comparison is exact, so "TRUE", " true" and "yes" are false.
    return str == "true" || str == "True" || str == "1";
}

std::string StringUtility::shortToString(const short& value)
{
    return writeNumber(value);
}

std::string StringUtility::intToString(const int& value)
{
    return writeNumber(value);
}

std::string StringUtility::longToString(const long& value)
{
    return writeNumber(value);
}

std::string StringUtility::floatToString(const float& value)
{
    return writeNumber(static_cast<double>(value));
}

std::string StringUtility::doubleToString(const double& value)
{
    return writeNumber(value);
}

std::string StringUtility::fixedToString(const int& value)
{
    return floatToString(fixedToFloat(value));
}

std::string StringUtility::intToTwoDigitString(const int& value)
{
    // 7 gives "07"; negatives and values from 10 up print unchanged, so -3 stays "-3" and 123
    // stays "123".
    if (value >= 0 && value <= 9)
        return "0" + intToString(value);
    return intToString(value);
}

short StringUtility::stringToShort(CRstring str)
{
    return readNumber<short>(str);
}

short StringUtility::stringToShort(const char* str)
{
    return stringToShort(fromCString(str));
}

int StringUtility::stringToInt(CRstring str)
{
    return readNumber<int>(str);
}

int StringUtility::stringToInt(const char* str)
{
    return stringToInt(fromCString(str));
}

long StringUtility::stringToLong(CRstring str)
{
    return readNumber<long>(str);
}

long StringUtility::stringToLong(const char* str)
{
    return stringToLong(fromCString(str));
}

float StringUtility::stringToFloat(CRstring str)
{
    return readNumber<float>(str);
}

float StringUtility::stringToFloat(const char* str)
{
    return stringToFloat(fromCString(str));
}

double StringUtility::stringToDouble(CRstring str)
{
    return readNumber<double>(str);
}

double StringUtility::stringToDouble(const char* str)
{
    return stringToDouble(fromCString(str));
}

int StringUtility::stringToFixed(CRstring str)
{
    // Parses as float first, so digits beyond float precision are lost before the fixed-point
    // conversion.
    return floatToFixed(stringToFloat(str));
}

int StringUtility::stringToFixed(const char* str)
{
    return stringToFixed(fromCString(str));
}

std::string StringUtility::toLower(std::string str)
{
    for (char& c : str)
        c = toLowerChar(c);
    return str;
}

std::string StringUtility::toUpper(std::string str)
{
    for (char& c : str)
        c = toUpperChar(c);
    return str;
}

std::string StringUtility::replaceAll(std::string str, CRstring search, CRstring replace)
{
    // An empty search text would match at every position without moving on.
    if (search.empty())
        return str;
    std::string::size_type pos = 0;
    while ((pos = str.find(search, pos)) != std::string::npos)
    {
        str.replace(pos, search.size(), replace);
        // Moving past the inserted text keeps it from being searched again: replacing "a" by "aa"
        // in "aa" gives "aaaa" and stops.
        pos += replace.size();
    }
    return str;
}

std::string StringUtility::stripLineEndings(std::string str)
{
    // Breaks inside the text go too: "a\r\nb" becomes "ab", and the setters below then add one
    // ending at the end.
    return replaceAll(replaceAll(str, "\r", ""), "\n", "");
}

std::string StringUtility::setLineEndingCR(std::string str)
{
    return stripLineEndings(str) + '\r';
}

std::string StringUtility::setLineEndingLF(std::string str)
{
    return stripLineEndings(str) + '\n';
}

std::string StringUtility::setLineEndingCRLF(std::string str)
{
    return stripLineEndings(str) + "\r\n";
}

std::string StringUtility::joinStrings(const std::vector<std::string>& list, CRstring separator)
{
    std::string result;
    // {"a", "b"} with "," gives "a,b,"; an empty list gives the empty string.
    for (const std::string& s : list)
        result += s + separator;
    return result;
}

void StringUtility::tokenise(CRstring str, std::vector<std::string>& tokens, CRstring delimiters)
{
    tokenise(str, tokens, delimiters, 0);
}

void StringUtility::tokenise(CRstring str, std::vector<std::string>& tokens, CRstring delimiters,
                             const unsigned int& maxTokens)
{
    // Tokens from an earlier call are discarded.
    tokens.clear();
    // With 0 the limit wraps to the largest count, which is no limit at all.
    const unsigned int lastToken = maxTokens - 1u;
    std::string::size_type pos = 0;
    while (true)
    {
        // Skipping the delimiter run first is what drops empty tokens at the start, between runs
        // and at the end.
        const std::string::size_type start = str.find_first_not_of(delimiters, pos);
        if (start == std::string::npos)
            break;
        // With maxTokens 2, "a b  c " split at " " gives "a" and then "b  c ", its inner and
        // trailing delimiters kept; maxTokens 1 returns the whole text from its first
        // non-delimiter on.
        if (tokens.size() >= lastToken)
        {
            tokens.push_back(str.substr(start));
            break;
        }
        const std::string::size_type end = str.find_first_of(delimiters, start);
        tokens.push_back(str.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        // The next search starts on the delimiter itself, which the skip above steps over.
        pos = end;
    }
}
