#ifndef FUZZSUPPORT_H
#define FUZZSUPPORT_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Breaks the run when a property of a reader does not hold.
#define FUZZ_CHECK(condition) FuzzSupport::check((condition), #condition, __FILE__, __LINE__)

// Helpers every fuzz target shares.
namespace FuzzSupport
{
    // Reports the broken property on standard error and aborts: libFuzzer
    // keeps the input as a finding, a replay test fails.
    [[noreturn]] void fail(const char* property, const char* file, int line);
    inline void check(bool holds, const char* property, const char* file, int line)
    {
        if (!holds)
            fail(property, file, line);
    }

    // Starts SDL's video on the dummy driver with a small 32 bits per pixel
    // mode, once per process. Targets that need events or surfaces call it.
    void startVideo();

    // The path of a file in the process's own scratch folder (removed at
    // exit). Targets rewrite the same few names for every input.
    std::string scratchFile(const std::string& name);
    // Makes the scratch folder the working directory, for readers that take
    // their files from fixed places relative to it; returns its path.
    std::string enterScratchFolder();
    // Writes the bytes exactly; false when the file cannot be written.
    bool writeFile(const std::string& path, const std::string& bytes);
    // The whole file; empty when it cannot be read.
    std::string readFile(const std::string& path);
    void removeFile(const std::string& path);

    // A multi-part input is split at its NUL bytes. At most maxParts parts
    // are made, the last holding the rest of the input, NUL bytes included.
    std::vector<std::string> splitParts(const uint8_t* data, size_t size, size_t maxParts);

    // The lines of a text as the readers take them: split at line feeds, a
    // carriage return at a line's end dropped.
    std::vector<std::string> textLines(const std::string& bytes);
}

#endif
