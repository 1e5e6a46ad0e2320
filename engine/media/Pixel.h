#ifndef PIXEL_H
#define PIXEL_H

#include <SDL.h>

#include "Colour.h"
#include "Types.h"

// One coloured point held in a 1 x 1 surface, so that it can be blitted with
// a surface alpha like any picture (the drawn point of a plain particle).
class Pixel
{
public:
    Pixel();
    ~Pixel();

    // The pixel owns its surface: it moves but does not copy.
    Pixel(const Pixel&) = delete;
    Pixel& operator=(const Pixel&) = delete;
    Pixel(Pixel&& other) noexcept;
    Pixel& operator=(Pixel&& other) noexcept;

    // Takes the current screen and makes a 1 x 1 surface in its depth (the
    // old surface, if any, is freed).
    void createSurface();
    // Writes colour into the surface.
    void refresh();

    // Changes the colour but leaves the surface's alpha as it is.
    void setColour(const Colour& c);
    // These also set the surface's alpha: 255, or a.
    void setColour(const uint8& r, const uint8& g, const uint8& b);
    void setColour(const uint8& r, const uint8& g, const uint8& b, const uint8& a);

    void render(SDL_Surface* dst);

    Colour colour;
    int x;
    int y;
    SDL_Surface* surface;
    SDL_Surface* screen;

private:
    void freeSurface();
};

#endif
