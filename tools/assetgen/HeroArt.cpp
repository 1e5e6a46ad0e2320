/*
 * Paints the hero's animation frames in code and writes them as sprite sheets. Each picture is
 * described by a Pose that starts from the defaults below and overrides only what that frame
 * changes. The standing, walking, jumping, falling, attack and pain builders fill a Pose per frame
 * and hand it to frame(), which paints it with drawHero onto a fresh canvas. drawHero paints back
 * to front, so later parts cover earlier ones. writePair mirrors each right-facing set into a left
 * sheet, and generate writes every sheet plus the two-frame pain sheet and the impact flash.
 */
#include "HeroArt.h"

#include "Draw.h"
#include "Palette.h"

#include <cmath>
#include <string>
#include <vector>

namespace
{
using namespace Palette;

// Standard cells are 180 wide with the hero centred at x 90; attack cells are 240 wide and
// attack() moves the centre to 120.
constexpr int FRAME_W = 180;
constexpr int ATTACK_W = 240;
constexpr int FRAME_H = 144;
// The bottom row of the 144-row frame: a foot's lift is subtracted from it, so lift 0 puts the
// sole on the last row.
constexpr double GROUND = 143.0;
// Hip-to-ankle length of a straight leg; drawLeg splits it into two 13.5-pixel halves and bends
// the knee when hip and ankle are closer than this.
constexpr double LEG = 27.0;

enum class Umbrella { OPEN, CLOSED };

// Everything that differs between two pictures of the hero, facing right.
struct Pose
{
    double cx = 90;          // centre of the hero's 60-pixel column
    double bob = 0;          // body lowered by this much
    double lean = 0;         // upper body shifted forward (negative: back)
    Pt backFoot{-6, 0};      // x offset from cx, lift above the ground
    Pt frontFoot{6, 0};
    double backArm = 0;      // swing of the free arm, -1..1
    Umbrella umbrella = Umbrella::OPEN;
    double tilt = 0;         // open canopy tilt in degrees (positive: forward)
    double swing = 0;        // closed umbrella direction in degrees (0 forward, -90 up)
    double previousSwing = 0;
    bool swoosh = false;
    bool wince = false;
    double flare = 0;        // coat hem flare
    int drip = -1;           // which drip position to draw on the canopy edge
};

// With y growing downward, positive degrees turn points clockwise on screen, so a point above the
// pivot moves forward (+x) for a right-facing hero.
Pt rotateAbout(Pt p, Pt pivot, double degrees)
{
    const double a = degrees * M_PI / 180.0;
    const double dx = p.x - pivot.x, dy = p.y - pivot.y;
    return {pivot.x + dx * std::cos(a) - dy * std::sin(a), pivot.y + dx * std::sin(a) + dy * std::cos(a)};
}

// Returns n + 1 points from a0 to a1 degrees, both ends included; with y down, 180..360 traces the
// upper half from the left end to the right end.
std::vector<Pt> ellipseArc(double cx, double cy, double rx, double ry, double a0, double a1, int n)
{
    std::vector<Pt> pts;
    for (int i = 0; i <= n; ++i)
    {
        const double a = (a0 + (a1 - a0) * i / n) * M_PI / 180.0;
        pts.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
    return pts;
}

// The list is taken by value, so the caller's points are left unrotated.
std::vector<Pt> rotated(std::vector<Pt> pts, Pt pivot, double degrees)
{
    for (Pt& p : pts)
        p = rotateAbout(p, pivot, degrees);
    return pts;
}

// A leg from hip to ankle with the knee bent forward when the leg is short.
void drawLeg(Canvas& c, Pt hip, Pt ankle, Rgb col)
{
    const double dx = ankle.x - hip.x, dy = ankle.y - hip.y;
    const double d = std::hypot(dx, dy);
    Pt knee{(hip.x + ankle.x) / 2, (hip.y + ankle.y) / 2};
    // At or beyond LEG the knee stays at the midpoint and the leg is drawn straight, however far
    // apart hip and ankle are.
    if (d < LEG)
    {
        // Half the chord is d/2 and each half-leg is LEG/2, so off is the knee's distance from the
        // midpoint; a standing front leg from (95,112) to (96,134) has d about 22.0 and off about
        // 7.8, so the knee moves about 7.8 pixels forward.
        const double off = std::sqrt(LEG * LEG / 4 - d * d / 4);
        // Perpendicular pointing forward (+x) for a leg hanging down.
        knee.x += -dy / d * -off;
        knee.y += dx / d * -off;
        // If the perpendicular came out pointing backward, the knee is reflected through the
        // midpoint, so it never ends up behind the midpoint in x.
        if (knee.x < (hip.x + ankle.x) / 2)
        {
            knee.x = (hip.x + ankle.x) - knee.x;
            knee.y = (hip.y + ankle.y) - knee.y;
        }
    }
    Draw::path(c, {hip, knee, ankle}, 9, col);
}

// sole is the boot's bottom row and fx its centre; the toe ellipse and the sole line reach forward
// (+x), so left-facing boots come only from mirroring.
void drawBoot(Canvas& c, double fx, double sole, bool back)
{
    const Rgb body = back ? BOOT_DARK : BOOT;
    Draw::roundedBox(c, fx - 6, sole - 11, fx + 6, sole, 3, body);
    Draw::ellipse(c, fx + 6, sole - 3, 5, 3, body);
    Draw::box(c, fx - 6, sole, fx + 10, sole, BOOT_DARK);
}

void drawOpenUmbrella(Canvas& c, const Pose& p, Pt hand)
{
    // The canopy is an 84 by 52 ellipse whose apex sits at row bob before tilting; every point is
    // rotated by tilt about the hand, so the hand stays fixed while shaft and canopy lean.
    const double ccx = p.cx + 4, ccy = 26 + p.bob, rx = 42, ry = 26;
    const Pt pivot = hand;
    // Shaft and hooked handle below the hand.
    const Pt top = rotateAbout({ccx, ccy - ry}, pivot, p.tilt);
    const Pt bottom = rotateAbout({ccx, hand.y + 12}, pivot, p.tilt);
    Draw::line(c, top, bottom, 3, IRON);
    const Pt hook = rotateAbout({ccx - 6, hand.y + 14}, pivot, p.tilt);
    Draw::line(c, bottom, hook, 4, WOOD_DARK);

    std::vector<Pt> canopy = ellipseArc(ccx, ccy, rx, ry, 180, 360, 24);
    // Scalloped lower rim: five shallow arcs between the rib ends.
    const int scallops = 5;
    // Walking k downward takes each scallop from its right end x0 to its left end x1, continuing
    // the outline from the arc's right rim back to its left one so all points form one closed
    // polygon; each scallop rises 5 pixels at its middle and its last point returns to row ccy.
    for (int k = scallops - 1; k >= 0; --k)
    {
        const double x0 = ccx - rx + 2 * rx * (k + 1) / scallops;
        const double x1 = ccx - rx + 2 * rx * k / scallops;
        for (int i = 1; i <= 6; ++i)
        {
            const double t = double(i) / 6;
            canopy.push_back({x0 + (x1 - x0) * t, ccy - 5 * std::sin(M_PI * t)});
        }
    }
    canopy = rotated(canopy, pivot, p.tilt);
    Draw::polygon(c, canopy, UMBRELLA);
    // Highlight on the left and shadow on the right are painted with alpha 150 and 120 and rotated
    // by the same tilt, so they stay aligned with the canopy.
    c.insideShape([&](Canvas& k) {
        Draw::polygon(k, rotated(ellipseArc(ccx - 12, ccy - 4, 30, 20, 180, 300, 16), pivot, p.tilt), UMBRELLA_LIT,
                      150);
        Draw::polygon(k, rotated({{ccx + 10, ccy - ry}, {ccx + rx + 4, ccy - 8}, {ccx + rx + 4, ccy + 2}, {ccx + 12, ccy + 2}},
                                 pivot, p.tilt),
                      UMBRELLA_DARK, 120);
    });
    // k runs 1..4, so the four ribs end at the inner scallop joins and none is drawn to the two
    // rim ends.
    for (int k = 1; k < scallops; ++k)
    {
        const Pt end = rotateAbout({ccx - rx + 2 * rx * k / scallops, ccy}, pivot, p.tilt);
        Draw::line(c, top, end, 2, UMBRELLA_DARK);
    }
    Draw::line(c, top, rotateAbout({ccx, ccy - ry - 1}, pivot, p.tilt), 3, IRON);
    // drip is a frame index: the drop hangs 4 + 7 × drip pixels below the left rim, so standing
    // frames 0..3 show it at 4, 11, 18 and 25; the default -1 draws none.
    if (p.drip >= 0)
    {
        // A drop running off the rim, further down in each frame.
        const Pt rim = rotateAbout({ccx - rx + 3, ccy + 2}, pivot, p.tilt);
        Draw::ellipse(c, rim.x, rim.y + 4 + p.drip * 7, 1.5, 2.5, WATER_LIT);
    }
}

void drawClosedUmbrella(Canvas& c, const Pose& p, Pt hand)
{
    // u points along the swing and n across it; at(along, across) turns umbrella-local coordinates
    // into frame coordinates with the hand at the origin, so the shapes below are written once for
    // every angle.
    const double a = p.swing * M_PI / 180.0;
    const Pt u{std::cos(a), std::sin(a)}, n{-std::sin(a), std::cos(a)};
    auto at = [&](double along, double across) { return Pt{hand.x + u.x * along + n.x * across, hand.y + u.y * along + n.y * across}; };
    if (p.swoosh)
    {
        // The arc the tip swept since the last frame.
        const double from = p.previousSwing, to = p.swing;
        // Three ribbons 64, 80 and 92 pixels from the hand follow the angles from previousSwing to
        // swing in 12 steps; their half-width grows from 1 to 3.5 toward the current angle, so
        // each band thickens where the tip now is, and only the 92 band takes the lighter colour.
        for (double radius : {64.0, 80.0, 92.0})
        {
            std::vector<Pt> outer, inner;
            for (int i = 0; i <= 12; ++i)
            {
                const double b = (from + (to - from) * i / 12.0) * M_PI / 180.0;
                const double w = 1.0 + 2.5 * i / 12.0;
                outer.push_back({hand.x + std::cos(b) * (radius + w), hand.y + std::sin(b) * (radius + w)});
                inner.push_back({hand.x + std::cos(b) * (radius - w), hand.y + std::sin(b) * (radius - w)});
            }
            std::vector<Pt> band = outer;
            // The outer edge forward and then the inner edge reversed make one closed band
            // outline.
            band.insert(band.end(), inner.rbegin(), inner.rend());
            Draw::polygon(c, band, radius > 85 ? Rgb(232, 240, 255) : Rgb(176, 198, 236));
        }
    }
    // Along the axis: the handle runs from -4 to 12 with its hook curling to one side, the folded
    // canopy from 12 to 88, widest near 30, and the iron tip from 88 to 97.
    Draw::line(c, at(-4, 0), at(12, 0), 4, WOOD_DARK);
    Draw::path(c, {at(-4, 0), at(-8, 3), at(-8, 8), at(-4, 10)}, 4, WOOD_DARK);
    Draw::polygon(c, {at(12, -3), at(30, -8), at(70, -4), at(88, -1), at(88, 1), at(70, 4), at(30, 8), at(12, 3)}, UMBRELLA);
    Draw::polygon(c, {at(16, -1), at(30, -5), at(70, -2), at(70, 0), at(30, -1)}, UMBRELLA_LIT);
    Draw::polygon(c, {at(16, 2), at(30, 7), at(70, 3), at(30, 3)}, UMBRELLA_DARK);
    Draw::line(c, at(24, -7), at(24, 7), 2, UMBRELLA_DARK);
    Draw::line(c, at(88, 0), at(97, 0), 2, IRON);
}

void drawHero(Canvas& c, const Pose& p)
{
    const double cx = p.cx, b = p.bob;
    const Pt shoulder{cx + 2 + p.lean, 72 + b};
    // A closed umbrella swung back past -100 or beyond 150 degrees is painted before the body; of
    // the attack angles only -125 and -155 (frames 1 and 2) qualify.
    const bool swingBehind = p.umbrella == Umbrella::CLOSED && (p.swing < -100 || p.swing > 150);

    // Umbrella swung back goes behind the body.
    const Pt swingHand{shoulder.x + 18 * std::cos(p.swing * M_PI / 180.0), shoulder.y + 18 * std::sin(p.swing * M_PI / 180.0)};
    if (swingBehind)
        drawClosedUmbrella(c, p, swingHand);

    // This hand is fixed relative to cx, not to the shoulder, so lean bends the arm drawn later
    // but never moves the open umbrella.
    const Pt hand{cx + 4, 78 + b};
    if (p.umbrella == Umbrella::OPEN)
        drawOpenUmbrella(c, p, hand);

    // Free arm behind the body.
    Draw::line(c, {cx - 6 + p.lean, 72 + b}, {cx - 8 + p.lean + 10 * p.backArm, 96 + b}, 8, COAT_DARK);
    Draw::disc(c, cx - 8 + p.lean + 10 * p.backArm, 98 + b, 4, SKIN_DARK);

    // Legs and boots, the far one darker.
    const Pt hipBack{cx - 5, 112 + b}, hipFront{cx + 5, 112 + b};
    // Feet take their x offset from cx and their lift off GROUND; the ankle handed to drawLeg is 9
    // rows above the sole, so the 11-row boot covers the leg's end.
    const Pt bf{cx + p.backFoot.x, GROUND - p.backFoot.y}, ff{cx + p.frontFoot.x, GROUND - p.frontFoot.y};
    drawLeg(c, hipBack, {bf.x, bf.y - 9}, TROUSERS.scaled(0.75));
    drawBoot(c, bf.x, bf.y, true);
    drawLeg(c, hipFront, {ff.x, ff.y - 9}, TROUSERS);
    drawBoot(c, ff.x, ff.y, false);

    // Raincoat.
    const double l = p.lean;
    // The shoulder corners follow lean and the hem corners follow flare, so leaning slants the
    // coat while flare widens only the hem.
    std::vector<Pt> coat = {{cx - 12 + l, 66 + b}, {cx + 14 + l, 66 + b}, {cx + 22 + p.flare, 118 + b},
                            {cx + 10, 121 + b}, {cx - 10, 121 + b}, {cx - 22 - p.flare, 118 + b}};
    Draw::polygon(c, coat, COAT);
    Draw::disc(c, cx - 10 + l, 71 + b, 7, COAT);
    Draw::disc(c, cx + 12 + l, 71 + b, 7, COAT);
    c.insideShape([&](Canvas& k) {
        Draw::polygon(k, {{cx - 20 + l, 60 + b}, {cx - 6 + l, 60 + b}, {cx - 8, 124 + b}, {cx - 30 - p.flare, 124 + b}},
                      COAT_DARK, 170);
        Draw::polygon(k, {{cx + 6 + l, 64 + b}, {cx + 12 + l, 64 + b}, {cx + 18 + p.flare, 120 + b}, {cx + 12, 120 + b}},
                      COAT_LIT, 150);
        Draw::box(k, cx - 30, 116 + b, cx + 30, 124 + b, COAT_DARK, 110);
    });
    Draw::line(c, {cx + 4 + l, 70 + b}, {cx + 6 + l * 0.3, 116 + b}, 1.5, COAT_DARK);
    // Buttons follow the leaning placket: their share of lean falls from 1 at row 66 to 0 at row
    // 121, about 0.75 for the button at 80 and 0.24 for the one at 108.
    for (double by : {80.0, 94.0, 108.0})
        Draw::disc(c, cx + 8 + l * (1.0 - (by - 66) / 55), by + b, 1.8, GOLD_DARK);

    // Head: hood behind, hair, face.
    const double hx = cx + 3 + l * 1.2, hy = 49 + b;
    // The head leans 1.2 times as far as the shoulders; hood, hair, face and fringe are painted in
    // that order, each covering the last.
    Draw::ellipse(c, hx - 7, hy + 12, 11, 8, COAT_DARK);
    Draw::disc(c, hx - 2, hy - 2, 15, HAIR);
    Draw::disc(c, hx + 4, hy + 3, 12, SKIN);
    Draw::polygon(c, {{hx - 6, hy - 14}, {hx + 14, hy - 10}, {hx + 16, hy - 3}, {hx + 4, hy - 6}, {hx - 4, hy - 2}}, HAIR);
    Draw::disc(c, hx - 2, hy + 4, 3, SKIN_DARK);
    // A wince swaps the open eye and mouth line for a closed-eye chevron and a round open mouth.
    if (p.wince)
    {
        Draw::path(c, {{hx + 6, hy - 1}, {hx + 10, hy + 1}, {hx + 6, hy + 3}}, 1.6, INK);
        Draw::ellipse(c, hx + 11, hy + 9, 2, 2, INK);
    }
    else
    {
        Draw::ellipse(c, hx + 9, hy + 1, 2, 3, INK);
        Draw::disc(c, hx + 9.5, hy, 0.6, Rgb(240, 240, 255));
        Draw::line(c, {hx + 8, hy + 9}, {hx + 12, hy + 8}, 1.4, SKIN_DARK.scaled(0.7));
    }
    Draw::disc(c, hx + 6, hy + 7, 2.5, Rgb(240, 150, 130));

    // Umbrella arm and umbrella.
    if (p.umbrella == Umbrella::OPEN)
    {
        Draw::path(c, {shoulder, {cx + 16 + l, 88 + b}, {hand.x + 2, hand.y + 1}}, 8, COAT);
        Draw::disc(c, hand.x + 1, hand.y, 4.5, SKIN);
    }
    else
    {
        // A closed umbrella in front is painted after head and coat, then the arm over its handle,
        // so the hand covers the grip.
        if (!swingBehind)
            drawClosedUmbrella(c, p, swingHand);
        Draw::line(c, shoulder, swingHand, 8, COAT);
        Draw::disc(c, swingHand.x, swingHand.y, 4.5, SKIN);
    }
}

// Every frame gets its own canvas of the given width and FRAME_H rows; nothing is carried over
// from the previous frame.
Canvas frame(int width, const Pose& pose)
{
    Canvas c(width, FRAME_H);
    drawHero(c, pose);
    return c;
}

// Pictures are drawn facing right; the left sheets are their mirror images.
void writePair(Output& out, const std::string& name, const std::vector<Canvas>& right)
{
    // The left frames are mirrors of the right ones in the same order, so frame f of one sheet
    // matches frame f of the other.
    std::vector<Canvas> left;
    for (const Canvas& c : right)
        left.push_back(c.mirrored());
    out.image("images/Hero_" + name + "Left.png", Canvas::sheet(left));
    out.image("images/Hero_" + name + "Right.png", Canvas::sheet(right));
}

std::vector<Canvas> standing()
{
    std::vector<Canvas> frames;
    for (int f = 0; f < 4; ++f)
    {
        Pose p;
        // Four idle frames: the body dips a pixel in frames 1 and 2, the canopy tips 1.5 degrees
        // in frame 2 and the drip moves down each frame.
        p.bob = (f == 1 || f == 2) ? 1 : 0;
        p.tilt = (f == 2) ? 1.5 : 0;
        p.drip = f;
        p.backFoot = {-7, 0};
        p.frontFoot = {7, 0};
        frames.push_back(frame(FRAME_W, p));
    }
    return frames;
}

std::vector<Canvas> walking()
{
    // Heel strikes at frames 1 and 5: the feet are furthest apart there and
    // the body is lowest.
    std::vector<Canvas> frames;
    for (int f = 0; f < 8; ++f)
    {
        // t is 0 at frame 1 and π at frame 5; at frame 3 (t = π/2) both feet sit at offset 2, the
        // back foot is lifted 9 and bob is 0, the body's highest point. The front foot lifts in
        // frames 6, 7 and 0, the back one in 2, 3 and 4.
        const double t = 2.0 * M_PI * (f - 1) / 8.0;
        Pose p;
        p.frontFoot = {2 + 15 * std::cos(t), std::max(0.0, -std::sin(t)) * 9};
        p.backFoot = {2 - 15 * std::cos(t), std::max(0.0, std::sin(t)) * 9};
        p.bob = 2.0 * std::fabs(std::cos(t));
        p.lean = 2;
        p.backArm = std::cos(t) * 0.8;
        p.tilt = 2 + std::sin(t) * 1.5;
        p.flare = 2 * std::fabs(std::sin(t));
        frames.push_back(frame(FRAME_W, p));
    }
    return frames;
}

std::vector<Canvas> jumping()
{
    std::vector<Canvas> frames;
    for (int f = 0; f < 4; ++f)
    {
        Pose p;
        // Knees drawn up, one foot kicked forward, the coat flaring.
        p.backFoot = {-13, 4.0 + f % 2};
        p.frontFoot = {16, 9.0 + (f + 1) % 2};
        p.backArm = -0.6;
        p.tilt = -4 + f;
        p.flare = 6;
        frames.push_back(frame(FRAME_W, p));
    }
    return frames;
}

std::vector<Canvas> falling()
{
    std::vector<Canvas> frames;
    for (int f = 0; f < 4; ++f)
    {
        Pose p;
        p.backFoot = {-5, 2};
        // Even and odd frames alternate: front foot lift 3 then 1, canopy -3 then 3 degrees, flare
        // 5 then 7.
        p.frontFoot = {5, (f % 2) ? 1.0 : 3.0};
        p.backArm = 0.9;
        p.tilt = (f % 2 == 0) ? -3 : 3;
        p.flare = 5 + (f % 2) * 2;
        frames.push_back(frame(FRAME_W, p));
    }
    return frames;
}

// The swing: wound up behind over frames 0..2, sweeping forward through the
// hit frames 3..6.
std::vector<Canvas> attack(bool inAir)
{
    const double angles[8] = {-70, -125, -155, -15, 8, 18, 22, 10};
    std::vector<Canvas> frames;
    for (int f = 0; f < 8; ++f)
    {
        Pose p;
        p.cx = 120;
        p.umbrella = Umbrella::CLOSED;
        p.swing = angles[f];
        // The previous frame's angle makes the swoosh show the arc just swept: frame 3 sweeps from
        // -155 to -15, 140 degrees. Frame 0 reuses its own angle.
        p.previousSwing = f > 0 ? angles[f - 1] : angles[f];
        p.swoosh = f >= 3 && f <= 5;
        // In the air every frame uses the jumping legs and flare; on the ground frames 0..2 keep a
        // narrow stance leaning back and frames 3..7 lunge wide, lowered 3 and leaning forward 4.
        if (inAir)
        {
            p.backFoot = {-13, 4};
            p.frontFoot = {16, 9};
            p.flare = 6;
        }
        else if (f >= 3)
        {
            p.frontFoot = {16, 0};
            p.backFoot = {-14, 0};
            p.bob = 3;
            p.lean = 4;
        }
        else
        {
            p.frontFoot = {8, 0};
            p.backFoot = {-8, 0};
            p.lean = -2;
        }
        p.backArm = f >= 3 ? -0.8 : 0.5;
        frames.push_back(frame(ATTACK_W, p));
    }
    return frames;
}

// One right-facing hurt pose: leaning back, canopy tipped 18 degrees backward, wincing, the front
// foot lifted 6.
Canvas painFacingRight()
{
    Pose p;
    p.lean = -5;
    p.tilt = -18;
    p.wince = true;
    p.backFoot = {-11, 0};
    p.frontFoot = {9, 6};
    p.backArm = -1;
    p.flare = 3;
    return frame(FRAME_W, p);
}

// The flash where the umbrella strikes: a white-hot star with a splash.
Canvas impact()
{
    Canvas c(64, 80);
    const double cx = 32, cy = 40;
    std::vector<Pt> star;
    for (int i = 0; i < 16; ++i)
    {
        const double a = i * M_PI / 8.0;
        // Even points reach 30 (every fourth) or 22 and odd ones 9; x is then scaled by 0.9 and y
        // by 1.2, so i = 4 lands at (32, 76) in the 64 by 80 canvas.
        const double r = (i % 2 == 0) ? (i % 4 == 0 ? 30 : 22) : 9;
        star.push_back({cx + std::cos(a) * r * 0.9, cy + std::sin(a) * r * 1.2});
    }
    Draw::polygon(c, star, Rgb(150, 200, 255));
    std::vector<Pt> inner;
    // The inner star is the same outline at 0.65 of each point's distance from the centre.
    for (const Pt& s : star)
        inner.push_back({cx + (s.x - cx) * 0.65, cy + (s.y - cy) * 0.65});
    Draw::polygon(c, inner, Rgb(255, 236, 150));
    Draw::disc(c, cx, cy, 8, Rgb(255, 255, 240));
    for (int i = 0; i < 6; ++i)
    {
        // Six drops at 30, 90, … 330 degrees on an ellipse 26 wide and 32 tall.
        const double a = (i * 60 + 30) * M_PI / 180.0;
        Draw::ellipse(c, cx + std::cos(a) * 26, cy + std::sin(a) * 32, 2, 3, WATER_LIT);
    }
    return c;
}
}

namespace HeroArt
{
// Unlike writePair's separate left and right files, the pain sheet holds both directions:
// left-facing first, then right.
void generate(Output& out)
{
    writePair(out, "Standing", standing());
    writePair(out, "Walking", walking());
    writePair(out, "Jumping", jumping());
    writePair(out, "Falling", falling());
    writePair(out, "Attack", attack(false));
    writePair(out, "AttackJump", attack(true));
    const Canvas right = painFacingRight();
    std::vector<Canvas> pain;
    pain.push_back(right.mirrored());
    pain.push_back(right.clone());
    out.image("images/Hero_Pain.png", Canvas::sheet(pain));
    out.image("images/Umbrella_Impact.png", impact());
}
}
