#include "PictureCheck.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace
{
// The first bytes of a BMP: its file and info headers.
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

bool isChunkType(const Uint8* type)
{
    for (int i = 0; i < 4; ++i)
    {
        if (!((type[i] >= 'A' && type[i] <= 'Z') || (type[i] >= 'a' && type[i] <= 'z')))
            return false;
    }
    return true;
}

// SDL_image's PNG reader does not notice a read that fails at the end of the
// file: libpng then parses the bytes a former read left again and again, for
// ever, and warns about each. So every chunk, from the header chunk first to
// the closing one, must lie whole inside the file: then libpng reads nothing
// but what the file holds.
bool pngIsWhole(SDL_RWops* file, int start, long long fileSize, const std::string& name)
{
    Uint8 signature[sizeof PNG_SIGNATURE] = {};
    if (SDL_RWread(file, signature, 1, sizeof signature) != static_cast<int>(sizeof signature) ||
        std::memcmp(signature, PNG_SIGNATURE, sizeof PNG_SIGNATURE) != 0)
        return refuse(name, "its signature is broken");
    long long at = sizeof PNG_SIGNATURE;
    for (bool first = true;; first = false)
    {
        Uint8 header[8] = {};
        if (at + 8 > fileSize || SDL_RWread(file, header, 1, sizeof header) != static_cast<int>(sizeof header))
            return refuse(name, "it is cut short before its last chunk");
        const long long length = be32(header);
        const Uint8* type = header + 4;
        // Lengths are at most 2^31 - 1; the chunk's data and its check sum
        // follow.
        if (length > 0x7FFFFFFF || !isChunkType(type))
            return refuse(name, "a chunk of it is broken");
        if (at + 8 + length + 4 > fileSize)
            return refuse(name, "a chunk of it is cut short");
        if (first)
        {
            Uint8 size[8] = {};
            if (std::memcmp(type, "IHDR", 4) != 0 || length != 13 ||
                SDL_RWread(file, size, 1, sizeof size) != static_cast<int>(sizeof size))
                return refuse(name, "it does not begin with its header chunk");
            if (!sizeFits(name, be32(size), be32(size + 4)))
                return false;
        }
        if (std::memcmp(type, "IEND", 4) == 0)
            return true;
        at += 8 + length + 4;
        if (SDL_RWseek(file, start + static_cast<int>(at), RW_SEEK_SET) != start + at)
            return refuse(name, "a chunk of it is cut short");
    }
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

// The codes of a GIF picture, read as SDL_image reads them: little-endian
// bit by bit across its chain of data blocks.
class GifCodes
{
public:
    explicit GifCodes(SDL_RWops* f) : file(f) {}

    // The next code of the given bits, or -1 when the chain has ended or the
    // file ends inside it.
    int next(int size)
    {
        while (count < size)
        {
            if (at == length && !nextBlock())
                return -1;
            bits |= static_cast<Uint32>(block[at++]) << count;
            count += 8;
        }
        const int code = static_cast<int>(bits & ((1u << size) - 1));
        bits >>= size;
        count -= size;
        return code;
    }

    // Whether the chain's blocks, to the empty one that ends it, lie inside
    // the file.
    bool endsInFile()
    {
        while (!ended)
        {
            if (!nextBlock())
                return ended;
        }
        return true;
    }

private:
    bool nextBlock()
    {
        int size = 0;
        if (ended || !readByte(file, size))
            return false;
        if (size == 0)
        {
            ended = true;
            return false;
        }
        at = 0;
        length = SDL_RWread(file, block, 1, size);
        return length == size;
    }

    SDL_RWops* file;
    Uint8 block[255] = {};
    int length = 0;
    int at = 0;
    Uint32 bits = 0;
    int count = 0;
    bool ended = false;
};

// How many pixels a GIF picture's codes give, up to needed, or -1 when they
// are not LZW data: a code stands for the string of pixels of the code
// before it and one pixel more, and no code may stand for a string that is
// not yet made (SDL_image would read such a string from entries that were
// never written).
long long gifPixels(GifCodes& codes, int codeSize, long long needed)
{
    const int MOST_ENTRIES = 4096;
    const int clear = 1 << codeSize;
    const int end = clear + 1;
    // Codes have codeSize + 1 bits (13 at most), growing up to 12.
    std::vector<long long> lengths(static_cast<size_t>(std::max(MOST_ENTRIES, 2 * clear)), 0);
    std::fill(lengths.begin(), lengths.begin() + clear, 1);
    int size = codeSize + 1;
    int nextEntry = end + 1;
    int previous = -1; // no code since the last clear
    long long pixels = 0;
    while (pixels < needed)
    {
        const int code = codes.next(size);
        if (code < 0 || code == end)
            break;
        if (code == clear)
        {
            size = codeSize + 1;
            nextEntry = end + 1;
            previous = -1;
            continue;
        }
        if (previous < 0 ? code >= clear : code > nextEntry)
            return -1;
        // A code not yet in the table is the string of the one before and
        // that string's first pixel.
        const long long length = code < nextEntry ? lengths[static_cast<size_t>(code)]
                                                  : lengths[static_cast<size_t>(previous)] + 1;
        pixels += length;
        if (previous >= 0 && nextEntry < MOST_ENTRIES)
        {
            lengths[static_cast<size_t>(nextEntry)] = lengths[static_cast<size_t>(previous)] + 1;
            // As SDL_image grows them: also at once from code sizes of 0
            // and 1, whose first entry lies beyond their first codes.
            if (++nextEntry >= 1 << size && size < 12)
                ++size;
        }
        previous = code;
    }
    return pixels;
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
        const long long width = le16(descriptor + 4);
        const long long height = le16(descriptor + 6);
        if (!sizeFits(name, width, height))
            return false;
        int codeSize = 0;
        if (!skipColourTable(file, descriptor[8]) || !readByte(file, codeSize))
            return refuse(name, "its picture is cut short");
        // SDL_image's codes have at most 12 bits; starting above that, it
        // loops for ever.
        if (codeSize > 12)
            return refuse(name, "its codes start beyond 12 bits");
        // SDL_image fills what the codes leave of the picture, so a few
        // bytes could claim millions of pixels.
        GifCodes codes(file);
        const long long pixels = gifPixels(codes, codeSize, width * height);
        if (pixels < 0)
            return refuse(name, "its picture is not LZW data");
        if (pixels < width * height)
            return refuse(name, "its data ends before its picture is complete");
        if (!codes.endsInFile())
            return refuse(name, "its picture is cut short");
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

PictureCheck::Format PictureCheck::formatOf(SDL_RWops* file)
{
    const int start = SDL_RWtell(file);
    Uint8 head[6] = {};
    const int got = start < 0 ? 0 : SDL_RWread(file, head, 1, sizeof head);
    if (start >= 0)
        SDL_RWseek(file, start, RW_SEEK_SET);
    if (got >= 2 && head[0] == 'B' && head[1] == 'M')
        return Format::BMP;
    if (got >= 4 && std::memcmp(head, PNG_SIGNATURE, 4) == 0)
        return Format::PNG;
    if (got >= 6 && (std::memcmp(head, "GIF87a", 6) == 0 || std::memcmp(head, "GIF89a", 6) == 0))
        return Format::GIF;
    return Format::NONE;
}

bool PictureCheck::fileCanHold(SDL_RWops* file, const std::string& name)
{
    const int start = SDL_RWtell(file);
    const int end = SDL_RWseek(file, 0, RW_SEEK_END);
    if (start < 0 || end < start || SDL_RWseek(file, start, RW_SEEK_SET) != start)
        return refuse(name, "its size cannot be told");
    const Format format = formatOf(file);
    if (format == Format::NONE)
        return refuse(name, "its format is not loaded (pictures load from PNG, BMP and GIF files)");
    const long long fileSize = static_cast<long long>(end) - start;
    bool holds = false;
    if (format == Format::BMP)
    {
        Uint8 head[HEAD_SIZE] = {};
        SDL_RWread(file, head, 1, HEAD_SIZE);
        holds = bmpCanHold(head, fileSize, name);
    }
    else if (format == Format::PNG)
        holds = pngIsWhole(file, start, fileSize, name);
    else
        holds = gifCanHold(file, name);
    SDL_RWseek(file, start, RW_SEEK_SET);
    return holds;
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
