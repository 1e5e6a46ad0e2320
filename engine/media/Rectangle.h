#ifndef RECTANGLE_H
#define RECTANGLE_H

#include <SDL.h>

#include "Colour.h"
#include "Vectors.h"

// A filled or hollow rectangle with its own alpha. It is drawn once into a
// surface of its own (refresh) and that surface is blitted every frame, so a
// full-screen fade costs one blit rather than a fill per frame.
//
// The fields are public: owners change the size, colour, position or border
// directly, then call ensureSurface (after a size change) and refresh.
class Rectangle
{
public:
    Rectangle();
    explicit Rectangle(const SDL_Rect& r);
    virtual ~Rectangle();

    // The rectangle owns its surface: it moves but does not copy.
    Rectangle(const Rectangle&) = delete;
    Rectangle& operator=(const Rectangle&) = delete;
    Rectangle(Rectangle&& other) noexcept;
    Rectangle& operator=(Rectangle&& other) noexcept;

    // Makes a new width x height surface in the screen's depth and channel
    // layout in place of the old one.
    void createSurface();
    // Keeps the surface when it is at least width x height, else replaces it.
    void ensureSurface();
    // Redraws the surface from colour and border.
    void refresh();

    virtual void render(SDL_Surface* dst);
    virtual void render();

    int width;
    int height;
    Colour colour;
    Vector2df position;
    int border;
    SDL_Surface* surface;
    SDL_Surface* screen;

private:
    void freeSurface();
};

#endif
