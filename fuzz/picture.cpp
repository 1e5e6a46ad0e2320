// The picture loader. The input is a whole file, written as "picture.png"
// (the game names every picture so; the format is told by content).
// Properties: a load succeeds or gives code 11, and a failed one appends
// nothing; only a PNG, BMP or GIF by its first bytes can load, every other
// format that SDL_image would decode (XPM, XCF, PCX, ILBM, PNM, TIFF, XV,
// ICO, CUR, WEBP, JPEG ...) giving code 11; what loads is one frame in the
// display format, of a size within the bound that the file can hold (an
// uncompressed BMP at least one bit per pixel and row, a PNG no more than
// deflate can unpack from its bytes); the frame's pixels can be read and
// drawn; the keyed sheet load of the same file agrees with the plain one.
#include "FuzzSupport.h"
#include "FuzzTargets.h"
#include "GFX.h"
#include "Image.h"
#include "PictureCheck.h"

#include <SDL.h>
#include <string>

namespace
{
    // The formats the engine takes, by the signature each starts with.
    bool loadableKind(const std::string& bytes)
    {
        return bytes.compare(0, 4, "\x89PNG") == 0 || bytes.compare(0, 2, "BM") == 0 ||
               bytes.compare(0, 6, "GIF87a") == 0 || bytes.compare(0, 6, "GIF89a") == 0;
    }

    Uint32 le32(const std::string& bytes, size_t at)
    {
        Uint32 value = 0;
        for (size_t i = 0; i < 4 && at + i < bytes.size(); ++i)
            value |= static_cast<Uint32>(static_cast<uint8_t>(bytes[at + i])) << (8 * i);
        return value;
    }

    // The least a file of this kind needs for a picture of w x h pixels.
    void checkHeld(const std::string& bytes, long long w, long long h)
    {
        const long long size = static_cast<long long>(bytes.size());
        if (bytes.compare(0, 2, "BM") == 0)
        {
            // Compression 0 and 3 are uncompressed (the 12-byte header has
            // none): the headers, and rows of whole words of at least a bit
            // per pixel.
            const bool core = le32(bytes, 14) == 12;
            const Uint32 compression = core ? 0 : le32(bytes, 30);
            if (compression == 0 || compression == 3)
            {
                FUZZ_CHECK(size >= 14 + (core ? 12 : 40));
                FUZZ_CHECK(size >= h * ((w + 31) / 32) * 4);
            }
        }
        else if (bytes.compare(0, 4, "\x89PNG") == 0)
        {
            // Deflate unpacks at most 1032 bytes from one; a pixel is at
            // least one bit, and each row one filter byte besides.
            FUZZ_CHECK(h * (1 + (w + 7) / 8) <= size * 1032);
        }
    }

    void checkFrame(const Image& image, const std::string& bytes)
    {
        FUZZ_CHECK(image.frames.size() == 1 && !image.frames[0].shared);
        SDL_Surface* s = image.frames[0].surface;
        FUZZ_CHECK(s != nullptr && s->pixels != nullptr);
        FUZZ_CHECK(s->format->BitsPerPixel == GFX::getVideoSurface()->format->BitsPerPixel);
        FUZZ_CHECK(PictureCheck::fitsBound(s->w, s->h));
        checkHeld(bytes, s->w, s->h);
        GFX::lockSurface(s);
        GFX::getPixel(s, 0, 0);
        GFX::getPixel(s, static_cast<unsigned int>(s->w - 1), static_cast<unsigned int>(s->h - 1));
        GFX::unlockSurface(s);
    }
}

int FuzzTargets::picture(const uint8_t* data, size_t size)
{
    FuzzSupport::startVideo();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string file = FuzzSupport::scratchFile("picture.png");
    FUZZ_CHECK(FuzzSupport::writeFile(file, bytes));

    Image image;
    const ErrorCode code = image.loadImage(file);
    FUZZ_CHECK(code == NO_ERRORS || code == UNABLE_TO_OPEN_FILE);
    FUZZ_CHECK(loadableKind(bytes) || code == UNABLE_TO_OPEN_FILE);
    if (code != NO_ERRORS)
    {
        FUZZ_CHECK(image.frames.empty());
        return 0;
    }
    checkFrame(image, bytes);
    image.renderImage(0, GFX::getVideoSurface(), 0, 0);

    // Keyed on its first pixel and cut into two columns, when it is wide
    // enough for them.
    Image sheet;
    const ErrorCode keyed = sheet.loadImageSheetKeyed(file, 2, 1);
    const bool wide = image.frames[0].surface->w >= 2;
    FUZZ_CHECK(keyed == NO_ERRORS || (!wide && keyed == INDEX_OUT_OF_BOUNDS));
    FUZZ_CHECK(sheet.frames.size() == 1);
    if (keyed == NO_ERRORS)
    {
        FUZZ_CHECK(sheet.size() == 2);
        FUZZ_CHECK(sheet.getWidth() == image.getWidth() / 2 && sheet.getHeight() == image.getHeight());
        sheet.renderImage(1, GFX::getVideoSurface(), 3, 3);
    }
    return 0;
}
