#include "TextBox.h"

#include "TextInput.h"

#include <cctype>
#include <fstream>

namespace
{
    const char* const DATABASE_FILE = "text/Text_Database.txt";
    const char* const FONT_FILE = "Fonts/FrancoisOne.ttf";
    const uint FONT_SIZE = 20;
    const float LINE_X = 10.0f;
    const float LINE_Y[TextBox::LINE_COUNT] = {8.0f, 36.0f, 64.0f};

    const char QUOTE = '"';
    // After the key come an equals sign and the opening quote.
    const std::size_t KEY_TAIL = 2;

    // Space, tab, line feed, vertical tab, form feed and carriage return
    // all show as a space.
    char shown(char c)
    {
        return std::isspace(static_cast<unsigned char>(c)) != 0 ? ' ' : c;
    }
}

TextBox* TextBox::getInstance()
{
    // Never deleted: the box lives as long as the process.
    static TextBox* instance = new TextBox();
    return instance;
}

TextBox::TextBox()
    : charIndex(0), lineIndex(0), typeDelay(0), typeCounter(0), typing(false), finished(false)
{
}

TextBox::~TextBox()
{
}

void TextBox::loadDatabase()
{
    database.clear();
    std::ifstream in(DATABASE_FILE);
    std::string line;
    std::size_t budget = TextInput::MAX_BYTES;
    while (in.good())
    {
        // A database past the bound on text files is no database: the box
        // shows nothing, as without the file.
        if (!TextInput::readLine(in, line, budget))
        {
            database.clear();
            break;
        }
        database += line;
    }

    charIndex = 0;
    lineIndex = 0;
    typeDelay = 0;
    typeCounter = 0;
    typing = false;
    finished = false;

    for (int k = 0; k < LINE_COUNT; ++k)
    {
        shownLines[k].clear();
        fullLines[k].clear();
        lineTexts[k].setPosition(LINE_X, LINE_Y[k]);
        lineTexts[k].loadFont(FONT_FILE);
        lineTexts[k].setFontSize(FONT_SIZE);
    }
}

void TextBox::showText(CRstring key)
{
    charIndex = 0;
    typing = true;

    // The entry's first line is added to the line being revealed (the first
    // one unless a reveal is still running); each line ends at a quote, the
    // character after it is a separator, and a quote (or the end of the
    // text) after that closes the entry.
    const std::size_t p = database.find(key);
    std::size_t i = p == std::string::npos ? database.size() : p + key.size() + KEY_TAIL;
    int line = lineIndex;
    while (i < database.size() && line >= 0 && line < LINE_COUNT)
    {
        const char c = database[i];
        if (c == QUOTE)
        {
            // The box holds three lines: text beyond the third is dropped.
            if (i + 2 >= database.size() || database[i + 2] == QUOTE || line + 1 >= LINE_COUNT)
                break;
            ++line;
            i += 2;
            continue;
        }
        fullLines[line] += shown(c);
        ++i;
    }
    // Every reveal starts at the first line, however the scan ended.
    lineIndex = 0;
}

void TextBox::typeStep()
{
    if (!typing)
        return;
    if (typeCounter != typeDelay)
    {
        ++typeCounter;
        return;
    }
    typeCounter = 0;

    if (lineIndex < 0 || lineIndex >= LINE_COUNT)
    {
        endReveal();
        return;
    }
    const std::string& full = fullLines[lineIndex];
    // An empty line (the first one of an entry that was not found, or the
    // one after the last) ends the reveal before anything is read from it.
    if (charIndex < 0 || static_cast<std::size_t>(charIndex) >= full.size())
    {
        endReveal();
        return;
    }

    shownLines[lineIndex] += shown(full[charIndex]);
    if (static_cast<std::size_t>(charIndex) + 1 < full.size())
    {
        ++charIndex;
        return;
    }
    if (lineIndex + 1 >= LINE_COUNT || fullLines[lineIndex + 1].empty())
    {
        endReveal();
        return;
    }
    ++lineIndex;
    charIndex = 0;
}

void TextBox::render()
{
    if (!typing && !finished)
        return;
    // Text::print draws nothing while its font is not open.
    for (int k = 0; k < LINE_COUNT; ++k)
        lineTexts[k].print(shownLines[k]);
}

void TextBox::endReveal()
{
    lineIndex = 0;
    charIndex = 0;
    typing = false;
    finished = true;
}
