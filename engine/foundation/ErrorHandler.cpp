/*
 * Formats error reports. A code picks a message from a fixed table and the stored prefix goes in
 * front. For codes tied to SDL, the text from SDL_GetError follows the message.
 */
#include "ErrorHandler.h"

#include <SDL.h>

// Order matters: getErrorString reads entry code + 1, so each message sits one slot behind its
// code, and entry 0 also serves codes outside the range.
const char* const errorMessages[ERROR_MESSAGE_COUNT] = {
    "An error occurred.",
    "No errors detected.",
    "Parser Error. Check script.",
    "File not found.",
    "Unable to save file.",
    "Texture conversion error.",
    "No command line args provided.",
    "Invalid command line.",
    "Array out of bounds. Invalid index.",
    "MenuItem type is invalid.",
    "The State was undefined. check stateManagement().",
    "The function is a stub and incomplete.",
    "Unable to open file.",
    "Unable to open file.",
    "SDL failed to initialise.",
    "SDL video initialisation failed.",
    "SDL video query failed.",
    "SDL_SetVideoMode failed.",
    "SDL_SetColorKey failed.",
    "SDL_SetColorKey failed - Image has full alpha channel.",
    "eglGetDisplay failed. Unable to access local windowing system.",
    "eglInitialize failed.",
    "eglCreateContext failed.",
    "FATlib Initialisation Error.",
    "FATlib Get root filesystem failed.",
    "FATlib Change Directory to root failed.",
    "Shutting Down.",
    "Goodbye! ^_^"};

ErrorHandler::ErrorHandler(CRstring prefix, const bool& appendFontError)
    : prefix(prefix), appendFontError(appendFontError)
{
}

std::string ErrorHandler::getErrorString(const int& code) const
{
    // Codes nobody defined read as the generic error rather than reading
    // outside the table.
    const int entry = (code >= GENERIC_ERROR && code <= GOODBYE) ? code + 1 : 0;
    std::string line = prefix + errorMessages[entry];

    // The SDL range is compared by value, so it holds only while the SDL codes stay numbered one
    // after another.
    const bool sdlRelated = code == UNABLE_TO_OPEN_FILE ||
                            (code >= SDL_INIT_FAILED && code <= SDL_SETCOLORKEY_FAILED) ||
                            (code == UNABLE_TO_OPEN_FONT && appendFontError);
    if (sdlRelated)
    {
        const char* sdlError = SDL_GetError();
        // A null from SDL_GetError is read as empty text instead of being passed to std::string.
        const std::string piece = std::string(" ") + (sdlError != nullptr ? sdlError : "");
        // An empty SDL text adds nothing, not even the blank.
        if (piece.length() >= 2)
            line += piece;
    }
    return line + "\n";
}
