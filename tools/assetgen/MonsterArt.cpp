#include "MonsterArt.h"

#include "Draw.h"
#include "Palette.h"

#include <cmath>
#include <vector>

using namespace Palette;

namespace
{
constexpr int W = 64;
constexpr int H = 62;

struct Look
{
    double bob = 0;       // body lowered
    double squash = 0;    // wider and lower when positive
    double stepA = 0;     // foot offsets, -1..1
    double stepB = 0;
    double gaze = 0;      // eye shift, -1..1 (negative: the way it walks)
    bool blink = false;
    bool knocked = false; // crossed-out eyes
    double sprout = 0;    // sway of the sprouts on its head
};

// Drawn walking to the left; the right-walking frames are mirror images.
Canvas monster(const Look& k)
{
    Canvas c(W, H);
    const double cx = 32, rx = 24 + k.squash * 3, ry = 21 - k.squash * 3;
    const double cy = 61 - 9 - ry + k.bob;
    // Feet.
    for (int side = 0; side < 2; ++side)
    {
        const double off = side == 0 ? k.stepA : k.stepB;
        const double fx = cx + (side == 0 ? -11 : 11) + off * 5;
        const double lift = std::max(0.0, off) * 3;
        Draw::ellipse(c, fx, 57 - lift, 7, 4.5, MONSTER_DARK);
        Draw::box(c, fx - 3, cy + ry - 6, fx + 3, 56 - lift, MONSTER_DARK);
    }
    // Body: a mossy, rounded stump.
    Draw::ellipse(c, cx, cy, rx, ry, MONSTER_BODY);
    c.insideShape([&](Canvas& s) {
        Draw::ellipse(s, cx + 8, cy + 8, rx, ry * 0.8, MONSTER_DARK, 140);
        Draw::ellipse(s, cx - 6, cy - ry * 0.55, rx * 0.95, ry * 0.55, MOSS, 255);
        Draw::ellipse(s, cx - 10, cy - ry * 0.7, rx * 0.5, ry * 0.28, MOSS_LIT, 200);
        for (int i = 0; i < 5; ++i)
            Draw::disc(s, cx - rx + 6 + i * 9, cy - ry * 0.12 + (i % 2) * 3, 4, MOSS, 255);
    });
    // Sprouts on its head.
    for (int i = 0; i < 3; ++i)
    {
        const double bx = cx - 8 + i * 8, by = cy - ry + 2;
        const Pt tip{bx + k.sprout * 3 + (i - 1) * 3, by - 8 - (i % 2) * 3};
        Draw::line(c, {bx, by}, tip, 2, MOSS_DARK);
        Draw::ellipse(c, tip.x, tip.y, 3, 2, MOSS_LIT);
    }
    // Glowing eyes, looking where it walks.
    const double ey = cy - 2, gx = k.gaze * 3;
    for (double ex : {cx - 12.0, cx + 2.0})
    {
        if (k.knocked)
        {
            Draw::line(c, {ex - 3 + gx, ey - 3}, {ex + 3 + gx, ey + 3}, 2, EYE_GLOW);
            Draw::line(c, {ex - 3 + gx, ey + 3}, {ex + 3 + gx, ey - 3}, 2, EYE_GLOW);
        }
        else if (k.blink)
            Draw::box(c, ex - 4 + gx, ey, ex + 4 + gx, ey + 1, EYE_GLOW.scaled(0.7));
        else
        {
            Draw::ellipse(c, ex + gx, ey, 4.5, 5, Rgb(60, 80, 30));
            Draw::ellipse(c, ex + gx, ey, 3.5, 4, EYE_GLOW);
            Draw::disc(c, ex + gx - 1, ey - 1, 1, Rgb(255, 255, 235));
        }
    }
    // A wide mouth with two little teeth.
    const double my = cy + 8;
    Draw::ellipse(c, cx - 5 + gx, my, 9, k.knocked ? 4 : 2.5, MONSTER_DARK.scaled(0.5));
    Draw::box(c, cx - 10 + gx, my - 2, cx - 8 + gx, my, PAPER);
    Draw::box(c, cx - 1 + gx, my - 2, cx + 1 + gx, my, PAPER);
    return c;
}

std::vector<Canvas> walkingLeft()
{
    std::vector<Canvas> frames;
    for (int f = 0; f < 4; ++f)
    {
        const double t = f * M_PI / 2;
        Look k;
        k.stepA = std::cos(t);
        k.stepB = -std::cos(t);
        k.bob = std::fabs(std::sin(t));
        k.gaze = -1;
        k.sprout = std::sin(t);
        frames.push_back(monster(k));
    }
    return frames;
}

// The idle pause: it settles, looks about, blinks and shakes the rain off.
std::vector<Canvas> idle()
{
    const double gaze[12] = {-1, -0.5, 0, 0.5, 1, 1, 0.5, 0, -0.5, -1, -1, -1};
    std::vector<Canvas> frames;
    for (int f = 0; f < 12; ++f)
    {
        Look k;
        k.gaze = gaze[f];
        k.blink = f == 5 || f == 6;
        k.squash = 0.5 * std::sin(f * M_PI / 3);
        k.sprout = std::sin(f * M_PI / 2);
        frames.push_back(monster(k));
    }
    return frames;
}

// Knocked out: tumbling away from the hit. Frame 0 flies to the right,
// frame 1 to the left.
std::vector<Canvas> dead()
{
    Look k;
    k.knocked = true;
    k.stepA = 1;
    k.stepB = 1;
    const Canvas upright = monster(k);
    std::vector<Canvas> frames;
    frames.push_back(upright.rotated(-35));
    frames.push_back(upright.mirrored().rotated(35));
    return frames;
}

Canvas mirrorAll(const std::vector<Canvas>& frames)
{
    std::vector<Canvas> m;
    for (const Canvas& f : frames)
        m.push_back(f.mirrored());
    return Canvas::sheet(m);
}
}

namespace MonsterArt
{
void generate(Output& out)
{
    const std::vector<Canvas> walk = walkingLeft();
    out.image("images/Monster_WalkingLeft.png", Canvas::sheet(walk));
    out.image("images/Monster_WalkingRight.png", mirrorAll(walk));
    out.image("images/Monster_Idle.png", Canvas::sheet(idle()));
    out.image("images/Monster_Dead.png", Canvas::sheet(dead()));
}
}
