/*
 * Draws a coloured line through SDL_gfx; a new line runs white from (0, 0) to (10, 10) on the
 * video surface.
 */
#include "Line.h"

#include <SDL_gfxPrimitives.h>

#include "GFX.h"

Line::Line() : x1(0), y1(0), x2(10), y2(10), colour(), screen(GFX::getVideoSurface())
{
    colour.setColour(WHITE);
}

Line::~Line()
{
}

void Line::render(SDL_Surface* dst)
{
    // A null target draws nothing.
    if (!dst)
        return;
    lineRGBA(dst, static_cast<Sint16>(x1), static_cast<Sint16>(y1), static_cast<Sint16>(x2),
             static_cast<Sint16>(y2), colour.r, colour.g, colour.b, colour.a);
}

void Line::render()
{
    render(screen);
}
