#ifndef IMAGEFRAME_H
#define IMAGEFRAME_H

#include <SDL.h>

// One frame of an image. A shared frame's surface belongs to whoever supplied
// it; the image frees only the surfaces it does not share.
struct ImageFrame
{
    SDL_Surface* surface = nullptr;
    bool shared = false;
};

#endif
