#ifndef FONT_H
#define FONT_H

#include "Canvas.h"
#include "Rgb.h"

#include <SDL_ttf.h>

#include <string>

// How a text is painted: a vertical fill gradient, an optional hard outline
// and an optional drop shadow, each in whole pixels.
struct TextStyle
{
    Rgb top = Rgb(255, 255, 255);
    Rgb bottom = Rgb(255, 255, 255);
    int outline = 0;
    Rgb outlineColour = Rgb(10, 12, 24);
    int shadow = 0;
    Rgb shadowColour = Rgb(6, 8, 16);
};

// Where the two faces of the generated text are: DejaVu Sans and its bold.
struct FontFiles
{
    std::string sans;
    std::string bold;
};

// One TrueType face at one size (SDL_ttf must be running). Owns the font.
class Font
{
public:
    Font(const std::string& file, int size);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    int width(const std::string& text) const;
    int height() const;
    // Paints text with its top-left corner at (x, y). The glyph edges are
    // blended over the outline or the picture beneath; over the MAGENTA key
    // they are cut hard (Canvas::blend), so keyed pictures get no fringe.
    void draw(Canvas& c, const std::string& text, int x, int y, const TextStyle& style) const;
    void drawCentred(Canvas& c, const std::string& text, int cx, int y, const TextStyle& style) const;

private:
    TTF_Font* font;
};

#endif
