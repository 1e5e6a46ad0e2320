/*
 * Wrappers that round double coordinates to whole pixels and pass Rgb colours to SDL_gfx
 * primitives on a canvas's surface. The shapes build on each other: line is a polygon with disc
 * caps, path chains lines, and heart layers two discs and a triangle. Degenerate sizes fall back
 * to a simpler shape: a single pixel, a box, or a disc.
 */
#include "Draw.h"

#include <SDL_gfxPrimitives.h>

#include <cmath>
#include <cstdlib>

namespace
{
inline Sint16 px(double v)
{
    // lround rounds halves away from zero, so 2.5 becomes 3 and -2.5 becomes -3.
    return static_cast<Sint16>(std::lround(v));
}
}

namespace Draw
{
void disc(Canvas& c, double x, double y, double r, Rgb col, int alpha)
{
    // A radius under half a pixel would round to 0, so a single pixel is drawn instead.
    if (r < 0.5)
    {
        pixelRGBA(c.surface(), px(x), px(y), col.r, col.g, col.b, static_cast<Uint8>(alpha));
        return;
    }
    filledCircleRGBA(c.surface(), px(x), px(y), px(r), col.r, col.g, col.b, static_cast<Uint8>(alpha));
}

void ellipse(Canvas& c, double x, double y, double rx, double ry, Rgb col, int alpha)
{
    // A sub-half-pixel radius becomes a box over the same extents, e.g. rx = 0.3 spans x-0.3 to
    // x+0.3.
    if (rx < 0.5 || ry < 0.5)
        return box(c, x - rx, y - ry, x + rx, y + ry, col, alpha);
    filledEllipseRGBA(c.surface(), px(x), px(y), px(rx), px(ry), col.r, col.g, col.b, static_cast<Uint8>(alpha));
}

void box(Canvas& c, double x0, double y0, double x1, double y1, Rgb col, int alpha)
{
    boxRGBA(c.surface(), px(x0), px(y0), px(x1), px(y1), col.r, col.g, col.b, static_cast<Uint8>(alpha));
}

void roundedBox(Canvas& c, double x0, double y0, double x1, double y1, double r, Rgb col, int alpha)
{
    roundedBoxRGBA(c.surface(), px(x0), px(y0), px(x1), px(y1), px(r), col.r, col.g, col.b,
                   static_cast<Uint8>(alpha));
}

void polygon(Canvas& c, const std::vector<Pt>& pts, Rgb col, int alpha)
{
    // Fewer than three points make no area, so nothing is drawn.
    if (pts.size() < 3)
        return;
    std::vector<Sint16> xs, ys;
    for (const Pt& p : pts)
    {
        xs.push_back(px(p.x));
        ys.push_back(px(p.y));
    }
    // The thread-safe form keeps its scratch buffer with us, so nothing stays
    // allocated inside SDL_gfx after the call.
    int* scratch = nullptr;
    int allocated = 0;
    filledPolygonRGBAMT(c.surface(), xs.data(), ys.data(), static_cast<int>(pts.size()), col.r, col.g, col.b,
                        static_cast<Uint8>(alpha), &scratch, &allocated);
    std::free(scratch);
}

void line(Canvas& c, Pt a, Pt b, double width, Rgb col, int alpha)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len = std::hypot(dx, dy);
    const double r = width / 2.0;
    if (len < 0.01)
        return disc(c, a.x, a.y, r, col, alpha);
    // (nx, ny) is the normal scaled to half the width: (0,0) to (10,0) at width 4 gives (0, 2), a
    // rectangle from y = -2 to 2.
    const double nx = -dy / len * r, ny = dx / len * r;
    polygon(c, {{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}}, col, alpha);
    // Caps only when opaque: at lower alpha the discs would blend a second time over the rectangle
    // ends and darken them.
    if (alpha == 255 && r >= 1.0)
    {
        disc(c, a.x, a.y, r, col);
        disc(c, b.x, b.y, r, col);
    }
}

void path(Canvas& c, const std::vector<Pt>& pts, double width, Rgb col, int alpha)
{
    // Fewer than two points draw nothing; each joint gets the caps of both strokes meeting there.
    for (size_t i = 1; i < pts.size(); ++i)
        line(c, pts[i - 1], pts[i], width, col, alpha);
}

void heart(Canvas& c, double cx, double cy, double s, Rgb body, Rgb lit, Rgb outline)
{
    // Drawn twice, grown by 1.2 pixels in the outline colour and then ungrown in the body colour,
    // leaving a rim of about 1.2 pixels at any scale, since grow is not multiplied by s.
    auto shape = [&](double grow, Rgb col) {
        disc(c, cx - 5 * s, cy - 3 * s, 5.6 * s + grow, col);
        disc(c, cx + 5 * s, cy - 3 * s, 5.6 * s + grow, col);
        polygon(c, {{cx - 10.6 * s - grow, cy - 1.5 * s}, {cx + 10.6 * s + grow, cy - 1.5 * s}, {cx, cy + 10 * s + grow * 1.5}},
                col);
    };
    shape(1.2, outline);
    shape(0, body);
    disc(c, cx - 5 * s, cy - 4.5 * s, 2.2 * s, lit);
}

void hairline(Canvas& c, Pt a, Pt b, Rgb col, int alpha)
{
    aalineRGBA(c.surface(), px(a.x), px(a.y), px(b.x), px(b.y), col.r, col.g, col.b, static_cast<Uint8>(alpha));
}
}
