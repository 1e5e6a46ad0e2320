// The text and number conversions that every reader goes through. The input
// is a text, then NUL-separated delimiters, a search text and its
// replacement. Properties: numbers written as text read back; the 16.16
// conversion gives 0 out of its range and stays within one step inside it;
// splitting loses no character but the delimiters; replacing changes each
// occurrence once, and replacing a text by itself changes nothing.
#include "FixedPoint.h"
#include "FuzzBytes.h"
#include "FuzzSupport.h"
#include "FuzzTargets.h"
#include "StringUtility.h"

#include <cmath>

namespace
{
    void checkNumbers(const std::string& text)
    {
        // The char* forms read the same text up to its first NUL.
        const std::string cText(text.c_str());
        FUZZ_CHECK(StringUtility::stringToInt(text.c_str()) == StringUtility::stringToInt(cText));
        const float f = StringUtility::stringToFloat(text);
        FUZZ_CHECK(std::isfinite(f));
        StringUtility::stringToDouble(text);
        StringUtility::stringToShort(text);
        StringUtility::stringToLong(text);

        const int fixed = StringUtility::stringToFixed(text);
        if (f >= 32768.0f || f < -32768.0f)
            FUZZ_CHECK(fixed == 0);
        else
            FUZZ_CHECK(std::fabs(fixedToFloat(fixed) - f) <= 1.0f / 65536.0f + std::fabs(f) * 1e-6f);

        FuzzBytes bytes(text);
        const int i = static_cast<int>(bytes.dword());
        FUZZ_CHECK(StringUtility::stringToInt(StringUtility::intToString(i)) == i);
        const long l = static_cast<long>(static_cast<int64_t>(bytes.dword()) << 32 | bytes.dword());
        FUZZ_CHECK(StringUtility::stringToLong(StringUtility::longToString(l)) == l);
        const float g = bytes.anyFloat();
        if (std::isfinite(g) && std::fabs(g) >= 1e-30f)
        {
            // Six significant digits: written again, the value reads the same.
            const std::string once = StringUtility::floatToString(g);
            FUZZ_CHECK(StringUtility::floatToString(StringUtility::stringToFloat(once)) == once);
        }
    }

    void checkTokens(const std::string& text, const std::string& delimiters, unsigned int limit)
    {
        std::vector<std::string> tokens;
        StringUtility::tokenise(text, tokens, delimiters, limit);
        if (limit > 0)
            FUZZ_CHECK(tokens.size() <= limit);
        std::string joined;
        for (size_t i = 0; i < tokens.size(); ++i)
        {
            FUZZ_CHECK(!tokens[i].empty());
            const bool last = i + 1 == tokens.size();
            if (!(last && limit > 0 && tokens.size() == limit))
                FUZZ_CHECK(tokens[i].find_first_of(delimiters) == std::string::npos);
            joined += tokens[i];
        }
        std::string kept;
        for (char c : text)
        {
            if (delimiters.find(c) == std::string::npos)
                kept += c;
        }
        if (limit == 0)
            FUZZ_CHECK(joined == kept);
    }
}

int FuzzTargets::numbers(const uint8_t* data, size_t size)
{
    const std::vector<std::string> parts = FuzzSupport::splitParts(data, size, 4);
    const std::string& text = parts[0];
    checkNumbers(text);

    const std::string delimiters = parts.size() > 1 ? parts[1] : std::string(" ,;");
    checkTokens(text, delimiters, 0);
    checkTokens(text, delimiters, text.empty() ? 1 : static_cast<unsigned char>(text[0]) % 8);

    const std::string search = parts.size() > 2 ? parts[2] : std::string("a");
    const std::string replace = parts.size() > 3 ? parts[3] : std::string("bb");
    FUZZ_CHECK(StringUtility::replaceAll(text, search, search) == text);
    // Each occurrence, counted from left to right without overlaps, is
    // replaced once.
    if (!search.empty())
    {
        size_t count = 0;
        for (size_t pos = text.find(search); pos != std::string::npos; pos = text.find(search, pos + search.size()))
            ++count;
        const std::string replaced = StringUtility::replaceAll(text, search, replace);
        FUZZ_CHECK(replaced.size() == text.size() + count * replace.size() - count * search.size());
    }
    const std::string stripped = StringUtility::stripLineEndings(text);
    FUZZ_CHECK(stripped.find_first_of("\r\n") == std::string::npos);
    FUZZ_CHECK(StringUtility::toUpper(StringUtility::toLower(text)).size() == text.size());
    return 0;
}
