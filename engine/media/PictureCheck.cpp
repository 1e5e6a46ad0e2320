#include "PictureCheck.h"

#include <cstring>

namespace
{
// The first bytes of a file: the BMP file and info headers, and the PNG
// signature with its first chunk's header and the picture's size.
const int HEAD_SIZE = 54;
const int BMP_FILE_HEADER = 14;
const int BMP_CORE_HEADER = 12;
const int BMP_INFO_HEADER = 40;
const Uint32 BI_RGB = 0;
const Uint32 BI_BITFIELDS = 3;
const unsigned char PNG_SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

Uint32 le16(const Uint8* p)
{
    return static_cast<Uint32>(p[0]) | static_cast<Uint32>(p[1]) << 8;
}

Uint32 le32(const Uint8* p)
{
    return le16(p) | le16(p + 2) << 16;
}

Uint32 be32(const Uint8* p)
{
    return static_cast<Uint32>(p[0]) << 24 | static_cast<Uint32>(p[1]) << 16 | static_cast<Uint32>(p[2]) << 8 |
           static_cast<Uint32>(p[3]);
}

// Sets SDL's error text, which the loader's error line carries.
bool refuse(const std::string& name, const std::string& reason)
{
    // SDL keeps at most 128 characters of each piece of its error text.
    SDL_SetError("Couldn't load %s: %s", name.c_str(), reason.c_str());
    return false;
}

bool sizeFits(const std::string& name, long long width, long long height)
{
    if (PictureCheck::fitsBound(width, height))
        return true;
    return refuse(name, "a picture of " + std::to_string(width) + " x " + std::to_string(height) +
                            " pixels is not loaded");
}

// SDL_image reads the header in fixed pieces and does not notice when the
// file ends inside one; then it reads the pixels (uncompressed, a row of a
// multiple of four bytes each) from the header's pixel offset on.
bool bmpCanHold(const Uint8* head, long long fileSize, const std::string& name)
{
    if (fileSize < BMP_FILE_HEADER + 4)
        return refuse(name, "its header is cut short");
    const long long pixelOffset = le32(head + 10);
    const long long headerSize = le32(head + 14);
    long long width = 0;
    long long height = 0;
    long long bits = 0;
    Uint32 compression = BI_RGB;
    if (headerSize == BMP_CORE_HEADER)
    {
        if (fileSize < BMP_FILE_HEADER + BMP_CORE_HEADER)
            return refuse(name, "its header is cut short");
        width = le16(head + 18);
        height = le16(head + 20);
        bits = le16(head + 24);
    }
    else
    {
        // Whatever the header's own size, SDL_image reads all the fields of
        // an info header.
        if (fileSize < BMP_FILE_HEADER + BMP_INFO_HEADER || fileSize < BMP_FILE_HEADER + headerSize)
            return refuse(name, "its header is cut short");
        width = static_cast<Sint32>(le32(head + 18));
        // A negative height is a picture stored top row first.
        height = static_cast<Sint32>(le32(head + 22));
        height = height < 0 ? -height : height;
        bits = le16(head + 28);
        compression = le32(head + 30);
    }
    if (!sizeFits(name, width, height))
        return false;
    // Run-length coded pixels may end the picture at any point, so only
    // uncompressed ones have a size the file must hold.
    if (compression != BI_RGB && compression != BI_BITFIELDS)
        return true;
    const long long rowBytes = (width * bits + 31) / 32 * 4;
    if (pixelOffset + rowBytes * height > fileSize)
        return refuse(name, "the file cannot hold the pixels its header claims");
    return true;
}

bool pngFits(const Uint8* head, int got, const std::string& name)
{
    // libpng refuses a signature or a first chunk that is not there.
    if (got < 24 || std::memcmp(head + 12, "IHDR", 4) != 0)
        return true;
    return sizeFits(name, be32(head + 16), be32(head + 20));
}

// The pieces of a GIF: bytes, blocks of a size byte and as many bytes, and
// chains of blocks that end in one of size 0.
bool readByte(SDL_RWops* file, int& value)
{
    Uint8 b = 0;
    if (SDL_RWread(file, &b, 1, 1) != 1)
        return false;
    value = b;
    return true;
}

// Seeking past the end succeeds; the next read fails.
bool skipBytes(SDL_RWops* file, int count)
{
    return SDL_RWseek(file, count, RW_SEEK_CUR) >= 0;
}

bool skipBlock(SDL_RWops* file)
{
    int size = 0;
    return readByte(file, size) && skipBytes(file, size);
}

bool chainEnds(SDL_RWops* file)
{
    for (int size = 1; size != 0;)
    {
        if (!readByte(file, size) || !skipBytes(file, size))
            return false;
    }
    return true;
}

// A colour table of 2 << (flags & 7) entries follows when the top bit of
// flags is set.
bool skipColourTable(SDL_RWops* file, int flags)
{
    return (flags & 0x80) == 0 || skipBytes(file, 3 * (2 << (flags & 7)));
}

// SDL_image reads each chain of a GIF's data blocks until a block of size 0;
// a read that fails at the end of the file counts as a block that is not
// empty, so a chain cut short makes it loop for ever. Every chain up to the
// first picture, which it loads, must end within the file.
bool gifCanHold(SDL_RWops* file, const std::string& name)
{
    // Signature and version, the screen's size, its flags, background and
    // aspect.
    int flags = 0;
    if (!skipBytes(file, 10) || !readByte(file, flags) || !skipBytes(file, 2) || !skipColourTable(file, flags))
        return true; // SDL_image reports the end of the file itself
    for (;;)
    {
        int c = 0;
        if (!readByte(file, c) || c == ';')
            return true;
        if (c == '!')
        {
            int label = 0;
            if (!readByte(file, label))
                return true;
            // A graphic control extension's first block is read apart.
            if ((label == 0xF9 && !skipBlock(file)) || !chainEnds(file))
                return refuse(name, "a block of it is cut short");
            continue;
        }
        // Other bytes are skipped, as SDL_image skips them.
        if (c != ',')
            continue;
        Uint8 descriptor[9] = {};
        if (SDL_RWread(file, descriptor, 1, sizeof descriptor) != static_cast<int>(sizeof descriptor))
            return true;
        if (!sizeFits(name, le16(descriptor + 4), le16(descriptor + 6)))
            return false;
        int codeSize = 0;
        if (!skipColourTable(file, descriptor[8]) || !readByte(file, codeSize) || !chainEnds(file))
            return refuse(name, "its picture is cut short");
        // SDL_image's codes have at most 12 bits; starting above that, it
        // loops for ever.
        if (codeSize > 12)
            return refuse(name, "its codes start beyond 12 bits");
        return true;
    }
}

// The depths SDL converts and draws: palettes of 1, 4 or 8 bits, and pixels
// of 15, 16, 24 or 32 bits.
bool drawnDepth(const SDL_PixelFormat* format)
{
    switch (format->BitsPerPixel)
    {
    case 1:
    case 4:
    case 8:
        return format->BytesPerPixel == 1;
    case 15:
    case 16:
        return format->BytesPerPixel == 2;
    case 24:
        return format->BytesPerPixel == 3;
    case 32:
        return format->BytesPerPixel == 4;
    default:
        return false;
    }
}
} // namespace

bool PictureCheck::fitsBound(long long width, long long height)
{
    return width >= 1 && height >= 1 && width <= MAX_SIDE && height <= MAX_SIDE && width * height <= MAX_PIXELS;
}

bool PictureCheck::fileCanHold(SDL_RWops* file, const std::string& name)
{
    const int start = SDL_RWtell(file);
    const int end = SDL_RWseek(file, 0, RW_SEEK_END);
    if (start < 0 || end < start || SDL_RWseek(file, start, RW_SEEK_SET) != start)
        return refuse(name, "its size cannot be told");
    Uint8 head[HEAD_SIZE] = {};
    const int got = SDL_RWread(file, head, 1, HEAD_SIZE);
    SDL_RWseek(file, start, RW_SEEK_SET);
    // As SDL_image tells a BMP: by its first two bytes.
    if (got >= 2 && head[0] == 'B' && head[1] == 'M')
        return bmpCanHold(head, static_cast<long long>(end) - start, name);
    if (got >= 8 && std::memcmp(head, PNG_SIGNATURE, sizeof PNG_SIGNATURE) == 0)
        return pngFits(head, got, name);
    if (got >= 4 && std::memcmp(head, "GIF8", 4) == 0)
    {
        const bool holds = gifCanHold(file, name);
        SDL_RWseek(file, start, RW_SEEK_SET);
        return holds;
    }
    return true;
}

bool PictureCheck::isSound(const SDL_Surface* surface, const std::string& name)
{
    const SDL_PixelFormat* format = surface->format;
    if (format == nullptr || surface->pixels == nullptr)
        return refuse(name, "it decodes to no pixels");
    if (!sizeFits(name, surface->w, surface->h))
        return false;
    if (!drawnDepth(format))
        return refuse(name, "it decodes to a depth of " + std::to_string(format->BitsPerPixel) + " bits in " +
                                std::to_string(format->BytesPerPixel) + " bytes, which is not drawn");
    if (format->BitsPerPixel <= 8 &&
        (format->palette == nullptr || format->palette->colors == nullptr || format->palette->ncolors < 1))
        return refuse(name, "it decodes to a palette picture without a palette");
    const long long rowBytes = (static_cast<long long>(surface->w) * format->BitsPerPixel + 7) / 8;
    if (surface->pitch < rowBytes)
        return refuse(name, "its rows are shorter than its width");
    return true;
}
