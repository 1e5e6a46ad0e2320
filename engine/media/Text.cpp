#include "Text.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <iostream>

#include "FloatToInt.h"
#include "GFX.h"
#include "StringUtility.h"

namespace
{
    // Character code c is cached in slot c - GLYPH_SLOT_OFFSET of its set;
    // slot 0 (code 19, never printed) holds the reference glyph.
    const int GLYPH_SLOT_OFFSET = 19;
    // The reference glyph's width is the advance of a space; a tab is three.
    const char REFERENCE_CHARACTER = '-';
    const int SPACES_PER_TAB = 3;

    // Cursor arithmetic stops at the ends of the int range: a start clamped
    // there (a position far off every surface) must not wrap back round.
    int saturated(long long value)
    {
        return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
    }
}

int initTTF()
{
    if (TTF_WasInit() != 0)
        return 0;
    return TTF_Init() == 0 ? 0 : -1;
}

void quitTTF()
{
    if (TTF_WasInit() != 0)
        TTF_Quit();
}

bool isTTFInitialised()
{
    return TTF_WasInit() != 0;
}

Text::Text()
    : font(nullptr),
      fontName("NULL"),
      fontSize(12),
      cursor{0, 0},
      start{0, 0},
      width(0),
      height(0),
      screen(GFX::getVideoSurface()),
      relative(false),
      wrap(true),
      alignment(TextAlignment::LEFT)
{
    initTTF();
    colour.setColour(WHITE);
    background.setColour(BLACK);
    // Without a video mode there is no screen to take the bounds from.
    bounds.x = 0;
    bounds.y = 0;
    bounds.w = screen != nullptr ? static_cast<Uint16>(screen->w) : 0;
    bounds.h = screen != nullptr ? static_cast<Uint16>(screen->h) : 0;
}

Text::~Text()
{
    closeFont();
    clearGlyphs();
    glyphs.clear();
}

ErrorCode Text::loadFont(CRstring name, const uint& size)
{
    // Size 0 has no glyph set and the font library cannot open it.
    if (size == 0)
        return UNABLE_TO_OPEN_FONT;

    // The shortcut needs a font that is actually open: after a failed load the
    // name and size are still those of the last good font.
    if (font == nullptr || size != fontSize || name != fontName)
    {
        closeFont();
        font = TTF_OpenFont(name.c_str(), static_cast<int>(size));
    }
    if (font == nullptr)
        return UNABLE_TO_OPEN_FONT;

    const std::size_t index = size - 1;
    if (glyphs.size() < size)
    {
        glyphs.resize(size);
        setFontNames.resize(size);
    }

    GlyphSet& set = glyphs[index];
    if (set.empty())
        set.emplace_back();
    if (set[0] && setFontNames[index] == name)
    {
        // Returning to a size used before: its glyphs are used again.
        fontName = name;
        fontSize = size;
        return NO_ERRORS;
    }

    if (set[0])
    {
        // The set was rendered from another font file: the reference glyph is
        // rendered anew and every other glyph is marked stale, so that it is
        // rendered from this file when it is next printed.
        for (std::size_t i = 1; i < set.size(); ++i)
            if (set[i])
                set[i]->fontSize = 0;
    }
    else
    {
        set[0].reset(new Glyph());
        set[0]->fontSize = size;
        set[0]->character = REFERENCE_CHARACTER;
    }
    set[0]->font = font;
    set[0]->cursor = &cursor;
    set[0]->refresh();
    setFontNames[index] = name;

    fontName = name;
    fontSize = size;
    return NO_ERRORS;
}

ErrorCode Text::loadFont(CRstring name)
{
    return loadFont(name, fontSize);
}

ErrorCode Text::setFontSize(const uint& size)
{
    return loadFont(fontName, size);
}

void Text::closeFont()
{
    if (font == nullptr)
        return;
    // After the font library was shut down its fonts are gone with it;
    // closing one then would touch freed memory.
    if (TTF_WasInit() != 0)
    {
        SDL_Delay(1);
        TTF_CloseFont(font);
    }
    font = nullptr;
}

void Text::setPosition(const float& x, const float& y)
{
    start.x = FloatToInt::clamped(x);
    start.y = FloatToInt::clamped(y);
    cursor = start;
}

void Text::setColour(const uint8& r, const uint8& g, const uint8& b)
{
    colour.r = r;
    colour.g = g;
    colour.b = b;
}

void Text::setRenderMode(const int& mode)
{
    Glyph* reference = referenceGlyph();
    if (reference == nullptr)
    {
        std::cout << "No Glyphs - Can't set RenderMode" << mode << std::endl;
        return;
    }
    reference->renderMode = mode;
}

Vector2di Text::getDimensions(CRstring text)
{
    Vector2di size{0, 0};
    if (font != nullptr)
        TTF_SizeText(font, text.c_str(), &size.x, &size.y);
    return size;
}

void Text::print(SDL_Surface* dst, CRstring text)
{
    // The font library cannot measure or render without a font, and every
    // advance below needs the reference glyph of the current size.
    Glyph* reference = referenceGlyph();
    if (text.empty() || font == nullptr || reference == nullptr)
        return;

    if (!relative)
        cursor = start;

    Vector2di size{0, 0};
    TTF_SizeText(font, text.c_str(), &size.x, &size.y);
    if (alignment != TextAlignment::LEFT)
        align(size);

    const int space = spaceWidth();
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\0')
            break;
        if (c == '\n')
        {
            newLine();
        }
        else if (c == ' ')
        {
            cursor.x = saturated(static_cast<long long>(cursor.x) + space);
            // Wrap before the next word when it would reach the limit; the
            // space itself is dropped by the new line.
            if (wrap && i + 1 < text.size())
            {
                const std::size_t end = text.find(' ', i + 1);
                const std::string word =
                    text.substr(i + 1, end == std::string::npos ? std::string::npos : end - (i + 1));
                const Vector2di wordSize = getDimensions(word);
                if (static_cast<long long>(cursor.x) + wordSize.x >= bounds.w)
                    newLine();
            }
        }
        else if (c == '\t')
        {
            cursor.x = saturated(static_cast<long long>(cursor.x) + SPACES_PER_TAB * space);
        }
        else if (std::isprint(c))
        {
            Glyph& glyph = glyphFor(c, *reference);
            glyph.render(dst);
            cursor.x = saturated(static_cast<long long>(cursor.x) + glyph.image.getWidth());
        }
        // Other control characters and bytes above 126 are skipped.
    }

    updateDimensions();
}

void Text::print(SDL_Surface* dst, const int& value)
{
    print(dst, StringUtility::intToString(value));
}

void Text::print(SDL_Surface* dst, const float& value)
{
    print(dst, StringUtility::floatToString(value));
}

void Text::print(SDL_Surface* dst, const char* text)
{
    if (text != nullptr)
        print(dst, std::string(text));
}

void Text::print(CRstring text)
{
    print(screen, text);
}

void Text::print(const int& value)
{
    print(screen, value);
}

void Text::print(const float& value)
{
    print(screen, value);
}

void Text::print(const char* text)
{
    print(screen, text);
}

void Text::newLine()
{
    if (font == nullptr)
        return;
    cursor.x = start.x;
    cursor.y = saturated(static_cast<long long>(cursor.y) + TTF_FontLineSkip(font));
}

void Text::align(const Vector2di& size)
{
    switch (alignment)
    {
    case TextAlignment::CENTRE:
        // Centred in the span from the cursor to the right limit.
        cursor.x = FloatToInt::clamped(cursor.x + (static_cast<double>(bounds.w) - size.x - cursor.x) * 0.5);
        break;
    case TextAlignment::RIGHT:
        cursor.x = static_cast<int>(bounds.w) - size.x;
        break;
    default:
        break;
    }
}

void Text::updateDimensions()
{
    if (font == nullptr)
        return;
    width = saturated(static_cast<long long>(cursor.x) - start.x + spaceWidth());
    height = TTF_FontLineSkip(font);
}

void Text::clearGlyphs()
{
    for (std::size_t s = glyphs.size(); s-- > 0;)
        for (std::size_t g = glyphs[s].size(); g-- > 0;)
            glyphs[s][g].reset();
}

Glyph* Text::referenceGlyph() const
{
    if (fontSize == 0 || fontSize > glyphs.size() || glyphs[fontSize - 1].empty())
        return nullptr;
    return glyphs[fontSize - 1][0].get();
}

int Text::spaceWidth() const
{
    const Glyph* reference = referenceGlyph();
    return reference != nullptr ? static_cast<int>(reference->image.getWidth()) : 0;
}

Glyph& Text::glyphFor(unsigned char c, const Glyph& reference)
{
    GlyphSet& set = glyphs[fontSize - 1];
    const std::size_t slot = c - GLYPH_SLOT_OFFSET;
    // Slots on the way to this one are filled with blank glyphs.
    while (set.size() <= slot)
        set.emplace_back(new Glyph());
    if (!set[slot])
        set[slot].reset(new Glyph());
    Glyph& glyph = *set[slot];

    bool stale = false;
    if (!glyph.colour.isEqual(colour.r, colour.g, colour.b, colour.a))
    {
        glyph.colour = colour;
        stale = true;
    }
    if (!glyph.background.isEqual(background.r, background.g, background.b, background.a))
    {
        glyph.background = background;
        stale = true;
    }
    if (glyph.fontSize != fontSize)
    {
        glyph.fontSize = fontSize;
        stale = true;
    }
    if (glyph.character != static_cast<char>(c))
    {
        glyph.character = static_cast<char>(c);
        stale = true;
    }
    if (glyph.renderMode != reference.renderMode)
    {
        glyph.renderMode = reference.renderMode;
        stale = true;
    }
    glyph.font = font;
    glyph.cursor = &cursor;
    if (stale)
        glyph.refresh();
    return glyph;
}
