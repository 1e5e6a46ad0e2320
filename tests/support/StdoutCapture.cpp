/*
 * Redirects file descriptor 1 into a temporary file and back. The constructor flushes both stream
 * layers, saves a duplicate of the descriptor and points it at the file. finish flushes again,
 * restores the saved descriptor and reads back everything the file holds.
 */
#include "StdoutCapture.h"

#include <cstdio>
#include <iostream>
#include <unistd.h>

StdoutCapture::StdoutCapture()
{
    std::cout.flush();
    std::fflush(stdout);
    capture = std::tmpfile();
    if (capture == nullptr)
        return;
    savedFd = dup(STDOUT_FILENO);
    dup2(fileno(capture), STDOUT_FILENO);
}

StdoutCapture::~StdoutCapture()
{
    finish();
}

std::string StdoutCapture::finish()
{
    // After the first finish, or when no temporary file could be made, this returns the text
    // already collected, so the destructor's call changes nothing.
    if (capture == nullptr)
        return text;
    std::cout.flush();
    std::fflush(stdout);
    dup2(savedFd, STDOUT_FILENO);
    close(savedFd);
    savedFd = -1;

    std::rewind(capture);
    char buffer[4096];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, capture)) > 0)
        text.append(buffer, got);
    std::fclose(capture);
    capture = nullptr;
    return text;
}
