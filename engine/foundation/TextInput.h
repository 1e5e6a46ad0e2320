#ifndef TEXTINPUT_H
#define TEXTINPUT_H

#include <cstddef>
#include <istream>
#include <string>

// Reading text files from outside with a bound. Every text file of the
// engine and the game (control maps, command tables, the level file, the
// text database, score and INI files) is a few kilobytes at most; a huge
// file, or one that never ends (a device such as /dev/zero, a pipe that
// keeps writing), must not take all memory and hold the program up, so a
// reader takes no more than MAX_BYTES from one file and fails beyond that.
namespace TextInput
{
// The most bytes read from one text file: 4 MiB.
const std::size_t MAX_BYTES = 4 * 1024 * 1024;

// Reads the next line as std::getline does: the line feed is taken from the
// stream but not kept; at the end of the stream eofbit is set, and failbit
// too when no character was left. It takes at most budget bytes (the line
// feed counts) and lowers budget by what it took. False, with failbit set,
// when the line goes on past the budget.
bool readLine(std::istream& in, std::string& line, std::size_t& budget);

// Whether the file is a regular file larger than MAX_BYTES. For readers that
// hand a file to a library, which reads a regular file at its size; other
// kinds of file have no size to look at beforehand.
bool isTooLarge(const std::string& fileName);
}

#endif
