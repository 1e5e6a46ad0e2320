#ifndef CANVAS_H
#define CANVAS_H

#include "Rgb.h"

#include <SDL.h>

#include <vector>

// A software picture to draw on: a 32-bit SDL surface without alpha channel
// that SDL_gfx draws on directly. It owns its surface; it can be moved, not
// copied (clone() makes an explicit copy).
class Canvas
{
public:
    Canvas(int w, int h, Rgb fill = MAGENTA);
    // Takes ownership of a 32-bit surface of the canvas layout.
    explicit Canvas(SDL_Surface* adopted);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    Canvas(Canvas&& other) noexcept;
    Canvas& operator=(Canvas&& other) noexcept;

    SDL_Surface* surface() const { return surf; }
    int width() const { return surf->w; }
    int height() const { return surf->h; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < surf->w && y < surf->h; }

    Rgb get(int x, int y) const { return Rgb::hex(pixels(y)[x] & 0xFFFFFF); }
    void set(int x, int y, Rgb c)
    {
        if (contains(x, y))
            pixels(y)[x] = c.packed();
    }
    // Row y as packed 0x00RRGGBB values, for whole-picture passes.
    Uint32* pixels(int y) const
    {
        return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surf->pixels) + y * surf->pitch);
    }
    // Blends c over the pixel by alpha (0..255). Over the MAGENTA key a blend
    // would make a fringe of near-key colours, so there it is all or nothing.
    void blend(int x, int y, Rgb c, int alpha);

    void fill(Rgb c);
    void fillRect(int x, int y, int w, int h, Rgb c);
    // A vertical gradient over a rectangle, from top to bottom colour.
    void gradient(int x, int y, int w, int h, Rgb top, Rgb bottom);
    // A soft round light: alpha falls from maxAlpha at the centre to 0 at r.
    void glow(int cx, int cy, int r, Rgb c, int maxAlpha);

    // Copies src with its top-left corner at (x, y); with keyed set, src's
    // MAGENTA pixels are skipped.
    void paste(const Canvas& src, int x, int y, bool keyed = true);
    Canvas clone() const;
    // The cells side by side in one row, as a sprite sheet (all of one size).
    static Canvas sheet(const std::vector<Canvas>& cells);
    Canvas mirrored() const;
    // A scaled copy through SDL_gfx; smoothing blends pixels, so it is only
    // for opaque pictures (or for the overview).
    Canvas scaled(double sx, double sy, bool smooth) const;
    // Rotated by degrees (counter-clockwise) about the centre into a canvas
    // of the same size, nearest pixel only so that no key fringe appears.
    Canvas rotated(double degrees) const;

    // Runs draw on this canvas and then puts back every pixel that was MAGENTA
    // before, so that shading drawn with soft or overhanging shapes stays
    // inside the silhouette already drawn.
    template <class F> void insideShape(F draw)
    {
        Canvas before = clone();
        draw(*this);
        restoreKey(before);
    }

private:
    void restoreKey(const Canvas& before);
    SDL_Surface* surf;
};

#endif
