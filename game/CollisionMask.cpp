#include "CollisionMask.h"

#include "GFX.h"

namespace
{
SDL_Surface* picture(const Image& image)
{
    return image.frames.empty() ? nullptr : image.frames[0].surface;
}
}

CollisionMask::CollisionMask() : image(), outsideColour()
{
    outsideColour.setColour(WHITE);
}

bool CollisionMask::contains(int px, int py) const
{
    return px >= 0 && py >= 0 && px < static_cast<int>(image.getWidth()) && py < static_cast<int>(image.getHeight());
}

Colour CollisionMask::colourAt(int px, int py) const
{
    if (!contains(px, py))
        return outsideColour;
    Colour c = GFX::getPixel(picture(image), static_cast<unsigned int>(px), static_cast<unsigned int>(py));
    c.a = 255;
    return c;
}

bool CollisionMask::isBlack(int px, int py) const
{
    if (!contains(px, py))
        return false;
    SDL_Surface* s = picture(image);
    // The mask is loaded without a key, so its pixels stay plain; 32-bit
    // pixels are compared in place, other depths go through the engine.
    if (s->format->BytesPerPixel == 4 && s->pixels != nullptr)
    {
        const Uint32 rgb = s->format->Rmask | s->format->Gmask | s->format->Bmask;
        const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + py * s->pitch);
        return (row[px] & rgb) == 0;
    }
    const Colour c = colourAt(px, py);
    return c.r == 0 && c.g == 0 && c.b == 0;
}

bool CollisionMask::anyBlack(int x0, int y0, int x1, int y1) const
{
    const int w = static_cast<int>(image.getWidth()), h = static_cast<int>(image.getHeight());
    x0 = x0 < 0 ? 0 : x0;
    y0 = y0 < 0 ? 0 : y0;
    x1 = x1 >= w ? w - 1 : x1;
    y1 = y1 >= h ? h - 1 : y1;
    if (x0 > x1 || y0 > y1)
        return false;
    SDL_Surface* s = picture(image);
    if (s->format->BytesPerPixel != 4 || s->pixels == nullptr)
    {
        for (int py = y0; py <= y1; ++py)
            for (int px = x0; px <= x1; ++px)
                if (isBlack(px, py))
                    return true;
        return false;
    }
    const Uint32 rgb = s->format->Rmask | s->format->Gmask | s->format->Bmask;
    // From the bottom row up: the feet meet the ground there first, and the
    // hero's landing asks once per pixel it is lifted.
    for (int py = y1; py >= y0; --py)
    {
        const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + py * s->pitch);
        for (int px = x0; px <= x1; ++px)
            if ((row[px] & rgb) == 0)
                return true;
    }
    return false;
}
