/*
 * Checks ErrorHandler's line format: prefix, the message stored for the code, optionally a blank
 * and the SDL error text, then a newline. Codes outside the table fall back to the generic
 * message. It also checks the application-name accessors and the filesystem root check.
 */
#include "Application.h"
#include "ErrorHandler.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

const std::string PREFIX = "Vantor says: ";

// A fresh handler is built for each line, so the font flag of one call never carries over to the
// next.
std::string line(int code, bool fontFlag = false)
{
    return ErrorHandler(PREFIX, fontFlag).getErrorString(code);
}

TEST(ErrorHandler, EveryCodeHasItsMessage)
{
    // Cleared so that SDL codes in the table, such as 13, append no error text.
    SDL_ClearError();
    struct Case { int code; const char* message; };
    const Case cases[] = {
        {-1, "An error occurred."},
        {0, "No errors detected."},
        {1, "Parser Error. Check script."},
        {7, "Array out of bounds. Invalid index."},
        {9, "The State was undefined. check stateManagement()."},
        {11, "Unable to open file."},
        {12, "Unable to open file."},
        {13, "SDL failed to initialise."},
        {18, "SDL_SetColorKey failed - Image has full alpha channel."},
        {23, "FATlib Get root filesystem failed."},
        {25, "Shutting Down."},
        {26, "Goodbye! ^_^"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(line(c.code), PREFIX + c.message + "\n") << "code " << c.code;
}

TEST(ErrorHandler, CodesOutsideTheTableReadAsTheGenericError)
{
    // The table covers -1 to 26, and every other code reads the message stored for -1.
    for (int code : {-2, 27, 1000, -1000})
        EXPECT_EQ(line(code), PREFIX + "An error occurred.\n") << code;
}

TEST(ErrorHandler, SdlTextIsAppendedOnlyForSdlCodes)
{
    SDL_SetError("boom");
    for (int code : {11, 13, 14, 15, 16, 17})
    {
        // errorMessages is offset by one, so code -1 sits at index 0 and code 13 reads index 14.
        const std::string expected = PREFIX + errorMessages[code + 1] + " boom\n";
        EXPECT_EQ(line(code), expected) << code;
    }
    // Codes 10, 12, 18 and 19 lie next to or among the SDL codes but still take no SDL text.
    for (int code : {-1, 0, 10, 12, 18, 19, 26})
        EXPECT_EQ(line(code), PREFIX + errorMessages[code + 1] + "\n") << code;
}

TEST(ErrorHandler, FontFlagAddsSdlTextToCode12Only)
{
    SDL_SetError("no font");
    // With the font flag, code 12 gains the SDL text, while code 18 stays plain.
    EXPECT_EQ(line(12, true), PREFIX + "Unable to open file. no font\n");
    EXPECT_EQ(line(18, true), PREFIX + "SDL_SetColorKey failed - Image has full alpha channel.\n");
}

TEST(ErrorHandler, EmptySdlTextAddsNoBlank)
{
    SDL_ClearError();
    EXPECT_EQ(line(13), PREFIX + "SDL failed to initialise.\n");
}

TEST(ErrorHandler, EmptyPrefixGivesTheMessageAlone)
{
    EXPECT_EQ(ErrorHandler("", false).getErrorString(0), "No errors detected.\n");
}

TEST(ApplicationName, StartsAsVantorAndCanBeReplaced)
{
    EXPECT_EQ(getApplicationName(), "Vantor");
    // The name is global state, and this change stays in effect for any later test in the process.
    setApplicationName("Lumbrook");
    EXPECT_EQ(getApplicationName(), "Lumbrook");
    EXPECT_EQ(applicationName, "Lumbrook");
}

TEST(ApplicationName, FilesystemRootCanBeListed)
{
    EXPECT_EQ(checkFilesystemRoot(), NO_ERRORS);
}

} // namespace
