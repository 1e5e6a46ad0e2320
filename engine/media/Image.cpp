#include "Image.h"

#include "FloatToInt.h"
#include "GFX.h"
#include "PictureCheck.h"
#include "StringUtility.h"

#include <SDL_image.h>
#include <SDL_rotozoom.h>

#include <iostream>
#include <memory>
#include <utility>

namespace
{
struct CloseFile
{
    void operator()(SDL_RWops* file) const { SDL_RWclose(file); }
};

struct FreeSurface
{
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

void printOutOfBounds(const char* operation, const int& index)
{
    std::cout << "Error: Trying to access out of bounds index in Image::" << operation << "("
              << StringUtility::intToString(index) << ")" << std::endl;
}

// The reader of the format that the content tells.
SDL_Surface* decode(PictureCheck::Format format, SDL_RWops* file)
{
    switch (format)
    {
    case PictureCheck::Format::BMP:
        return IMG_LoadBMP_RW(file);
    case PictureCheck::Format::PNG:
        return IMG_LoadPNG_RW(file);
    case PictureCheck::Format::GIF:
        return IMG_LoadGIF_RW(file);
    default:
        return nullptr;
    }
}

// Whether a surface carries its own alpha channel; such a surface blends per
// pixel and cannot take a colour key. (Every draw sets per-surface alpha, so
// the SDL_SRCALPHA flag alone does not tell.)
bool hasAlphaChannel(const SDL_Surface* s)
{
    return (s->flags & SDL_SRCALPHA) != 0 && s->format->Amask != 0;
}
} // namespace

Image::Image()
    : colourKey(255, 255, 255, 0), screen(GFX::getVideoSurface()), sheetMode(false), alpha(255), scale(1.0f, 1.0f),
      angle(0.0f)
{
}

Image::~Image()
{
    clear();
}

Image::Image(Image&& other) noexcept : Image()
{
    takeFrom(other);
}

Image& Image::operator=(Image&& other) noexcept
{
    if (this != &other)
    {
        clear();
        takeFrom(other);
    }
    return *this;
}

void Image::takeFrom(Image& other)
{
    colourKey = other.colourKey;
    frames = std::move(other.frames);
    screen = other.screen;
    sheetMode = other.sheetMode;
    alpha = other.alpha;
    clipAreas = std::move(other.clipAreas);
    scale = other.scale;
    angle = other.angle;
    // The moved-from image holds nothing it could free.
    other.frames.clear();
    other.clipAreas.clear();
    other.sheetMode = false;
}

void Image::clear()
{
    for (auto frame = frames.rbegin(); frame != frames.rend(); ++frame)
    {
        if (!frame->shared && frame->surface != nullptr)
            SDL_FreeSurface(frame->surface);
    }
    frames.clear();
    if (sheetMode)
        clipAreas.clear();
    sheetMode = false;
}

ErrorCode Image::loadImage(CRstring file)
{
    std::unique_ptr<SDL_RWops, CloseFile> source(SDL_RWFromFile(file.c_str(), "rb"));
    if (!source || !PictureCheck::fileCanHold(source.get(), file))
        return UNABLE_TO_OPEN_FILE;
    // Only the reader of the format the content tells is asked, whatever the
    // name: SDL_image's readers of the other formats crash or hang on
    // malformed files.
    std::unique_ptr<SDL_Surface, FreeSurface> loaded(decode(PictureCheck::formatOf(source.get()), source.get()));
    if (!loaded || !PictureCheck::isSound(loaded.get(), file))
        return UNABLE_TO_OPEN_FILE;
    // Converting once at load keeps every later blit a plain copy. Without a
    // video mode there is no display format (and SDL's conversion would
    // dereference the missing display), so nothing is appended.
    SDL_Surface* converted = nullptr;
    if (GFX::getVideoSurface() != nullptr)
        converted = (loaded->flags & SDL_SRCALPHA) != 0 ? SDL_DisplayFormatAlpha(loaded.get())
                                                        : SDL_DisplayFormat(loaded.get());
    if (converted == nullptr)
        return TEXTURE_CONVERSION_ERROR;
    frames.push_back(ImageFrame{converted, false});
    sheetMode = false;
    return NO_ERRORS;
}

ErrorCode Image::loadImageKeyed(CRstring file)
{
    const ErrorCode loaded = loadImage(file);
    if (loaded != NO_ERRORS)
        return loaded;
    colourKey.a = 0;
    const ErrorCode keyed = setTransparentColour(static_cast<uint>(frames.size() - 1), Vector2di{0, 0});
    sheetMode = false;
    return keyed;
}

ErrorCode Image::loadImageSheet(CRstring file, const uint& xTiles, const uint& yTiles)
{
    const ErrorCode loaded = loadImage(file);
    if (loaded != NO_ERRORS)
        return loaded;
    sheetMode = true;
    return setClipAreas(xTiles, yTiles, 0, 0);
}

ErrorCode Image::loadImageSheetKeyed(CRstring file, const uint& xTiles, const uint& yTiles)
{
    const ErrorCode loaded = loadImageKeyed(file);
    if (loaded != NO_ERRORS)
        return loaded;
    sheetMode = true;
    return setClipAreas(xTiles, yTiles, 0, 0);
}

ErrorCode Image::loadImageSheet(SDL_Surface* surface, const uint& xTiles, const uint& yTiles, const int& skip,
                                const int& num)
{
    frames.push_back(ImageFrame{surface, true});
    sheetMode = true;
    return setClipAreas(xTiles, yTiles, skip, num);
}

ErrorCode Image::loadImageSheetKeyed(SDL_Surface* surface, const uint& xTiles, const uint& yTiles, const int& skip,
                                     const int& num)
{
    frames.push_back(ImageFrame{surface, true});
    sheetMode = true;
    const ErrorCode keyed = setTransparentColour(static_cast<uint>(frames.size() - 1), Vector2di{0, 0});
    if (keyed != NO_ERRORS)
        return keyed;
    return setClipAreas(xTiles, yTiles, skip, num);
}

ErrorCode Image::setClipAreas(const uint& xTiles, const uint& yTiles, const int& skip, const int& num)
{
    if (frames.empty() || frames[0].surface == nullptr || xTiles == 0 || yTiles == 0 || skip < 0 || num < 0)
        return INDEX_OUT_OF_BOUNDS;
    const unsigned long long cells = static_cast<unsigned long long>(xTiles) * yTiles;
    if (static_cast<unsigned long long>(skip) > cells)
        return INDEX_OUT_OF_BOUNDS;
    const unsigned long long count = num != 0 ? static_cast<unsigned long long>(num) : cells - skip;
    // Cells are at least one pixel wide and high, so a picture holds at most
    // one cell per pixel: more tiles, or more positions than that, would only
    // make the list grow without bound (16 bytes per position).
    const unsigned long long pixels =
        static_cast<unsigned long long>(frames[0].surface->w) * static_cast<unsigned long long>(frames[0].surface->h);
    if (xTiles > static_cast<uint>(frames[0].surface->w) || yTiles > static_cast<uint>(frames[0].surface->h) ||
        count > pixels)
        return INDEX_OUT_OF_BOUNDS;
    const uint cellWidth = static_cast<uint>(frames[0].surface->w) / xTiles;
    const uint cellHeight = static_cast<uint>(frames[0].surface->h) / yTiles;

    // Positions past the last cell of the sheet stay zero rectangles.
    std::vector<SDL_Rect> areas(count, SDL_Rect{0, 0, 0, 0});
    for (unsigned long long n = skip; n < cells && n < skip + count; ++n)
    {
        SDL_Rect& cell = areas[n - skip];
        cell.x = static_cast<Sint16>((n % xTiles) * cellWidth);
        cell.y = static_cast<Sint16>((n / xTiles) * cellHeight);
        cell.w = static_cast<Uint16>(cellWidth);
        cell.h = static_cast<Uint16>(cellHeight);
    }
    clipAreas.swap(areas);
    return NO_ERRORS;
}

ErrorCode Image::setTransparentColour(const uint& frame, const Colour& c)
{
    if (frame >= frames.size())
        return INDEX_OUT_OF_BOUNDS;
    SDL_Surface* s = frames[frame].surface;
    if (s == nullptr)
        return SDL_SETCOLORKEY_FAILED;
    if (hasAlphaChannel(s))
    {
        SDL_SetColorKey(s, 0, s->format->colorkey);
        colourKey.a = 0;
        return NO_ERRORS;
    }
    // RLE keeps keyed blits fast.
    if (SDL_SetColorKey(s, SDL_SRCCOLORKEY | SDL_RLEACCEL, SDL_MapRGB(s->format, c.r, c.g, c.b)) == -1)
        return SDL_SETCOLORKEY_FAILED;
    colourKey = c;
    colourKey.a = 255;
    return NO_ERRORS;
}

ErrorCode Image::setTransparentColour(const uint& frame, const Vector2di& pixel)
{
    if (frame >= frames.size())
        return INDEX_OUT_OF_BOUNDS;
    const Colour c = GFX::getPixel(frames[frame].surface, static_cast<unsigned int>(pixel.x),
                                   static_cast<unsigned int>(pixel.y));
    return setTransparentColour(frame, c);
}

void Image::setAlpha(const uint8& a)
{
    alpha = a;
}

uint8 Image::getAlpha() const
{
    return alpha;
}

void Image::renderImage(uint frame, SDL_Surface* dst, const int& x, const int& y)
{
    if (alpha == 0 || dst == nullptr || frames.empty() || frame >= size())
        return;
    SDL_Surface* source = sheetMode ? frames[0].surface : frames[frame].surface;
    if (source == nullptr)
        return;
    SDL_Rect area;
    if (sheetMode)
        area = clipAreas[frame];
    else
        area = SDL_Rect{0, 0, static_cast<Uint16>(source->w), static_cast<Uint16>(source->h)};

    // Every draw sets the surface's alpha, so images sharing a surface share
    // the alpha of whichever drew last. Asking without SDL_RLEACCEL would
    // decode a keyed surface's RLE form and make each blit far slower.
    const Uint32 alphaFlags = SDL_SRCALPHA | ((source->flags & SDL_RLEACCELOK) != 0 ? SDL_RLEACCEL : 0);
    SDL_SetAlpha(source, alphaFlags, alpha);
    // An empty cell (a position past the last cell of a sheet) shows nothing,
    // and SDL_gfx cannot zoom or rotate an empty picture.
    if (area.w == 0 || area.h == 0)
        return;

    if (angle == 0.0f && scale.x == 1.0f && scale.y == 1.0f)
    {
        GFX::blitAt(source, &area, dst, x, y);
        return;
    }

    int drawX = x;
    int drawY = y;
    SDL_Surface* transformed = transform(source, area, drawX, drawY);
    if (transformed == nullptr)
        return;
    GFX::blitAt(transformed, nullptr, dst, drawX, drawY);
    SDL_FreeSurface(transformed);
}

void Image::renderImage(int frame, const float& x, const float& y)
{
    if (frame < 0)
        return;
    // A position beyond the int range is far off every surface.
    if (!FloatToInt::fits(x) || !FloatToInt::fits(y))
        return;
    renderImage(static_cast<uint>(frame), screen, static_cast<int>(x), static_cast<int>(y));
}

SDL_Surface* Image::transform(SDL_Surface* source, const SDL_Rect& area, int& x, int& y) const
{
    SDL_Surface* cell = nullptr;
    SDL_Surface* input = source;
    if (sheetMode)
    {
        SDL_Rect cellArea = area;
        cell = GFX::cropSurface(source, &cellArea);
        if (cell == nullptr)
            return nullptr;
        input = cell;
    }
    SDL_Surface* result = rotozoomSurfaceXY(input, angle, scale.x, scale.y, SMOOTHING_OFF);
    if (result != nullptr)
    {
        // Keep the picture centred on where the untransformed one would be.
        // In double, so that a position near the end of the int range
        // neither rounds past it nor overflows.
        x = FloatToInt::clamped(static_cast<double>(x) + static_cast<double>(input->w - result->w) * 0.5);
        y = FloatToInt::clamped(static_cast<double>(y) + static_cast<double>(input->h - result->h) * 0.5);
    }
    if (cell != nullptr)
        SDL_FreeSurface(cell);
    if (result == nullptr)
        return nullptr;

    // SDL_gfx keys its result with a keyed source's key and fills the new
    // corners with it. Only a result without a key needs one rebuilt, from
    // the black that rotation leaves in the corners; doing it always would
    // also drop the image's genuine black pixels.
    if (source->format->BitsPerPixel != 32 || colourKey.a == 0 || (result->flags & SDL_SRCCOLORKEY) != 0)
        return result;
    const SDL_PixelFormat* fmt = result->format;
    SDL_Surface* keyed = SDL_CreateRGBSurface(source->flags, result->w, result->h, fmt->BitsPerPixel, fmt->Rmask,
                                              fmt->Gmask, fmt->Bmask, fmt->Amask);
    if (keyed == nullptr)
        return result;
    const Uint32 key = SDL_MapRGB(keyed->format, colourKey.r, colourKey.g, colourKey.b);
    SDL_FillRect(keyed, nullptr, key);
    SDL_SetColorKey(result, SDL_SRCCOLORKEY | SDL_RLEACCEL, SDL_MapRGB(result->format, 0, 0, 0));
    SDL_BlitSurface(result, nullptr, keyed, nullptr);
    SDL_SetColorKey(keyed, SDL_SRCCOLORKEY | SDL_RLEACCEL, key);
    SDL_FreeSurface(result);
    return keyed;
}

uint Image::getWidth() const
{
    if (frames.empty() || frames[0].surface == nullptr)
        return 0;
    if (sheetMode)
        return clipAreas.empty() ? 0 : clipAreas[0].w;
    return static_cast<uint>(frames[0].surface->w);
}

uint Image::getHeight() const
{
    if (frames.empty() || frames[0].surface == nullptr)
        return 0;
    if (sheetMode)
        return clipAreas.empty() ? 0 : clipAreas[0].h;
    return static_cast<uint>(frames[0].surface->h);
}

uint Image::size() const
{
    return static_cast<uint>(sheetMode ? clipAreas.size() : frames.size());
}

void Image::setSurfaceSharing(const bool& shared, const int& frame)
{
    if (frame < 0)
    {
        for (ImageFrame& f : frames)
            f.shared = shared;
    }
    else if (static_cast<size_t>(frame) < frames.size())
        frames[frame].shared = shared;
    else
        printOutOfBounds("setSurfaceSharing", frame);
}

bool Image::getSurfaceSharing(const int& frame) const
{
    if (frame < 0)
    {
        for (const ImageFrame& f : frames)
        {
            if (f.shared)
                return true;
        }
        return false;
    }
    if (static_cast<size_t>(frame) < frames.size())
        return frames[frame].shared;
    printOutOfBounds("getSurfaceSharing", frame);
    return false;
}

void Image::lock()
{
    if (!frames.empty())
        GFX::lockSurface(frames[0].surface);
}

void Image::unlock()
{
    if (!frames.empty())
        GFX::unlockSurface(frames[0].surface);
}

void Image::setPixel(const int& x, const int& y, const Colour& c)
{
    if (!frames.empty())
        GFX::setPixel(frames[0].surface, x, y, c);
}

void Image::setPixel(const int& x, const int& y, const uint8& r, const uint8& g, const uint8& b, const uint8& a)
{
    setPixel(x, y, Colour(r, g, b, a));
}

void Image::setPixel(const int& x, const int& y, const uint8& r, const uint8& g, const uint8& b)
{
    setPixel(x, y, Colour(r, g, b, 255));
}

template <typename Change>
void Image::filter(Change change)
{
    for (auto frame = frames.rbegin(); frame != frames.rend(); ++frame)
    {
        SDL_Surface* s = frame->surface;
        if (s == nullptr)
            continue;
        // One lock around the loop; an RLE surface is decoded once, not per
        // pixel, and encoded again with the new pixels on unlock.
        GFX::lockSurface(s);
        for (int y = 0; y < s->h; ++y)
        {
            for (int x = 0; x < s->w; ++x)
            {
                Colour c = GFX::getPixel(s, static_cast<unsigned int>(x), static_cast<unsigned int>(y));
                change(c);
                GFX::setPixel(s, x, y, c);
            }
        }
        GFX::unlockSurface(s);
    }
}

void Image::toGreyscale()
{
    filter([](Colour& c) { c = c.greyscale(); });
}

void Image::toNegative()
{
    filter([](Colour& c) { c.setColour(static_cast<uint8>(255 - c.r), 255 - c.g, 255 - c.b, 255); });
}

void Image::swapRG()
{
    filter([](Colour& c) { c.swapRG(); });
}

void Image::swapRB()
{
    filter([](Colour& c) { c.swapRB(); });
}

void Image::swapGB()
{
    filter([](Colour& c) { c.swapGB(); });
}
