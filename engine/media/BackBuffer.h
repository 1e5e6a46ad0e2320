#ifndef BACKBUFFER_H
#define BACKBUFFER_H

#include <SDL.h>

// Keeps a copy of a surface (typically the screen) to draw back later. The
// copy takes the size of the first capture and keeps it.
class BackBuffer
{
public:
    BackBuffer();
    ~BackBuffer();

    // The buffer owns its copy: it moves but does not copy.
    BackBuffer(const BackBuffer&) = delete;
    BackBuffer& operator=(const BackBuffer&) = delete;
    BackBuffer(BackBuffer&& other) noexcept;
    BackBuffer& operator=(BackBuffer&& other) noexcept;

    void capture(SDL_Surface* src);
    void render(SDL_Surface* dst);

    SDL_Surface* copy;
    SDL_Surface* screen;
};

#endif
