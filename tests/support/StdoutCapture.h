#ifndef STDOUTCAPTURE_H
#define STDOUTCAPTURE_H

#include <cstdio>
#include <string>

// Captures everything written to standard output (C streams and iostreams
// alike) from construction until finish() or destruction, by pointing file
// descriptor 1 at a temporary file.
class StdoutCapture
{
public:
    StdoutCapture();
    ~StdoutCapture();
    StdoutCapture(const StdoutCapture&) = delete;
    StdoutCapture& operator=(const StdoutCapture&) = delete;

    // Restores standard output and returns what was written meanwhile.
    std::string finish();

private:
    int savedFd = -1;
    std::FILE* capture = nullptr;
    std::string text;
};

#endif
