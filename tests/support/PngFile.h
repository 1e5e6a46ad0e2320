#ifndef PNGFILE_H
#define PNGFILE_H

#include <SDL.h>

#include <string>
#include <vector>

// Writes test pictures as PNG files. Pixels are row by row, each 0xRRGGBBAA;
// without alpha the low byte is ignored and the file has no alpha channel.
bool writePng(const std::string& path, int width, int height, const std::vector<Uint32>& pixels, bool withAlpha);

#endif
