// The high-score table's score file. The input is a score file, a NUL, then
// the table's size and mode and entries to add (binary: a score, a name
// length, the name's bytes). Properties: a file that loads gives a full table
// with its last position inside it, one that does not leaves the table as it
// was; entries added to a sorted table keep it sorted; a saved table loads
// back with the same names (made printable), scores and last position; the
// scrambler gives back every printable text it scrambled.
#include "Encryption.h"
#include "FuzzBytes.h"
#include "FuzzSupport.h"
#include "FuzzTargets.h"
#include "HiScore.h"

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
    const std::vector<std::string> parts = FuzzSupport::splitParts(data, size, 2);
    FuzzBytes in(parts.size() > 1 ? parts[1] : std::string());
    const unsigned int count = 1 + in.byte() % 12;
    const std::string file = FuzzSupport::scratchFile("scores.txt");
    FUZZ_CHECK(FuzzSupport::writeFile(file, parts[0]));

    HiScore table(count, 3);
    table.setScoringMode(in.byte() & 1);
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
