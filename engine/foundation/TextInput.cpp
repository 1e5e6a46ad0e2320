/*
 * Reads lines under a byte budget shared across calls, straight from the stream buffer, and checks
 * a regular file's size against the same bound before a library reads it.
 */
#include "TextInput.h"

#include <cstdint>
#include <filesystem>

bool TextInput::readLine(std::istream& in, std::string& line, std::size_t& budget)
{
    line.clear();
    if (!in.good())
    {
        in.setstate(std::ios::failbit);
        return true;
    }
    std::streambuf* source = in.rdbuf();
    while (true)
    {
        const int c = source->sbumpc();
        if (c == std::char_traits<char>::eof())
        {
            in.setstate(line.empty() ? std::ios::eofbit | std::ios::failbit : std::ios::eofbit);
            return true;
        }
        // Checked after the end test, so a file of exactly the budget still reads; only a byte
        // beyond it fails.
        if (budget == 0)
        {
            in.setstate(std::ios::failbit);
            return false;
        }
        --budget;
        if (c == '\n')
            return true;
        line += static_cast<char>(c);
    }
}

bool TextInput::isTooLarge(const std::string& fileName)
{
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(fileName, ignored))
        return false;
    const std::uintmax_t size = std::filesystem::file_size(fileName, ignored);
    return !ignored && size > MAX_BYTES;
}
