#ifndef TEXT_H
#define TEXT_H

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>
#include <string>
#include <vector>

#include "Colour.h"
#include "ErrorCodes.h"
#include "Glyph.h"
#include "Types.h"
#include "Vectors.h"

// Horizontal placement of a print within the span up to bounds.w.
namespace TextAlignment
{
    enum Type
    {
        LEFT = 0,
        CENTRE = 1,
        RIGHT = 2
    };
}

// Starting and stopping the font library, which is process-wide. The engine
// starts it at start-up and stops it at shutdown; every Text starts it too
// when it is not running yet.
// 0 when the library runs (already or now), -1 when it cannot be started.
int initTTF();
// Stops the library; nothing when it is not running.
void quitTTF();
bool isTTFInitialised();

// Writes text in a TrueType font. Every character is rendered once into a
// cached Glyph per font size and afterwards only blitted, until the colour,
// background, size, character or render mode it was rendered with change.
// Owners read and set the public fields (cursor, start, flags, bounds,
// colours) directly.
class Text
{
public:
    typedef std::vector<std::unique_ptr<Glyph>> GlyphSet;

    Text();
    ~Text();
    Text(const Text&) = delete;
    Text& operator=(const Text&) = delete;

    // Opens the font at that size and prepares the glyph set of the size.
    // 0, or 12 when the font cannot be opened (no font is open afterwards).
    ErrorCode loadFont(CRstring name, const uint& size);
    ErrorCode loadFont(CRstring name);
    ErrorCode setFontSize(const uint& size);
    // Closes the font; the cached glyphs stay.
    void closeFont();

    void setPosition(const float& x, const float& y);
    void setColour(const uint8& r, const uint8& g, const uint8& b);
    // Sets the render mode of the glyph set of the current size.
    void setRenderMode(const int& mode);

    // The size of the text in the open font; nothing is drawn.
    Vector2di getDimensions(CRstring text);

    // Draws at the cursor and advances it. A null target draws nothing but
    // moves the cursor and updates width and height all the same.
    void print(SDL_Surface* dst, CRstring text);
    void print(SDL_Surface* dst, const int& value);
    void print(SDL_Surface* dst, const float& value);
    void print(SDL_Surface* dst, const char* text);
    void print(CRstring text);
    void print(const int& value);
    void print(const float& value);
    void print(const char* text);

    void newLine();
    // Moves the cursor for `alignment`, given the size of the whole print.
    void align(const Vector2di& size);
    void updateDimensions();
    void clearGlyphs();

    TTF_Font* font;
    std::string fontName;
    uint fontSize;
    Vector2di cursor;
    Vector2di start;
    int width;
    int height;
    SDL_Surface* screen;
    // Set number size - 1 holds the glyphs of point size `size`; slot 0 of a
    // set is its reference glyph and character c lives in slot c - 19.
    std::vector<GlyphSet> glyphs;
    bool relative;
    bool wrap;
    int alignment;
    Colour colour;
    Colour background;
    SDL_Rect bounds;

private:
    // The reference glyph of the current size, or null.
    Glyph* referenceGlyph() const;
    // Width of a space: the reference glyph's width.
    int spaceWidth() const;
    // The glyph of a printable character at the current size, brought up to
    // date with the current attributes.
    Glyph& glyphFor(unsigned char c, const Glyph& reference);

    // The font file each glyph set was rendered from, so that a set is
    // rendered anew when a different file is loaded at its size.
    std::vector<std::string> setFontNames;
};

#endif
