#ifndef HISCORE_H
#define HISCORE_H

#include "Encryption.h"
#include "Text.h"
#include "TextDoc.h"
#include "Types.h"

#include <SDL.h>

#include <string>
#include <vector>

// A high-score table of a fixed number of (name, score) entries, best first.
// It draws itself as a titled list of ranks, names and scores and keeps
// itself in a text file whose lines are scrambled (Encryption) so that the
// scores cannot be read or edited by hand. The file holds the names, then the
// scores as signed decimal text, then lastPos: 2 x count + 1 lines.
//
// The owner loads a font into `text` and calls setBoundaries before the
// first render. Constructing, saving and loading reseed the process-wide
// random generator.
class HiScore
{
public:
    // Ten entries, names of three characters.
    HiScore();
    HiScore(const unsigned int& count, const unsigned int& nameLength);
    ~HiScore();
    HiScore(const HiScore&) = delete;
    HiScore& operator=(const HiScore&) = delete;

    // Every name "AAA", every score 0; lastPos stays.
    void resetTable();
    // Empties both arrays; resetTable or a load fills them again. An empty
    // table is not saved.
    void freeTable();
    // 0: a higher score is better. Otherwise a lower score is better and a
    // score of 0 marks an empty slot.
    void setScoringMode(const int& mode);
    // Lays the columns out in the box.
    void setBoundaries(const SDL_Rect& box);
    // Inserts the entry where it ranks, pushing the worse entries down one
    // place and dropping the last; a score that does not rank changes
    // nothing. lastPos becomes the last slot that changed hands.
    void addScore(std::string name, unsigned int score);
    // 0, or UNABLE_TO_SAVE_FILE. The file on disk is replaced only by a
    // completely written new one. A table that does not hold count names and
    // count scores (after freeTable, say) is not saved and leaves the file.
    int saveScoreTable(CRstring file);
    // 0, or FILE_NOT_FOUND when the file cannot be read or is not a score
    // file; the table is then left as it was.
    int loadScoreTable(CRstring file);
    void render(SDL_Surface* dst);

    unsigned int count;
    // Kept for the owner; the table itself does not limit names.
    unsigned int nameLength;
    std::vector<unsigned int> scores;
    std::vector<std::string> names;
    unsigned int lastPos;
    int scoringMode;
    TextDoc doc;
    Text text;
    Encryption crypt;
    std::string title;
    int rankX;
    int topY;
    int scoreX;
    float nameX;
};

#endif
