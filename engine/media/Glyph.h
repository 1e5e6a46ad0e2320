#ifndef GLYPH_H
#define GLYPH_H

#include <SDL.h>
#include <SDL_ttf.h>

#include "Colour.h"
#include "Image.h"
#include "Types.h"
#include "Vectors.h"

// How a glyph is rendered by the font library. Any value other than SOLID and
// SHADED renders blended.
namespace RenderMode
{
    enum Type
    {
        SOLID = 0,   // one colour, hard edges, keyed background
        SHADED = 1,  // anti-aliased onto an opaque box of the background colour
        BLENDED = 2  // anti-aliased with per-pixel alpha
    };
}

// One cached character of a Text: the character rendered once into a
// one-frame image, together with the attributes it was rendered with, so that
// the owning Text can tell when it must be rendered again.
class Glyph
{
public:
    Glyph();
    ~Glyph();
    Glyph(const Glyph&) = delete;
    Glyph& operator=(const Glyph&) = delete;

    // Renders the character into the image, replacing what it held.
    void refresh();
    // Draws the image at the owning Text's cursor.
    void render(SDL_Surface* dst);
    void render();

    Image image;
    char character;
    uint fontSize;
    Colour colour;
    Colour background;
    // Set by the owning Text before each use; the glyph never closes it.
    TTF_Font* font;
    int renderMode;
    // The owning Text's cursor.
    Vector2di* cursor;
};

#endif
