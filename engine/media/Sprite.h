#ifndef SPRITE_H
#define SPRITE_H

#include <SDL.h>

#include "ErrorCodes.h"
#include "Image.h"
#include "Types.h"
#include "Vectors.h"

// A keyed picture drawn at a floating-point position; owners move it by
// writing position. Only frame 0 of the image is ever drawn.
class Sprite
{
public:
    Sprite();
    Sprite(const int& x, const int& y);

    // Appends a frame keyed on its top-left pixel.
    ErrorCode loadSprite(CRstring file);
    void render(SDL_Surface* dst);

    Image image;
    Vector2df position;
    SDL_Surface* screen;
};

#endif
