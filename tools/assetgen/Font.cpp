/*
 * Owns an SDL_ttf font, opened at construction (throwing on failure) and closed in the destructor.
 * draw renders the text in white only to read each pixel's coverage. It then paints a hard shadow
 * and outline and blends a top-to-bottom gradient fill by that coverage, all straight onto the
 * canvas. drawCentred shifts by half the measured width.
 */
#include "Font.h"

#include <stdexcept>
#include <vector>

Font::Font(const std::string& file, int size) : font(TTF_OpenFont(file.c_str(), size))
{
    if (!font)
        throw std::runtime_error("cannot open font " + file + ": " + TTF_GetError());
}

Font::~Font()
{
    TTF_CloseFont(font);
}

int Font::width(const std::string& text) const
{
    int w = 0, h = 0;
    // The return value is not checked; on failure w keeps 0.
    TTF_SizeUTF8(font, text.c_str(), &w, &h);
    return w;
}

int Font::height() const
{
    return TTF_FontHeight(font);
}

void Font::draw(Canvas& c, const std::string& text, int x, int y, const TextStyle& style) const
{
    if (text.empty())
        return;
    SDL_Color white = {255, 255, 255, 0};
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, text.c_str(), white);
    if (!glyphs)
        throw std::runtime_error(std::string("cannot render text: ") + TTF_GetError());
    const int w = glyphs->w, h = glyphs->h;
    // Coverage per glyph pixel, row-major, w by h, kept after the rendered surface is freed.
    std::vector<int> alpha(static_cast<size_t>(w) * h, 0);
    SDL_LockSurface(glyphs);
    for (int yy = 0; yy < h; ++yy)
        for (int xx = 0; xx < w; ++xx)
        {
            const Uint32 p = reinterpret_cast<Uint32*>(static_cast<Uint8*>(glyphs->pixels) + yy * glyphs->pitch)[xx];
            Uint8 r, g, b, a;
            SDL_GetRGBA(p, glyphs->format, &r, &g, &b, &a);
            alpha[static_cast<size_t>(yy) * w + xx] = a;
        }
    SDL_UnlockSurface(glyphs);
    SDL_FreeSurface(glyphs);

    auto solid = [&](int xx, int yy) {
        // Coverage of 96 or more counts as solid; points outside the glyph box never do.
        return xx >= 0 && yy >= 0 && xx < w && yy < h && alpha[static_cast<size_t>(yy) * w + xx] >= 96;
    };
    // A hard-edged halo: every pixel within the radius of a solid glyph pixel.
    auto paintHalo = [&](int radius, int ox, int oy, Rgb col) {
        // The scan covers the glyph box widened by radius on every side, so the halo can reach
        // past it; cost grows with w·h·radius².
        for (int yy = -radius; yy < h + radius; ++yy)
            for (int xx = -radius; xx < w + radius; ++xx)
            {
                bool hit = false;
                for (int dy = -radius; dy <= radius && !hit; ++dy)
                    for (int dx = -radius; dx <= radius && !hit; ++dx)
                        if (dx * dx + dy * dy <= radius * radius + radius && solid(xx + dx, yy + dy))
                            hit = true;
                if (hit)
                    c.set(x + xx + ox, y + yy + oy, col);
            }
    };
    // The shadow reuses the outline radius, offset by shadow on both axes, and goes first so the
    // outline and fill cover it; with outline 0 it is the solid pixels alone.
    if (style.shadow > 0)
        paintHalo(style.outline, style.shadow, style.shadow, style.shadowColour);
    if (style.outline > 0)
        paintHalo(style.outline, 0, 0, style.outlineColour);
    for (int yy = 0; yy < h; ++yy)
    {
        const Rgb fill = style.top.mix(style.bottom, h > 1 ? double(yy) / (h - 1) : 0.0);
        for (int xx = 0; xx < w; ++xx)
            c.blend(x + xx, y + yy, fill, alpha[static_cast<size_t>(yy) * w + xx]);
    }
}

void Font::drawCentred(Canvas& c, const std::string& text, int cx, int y, const TextStyle& style) const
{
    // Integer halving rounds toward zero, so odd widths sit half a pixel left of cx.
    draw(c, text, cx - width(text) / 2, y, style);
}
