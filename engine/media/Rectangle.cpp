#include "Rectangle.h"

#include <algorithm>
#include <utility>

#include "FloatToInt.h"
#include "GFX.h"

namespace
{
// The pixel value of the transparent parts. It is the fill colour brightened
// by 8 in each channel (8 survives the loss of the low bits at 15 and 16 bits
// per pixel). At 8 bits both may still land on the same palette entry; any
// other value then serves, since a key is compared as a raw pixel value.
Uint32 keyFor(const SDL_PixelFormat* format, const Colour& fill, const Uint32 fillPixel)
{
    const Uint32 key = SDL_MapRGB(const_cast<SDL_PixelFormat*>(format), static_cast<Uint8>(fill.r + 8),
                                  static_cast<Uint8>(fill.g + 8), static_cast<Uint8>(fill.b + 8));
    if (key != fillPixel)
        return key;
    return fillPixel ^ 1u;
}
}

Rectangle::Rectangle()
    : width(1), height(1), colour(), position(0.0f, 0.0f), border(0), surface(nullptr),
      screen(GFX::getVideoSurface())
{
    colour.setColour(WHITE);
    createSurface();
}

Rectangle::Rectangle(const SDL_Rect& r)
    : width(r.w), height(r.h), colour(), position(r.x, r.y), border(0), surface(nullptr),
      screen(GFX::getVideoSurface())
{
    colour.setColour(WHITE);
    createSurface();
}

Rectangle::~Rectangle()
{
    freeSurface();
}

Rectangle::Rectangle(Rectangle&& other) noexcept
    : width(other.width), height(other.height), colour(other.colour), position(other.position),
      border(other.border), surface(std::exchange(other.surface, nullptr)), screen(other.screen)
{
}

Rectangle& Rectangle::operator=(Rectangle&& other) noexcept
{
    if (this != &other)
    {
        freeSurface();
        width = other.width;
        height = other.height;
        colour = other.colour;
        position = other.position;
        border = other.border;
        surface = std::exchange(other.surface, nullptr);
        screen = other.screen;
    }
    return *this;
}

void Rectangle::freeSurface()
{
    if (surface)
        SDL_FreeSurface(surface);
    surface = nullptr;
}

void Rectangle::createSurface()
{
    freeSurface();
    // Without a screen there is no format to match; such a rectangle draws
    // nothing.
    if (!screen)
        return;
    // A surface is at least 1 x 1 so that a rectangle sized 0 (drawn as
    // nothing) still has one to grow from.
    const SDL_PixelFormat* f = screen->format;
    surface = SDL_CreateRGBSurface(SDL_SWSURFACE, std::max(width, 1), std::max(height, 1), f->BitsPerPixel,
                                   f->Rmask, f->Gmask, f->Bmask, f->Amask);
    // A new 8-bit surface has a blank palette, which would draw every colour
    // black; it takes the screen's so that its colours map as on the screen.
    if (surface && f->palette)
        SDL_SetColors(surface, f->palette->colors, 0, f->palette->ncolors);
}

void Rectangle::ensureSurface()
{
    if (surface && surface->w >= width && surface->h >= height)
        return;
    freeSurface();
    createSurface();
}

void Rectangle::refresh()
{
    if (!surface)
        return;
    // Colours are mapped in the surface's own format, which is the screen's
    // except for the palette at 8 bits.
    const Uint32 fill = SDL_MapRGB(surface->format, colour.r, colour.g, colour.b);
    const Uint32 key = keyFor(surface->format, colour, fill);

    SDL_FillRect(surface, nullptr, key);
    SDL_Rect area = {0, 0, static_cast<Uint16>(width), static_cast<Uint16>(height)};
    SDL_FillRect(surface, &area, fill);

    if (border != 0)
    {
        // Taken as unsigned 16-bit, a border of half the size or more gives a
        // huge or empty hole, so the rectangle stays filled.
        const Uint16 innerW = static_cast<Uint16>(width - 2 * border);
        const Uint16 innerH = static_cast<Uint16>(height - 2 * border);
        if (innerW < width && innerH < height)
        {
            SDL_Rect hole = {static_cast<Sint16>(border), static_cast<Sint16>(border), innerW, innerH};
            SDL_FillRect(surface, &hole, key);
        }
    }

    SDL_SetAlpha(surface, SDL_SRCALPHA | SDL_RLEACCEL, colour.a);
    SDL_SetColorKey(surface, SDL_SRCCOLORKEY | SDL_RLEACCEL, key);
}

void Rectangle::render(SDL_Surface* dst)
{
    if (width <= 0 || height <= 0 || !surface || !dst)
        return;
    // A position beyond the int range is far off every surface.
    if (!FloatToInt::fits(position.x) || !FloatToInt::fits(position.y))
        return;
    // A surface kept larger than the rectangle is key-coloured outside it, so
    // the whole surface is blitted.
    GFX::blitAt(surface, nullptr, dst, static_cast<int>(position.x), static_cast<int>(position.y));
}

void Rectangle::render()
{
    render(screen);
}
