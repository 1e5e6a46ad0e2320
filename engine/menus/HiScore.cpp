#include "HiScore.h"

#include "ErrorCodes.h"
#include "StringUtility.h"

#include <utility>

namespace
{
    const char* const DEFAULT_NAME = "AAA";

    // Stored names keep to printable ASCII: any other byte could scramble to
    // a line break or a zero byte and break the file.
    std::string printableName(std::string name)
    {
        for (char& c : name)
        {
            const unsigned char u = static_cast<unsigned char>(c);
            if (u < 32 || u > 126)
                c = '?';
        }
        return name;
    }

    // The layout factors are single-precision values; their products are
    // formed in double so that 0.7 of 800 stays just below 560 and truncates
    // to 559, as the float factor itself lies just below 0.7.
    int scaled(const int& origin, const int& length, const float& factor)
    {
        return static_cast<int>(static_cast<double>(origin) + static_cast<double>(length) * static_cast<double>(factor));
    }
}

HiScore::HiScore() : HiScore(10, 3)
{
}

HiScore::HiScore(const unsigned int& count, const unsigned int& nameLength)
    : count(count),
      nameLength(nameLength),
      lastPos(0),
      scoringMode(0),
      title("Hi Scores"),
      rankX(120),
      topY(5),
      scoreX(0),
      nameX(0.0f)
{
    resetTable();
    text.relative = true;
}

HiScore::~HiScore()
{
    freeTable();
}

void HiScore::resetTable()
{
    names.assign(count, DEFAULT_NAME);
    scores.assign(count, 0);
}

void HiScore::freeTable()
{
    names.clear();
    names.shrink_to_fit();
    scores.clear();
    scores.shrink_to_fit();
}

void HiScore::setScoringMode(const int& mode)
{
    scoringMode = mode;
}

void HiScore::setBoundaries(const SDL_Rect& box)
{
    text.bounds = box;
    rankX = scaled(box.x, box.w, 0.1f);
    topY = scaled(box.y, box.h, 0.1f);
    scoreX = scaled(box.x, box.w, 0.7f);
    // Half the span between the columns, not shifted by the box's x.
    nameX = static_cast<float>(scoreX - rankX) * 0.5f;
}

void HiScore::addScore(std::string name, unsigned int score)
{
    // One pass from the best slot down, carrying the entry that is looking
    // for a place: a slot it takes hands its old entry on to the next slot.
    for (std::size_t j = 0; j < scores.size() && j < names.size(); ++j)
    {
        const unsigned int s = scores[j];
        const bool takes = scoringMode == 0 ? s < score : (s >= score || s == 0);
        if (!takes)
            continue;
        std::swap(scores[j], score);
        std::swap(names[j], name);
        lastPos = static_cast<unsigned int>(j);
    }
}

int HiScore::saveScoreTable(CRstring file)
{
    // A table without one name and one score per entry (freed, or arrays cut
    // or grown by hand) would write a file that no load accepts, over what
    // may be a good one: it is not saved at all.
    if (names.size() != count || scores.size() != count)
        return UNABLE_TO_SAVE_FILE;
    doc.clear();
    for (const std::string& name : names)
        doc.append(crypt.encrypt(printableName(name)));
    // Scores are stored as signed decimal text; a score above the int range
    // reads back to the same unsigned value.
    for (const unsigned int score : scores)
        doc.append(crypt.encrypt(StringUtility::intToString(static_cast<int>(score))));
    doc.append(crypt.encrypt(StringUtility::intToString(static_cast<int>(lastPos))));
    // TextDoc replaces the file only with a completely written new one, so a
    // failed save never loses the table already on disk.
    return doc.save(file);
}

int HiScore::loadScoreTable(CRstring file)
{
    doc.clear();
    doc.load(file);

    // A score file holds every name and every score, each line carrying its
    // key byte and zero byte; anything else is left alone rather than read
    // as entries.
    const std::size_t entryLines = 2 * static_cast<std::size_t>(count);
    if (doc.lines.empty() || doc.lines.size() < entryLines)
        return FILE_NOT_FOUND;
    const bool hasLastPos = doc.lines.size() > entryLines;
    const std::size_t used = hasLastPos ? entryLines + 1 : entryLines;
    for (std::size_t i = 0; i < used; ++i)
        if (!Encryption::isScrambled(doc.lines[i]))
            return FILE_NOT_FOUND;

    std::vector<std::string> loadedNames(count);
    std::vector<unsigned int> loadedScores(count);
    for (std::size_t i = 0; i < count; ++i)
        loadedNames[i] = crypt.decrypt(doc.lines[i]);
    for (std::size_t i = 0; i < count; ++i)
        loadedScores[i] = static_cast<unsigned int>(StringUtility::stringToInt(crypt.decrypt(doc.lines[count + i])));
    names = std::move(loadedNames);
    scores = std::move(loadedScores);

    if (hasLastPos)
    {
        // A position that names no entry would send the name-entry screen
        // past the table; it falls back to the first entry.
        const unsigned int pos =
            static_cast<unsigned int>(StringUtility::stringToInt(crypt.decrypt(doc.lines[entryLines])));
        lastPos = pos < count ? pos : 0;
    }
    return NO_ERRORS;
}

void HiScore::render(SDL_Surface* dst)
{
    text.setPosition(nameX, static_cast<float>(topY));
    // Two lines below the heading the entries begin.
    text.print(dst, title + " \n \n");
    for (std::size_t i = 0; i < scores.size() && i < names.size(); ++i)
    {
        text.setPosition(static_cast<float>(rankX), static_cast<float>(text.cursor.y));
        text.print(dst, static_cast<int>(i + 1));
        text.setPosition(nameX, static_cast<float>(text.cursor.y));
        text.print(dst, names[i]);
        text.setPosition(static_cast<float>(scoreX), static_cast<float>(text.cursor.y));
        text.print(dst, static_cast<int>(scores[i]));
        text.print(dst, " \n");
    }
}
