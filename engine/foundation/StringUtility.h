#ifndef STRINGUTILITY_H
#define STRINGUTILITY_H

#include "Types.h"

#include <string>
#include <vector>

// Free text helpers: character tests and case changes, conversions between
// numbers, booleans and text, and a few whole-text operations. Conversions go
// through the standard string streams with their default formatting. Nothing
// here keeps state.
namespace StringUtility
{
    // Characters. Case changes follow the C locale.
    bool isLetter(const char& c);
    char toLowerChar(const char& c);
    char toUpperChar(const char& c);
    // '0'..'9' become 0..9; anything else is returned unchanged.
    char charToDigit(const char& c);
    // 0..9 become '0'..'9'; anything else is returned cut to a char.
    char digitToChar(const int& i);

    // Reverses a NUL-terminated string in place; a null pointer is ignored.
    void reverseString(char* str);

    std::string boolToString(const bool& value, const bool& asWord);
    // Only "true", "True" and "1" are true.
    bool stringToBool(CRstring str);

    std::string shortToString(const short& value);
    std::string intToString(const int& value);
    std::string longToString(const long& value);
    std::string floatToString(const float& value);
    std::string doubleToString(const double& value);
    // Prints a 16.16 fixed-point value as a float.
    std::string fixedToString(const int& value);
    // 0..9 get a leading "0"; other values print as they are.
    std::string intToTwoDigitString(const int& value);

    // Each reads the leading number of the text (after white space) and
    // ignores the rest; 0 when no number can be read or it does not fit the
    // type. The char* forms treat a null pointer as the empty text.
    short stringToShort(CRstring str);
    short stringToShort(const char* str);
    int stringToInt(CRstring str);
    int stringToInt(const char* str);
    long stringToLong(CRstring str);
    long stringToLong(const char* str);
    float stringToFloat(CRstring str);
    float stringToFloat(const char* str);
    double stringToDouble(CRstring str);
    double stringToDouble(const char* str);
    // 16.16 fixed point of the float read from the text.
    int stringToFixed(CRstring str);
    int stringToFixed(const char* str);

    std::string toLower(std::string str);
    std::string toUpper(std::string str);
    // Replaces every occurrence from left to right; replaced text is never
    // searched again. An empty search text leaves the text unchanged.
    std::string replaceAll(std::string str, CRstring search, CRstring replace);
    // Removes every "\r" and "\n" anywhere in the text.
    std::string stripLineEndings(std::string str);
    std::string setLineEndingCR(std::string str);
    std::string setLineEndingLF(std::string str);
    std::string setLineEndingCRLF(std::string str);

    // Every element followed by the separator, the last one included.
    std::string joinStrings(const std::vector<std::string>& list, CRstring separator);
    // Splits at runs of the delimiter characters; no empty tokens.
    void tokenise(CRstring str, std::vector<std::string>& tokens, CRstring delimiters);
    // As above but at most maxTokens tokens, the last holding the rest of the
    // text from its first character on. 0 means no limit.
    void tokenise(CRstring str, std::vector<std::string>& tokens, CRstring delimiters, const unsigned int& maxTokens);
}

#endif
