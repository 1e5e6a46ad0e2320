#ifndef LINE_H
#define LINE_H

#include <SDL.h>

#include "Colour.h"

// A coloured segment from (x1, y1) to (x2, y2), blended when the colour's
// alpha is below 255.
class Line
{
public:
    Line();
    virtual ~Line();

    void render(SDL_Surface* dst);
    void render();

    int x1;
    int y1;
    int x2;
    int y2;
    Colour colour;
    SDL_Surface* screen;
};

#endif
