#ifndef ERRORCODES_H
#define ERRORCODES_H

// The status every fallible engine operation returns; 0 means success.
typedef int ErrorCode;

enum ErrorCodes
{
    GENERIC_ERROR = -1,
    NO_ERRORS = 0,
    PARSE_ERROR = 1,
    FILE_NOT_FOUND = 2,
    UNABLE_TO_SAVE_FILE = 3,
    TEXTURE_CONVERSION_ERROR = 4,
    NO_COMMAND_LINE_ARGS = 5,
    INVALID_COMMAND_LINE = 6,
    INDEX_OUT_OF_BOUNDS = 7,
    INVALID_MENU_ITEM_TYPE = 8,
    UNDEFINED_STATE = 9,
    FUNCTION_STUB = 10,
    UNABLE_TO_OPEN_FILE = 11,
    UNABLE_TO_OPEN_FONT = 12,
    SDL_INIT_FAILED = 13,
    SDL_VIDEO_INIT_FAILED = 14,
    SDL_VIDEO_QUERY_FAILED = 15,
    SDL_SETVIDEOMODE_FAILED = 16,
    SDL_SETCOLORKEY_FAILED = 17,
    SDL_SETCOLORKEY_FULL_ALPHA = 18,
    EGL_GETDISPLAY_FAILED = 19,
    EGL_INITIALIZE_FAILED = 20,
    EGL_CREATECONTEXT_FAILED = 21,
    FATLIB_INIT_FAILED = 22,
    FATLIB_ROOT_FAILED = 23,
    FATLIB_CHDIR_ROOT_FAILED = 24,
    SHUTTING_DOWN = 25,
    GOODBYE = 26
};

// Number of entries in errorMessages: the codes -1 to 26.
const int ERROR_MESSAGE_COUNT = 28;

// The message of code c is errorMessages[c + 1].
extern const char* const errorMessages[ERROR_MESSAGE_COUNT];

#endif
