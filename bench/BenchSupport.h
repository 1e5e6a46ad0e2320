#ifndef BENCHSUPPORT_H
#define BENCHSUPPORT_H

#include <SDL.h>

#include <string>

// What the benchmarks share: a headless 32-bit screen and pictures written
// to temporary files for the engine to load.
namespace BenchSupport
{
// Starts SDL's video under the dummy drivers with a 32-bit mode of that size;
// false when no mode could be set.
bool openScreen(int width, int height);
// Saves the surface as a BMP file under /tmp and gives the file's name.
std::string saveTemporaryPicture(SDL_Surface* surface);
}

#endif
