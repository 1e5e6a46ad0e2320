/*
 * Keeps one coloured point in a 1 x 1 surface made in the screen's depth, so it can be blitted at
 * (x, y) like any picture. The constructor makes that surface and writes white into it. Each
 * setColour stores the colour and then calls refresh to rewrite the single pixel. Moves hand the
 * surface over and leave the source with none.
 */
#include "Pixel.h"

#include <utility>

#include "GFX.h"

Pixel::Pixel() : colour(), x(-1), y(-1), surface(nullptr), screen(nullptr)
{
    colour.setColour(WHITE);
    createSurface();
    refresh();
}

Pixel::~Pixel()
{
    freeSurface();
}

// The moved-from pixel keeps its colour and screen but no surface, so its render draws nothing and
// its destructor frees nothing.
Pixel::Pixel(Pixel&& other) noexcept
    : colour(other.colour), x(other.x), y(other.y), surface(std::exchange(other.surface, nullptr)),
      screen(other.screen)
{
}

Pixel& Pixel::operator=(Pixel&& other) noexcept
{
    // Without this check a self-move would free the very surface it is about to take.
    if (this != &other)
    {
        // The old surface is freed first, or it would leak when the other's surface replaces it.
        freeSurface();
        colour = other.colour;
        x = other.x;
        y = other.y;
        surface = std::exchange(other.surface, nullptr);
        screen = other.screen;
    }
    return *this;
}

void Pixel::freeSurface()
{
    if (surface)
        SDL_FreeSurface(surface);
    surface = nullptr;
}

void Pixel::createSurface()
{
    freeSurface();
    screen = GFX::getVideoSurface();
    // Without a screen there is no depth to match; the pixel then draws
    // nothing.
    if (!screen)
        return;
    surface = SDL_CreateRGBSurface(SDL_SWSURFACE, 1, 1, screen->format->BitsPerPixel, 0, 0, 0, 0);
    // At 8 bits the new surface's palette is blank (all black); the screen's
    // palette lets the point show its colour.
    const SDL_Palette* palette = screen->format->palette;
    if (surface && palette)
        SDL_SetColors(surface, palette->colors, 0, palette->ncolors);
}

void Pixel::refresh()
{
    GFX::setPixel(surface, 0, 0, colour);
}

void Pixel::setColour(const Colour& c)
{
    colour = c;
    refresh();
}

void Pixel::setColour(const uint8& r, const uint8& g, const uint8& b)
{
    setColour(r, g, b, 255);
}

void Pixel::setColour(const uint8& r, const uint8& g, const uint8& b, const uint8& a)
{
    colour.setColour(r, g, b, a);
    if (surface)
        SDL_SetAlpha(surface, SDL_SRCALPHA | SDL_RLEACCEL, a);
    refresh();
}

void Pixel::render(SDL_Surface* dst)
{
    if (!surface || !dst)
        return;
    GFX::blitAt(surface, nullptr, dst, x, y);
}
