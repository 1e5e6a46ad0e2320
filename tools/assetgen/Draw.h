#ifndef DRAW_H
#define DRAW_H

#include "Canvas.h"
#include "Rgb.h"

#include <vector>

// A point of a drawn shape, in canvas pixels.
struct Pt
{
    double x = 0;
    double y = 0;
};

// Filled shapes on a canvas through SDL_gfx. Alpha 255 writes the colour
// exactly (hard edges, safe next to the MAGENTA key); lower alpha blends and
// belongs inside Canvas::insideShape or on opaque pictures.
namespace Draw
{
void disc(Canvas& c, double x, double y, double r, Rgb col, int alpha = 255);
void ellipse(Canvas& c, double x, double y, double rx, double ry, Rgb col, int alpha = 255);
void box(Canvas& c, double x0, double y0, double x1, double y1, Rgb col, int alpha = 255);
void roundedBox(Canvas& c, double x0, double y0, double x1, double y1, double r, Rgb col, int alpha = 255);
void polygon(Canvas& c, const std::vector<Pt>& pts, Rgb col, int alpha = 255);
// A straight stroke with round caps.
void line(Canvas& c, Pt a, Pt b, double width, Rgb col, int alpha = 255);
// A stroke through several points.
void path(Canvas& c, const std::vector<Pt>& pts, double width, Rgb col, int alpha = 255);
// A heart of scale s (about 22 s wide) centred at (cx, cy) with a hard outline.
void heart(Canvas& c, double cx, double cy, double s, Rgb body, Rgb lit, Rgb outline);
// A thin anti-aliased line, for opaque pictures only.
void hairline(Canvas& c, Pt a, Pt b, Rgb col, int alpha = 255);
}

#endif
