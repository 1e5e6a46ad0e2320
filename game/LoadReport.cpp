#include "LoadReport.h"

#include "ErrorHandler.h"

#include <fstream>
#include <iostream>

namespace
{
std::string errorLine(ErrorCode code)
{
    std::string text = ErrorHandler("Vantor says: ", false).getErrorString(code);
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}
}

namespace LoadReport
{
ErrorCode check(ErrorCode code)
{
    if (code != NO_ERRORS)
        std::cout << ErrorHandler("Vantor says: ", false).getErrorString(code) << std::flush;
    return code;
}

ErrorCode check(ErrorCode code, const std::string& what)
{
    print(line(code, what));
    return code;
}

ErrorCode checkFile(ErrorCode code, const std::string& file)
{
    print(fileLine(code, file));
    return code;
}

std::string line(ErrorCode code, const std::string& what)
{
    if (code == NO_ERRORS)
        return std::string();
    return errorLine(code) + ' ' + what;
}

std::string fileLine(ErrorCode code, const std::string& file)
{
    if (code == NO_ERRORS)
        return std::string();
    // The sound and music loaders give "not found" for any failure; a file
    // that is there could not be read as what it should be, and that is
    // what the picture loader's code says.
    ErrorCode shown = code;
    if (code == FILE_NOT_FOUND && std::ifstream(file))
        shown = UNABLE_TO_OPEN_FILE;
    const std::string text = errorLine(shown);
    // SDL's text on the picture loader's line often ends in the file's name
    // already ("Couldn't open images/HUD.png").
    const std::string named = ' ' + file;
    if (text.size() >= named.size() && text.compare(text.size() - named.size(), named.size(), named) == 0)
        return text;
    return text + named;
}

void print(const std::string& line)
{
    if (!line.empty())
        std::cout << line << std::endl;
}
}
