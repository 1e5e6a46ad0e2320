/*
 * Paints the collectable items and the pick-up sparkle as 40 by 40 cells drawn around the centre
 * (20, 20). items() lists six cells in a fixed order, pebble, heart, copper, silver and gold
 * coins, then the crystal, and generate joins them into one sheet with Canvas::sheet. Coins share
 * one routine that differs in colours, radius and star count. bling() builds four sparkle frames
 * from small per-frame tables of size and turn.
 */
#include "ItemArt.h"

#include "Draw.h"
#include "Palette.h"

#include <cmath>
#include <vector>

using namespace Palette;

namespace
{
constexpr int CELL = 40;

// Hard-edged halo rings: a glow that stays clean against the colour key.
void halo(Canvas& c, double r, Rgb col)
{
    // Solid discs at 35 and 55 percent brightness, the inner one 2 pixels smaller, always centred
    // on the cell.
    Draw::disc(c, 20, 20, r, col.scaled(0.35));
    Draw::disc(c, 20, 20, r - 2, col.scaled(0.55));
}

Canvas pebble()
{
    Canvas c(CELL, CELL);
    Draw::ellipse(c, 20, 24, 12, 9, STONE_DARK);
    Draw::ellipse(c, 19, 22, 11, 8, STONE);
    Draw::ellipse(c, 15, 19, 5, 3, STONE_LIT);
    return c;
}

Canvas coin(Rgb face, Rgb rim, Rgb lit, double r, int stars)
{
    Canvas c(CELL, CELL);
    // The halo reaches 5 pixels past the rim; rim, face and a slightly rim-tinted centre are
    // stacked 2.5 pixels apart.
    halo(c, r + 5, face);
    Draw::disc(c, 20, 20, r, rim);
    Draw::disc(c, 20, 20, r - 2.5, face);
    Draw::disc(c, 20, 20, r - 5, face.mix(rim, 0.3));
    for (int i = 0; i < stars; ++i)
    {
        // Stars are spaced 7 apart about the centre: offsets -7, 0 and 7 for three, -3.5 and 3.5
        // for two, 0 for one.
        const double sx = 20 + (i - (stars - 1) / 2.0) * 7;
        std::vector<Pt> star;
        for (int k = 0; k < 10; ++k)
        {
            // Ten points from the top, alternating radius 3.4 and 1.4, make a five-pointed star.
            const double a = -M_PI / 2 + k * M_PI / 5;
            const double rr = k % 2 ? 1.4 : 3.4;
            star.push_back({sx + std::cos(a) * rr, 20 + std::sin(a) * rr});
        }
        Draw::polygon(c, star, lit);
    }
    Draw::ellipse(c, 15, 14, 3, 2, lit);
    return c;
}

Canvas crystal()
{
    Canvas c(CELL, CELL);
    halo(c, 19, Rgb(150, 120, 255));
    const Rgb body(120, 170, 255), dark(60, 80, 200), lit(220, 240, 255);
    Draw::polygon(c, {{20, 3}, {32, 16}, {20, 37}, {8, 16}}, dark);
    Draw::polygon(c, {{20, 5}, {30, 16}, {20, 34}}, body);
    Draw::polygon(c, {{20, 5}, {10, 16}, {20, 16}}, lit);
    Draw::polygon(c, {{10, 16}, {20, 16}, {20, 34}}, body.scaled(0.8));
    Draw::disc(c, 30, 8, 1.5, Rgb(255, 255, 255));
    return c;
}

std::vector<Canvas> items()
{
    std::vector<Canvas> cells;
    cells.push_back(pebble());
    Canvas h(CELL, CELL);
    halo(h, 17, Rgb(255, 120, 120));
    Draw::heart(h, 20, 19, 1.3, UMBRELLA, UMBRELLA_LIT, UMBRELLA_DARK.scaled(0.6));
    cells.push_back(std::move(h));
    cells.push_back(coin(Rgb(196, 120, 70), Rgb(120, 66, 36), Rgb(240, 180, 130), 9, 1));   // 100: copper
    cells.push_back(coin(Rgb(200, 208, 222), Rgb(110, 118, 140), Rgb(250, 252, 255), 11, 2)); // 200: silver
    cells.push_back(coin(GOLD, GOLD_DARK, Rgb(255, 244, 190), 13, 3));                        // 500: gold
    cells.push_back(crystal());                                                               // 1000
    return cells;
}

std::vector<Canvas> bling()
{
    const double size[4] = {8, 16, 12, 5};
    const double turn[4] = {0, 0.2, 0.55, 0.8};
    std::vector<Canvas> frames;
    for (int f = 0; f < 4; ++f)
    {
        Canvas c(CELL, CELL);
        for (int s = 0; s < 3; ++s)
        {
            // The main star (s = 0) stays at the centre; s = 1 drifts right from (9, 11) and s = 2
            // drifts up and left from (31, 30) as f grows.
            const double cx = s == 0 ? 20 : (s == 1 ? 9 + f * 2 : 31 - f), cy = s == 0 ? 20 : (s == 1 ? 11 : 30 - f * 2);
            // Small stars read size at (f + s) % 4, so their peaks fall in other frames: at f = 1
            // the main star has radius 16 while the small ones have 5.4 and 2.25.
            const double r = s == 0 ? size[f] : size[(f + s) % 4] * 0.45;
            std::vector<Pt> star;
            for (int k = 0; k < 8; ++k)
            {
                const double a = turn[f] + k * M_PI / 4;
                const double rr = k % 2 ? r * 0.28 : r;
                star.push_back({cx + std::cos(a) * rr, cy + std::sin(a) * rr});
            }
            Draw::polygon(c, star, s == 0 ? Rgb(255, 236, 150) : Rgb(200, 230, 255));
            // The core disc never shrinks below radius 1, even for the smallest star.
            Draw::disc(c, cx, cy, std::max(1.0, r * 0.2), Rgb(255, 255, 245));
        }
        frames.push_back(std::move(c));
    }
    return frames;
}
}

namespace ItemArt
{
void generate(Output& out)
{
    out.image("images/Items.png", Canvas::sheet(items()));
    out.image("images/Bling.png", Canvas::sheet(bling()));
}
}
