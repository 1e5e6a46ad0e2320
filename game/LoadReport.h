#ifndef LOADREPORT_H
#define LOADREPORT_H

#include "ErrorCodes.h"

#include <string>

// The game's screens go on without a picture, sound or piece of music that
// failed to load; the player learns of it from the engine's error line.
namespace LoadReport
{
// Prints the error line of a load that failed, at once (a line printed just
// before a crash must not be lost in a pipe); passes the code on.
ErrorCode check(ErrorCode code);
// The same with what it is about at the end of the line (the level file's
// name, say), for errors whose own line does not tell.
ErrorCode check(ErrorCode code, const std::string& what);
// The line of a failed load of the file, naming it; passes the code on.
ErrorCode checkFile(ErrorCode code, const std::string& file);

// The lines the checks above print, without the line feed; empty for
// success. Callers that print a line only once build it with these.
std::string line(ErrorCode code, const std::string& what);
std::string fileLine(ErrorCode code, const std::string& file);
// Prints a line built above, at once.
void print(const std::string& line);
}

#endif
