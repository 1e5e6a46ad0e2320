#ifndef PNGFILE_H
#define PNGFILE_H

#include <SDL.h>

#include <string>
#include <vector>

// Writes test pictures as PNG files. Pixels are row by row, each 0xRRGGBBAA;
// without alpha the low byte is ignored and the file has no alpha channel.
bool writePng(const std::string& path, int width, int height, const std::vector<Uint32>& pixels, bool withAlpha);

// A PNG stored just as described, for pictures of every colour type and bit
// depth the format has. The colour type is PNG's own number (0 grey, 2 RGB,
// 3 palette, 4 grey and alpha, 6 RGBA). The rows follow each other, each as
// the file holds it before filtering: (width * channels * bitDepth + 7) / 8
// bytes, samples narrower than a byte packed from the high bit, 16-bit ones
// high byte first. Palette entries are 0xRRGGBB.
struct PngLayout
{
    // Where the ancillary chunks gAMA, cHRM, bKGD, tIME and tEXt go, if
    // anywhere: all before the pixel data, or tIME and tEXt after it.
    enum class Ancillary
    {
        None,
        BeforePixels,
        TextAfterPixels
    };

    int width = 0;
    int height = 0;
    int colourType = 2;
    int bitDepth = 8;
    std::vector<Uint8> rows;
    std::vector<Uint32> palette;
    Ancillary ancillary = Ancillary::None;
};

// False when the layout is not one PNG has (a depth the colour type does
// not have, rows of the wrong size, a palette picture without a palette or
// with more entries than its depth can index), writing nothing then, or
// when the file cannot be written.
bool writePngLayout(const std::string& path, const PngLayout& layout);

#endif
