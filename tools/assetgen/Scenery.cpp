/*
 * Draws the pieces of the backgrounds onto a Canvas: the sky gradient, moon, clouds, hills, trees,
 * houses, lamps, rain, water, ground, planks and stone walls. Each function paints in order, so
 * later shapes cover earlier ones, and callers layer far pieces before near ones. Every random
 * choice comes from the passed Rng, so the same seed and the same order of calls always give the
 * same picture. Coordinates are canvas pixels, with groundY or y as the line things stand on.
 */
#include "Scenery.h"

#include "Draw.h"
#include "Palette.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Palette;

namespace Scenery
{
void sky(Canvas& c, int x, int y, int w, int h)
{
    // For example, h = 400 gives a 220-row upper gradient and a 180-row lower one, meeting at
    // SKY_MID.
    const int mid = h * 55 / 100;
    c.gradient(x, y, w, mid, SKY_TOP, SKY_MID);
    c.gradient(x, y + mid, w, h - mid, SKY_MID, SKY_LOW);
}

void moon(Canvas& c, int x, int y, int r)
{
    // The faint halo is drawn first and reaches four radii, so the disc and its two darker spots
    // sit on top of it.
    c.glow(x, y, r * 4, Rgb(120, 140, 190), 70);
    Draw::disc(c, x, y, r, MOON);
    Draw::disc(c, x + r * 0.3, y - r * 0.2, r * 0.25, MOON.scaled(0.9));
    Draw::disc(c, x - r * 0.35, y + r * 0.3, r * 0.18, MOON.scaled(0.88));
}

void clouds(Canvas& c, Rng& rng, int y0, int y1, int count)
{
    for (int i = 0; i < count; ++i)
    {
        const double cx = rng.range(-60, c.width() + 60);
        const double cy = rng.range(y0, y1);
        const double w = rng.range(80, 220);
        const Rgb col = CLOUD.mix(CLOUD_LIT, rng.uniform() * 0.6);
        // Each cloud is six translucent ellipses around one centre, all in that cloud's colour;
        // centres may lie 60 pixels past either edge.
        for (int k = 0; k < 6; ++k)
            Draw::ellipse(c, cx + rng.range(-w, w) * 0.6, cy + rng.range(-12, 12), w * rng.range(0.3, 0.55),
                          rng.range(12, 26), col, 70);
    }
}

void hills(Canvas& c, Rng& rng, int x0, int x1, int baseY, int amplitude, Rgb colour)
{
    std::vector<Pt> pts;
    const double p1 = rng.range(0, 6.28), p2 = rng.range(0, 6.28);
    const double f1 = rng.range(0.004, 0.007), f2 = rng.range(0.011, 0.02);
    // The weights 0.6 and 0.4 keep the ridge within amplitude of baseY; points run 8 past x1 so
    // the outline spans the whole range.
    for (int x = x0; x <= x1 + 8; x += 8)
        pts.push_back({double(x), baseY - amplitude * (0.6 * std::sin(x * f1 + p1) + 0.4 * std::sin(x * f2 + p2))});
    // The two bottom corners close the ridge down to the canvas bottom, filling everything below
    // it.
    pts.push_back({double(x1 + 8), double(c.height())});
    pts.push_back({double(x0), double(c.height())});
    Draw::polygon(c, pts, colour);
}

void pine(Canvas& c, int x, int groundY, int height, Rgb colour)
{
    Draw::box(c, x - 2, groundY - height / 5, x + 2, groundY, colour.scaled(0.8));
    const int tiers = 4;
    for (int t = 0; t < tiers; ++t)
    {
        // For height 100, the tiers start 20 apart with half-widths 16, 23, 30 and 37, each 42
        // tall, so they overlap and widen downward.
        const double top = groundY - height + t * height * 0.2;
        const double bottom = top + height * 0.42;
        const double half = height * (0.16 + 0.07 * t);
        Draw::polygon(c, {{double(x), top}, {x + half, bottom}, {x - half, bottom}}, colour);
    }
}

void roundTree(Canvas& c, int x, int groundY, int height, Rgb leaf, Rgb trunk)
{
    Draw::polygon(c, {{x - 7.0, double(groundY)}, {x + 7.0, double(groundY)}, {x + 4.0, groundY - height * 0.6},
                      {x - 4.0, groundY - height * 0.6}},
                  trunk);
    // The canopy is three overlapping discs plus a lighter one near the top, all scaled from r.
    const double r = height * 0.28;
    const double cy = groundY - height + r;
    Draw::disc(c, x, cy + r * 0.5, r * 1.05, leaf);
    Draw::disc(c, x - r * 0.7, cy + r * 0.8, r * 0.8, leaf);
    Draw::disc(c, x + r * 0.7, cy + r * 0.85, r * 0.75, leaf);
    Draw::disc(c, x - r * 0.2, cy + r * 0.2, r * 0.55, leaf.scaled(1.25));
}

void house(Canvas& c, Rng& rng, int x, int groundY, int w, int h, double light)
{
    // Two uniforms are drawn here, before the windows take theirs; light dims walls and roof down
    // to 0.6 at light 0.
    const Rgb wall = HOUSE_WALL.mix(HOUSE_WALL_DARK, rng.uniform()).scaled(0.6 + 0.4 * light);
    const Rgb roof = ROOF.mix(ROOF_DARK, rng.uniform()).scaled(0.6 + 0.4 * light);
    const int top = groundY - h;
    const int roofH = w * 45 / 100;
    Draw::box(c, x, top, x + w - 1, groundY, wall);
    Draw::polygon(c, {{x - 8.0, top + 2.0}, {x + w / 2.0, double(top - roofH)}, {x + w + 7.0, top + 2.0}}, roof);
    // The chimney stands at 65 percent of the width, rising from the roof slope.
    Draw::box(c, x + w * 0.65, top - roofH * 0.8, x + w * 0.65 + 10, top - roofH * 0.3, wall.scaled(0.8));
    // Windows: most lit, a few dark.
    const int cols = std::max(1, w / 34), rows = std::max(1, (h - 20) / 40);
    for (int r = 0; r < rows; ++r)
        for (int k = 0; k < cols; ++k)
        {
            const int wx = x + (k + 1) * w / (cols + 1) - 7;
            const int wy = top + 14 + r * 40;
            // Windows too close to the ground are skipped before any random draw, so the number of
            // draws depends on the house's size.
            if (wy + 18 > groundY - 8)
                continue;
            const bool lit = rng.uniform() < 0.7;
            const Rgb pane = lit ? WINDOW.scaled(0.55 + 0.45 * light) : wall.scaled(0.5);
            // The glow goes down before the frame and pane so it shows only around them.
            if (lit)
                c.glow(wx + 7, wy + 9, 22, WINDOW, static_cast<int>(60 * light));
            Draw::box(c, wx - 2, wy - 2, wx + 16, wy + 20, wall.scaled(0.7));
            Draw::box(c, wx, wy, wx + 14, wy + 18, pane);
            if (lit)
                Draw::box(c, wx + 2, wy + 2, wx + 6, wy + 8, WINDOW_CORE.scaled(0.6 + 0.4 * light));
            // Two one-pixel bars draw the cross of the window frame through the middle of the
            // pane.
            Draw::box(c, wx + 7, wy, wx + 7, wy + 18, wall.scaled(0.6));
            Draw::box(c, wx, wy + 9, wx + 14, wy + 9, wall.scaled(0.6));
        }
    // Only houses at least 60 by 60 get a 16 x 34 door, placed a fifth of the way in.
    if (w >= 60 && h >= 60)
    {
        const int dx = x + w / 5;
        Draw::box(c, dx, groundY - 34, dx + 16, groundY, WOOD_DARK.scaled(0.6 + 0.4 * light));
    }
}

void lamp(Canvas& c, int x, int groundY, int height)
{
    const int top = groundY - height;
    // The glow is drawn first; the post, base, hood and cap are then painted over it in iron.
    c.glow(x, top + 10, 90, LAMP, 90);
    Draw::box(c, x - 2, top + 16, x + 2, groundY, IRON);
    Draw::box(c, x - 6, groundY - 6, x + 6, groundY, IRON);
    Draw::polygon(c, {{x - 9.0, top + 4.0}, {x + 9.0, top + 4.0}, {x + 6.0, top + 20.0}, {x - 6.0, top + 20.0}}, IRON);
    Draw::box(c, x - 5, top + 7, x + 5, top + 17, LAMP);
    Draw::box(c, x - 2, top + 9, x + 2, top + 15, LAMP_CORE);
    Draw::polygon(c, {{x - 11.0, top + 4.0}, {double(x), top - 4.0}, {x + 11.0, top + 4.0}}, IRON);
}

void rain(Canvas& c, Rng& rng, int count, int alpha)
{
    for (int i = 0; i < count; ++i)
    {
        // x reaches 60 past the right edge because each streak leans left by 0.15 of its length; y
        // starts 40 above so streaks cut across the top.
        const double x = rng.range(0, c.width() + 60), y = rng.range(-40, c.height());
        const double len = rng.range(10, 26);
        Draw::hairline(c, {x, y}, {x - len * 0.15, y + len}, RAIN, alpha);
    }
}

void water(Canvas& c, Rng& rng, int x0, int y0, int x1, int y1)
{
    c.gradient(x0, y0, x1 - x0, y1 - y0, WATER, WATER.scaled(0.45));
    // One streak per 900 square pixels; for example, a 300 x 60 strip gets 20.
    for (int i = 0; i < (x1 - x0) * (y1 - y0) / 900; ++i)
    {
        const double x = rng.range(x0, x1), y = rng.range(y0 + 3, y1);
        const double len = rng.range(6, 24);
        // Streaks fade with depth, down to 0.4 of WATER_LIT at the bottom.
        const Rgb col = WATER_LIT.scaled(1.0 - 0.6 * (y - y0) / std::max(1, y1 - y0));
        Draw::box(c, x, y, std::min<double>(x + len, x1 - 1), y, col);
    }
}

void ground(Canvas& c, Rng& rng, int x0, int x1, int y, int y1)
{
    // Soil and stones are painted first, starting 6 rows below y, so the grass band then covers
    // their top.
    c.gradient(x0, y + 6, x1 - x0, y1 - y - 6, SOIL, SOIL_DARK);
    // One stone per 1400 square pixels, each a dark ellipse with a lighter highlight.
    for (int i = 0; i < (x1 - x0) * (y1 - y) / 1400; ++i)
    {
        const double sx = rng.range(x0, x1), sy = rng.range(y + 14, y1);
        const double r = rng.range(3, 9);
        Draw::ellipse(c, sx, sy, r * 1.5, r, STONE_DARK.mix(SOIL, rng.uniform() * 0.6));
        Draw::ellipse(c, sx - r * 0.4, sy - r * 0.3, r * 0.6, r * 0.35, STONE.scaled(0.8));
    }
    Draw::box(c, x0, y, x1 - 1, y + 10, GRASS);
    Draw::box(c, x0, y + 10, x1 - 1, y + 13, GRASS.scaled(0.6));
    // A blade every 3 pixels with a random height and lean, about 30 percent of them lit.
    for (int x = x0; x < x1; x += 3)
    {
        const double h = rng.range(3, 10);
        const double lean = rng.range(-3, 3);
        Draw::polygon(c, {{x - 2.0, y + 2.0}, {x + 2.0, y + 2.0}, {x + lean, y - h}},
                      rng.uniform() < 0.3 ? GRASS_LIT : GRASS);
    }
}

void planks(Canvas& c, int x0, int x1, int top, int thickness)
{
    // The board takes two thirds of thickness; for thickness 18 that is rows top to top + 12, with
    // a dark edge under it.
    Draw::box(c, x0, top, x1 - 1, top + thickness * 2 / 3, WOOD);
    Draw::box(c, x0, top, x1 - 1, top + 2, WOOD_LIT);
    Draw::box(c, x0, top + thickness * 2 / 3, x1 - 1, top + thickness * 2 / 3 + 2, WOOD_DARK);
    // Seams every 36 pixels from x0 + 28, stopping 8 short of the end.
    for (int x = x0 + 28; x < x1 - 8; x += 36)
        Draw::box(c, x, top + 3, x + 1, top + thickness * 2 / 3 - 1, WOOD_DARK);
    // Brackets under the ends.
    for (int bx : {x0 + 10, x1 - 18})
        Draw::polygon(c, {{bx + 0.0, top + thickness * 2.0 / 3}, {bx + 8.0, top + thickness * 2.0 / 3},
                          {bx + 8.0, top + thickness + 10.0}},
                      WOOD_DARK);
}

void stoneWall(Canvas& c, Rng& rng, int x0, int y0, int x1, int y1)
{
    Draw::box(c, x0, y0, x1 - 1, y1 - 1, STONE_DARK);
    for (int y = y0; y < y1; y += 18)
    {
        // Every other 18-row course is shifted by half a 32-wide stone, so joints alternate.
        const int shift = ((y - y0) / 18) % 2 ? 16 : 0;
        for (int x = x0 - shift; x < x1; x += 32)
        {
            const Rgb col = STONE.mix(STONE_DARK, rng.uniform() * 0.5).mix(MOSS_DARK, rng.uniform() * 0.25);
            // Each stone is 30 x 16, leaving one-pixel dark mortar lines, and is clipped to the
            // wall; the shifted course starts at x0 - 16.
            Draw::box(c, std::max(x0, x + 1), y + 1, std::min(x1 - 1, x + 30), std::min(y1 - 1, y + 16), col);
            Draw::box(c, std::max(x0, x + 1), y + 1, std::min(x1 - 1, x + 30), y + 2, STONE_LIT.scaled(0.85));
        }
    }
    // Moss along the top.
    for (int x = x0; x < x1; x += 5)
        Draw::ellipse(c, x, y0 + 2, rng.range(4, 8), rng.range(2, 5), rng.uniform() < 0.4 ? MOSS_LIT : MOSS);
}
}
