#ifndef TEXTBOX_H
#define TEXTBOX_H

#include <array>
#include <string>

#include "Text.h"
#include "Types.h"

// Up to three lines of text from the text database, revealed one character
// per step like a typewriter and drawn one under another. One process-wide
// instance; call loadDatabase before anything else.
//
// Database entries: key="line one"+line two"+line three"+" where + stands
// for any separator character. The file's lines are joined with nothing in
// between, so an entry may be broken over lines anywhere.
class TextBox
{
public:
    static const int LINE_COUNT = 3;

    // Created on the first call and kept until the process ends.
    static TextBox* getInstance();

    TextBox();
    virtual ~TextBox();
    TextBox(const TextBox&) = delete;
    TextBox& operator=(const TextBox&) = delete;

    // Reads the database, empties every line and ends any reveal, and sets
    // up the three line writers with their font. A missing file gives an
    // empty database; nothing is reported.
    void loadDatabase();
    // Appends the lines of the key's entry to those already held and starts
    // a reveal from the first line. A key that does not occur adds nothing.
    void showText(CRstring key);
    // One step of the reveal; meant to be called once per frame.
    void typeStep();
    // Draws the revealed lines onto the screen while a reveal runs or after
    // it has finished.
    void render();

    // The whole database file, its lines joined.
    std::string database;
    // What has been revealed so far, one string per line.
    std::array<std::string, LINE_COUNT> shownLines;
    // The lines of the entries shown since the last load.
    std::array<std::string, LINE_COUNT> fullLines;
    // Next character to reveal in the current line, and that line.
    int charIndex;
    int lineIndex;
    // Steps skipped between two revealed characters, and the count so far.
    int typeDelay;
    int typeCounter;
    bool typing;
    bool finished;
    std::array<Text, LINE_COUNT> lineTexts;

private:
    void endReveal();
};

#endif
