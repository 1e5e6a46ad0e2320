#ifndef ERRORHANDLER_H
#define ERRORHANDLER_H

#include "ErrorCodes.h"
#include "Types.h"

#include <string>

// Turns an error code into one report line: prefix, message, for the SDL
// related codes SDL's own error text, and a line feed.
class ErrorHandler
{
public:
    ErrorHandler(CRstring prefix, const bool& appendFontError);

    std::string getErrorString(const int& code) const;

    std::string prefix;
    // When set, code 12 (font could not be opened) also carries SDL's text.
    bool appendFontError;
};

#endif
