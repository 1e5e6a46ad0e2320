#include "LevelArt.h"

#include "Draw.h"
#include "Palette.h"
#include "Rng.h"
#include "Scenery.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

using namespace Palette;

namespace
{
// Mask colours: solid, one-way floor, enemy turn mark, and empty space.
constexpr Rgb SOLID(0, 0, 0);
constexpr Rgb FLOOR(255, 255, 255);
constexpr Rgb TURN(255, 0, 0);
constexpr Rgb EMPTY(0, 0, 255);

// The top row of the ground under the hero's start (420, 871): its feet
// probe row 871 + 141.
constexpr int GROUND = 1012;
// The deepest camera is the hero standing on that ground, 216 rows below the
// top of the screen (the camera's dead zone), plus one screen.
constexpr int WORLD_H = 1200;
constexpr int FLOOR_THICKNESS = 26;
constexpr int SCREEN_W = 800;
constexpr int SCREEN_H = 480;
constexpr int DEEPEST_CAMERA_Y = 871 - 216;

struct Floor
{
    int x0, x1, top;
};
struct Block
{
    int x0, x1, top, bottom;
};

// Where an enemy walks: its start (top-left of its 64 x 62 frame) and the
// foot columns of the two marks that turn it. The starts are the same in
// every part; the marks, and the ground under them, are the part's own.
struct Patrol
{
    int x, y;
    int leftMark, rightMark;
};

struct ItemMark
{
    int type, x, y;
};

enum class Theme { VILLAGE, FOREST };

// The hero's reach, which every layout keeps to: standing on a surface its
// frame's top is 142 (WHITE) or 143 (BLACK) rows above it, a jump lifts it
// by 132 rows and carries it 12 columns a frame for about 24 frames. Floors
// are therefore at most about 110 rows above the surface they are jumped to
// from, and gaps are at most 200 columns wide.
//
// Items belong to the whole level and stand at the same world position in
// every part, so each part keeps its items where the other part's camera
// never looks: the village's far to the right (the forest's camera stops at
// x 1800, so it shows nothing past 2600), the forest's high in its canopy
// (the village's highest floor is at row 700, so its camera never shows
// the rows above 257).
struct PartPlan
{
    int number;
    int width;  // the camera's right limit
    int height; // the camera's lower limit
    Theme theme;
    int previous, next;
    int prevHeroX, prevHeroY, nextHeroX, nextHeroY;
    std::vector<Floor> floors;
    std::vector<Block> blocks;
    std::vector<Patrol> patrols;
    std::vector<ItemMark> items;
    int worldWidth() const { return width + 900; }
};

std::vector<PartPlan> plans()
{
    // The village: the hero starts near its left end, where a thin wall
    // keeps the hero on the mask as it walks out into the forest; the
    // lane runs right past the old tower to the yards at the far end,
    // which the river cliff closes.
    PartPlan village{1, 3000, 720, Theme::VILLAGE, 2, 0, 2100, 869, 0, 0,
                     // floors: the stair at the old tower, the balcony, the yards
                     {{1000, 1200, 905},
                      {760, 960, 800},
                      {1000, 1200, 700},
                      {460, 920, 388},
                      {2650, 2850, 905},
                      {2950, 3150, 810},
                      {3250, 3450, 715}},
                     // blocks: the thin wall at the left, the old wall, a crate
                     // and the river cliff
                     {{0, 40, 0, WORLD_H}, {1350, 1850, 927, GROUND}, {3520, 3620, 930, GROUND}, {3700, 3900, 0, WORLD_H}},
                     {{920, 950, 700, 1290}, {1575, 865, 1400, 1800}, {644, 326, 500, 850}},
                     {{3, 2690, 930},
                      {4, 2730, 823},
                      {5, 3030, 728},
                      {6, 3330, 633},
                      {2, 3550, 848},
                      {3, 3180, 930},
                      {4, 3620, 890}}};

    // The forest lies to the left of the village and is entered at its
    // right end, in front of a rock that closes the way on. The rock is
    // climbed from the canopy: up the stair of branches on the great trunk
    // and along the high boughs to the right.
    PartPlan forest{2, 1800, 720, Theme::FOREST, 0, 1, 0, 0, 300, 869,
                    // floors: the stair of branches, the high walkway, the
                    // boughs to the rock, and a fallen log
                    {{1000, 1200, 905},
                     {760, 960, 800},
                     {1000, 1200, 695},
                     {760, 960, 590},
                     {1000, 1200, 490},
                     {460, 920, 388},
                     {1300, 1500, 560},
                     {1650, 1850, 620},
                     {1950, 2150, 680},
                     {1450, 1800, 927}},
                    // blocks: the cliff at the left and the rock at the right
                    {{0, 250, 0, WORLD_H}, {2330, 2430, 640, GROUND}},
                    // the first monster walks up to the cliff
                    {{920, 950, 300, 1000}, {1575, 865, 1490, 1740}, {644, 326, 540, 860}},
                    {{6, 520, 235}, {5, 690, 235}, {4, 860, 235}, {2, 400, 235}, {3, 1080, 240}}};
    return {village, forest};
}
std::string partName(const PartPlan& p, const char* layer)
{
    return "images/Level1_" + std::to_string(p.number) + "_" + layer + ".png";
}

Canvas mask(const PartPlan& p)
{
    Canvas m(p.worldWidth(), WORLD_H, EMPTY);
    m.fillRect(0, GROUND, m.width(), WORLD_H - GROUND, SOLID);
    for (const Block& b : p.blocks)
        m.fillRect(b.x0, b.top, b.x1 - b.x0, b.bottom - b.top, SOLID);
    for (const Floor& f : p.floors)
        m.fillRect(f.x0, f.top, f.x1 - f.x0, FLOOR_THICKNESS, FLOOR);
    // An enemy reads the mask at its foot point (x + 32, y + 61); the marks
    // are wider than its 6-pixel step so it cannot walk past them.
    for (const Patrol& e : p.patrols)
        for (int markX : {e.leftMark, e.rightMark})
            m.fillRect(markX, e.y + 61 - 15, 8, 16, TURN);
    return m;
}

// The far layer: fixed on the screen behind everything.
Canvas farLayer(const PartPlan& p, Rng& rng)
{
    Canvas c(SCREEN_W, SCREEN_H);
    Scenery::sky(c, 0, 0, SCREEN_W, SCREEN_H);
    Scenery::moon(c, p.theme == Theme::VILLAGE ? 620 : 180, 90, 26);
    Scenery::clouds(c, rng, 40, 260, 14);
    Scenery::hills(c, rng, 0, SCREEN_W, 400, 30, HILL_FAR);
    Scenery::hills(c, rng, 0, SCREEN_W, 440, 18, HILL_MID);
    return c;
}

// The back layer moves at 0.7 of the camera; it holds the distant village
// or forest on the hills along the horizon.
Canvas backLayer(const PartPlan& p, Rng& rng)
{
    const int w = static_cast<int>(std::ceil(0.7 * p.width)) + SCREEN_W - 180 + 20;
    const int h = static_cast<int>(std::ceil(0.7 * DEEPEST_CAMERA_Y)) + 160 + SCREEN_H + 20;
    Canvas c(w, h);
    const int horizon = 930;
    Scenery::hills(c, rng, 0, w, horizon - 60, 50, HILL_MID);
    for (int x = 20; x < w; x += rng.integer(26, 60))
        Scenery::pine(c, x, horizon - 40 + rng.integer(-20, 20), rng.integer(70, 130), TREE_FAR);
    Scenery::hills(c, rng, 0, w, horizon, 20, HILL_NEAR);
    if (p.theme == Theme::VILLAGE)
    {
        for (int x = 40; x < w - 120; x += rng.integer(110, 190))
            Scenery::house(c, rng, x, horizon + 10, rng.integer(60, 100), rng.integer(50, 90), 0.55);
    }
    else
    {
        for (int x = 10; x < w; x += rng.integer(30, 70))
            Scenery::pine(c, x, horizon + 20, rng.integer(120, 220), TREE_DARK);
    }
    c.fillRect(0, horizon + 10, w, h - horizon - 10, HILL_NEAR);
    // The brook, far off, catching the sky.
    for (int i = 0; i < 40; ++i)
    {
        const double x = rng.range(0, w), y = rng.range(horizon + 30, horizon + 90);
        Draw::box(c, x, y, x + rng.range(10, 40), y, WATER.scaled(1.2));
    }
    return c;
}

void villageFront(Canvas& c, Rng& rng, const PartPlan& p)
{
    // House fronts along the lane, behind the action.
    for (int x = 60; x < c.width() - 200; x += rng.integer(300, 420))
    {
        if (x > 900 && x < 1300)
            continue;
        Scenery::house(c, rng, x, GROUND, rng.integer(200, 280), rng.integer(150, 230), 1.0);
    }
    // The old tower the stair of balconies hangs on.
    Scenery::stoneWall(c, rng, 985, 360, 1215, GROUND);
    for (int y = 420; y < GROUND - 60; y += 105)
    {
        c.glow(1100, y + 20, 40, WINDOW, 70);
        Draw::box(c, 1090, y, 1110, y + 34, WINDOW);
        Draw::box(c, 1094, y + 4, 1100, y + 14, WINDOW_CORE);
    }
    Draw::polygon(c, {{975, 362}, {1100, 250}, {1225, 362}}, ROOF);
    for (int x : {600, 1700, 2520, 3100, 3480})
        if (x < p.worldWidth() - 40)
            Scenery::lamp(c, x, x == 1700 ? 927 : GROUND, 140);
}

// A clump of leaves: overlapping discs, darker below, lit where the moon
// catches the top.
void foliage(Canvas& c, Rng& rng, double cx, double cy, double r)
{
    for (int k = 0; k < 9; ++k)
    {
        const double a = rng.range(0, 2 * M_PI), d = rng.range(0.2, 0.7) * r;
        Draw::disc(c, cx + std::cos(a) * d * 1.4, cy + std::sin(a) * d * 0.7, r * rng.range(0.35, 0.55),
                   TREE_LEAF.scaled(0.8));
    }
    for (int k = 0; k < 6; ++k)
    {
        const double a = rng.range(M_PI, 2 * M_PI), d = rng.range(0.1, 0.5) * r;
        Draw::disc(c, cx + std::cos(a) * d * 1.3, cy + std::sin(a) * d * 0.6, r * rng.range(0.25, 0.4), TREE_LEAF);
    }
    for (int k = 0; k < 4; ++k)
        Draw::disc(c, cx + rng.range(-0.6, 0.3) * r, cy - r * rng.range(0.2, 0.45), r * rng.range(0.12, 0.22),
                   TREE_LEAF_LIT);
}

void forestFront(Canvas& c, Rng& rng, const PartPlan&)
{
    for (int x = 300; x < c.width(); x += rng.integer(220, 340))
    {
        const int w = rng.integer(40, 70);
        Draw::box(c, x, 0, x + w, GROUND, BARK.scaled(rng.range(0.7, 1.0)));
        Draw::box(c, x + 6, 0, x + 12, GROUND, BARK.scaled(1.3));
        for (int k = 0; k < 5; ++k)
            foliage(c, rng, x + rng.range(0, w), rng.range(0, GROUND - 260), rng.range(50, 90));
    }
    // The tall trunk the stair of floors is nailed to.
    Draw::box(c, 1020, 300, 1180, GROUND, BARK);
    Draw::box(c, 1040, 300, 1060, GROUND, BARK.scaled(1.3));
    foliage(c, rng, 1100, 280, 150);
    foliage(c, rng, 900, 330, 90);
    foliage(c, rng, 1300, 320, 90);
    // Glowing mushrooms and fireflies: the warm accents of the forest.
    for (int i = 0; i < 40; ++i)
    {
        const int x = rng.integer(260, c.width() - 20);
        c.glow(x, GROUND - 6, 16, Rgb(150, 230, 200), 80);
        Draw::box(c, x - 1, GROUND - 8, x + 1, GROUND, PAPER.scaled(0.7));
        Draw::ellipse(c, x, GROUND - 9, 5, 3, Rgb(120, 220, 190));
    }
    for (int i = 0; i < 60; ++i)
    {
        const int x = rng.integer(260, c.width() - 20), y = rng.integer(300, GROUND - 30);
        if (c.get(x, y) == MAGENTA)
            continue;
        c.glow(x, y, 10, LAMP, 120);
        Draw::disc(c, x, y, 1, LAMP_CORE);
    }
    // The cliff that closes the forest at its left end.
    Scenery::stoneWall(c, rng, 0, 0, 250, GROUND);
    Draw::box(c, 236, 0, 249, GROUND, STONE_DARK.scaled(0.7));
}

// The main layer: the world 1:1, drawn to match the mask.
Canvas mainLayer(const PartPlan& p, Rng& rng)
{
    Canvas c(p.worldWidth(), WORLD_H);
    if (p.theme == Theme::VILLAGE)
        villageFront(c, rng, p);
    else
        forestFront(c, rng, p);

    // Posts under the floors, then the walls, mounds and rocks.
    for (const Floor& f : p.floors)
        if (f.x1 - f.x0 >= 300)
            Draw::box(c, f.x0 + 10, f.top, f.x0 + 20, GROUND, WOOD_DARK);
    for (const Block& b : p.blocks)
        Scenery::stoneWall(c, rng, b.x0, b.top, b.x1, b.bottom);
    for (const Floor& f : p.floors)
        Scenery::planks(c, f.x0, f.x1, f.top, FLOOR_THICKNESS);
    Scenery::ground(c, rng, 0, c.width(), GROUND, WORLD_H);
    if (p.theme == Theme::VILLAGE)
    {
        // The brook runs under a footbridge that carries the lane.
        Scenery::water(c, rng, 2060, GROUND + 30, 2220, WORLD_H);
        Scenery::planks(c, 2040, 2240, GROUND, 24);
        Scenery::stoneWall(c, rng, 2030, GROUND + 24, 2060, WORLD_H);
        Scenery::stoneWall(c, rng, 2220, GROUND + 24, 2250, WORLD_H);
    }
    else
        Scenery::stoneWall(c, rng, 0, GROUND, 250, WORLD_H);
    return c;
}

// The front layer moves at 1.3 of the camera: dark grass and reeds in front
// of the ground, leaves hanging at the top.
Canvas frontLayer(const PartPlan& p, Rng& rng)
{
    const int w = static_cast<int>(std::ceil(1.3 * p.width)) + SCREEN_W - 180 + 20;
    const int h = static_cast<int>(std::ceil(1.3 * DEEPEST_CAMERA_Y)) + SCREEN_H - 180 + 20;
    Canvas c(w, h);
    const Rgb dark = TREE_DARK.scaled(0.7);
    for (int x = 0; x < w; x += rng.integer(4, 9))
    {
        const double top = h - rng.range(30, 90);
        const double lean = rng.range(-14, 14);
        Draw::polygon(c, {{x - 5.0, double(h)}, {x + 5.0, double(h)}, {x + lean, top}}, dark);
    }
    for (int x = rng.integer(100, 400); x < w; x += rng.integer(500, 900))
    {
        for (int k = 0; k < 5; ++k)
            Draw::ellipse(c, x + rng.range(-60, 60), rng.range(0, 50), rng.range(40, 80), rng.range(16, 30), dark);
        Draw::path(c, {{double(x), 0}, {x + 10.0, 60}, {x - 6.0, 110}}, 4, dark);
    }
    return c;
}

std::string levelFile(const std::vector<PartPlan>& parts)
{
    // One tuple per item: type, then the world position of its top-left
    // corner; the parts' items one after the other.
    std::ostringstream s;
    s << "Name=\"Lumbrook Village\"\n";
    s << "items=";
    for (const PartPlan& p : parts)
        for (const ItemMark& it : p.items)
            s << '(' << it.type << ',' << it.x << ',' << it.y << ')';
    s << '\n';
    for (const PartPlan& p : parts)
    {
        s << "Part" << p.number << '\n';
        s << "dimensions=(" << p.width << ',' << p.height << ")\n";
        s << "next=(" << p.next << ")\n";
        s << "previous=(" << p.previous << ")\n";
        s << "nextHeroPos=(" << p.nextHeroX << ',' << p.nextHeroY << ")\n";
        s << "prevHeroPos=(" << p.prevHeroX << ',' << p.prevHeroY << ")\n";
        s << "layer0=\"" << partName(p, "Front") << "\"\n";
        s << "layer1=\"" << partName(p, "Main") << "\"\n";
        s << "layer2=\"" << partName(p, "Back") << "\"\n";
        s << "layer3=\"" << partName(p, "Far") << "\"\n";
        s << "mask=\"" << partName(p, "Mask") << "\"\n";
    }
    return s.str();
}
}

namespace LevelArt
{
void generate(Output& out)
{
    const std::vector<PartPlan> parts = plans();
    for (const PartPlan& p : parts)
    {
        Rng rng(1000 + p.number);
        out.image(partName(p, "Far"), farLayer(p, rng));
        out.image(partName(p, "Back"), backLayer(p, rng));
        out.image(partName(p, "Main"), mainLayer(p, rng));
        out.image(partName(p, "Front"), frontLayer(p, rng));
        out.image(partName(p, "Mask"), mask(p));
    }
    out.text("levels/Level1.txt", levelFile(parts));
}
}
