#ifndef TEXTDOC_H
#define TEXTDOC_H

#include "Types.h"

#include <string>
#include <vector>

// A text file held as a list of lines, loaded and saved as a whole. Reading
// stops at the first empty line and every line read keeps a line feed at its
// end; the parser's file formats rely on both.
class TextDoc
{
public:
    TextDoc();

    // 0, or FILE_NOT_FOUND when the file cannot be read or goes on for more
    // than TextInput::MAX_BYTES before its first empty line (the lines stay).
    int load(CRstring fileName);
    // 0, or UNABLE_TO_SAVE_FILE. Lines are joined by one line feed; none
    // follows the last.
    int save(CRstring fileName) const;

    // A copy of the line, or the index error's report line when out of range.
    std::string getLine(const int& index) const;
    // Does nothing for an index outside the document.
    void setLine(const int& index, CRstring text);
    int setLines(const std::vector<std::string>& newLines);
    void append(CRstring text);
    void clear();
    // Index of the last line that contains the text, or -1.
    int search(CRstring text) const;
    // Writes every line, numbered, to standard output.
    void dump() const;

    std::vector<std::string> lines;
};

#endif
