/*
 * Helpers shared by the fuzz targets. A broken property aborts the process with its location.
 * Video starts once, on SDL's dummy drivers, in a 64 x 64 mode of 32 bits. Scratch files live in
 * one temporary folder that lasts as long as the process. Input bytes are split into NUL-separated
 * parts or into text lines.
 */
#include "FuzzSupport.h"

#include "GFX.h"
#include "TempDir.h"

#include <SDL.h>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unistd.h>

void FuzzSupport::fail(const char* property, const char* file, int line)
{
    std::fprintf(stderr, "\nProperty broken at %s:%d: %s\n", file, line, property);
    std::fflush(stderr);
    std::abort();
}

void FuzzSupport::startVideo()
{
    // An existing video surface means an earlier call already set the mode, so later inputs don't
    // start it again.
    if (GFX::getVideoSurface() != nullptr)
        return;
    // The last argument 0 keeps any driver already named in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        fail("SDL video starts", __FILE__, __LINE__);
    GFX::setBPP(32);
    GFX::setResolution(64, 64);
    if (GFX::setVideoMode() != 0)
        fail("a video mode can be set", __FILE__, __LINE__);
}

std::string FuzzSupport::scratchFile(const std::string& name)
{
    // A function-local static, built on the first call and reused by every later call, so all
    // scratch files share one folder.
    static const TempDir scratch;
    return scratch.file(name);
}

std::string FuzzSupport::enterScratchFolder()
{
    const std::string file = scratchFile("");
    // The path given for an empty name, minus its last character, is taken as the folder.
    const std::string folder = file.substr(0, file.size() - 1);
    if (chdir(folder.c_str()) != 0)
        fail("the scratch folder can be entered", __FILE__, __LINE__);
    return folder;
}

bool FuzzSupport::writeFile(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    // A failed open or write shows up in the stream's state after close.
    return !out.fail();
}

std::string FuzzSupport::readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

void FuzzSupport::removeFile(const std::string& path)
{
    std::remove(path.c_str());
}

std::vector<std::string> FuzzSupport::splitParts(const uint8_t* data, size_t size, size_t maxParts)
{
    std::vector<std::string> parts(1);
    for (size_t i = 0; i < size; ++i)
    {
        // Once maxParts parts exist, further NUL bytes stay inside the last part: "a\0b\0c" with
        // maxParts 2 gives "a" and "b\0c". An empty input gives one empty part.
        if (data[i] == 0 && parts.size() < maxParts)
            parts.emplace_back();
        else
            parts.back().push_back(static_cast<char>(data[i]));
    }
    return parts;
}

std::vector<std::string> FuzzSupport::textLines(const std::string& bytes)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size())
    {
        size_t end = bytes.find('\n', start);
        if (end == std::string::npos)
            end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
        // A final newline ends the loop without adding an empty line, so "a\n" gives one line
        // while "\n\n" gives two empty ones.
        start = end + 1;
    }
    return lines;
}
