#ifndef BMPFILE_H
#define BMPFILE_H

#include <SDL.h>

#include <string>

// The fields of a BMP's file and info headers that tests of malformed
// pictures set; the rest are zero. The defaults make a 1 x 1 picture of 24
// bits whose pixels follow the headers.
struct BmpHeader
{
    Sint32 width = 1;
    Sint32 height = 1;
    Uint16 bits = 24;
    Uint32 compression = 0;
    Uint32 pixelOffset = 54;
    Uint32 headerSize = 40;
};

// The 54 bytes of the two headers, followed by the given bytes.
std::string bmpBytes(const BmpHeader& header, const std::string& after);

// A 62-byte 1 x 1 BMP whose bit count, 257, is above 255: SDL_image decodes
// it to a 1-bit surface without a palette, which SDL cannot convert.
std::string bmpWithBitCountAbove255();

#endif
