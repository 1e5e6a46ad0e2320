/*
 * Owns one surface copied from a source and blitted back at a destination's top-left. The copy is
 * made at the first capture, with the screen's flags and depth and the source's size, and is
 * reused after that, so a later larger source is clipped to it.
 */
#include "BackBuffer.h"

#include <utility>

#include "GFX.h"

BackBuffer::BackBuffer() : copy(nullptr), screen(GFX::getVideoSurface())
{
}

BackBuffer::~BackBuffer()
{
    if (copy)
        SDL_FreeSurface(copy);
}

// The moved-from buffer gives up its copy, so only one destructor frees it.
BackBuffer::BackBuffer(BackBuffer&& other) noexcept
    : copy(std::exchange(other.copy, nullptr)), screen(other.screen)
{
}

BackBuffer& BackBuffer::operator=(BackBuffer&& other) noexcept
{
    // On self-move, freeing first would leave copy pointing at freed memory.
    if (this != &other)
    {
        if (copy)
            SDL_FreeSurface(copy);
        copy = std::exchange(other.copy, nullptr);
        screen = other.screen;
    }
    return *this;
}

void BackBuffer::capture(SDL_Surface* src)
{
    // Without a screen there is no format to build the copy from.
    if (!src || !screen)
        return;
    if (!copy)
    {
        copy = SDL_CreateRGBSurface(screen->flags, src->w, src->h, screen->format->BitsPerPixel, 0, 0, 0, 0);
        if (!copy)
            return;
        // At 8 bits the copy's palette starts blank; with the screen's it
        // keeps the captured colours.
        const SDL_Palette* palette = screen->format->palette;
        if (palette)
            SDL_SetColors(copy, palette->colors, 0, palette->ncolors);
    }
    SDL_BlitSurface(src, nullptr, copy, nullptr);
}

void BackBuffer::render(SDL_Surface* dst)
{
    if (!copy || !dst)
        return;
    // A rectangle at the origin places the copy at the destination's top-left; width and height
    // are not read.
    SDL_Rect at = {0, 0, 0, 0};
    SDL_BlitSurface(copy, nullptr, dst, &at);
}
