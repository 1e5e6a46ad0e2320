#ifndef ENCRYPTION_H
#define ENCRYPTION_H

#include "RandomRange.h"
#include "Types.h"

#include <string>

// The engine's line scrambler: it hides a line of a text file from reading
// and editing by hand. Each character is shifted by an offset drawn from the
// process-wide generator seeded with a key byte, and the key byte travels at
// the end of the line, followed by a zero byte. Scrambling reseeds the
// process-wide generator (Random).
//
// Key bytes lie in 1..127 and are never a line feed, a carriage return or the
// end-of-file mark 26, so that a scrambled line always survives a text file.
// Offsets lie in 1..128: a printable character (32..126) is never left as it
// is and never wraps past 255 to zero or to a control character.
class Encryption
{
public:
    static constexpr int MIN_OFFSET = 1;
    static constexpr int MAX_OFFSET = 128;

    // Picks the key from the clock (which reseeds the generator).
    Encryption();

    // One byte per character (up to the first zero character), then the key
    // byte and a zero byte. The same text gives the same bytes every time.
    std::string encrypt(CRstring text);
    // The plain text of a scrambled line; whatever follows its zero byte
    // (such as a line feed) is ignored. An empty line comes back unchanged; a
    // line without a key byte and a zero byte gives the empty text.
    std::string decrypt(std::string line);

    // True when the line carries a key byte followed by a zero byte.
    static bool isScrambled(CRstring line);
    // The key byte that value t reduces to: a value of the key range.
    static int keyFor(const int& t);

    int key;
    RandomRange range;

private:
    // Seeds the generator (and range.seed) for a line with this key byte.
    void seedWith(const unsigned char keyByte);
};

#endif
