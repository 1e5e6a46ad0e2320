/*
 * Checks that Encryption turns text into a line of scrambled bytes, followed by the key byte and a
 * terminating zero byte, and reads such lines back. The key comes from a time value through keyFor
 * and also seeds the shared Random generator that supplies the per-character offsets. Decrypting
 * needs nothing but the line itself.
 */
#include "Encryption.h"

#include "Random.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The zero byte ends a scrambled line; the byte before it is the key.
void expectLineShape(const std::string& line, std::size_t plainLength, int key)
{
    // Plain text, one key byte and the zero byte; ASSERT here only leaves this helper, so the
    // caller's test goes on.
    ASSERT_EQ(line.size(), plainLength + 2);
    EXPECT_EQ(line[line.size() - 1], '\0');
    EXPECT_EQ(static_cast<unsigned char>(line[line.size() - 2]), key);
    // The first zero byte must be the last one, so no scrambled byte ended the line early.
    EXPECT_EQ(line.find('\0'), line.size() - 1);
}

TEST(Encryption, KeyBytesStayInRangeAndAvoidLineAndFileEnds)
{
    // The lowest int is written as -2147483647 - 1 because the literal 2147483648 does not fit in
    // an int.
    const int times[] = {0, 1, 9, 12, 25, 126, 127, 128, 1765000000, -1, -2147483647 - 1, 2147483647};
    for (const int t : times)
    {
        const int k = Encryption::keyFor(t);
        EXPECT_GE(k, 1) << t;
        EXPECT_LE(k, 127) << t;
        // 10 and 13 are line feed and carriage return, and 26 is the DOS end-of-file byte; a key
        // equal to any of these would break a line-based file.
        EXPECT_NE(k, 10) << t;
        EXPECT_NE(k, 13) << t;
        EXPECT_NE(k, 26) << t;
    }
    // A run of consecutive times backs up the spot values above, which cover negative and extreme
    // ints.
    for (int t = 0; t < 254; ++t)
    {
        const int k = Encryption::keyFor(t);
        EXPECT_TRUE(k >= 1 && k <= 127 && k != 10 && k != 13 && k != 26) << t;
    }
    Encryption crypt;
    // A default scrambler's offset range is seeded with its own key.
    EXPECT_EQ(crypt.range.seed, crypt.key);
    EXPECT_EQ(crypt.range.min, Encryption::MIN_OFFSET);
    EXPECT_EQ(crypt.range.max, Encryption::MAX_OFFSET);
}

TEST(Encryption, ScramblesPrintableTextIntoPrintableBytesAndBack)
{
    std::string all;
    for (char c = ' '; c <= '~'; ++c)
        all += c;
    // The list covers digits, signs, every printable ASCII character and the empty text.
    const std::string texts[] = {"AAA", "0", "-2147483648", "4294967295", all, ""};
    for (const int key : {1, 9, 27, 127})
    {
        Encryption crypt;
        crypt.key = key;
        for (const std::string& text : texts)
        {
            const std::string line = crypt.encrypt(text);
            expectLineShape(line, text.size(), key);
            // Each encrypt reseeds from the key, so repeating a call gives the same bytes.
            EXPECT_EQ(crypt.encrypt(text), line) << "the same text scrambles the same way";
            for (std::size_t i = 0; i < text.size(); ++i)
            {
                const unsigned char s = static_cast<unsigned char>(line[i]);
                // Scrambled bytes stay above the space, so none can be a zero, line feed or
                // carriage return.
                EXPECT_GT(s, ' ') << text << " at " << i;
                EXPECT_NE(s, static_cast<unsigned char>(text[i])) << text << " at " << i;
            }
            // Another scrambler reads the key from the line; the line feed a
            // loaded line carries is ignored.
            Encryption reader;
            EXPECT_EQ(reader.decrypt(line), text);
            EXPECT_EQ(reader.decrypt(line + "\n"), text);
            EXPECT_EQ(reader.decrypt(line + "junk\n"), text);
        }
    }
}

TEST(Encryption, NeverWritesAZeroByteBeforeTheKey)
{
    Encryption crypt;
    for (int c = 1; c < 256; ++c)
    {
        const std::string text(3, static_cast<char>(c));
        const std::string line = crypt.encrypt(text);
        expectLineShape(line, text.size(), crypt.key);
    }
    // A zero character ends the text to scramble.
    expectLineShape(crypt.encrypt(std::string("AB\0CD", 5)), 2, crypt.key);
}

TEST(Encryption, LinesWithoutKeyAndZeroByte)
{
    Encryption crypt;
    EXPECT_EQ(crypt.decrypt(""), "");
    EXPECT_EQ(crypt.decrypt("plain text\n"), "");
    EXPECT_EQ(crypt.decrypt(std::string("\0abc", 4)), "");
    EXPECT_FALSE(Encryption::isScrambled("plain\n"));
    EXPECT_FALSE(Encryption::isScrambled(std::string("\0x", 2)));
    EXPECT_TRUE(Encryption::isScrambled(std::string("\x05\0", 2)));
    // A key alone is the empty text.
    EXPECT_EQ(crypt.decrypt(std::string("\x05\0\n", 3)), "");
}

TEST(Encryption, ScramblingReseedsTheGeneratorWithTheKey)
{
    Encryption crypt;
    crypt.key = 42;
    crypt.encrypt("ABC");
    EXPECT_EQ(Random::getSeed(), 42);
    EXPECT_EQ(crypt.range.seed, 42);
    // The draws that follow continue the key's sequence after three offsets.
    const int next = Random::nextInt(0, 32767);
    Random::setSeed(42);
    for (int i = 0; i < 3; ++i)
        Random::nextInt(0, 32767);
    EXPECT_EQ(Random::nextInt(0, 32767), next);
}

} // namespace
