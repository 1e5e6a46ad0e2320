#include "TextDoc.h"

#include "AtomicFile.h"
#include "ErrorCodes.h"
#include "ErrorHandler.h"
#include "TextInput.h"

#include <filesystem>
#include <fstream>
#include <iostream>

TextDoc::TextDoc()
{
}

int TextDoc::load(CRstring fileName)
{
    // A directory opens as a stream on this platform but cannot be read.
    std::error_code ignored;
    if (std::filesystem::is_directory(fileName, ignored))
        return FILE_NOT_FOUND;
    std::ifstream in(fileName.c_str());
    if (!in.is_open())
        return FILE_NOT_FOUND;

    // Read aside first: a file that goes on past the bound on text files is
    // refused as unreadable and leaves the lines as they were.
    std::vector<std::string> read;
    std::size_t budget = TextInput::MAX_BYTES;
    std::string line;
    while (in.good())
    {
        if (!TextInput::readLine(in, line, budget))
            return FILE_NOT_FOUND;
        // Files written with CR LF line ends read like those with LF alone.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        line += "\n";
        // The first empty line (or the end of the file) ends the document.
        if (line == "\n")
            break;
        read.push_back(line);
    }
    lines = std::move(read);
    return NO_ERRORS;
}

int TextDoc::save(CRstring fileName) const
{
    // The old file is replaced only by a complete new one, so a failed or
    // interrupted save cannot leave it empty or cut short.
    std::string content;
    for (size_t i = 0; i < lines.size(); ++i)
    {
        if (i > 0)
            content += '\n';
        content += lines[i];
    }
    return AtomicFile::write(fileName, content) ? NO_ERRORS : UNABLE_TO_SAVE_FILE;
}

std::string TextDoc::getLine(const int& index) const
{
    if (index < 0 || static_cast<size_t>(index) >= lines.size())
        return ErrorHandler("Vantor says: ", false).getErrorString(INDEX_OUT_OF_BOUNDS);
    return lines[index];
}

void TextDoc::setLine(const int& index, CRstring text)
{
    if (index < 0 || static_cast<size_t>(index) >= lines.size())
        return;
    lines[index] = text;
}

int TextDoc::setLines(const std::vector<std::string>& newLines)
{
    lines = newLines;
    return NO_ERRORS;
}

void TextDoc::append(CRstring text)
{
    lines.push_back(text);
}

void TextDoc::clear()
{
    lines.clear();
}

int TextDoc::search(CRstring text) const
{
    for (size_t i = lines.size(); i > 0; --i)
    {
        if (lines[i - 1].find(text) != std::string::npos)
            return static_cast<int>(i - 1);
    }
    return -1;
}

void TextDoc::dump() const
{
    for (size_t i = 0; i < lines.size(); ++i)
        std::cout << "L:" << i << " " << lines[i] << std::endl;
}
