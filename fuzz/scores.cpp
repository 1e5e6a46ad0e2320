// The high-score table's score file. The input is the score file's length
// (two bytes, low first; every line of a score file holds a zero byte, so the
// file cannot end at a NUL), the score file, then the table's size, a mode
// byte (bit 0 the scoring mode, bit 1 a free of the table) and entries to add
// (binary: a score, a name length, the name's bytes). Properties: a file that
// loads gives a full table with its last position inside it, one that does
// not leaves the table as it was; a freed table is never saved, so neither
// the file it came from nor a good one it would replace changes, and a load
// gives it its entries back; entries added to a sorted table keep it sorted;
// a saved table loads back with the same names (made printable), scores and
// last position; the scrambler gives back every printable text it scrambled.
#include "Encryption.h"
#include "ErrorCodes.h"
#include "FuzzBytes.h"
#include "FuzzSupport.h"
#include "FuzzTargets.h"
#include "HiScore.h"

#include <algorithm>

namespace
{
    std::string printable(std::string name)
    {
        for (char& c : name)
        {
            if (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) > 126)
                c = '?';
        }
        return name;
    }

    void checkSavedTableLoadsBack(HiScore& table)
    {
        const std::string saved = FuzzSupport::scratchFile("saved.txt");
        FUZZ_CHECK(table.saveScoreTable(saved) == 0);
        HiScore reread(table.count, table.nameLength);
        FUZZ_CHECK(reread.loadScoreTable(saved) == 0);
        for (unsigned int i = 0; i < table.count; ++i)
        {
            FUZZ_CHECK(reread.names[i] == printable(table.names[i]));
            FUZZ_CHECK(reread.scores[i] == table.scores[i]);
        }
        FUZZ_CHECK(reread.lastPos == table.lastPos);
    }

    bool sorted(const HiScore& table)
    {
        for (unsigned int i = 1; i < table.count; ++i)
        {
            const unsigned int above = table.scores[i - 1];
            const unsigned int below = table.scores[i];
            if (table.scoringMode == 0 ? above < below : (above == 0 ? below != 0 : below != 0 && below < above))
                return false;
        }
        return true;
    }
}

int FuzzTargets::scores(const uint8_t* data, size_t size)
{
    FuzzSupport::startVideo();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    // A length beyond the input takes the rest of it.
    const std::size_t length = FuzzBytes(bytes.substr(0, 2)).word();
    const std::string scoreFile = bytes.substr(std::min<std::size_t>(size, 2), length);
    FuzzBytes in(bytes.substr(std::min(size, 2 + scoreFile.size())));
    const unsigned int count = 1 + in.byte() % 12;
    const std::string file = FuzzSupport::scratchFile("scores.txt");
    FUZZ_CHECK(FuzzSupport::writeFile(file, scoreFile));

    HiScore table(count, 3);
    const uint8_t mode = in.byte();
    table.setScoringMode(mode & 1);
    table.lastPos = count - 1;
    const int loaded = table.loadScoreTable(file);
    FUZZ_CHECK(loaded == 0 || loaded == 2);
    FUZZ_CHECK(table.names.size() == count && table.scores.size() == count && table.lastPos < count);
    if (loaded != 0)
    {
        for (unsigned int i = 0; i < count; ++i)
            FUZZ_CHECK(table.names[i] == "AAA" && table.scores[i] == 0);
        FUZZ_CHECK(table.lastPos == count - 1);
    }
    checkSavedTableLoadsBack(table);

    // A freed table is never saved: neither the good file just written nor
    // the input file loses a byte.
    if ((mode & 2) != 0)
    {
        const std::string saved = FuzzSupport::scratchFile("saved.txt");
        const std::string good = FuzzSupport::readFile(saved);
        table.freeTable();
        FUZZ_CHECK(table.saveScoreTable(saved) == UNABLE_TO_SAVE_FILE);
        FUZZ_CHECK(table.saveScoreTable(file) == UNABLE_TO_SAVE_FILE);
        FUZZ_CHECK(FuzzSupport::readFile(saved) == good);
        FUZZ_CHECK(FuzzSupport::readFile(file) == scoreFile);
        // A load that fails leaves the table without entries; one of the good
        // file gives them back.
        FUZZ_CHECK(table.loadScoreTable(file) == loaded);
        if (loaded != 0)
        {
            FUZZ_CHECK(table.names.empty() && table.scores.empty());
            FUZZ_CHECK(table.loadScoreTable(saved) == 0);
        }
        FUZZ_CHECK(table.names.size() == count && table.scores.size() == count);
    }

    // A fresh table stays sorted whatever is added to it.
    table.resetTable();
    for (int n = 0; n < 16 && !in.empty(); ++n)
    {
        unsigned int score = (in.byte() & 1) ? in.dword() : in.byte();
        // Where a lower score is better, 0 marks an empty slot: it is no
        // score that a player makes.
        if (table.scoringMode != 0 && score == 0)
            score = 1;
        std::string name;
        for (int length = in.byte() % 12; length > 0; --length)
            name.push_back(static_cast<char>(in.byte()));
        table.addScore(name, score);
        FUZZ_CHECK(sorted(table));
        FUZZ_CHECK(table.lastPos < count);

        const std::string text = printable(name);
        const std::string line = table.crypt.encrypt(text);
        FUZZ_CHECK(Encryption::isScrambled(line));
        FUZZ_CHECK(table.crypt.decrypt(line + "\n") == text);
    }
    checkSavedTableLoadsBack(table);
    table.setBoundaries(SDL_Rect{0, 0, 800, 480});
    table.render(nullptr);
    return 0;
}
