/*
 * Implements the canvas: an owned 32-bit surface in 0x00RRGGBB layout, with MAGENTA as a colour
 * key that blend, paste and restoreKey treat specially. Construction either fills a new surface or
 * adopts one, and throws instead of leaving surf null. Moves hand the pointer over and null the
 * source, so the destructor frees only what is still owned. Drawing steps clip to the canvas
 * bounds, and insideShape pairs clone with restoreKey to put key pixels back after soft drawing.
 */
#include "Canvas.h"

#include <SDL_rotozoom.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace
{
// The masks give 0x00RRGGBB with no alpha channel, the layout that pixels() and packed() rely on;
// throwing here means every sized Canvas holds a surface.
SDL_Surface* makeSurface(int w, int h)
{
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0);
    if (!s)
        throw std::runtime_error(std::string("cannot create a surface: ") + SDL_GetError());
    return s;
}
}

Canvas::Canvas(int w, int h, Rgb fillColour) : surf(makeSurface(w, h))
{
    fill(fillColour);
}

Canvas::Canvas(SDL_Surface* adopted) : surf(adopted)
{
    if (!surf)
        throw std::runtime_error(std::string("no surface: ") + SDL_GetError());
}

Canvas::~Canvas()
{
    if (surf)
        SDL_FreeSurface(surf);
}

// The moved-from canvas holds a null surface, which the destructor skips; width(), get() and the
// like read through surf, so it is only fit to be assigned to or destroyed.
Canvas::Canvas(Canvas&& other) noexcept : surf(std::exchange(other.surf, nullptr)) {}

Canvas& Canvas::operator=(Canvas&& other) noexcept
{
    // Without this check, self-assignment would free the surface and then take back the freed
    // pointer.
    if (this != &other)
    {
        if (surf)
            SDL_FreeSurface(surf);
        surf = std::exchange(other.surf, nullptr);
    }
    return *this;
}

void Canvas::blend(int x, int y, Rgb c, int alpha)
{
    // Points off the canvas and zero or negative alpha leave it unchanged.
    if (!contains(x, y) || alpha <= 0)
        return;
    const Rgb under = get(x, y);
    if (under == MAGENTA)
    {
        // Alpha 128 or more over the key writes c exactly; anything less leaves the key, so 100
        // over MAGENTA changes nothing.
        if (alpha >= 128)
            set(x, y, c);
        return;
    }
    set(x, y, under.mix(c, std::min(alpha, 255) / 255.0));
}

void Canvas::fill(Rgb c)
{
    fillRect(0, 0, width(), height(), c);
}

void Canvas::fillRect(int x, int y, int w, int h, Rgb c)
{
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    // Clipping: x0..x1 and y0..y1 are the part of the rectangle on the canvas, empty when it lies
    // wholly outside.
    const int x1 = std::min(width(), x + w), y1 = std::min(height(), y + h);
    for (int yy = y0; yy < y1; ++yy)
    {
        Uint32* p = pixels(yy);
        // std::max keeps the end from falling before the start when x1 < x0, e.g. x = 900, w = 10
        // on width 800 gives an empty range.
        std::fill(p + x0, p + std::max(x0, x1), c.packed());
    }
}

void Canvas::gradient(int x, int y, int w, int h, Rgb top, Rgb bottom)
{
    for (int i = 0; i < h; ++i)
        fillRect(x, y + i, w, 1, top.mix(bottom, h > 1 ? double(i) / (h - 1) : 0.0));
}

void Canvas::glow(int cx, int cy, int r, Rgb c, int maxAlpha)
{
    for (int y = cy - r; y <= cy + r; ++y)
        for (int x = cx - r; x <= cx + r; ++x)
        {
            // d is the distance as a share of r; alpha falls with (1-d)², so maxAlpha 200 gives 50
            // halfway out.
            const double d = std::hypot(x - cx, y - cy) / r;
            if (d < 1.0)
                blend(x, y, c, static_cast<int>(maxAlpha * (1.0 - d) * (1.0 - d)));
        }
}

void Canvas::paste(const Canvas& src, int x, int y, bool keyed)
{
    const Uint32 key = MAGENTA.packed();
    // x0..x1 are the source columns that land on this canvas; the row loop clips the same way.
    const int x0 = std::max(0, -x), x1 = std::min(src.width(), width() - x);
    for (int sy = std::max(0, -y); sy < src.height() && y + sy < height(); ++sy)
    {
        const Uint32* from = src.pixels(sy);
        Uint32* to = pixels(y + sy) + x;
        for (int sx = x0; sx < x1; ++sx)
            if (!keyed || (from[sx] & 0xFFFFFF) != key)
                to[sx] = from[sx];
    }
}

Canvas Canvas::clone() const
{
    Canvas copy(width(), height());
    for (int y = 0; y < height(); ++y)
        std::copy(pixels(y), pixels(y) + width(), copy.pixels(y));
    return copy;
}

Canvas Canvas::sheet(const std::vector<Canvas>& cells)
{
    // An empty list yields a 1x1 key canvas; every cell is placed at multiples of the first cell's
    // width.
    const int w = cells.empty() ? 1 : cells.front().width();
    const int h = cells.empty() ? 1 : cells.front().height();
    Canvas out(w * static_cast<int>(std::max<size_t>(1, cells.size())), h);
    for (size_t i = 0; i < cells.size(); ++i)
        out.paste(cells[i], static_cast<int>(i) * w, 0, false);
    return out;
}

Canvas Canvas::mirrored() const
{
    Canvas m(width(), height());
    for (int y = 0; y < height(); ++y)
        for (int x = 0; x < width(); ++x)
            m.set(width() - 1 - x, y, get(x, y));
    return m;
}

Canvas Canvas::scaled(double sx, double sy, bool smooth) const
{
    SDL_Surface* z = zoomSurface(surf, sx, sy, smooth ? SMOOTHING_ON : SMOOTHING_OFF);
    if (!z)
        throw std::runtime_error("zoomSurface failed");
    // zoomSurface keeps 32-bit surfaces in their own layout; copy through a
    // blit anyway so the result always has the canvas layout.
    Canvas out(z->w, z->h);
    SDL_BlitSurface(z, nullptr, out.surf, nullptr);
    SDL_FreeSurface(z);
    return out;
}

Canvas Canvas::rotated(double degrees) const
{
    // Inverse mapping: each target pixel takes the source pixel it came from.
    Canvas out(width(), height());
    // Rotation maps each target pixel back to a source pixel and rounds to the nearest one; e.g.
    // at 90 degrees on a 3x3 canvas, target (2, 1) takes source (1, 2).
    const double a = degrees * M_PI / 180.0;
    const double ca = std::cos(a), sa = std::sin(a);
    const double cx = (width() - 1) / 2.0, cy = (height() - 1) / 2.0;
    for (int y = 0; y < height(); ++y)
        for (int x = 0; x < width(); ++x)
        {
            const double dx = x - cx, dy = y - cy;
            // Screen y points down, so a counter-clockwise turn uses -a here.
            const int sx = static_cast<int>(std::lround(cx + dx * ca - dy * sa));
            const int sy = static_cast<int>(std::lround(cy + dx * sa + dy * ca));
            // Targets whose source falls off the canvas keep the constructor's MAGENTA, so turned
            // corners become transparent.
            if (contains(sx, sy))
                out.set(x, y, get(sx, sy));
        }
    return out;
}

void Canvas::restoreKey(const Canvas& before)
{
    // before must be the same size as this canvas, as the clone in insideShape is; pixels only
    // turn back into key here, never out of it.
    const Uint32 key = MAGENTA.packed();
    for (int y = 0; y < height(); ++y)
    {
        const Uint32* old = before.pixels(y);
        Uint32* now = pixels(y);
        for (int x = 0; x < width(); ++x)
            if ((old[x] & 0xFFFFFF) == key)
                now[x] = key;
    }
}
