#include "Encryption.h"

#include "Random.h"

namespace
{
    // Bytes a key may not be: they end a line or a file in text mode.
    bool forbiddenKey(const int k)
    {
        return k == '\n' || k == '\r' || k == 26;
    }
}

Encryption::Encryption() : key(0), range(MIN_OFFSET, MAX_OFFSET)
{
    key = keyFor(Random::randomizeSeed());
    range.seed = key;
    Random::setSeed(key);
    range.setLimits(MIN_OFFSET, MAX_OFFSET);
}

int Encryption::keyFor(const int& t)
{
    // The clock's seconds spread over 1..127, stepping past the forbidden
    // bytes; the remainder is taken of the unsigned value so that a negative
    // time cannot give a negative key.
    int k = static_cast<int>(static_cast<unsigned int>(t) % 127u) + 1;
    while (forbiddenKey(k))
        ++k;
    return k;
}

void Encryption::seedWith(const unsigned char keyByte)
{
    range.seed = keyByte;
    // The key byte is taken as a signed 8-bit value; for the keys this
    // scrambler writes (1..127) that is the byte itself.
    Random::setSeed(static_cast<signed char>(keyByte));
}

std::string Encryption::encrypt(CRstring text)
{
    const unsigned char keyByte = static_cast<unsigned char>(key);
    seedWith(keyByte);

    std::string line;
    line.reserve(text.size() + 2);
    for (const char ch : text)
    {
        if (ch == '\0')
            break;
        const unsigned char c = static_cast<unsigned char>(ch);
        unsigned char s = 0;
        // A zero byte would end the line early; draw again. With the offset
        // range above this happens only to characters above 127.
        do
            s = static_cast<unsigned char>(c + range.nextInt());
        while (s == 0);
        line += static_cast<char>(s);
    }
    line += static_cast<char>(keyByte);
    line += '\0';
    return line;
}

bool Encryption::isScrambled(CRstring line)
{
    const std::string::size_type zero = line.find('\0');
    return zero != std::string::npos && zero > 0;
}

std::string Encryption::decrypt(std::string line)
{
    if (line.empty())
        return line;
    if (!isScrambled(line))
        return std::string();

    const std::string::size_type keyAt = line.find('\0') - 1;
    const unsigned char keyByte = static_cast<unsigned char>(line[keyAt]);
    line.erase(keyAt);
    seedWith(keyByte);

    // One draw per byte, as the scrambler drew for every character that
    // needed no second draw (all printable text).
    std::string plain;
    plain.reserve(line.size());
    for (const char ch : line)
    {
        const unsigned char s = static_cast<unsigned char>(ch);
        plain += static_cast<char>(static_cast<unsigned char>(s - range.nextInt()));
    }
    return plain;
}
