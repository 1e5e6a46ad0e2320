/*
 * Paints the heads-up display art: the main panel with a portrait and troughs for the health icons
 * and the lives digit, the score panel with its label, a heart used as the health icon, and a
 * ten-cell digit sheet. The layout constants are screen coordinates; each panel subtracts its own
 * screen origin from them so its troughs sit under the icons and digits the game draws. panel()
 * gives both panels the same framed background, and generate loads the bold face at two sizes for
 * the digits and the label.
 */
#include "HudArt.h"

#include "Draw.h"
#include "Palette.h"

#include <string>
#include <vector>

using namespace Palette;

namespace
{
// The screen positions the game draws at, to place things on the panels.
constexpr int HUD_X = 8, HUD_Y = 8;
// Health icons are 16 pixels wide, HEALTH_STEP apart and at most HEALTH_MAX of them.
constexpr int HEALTH_X = 80, HEALTH_Y = 35, HEALTH_STEP = 17, HEALTH_MAX = 5;
constexpr int LIVES_X = 73, LIVES_Y = 64;
constexpr int SCORE_PANEL_X = 629, SCORE_PANEL_Y = 23;
constexpr int SCORE_X = 651, SCORE_Y = 36, DIGITS = 7;
constexpr int DIGIT_W = 16, DIGIT_H = 20;

const Rgb PANEL(22, 28, 52);
const Rgb PANEL_EDGE(200, 150, 70);
const Rgb TROUGH(12, 16, 32);

void panel(Canvas& c)
{
    // Three nested rounded boxes, each inset 2 pixels, give a dark rim, a gold edge and the fill;
    // a lighter translucent band then covers the top third. Sizes come from the canvas, so one
    // routine serves both panels.
    Draw::roundedBox(c, 0, 0, c.width() - 1, c.height() - 1, 10, PANEL_EDGE.scaled(0.6));
    Draw::roundedBox(c, 2, 2, c.width() - 3, c.height() - 3, 8, PANEL_EDGE);
    Draw::roundedBox(c, 4, 4, c.width() - 5, c.height() - 5, 7, PANEL);
    c.insideShape([](Canvas& k) {
        Draw::box(k, 4, 4, k.width() - 5, k.height() / 3, Rgb(44, 54, 90), 120);
    });
}

Canvas hud()
{
    Canvas c(176, 84);
    panel(c);
    // Portrait of the hero under the umbrella.
    Draw::disc(c, 34, 42, 26, PANEL_EDGE);
    Draw::disc(c, 34, 42, 24, Rgb(34, 46, 84));
    Draw::polygon(c, {{12, 34}, {20, 22}, {34, 17}, {48, 22}, {56, 34}}, UMBRELLA);
    Draw::box(c, 33, 18, 35, 56, IRON);
    Draw::disc(c, 34, 46, 11, HAIR);
    Draw::disc(c, 37, 49, 9, SKIN);
    Draw::ellipse(c, 41, 47, 1.5, 2.2, INK);
    Draw::disc(c, 38, 52, 2, Rgb(240, 150, 130));
    Draw::polygon(c, {{20, 66}, {48, 66}, {44, 58}, {24, 58}}, COAT);
    // Trough behind the health icons.
    const int hx = HEALTH_X - HUD_X, hy = HEALTH_Y - HUD_Y;
    // hx = 72 and hy = 27; five icons at step 17 end at 72 + 68 + 16 = 156, so the trough spans
    // 68..159 by 23..46, leaving a margin of 3 or 4 pixels around them.
    Draw::roundedBox(c, hx - 4, hy - 4, hx + HEALTH_STEP * (HEALTH_MAX - 1) + 16 + 3, hy + 16 + 3, 5, TROUGH);
    // The lives digit with a small umbrella and a times sign before it.
    const int lx = LIVES_X - HUD_X, ly = LIVES_Y - HUD_Y;
    // lx = 65 and ly = 56 on this panel; the trough holds one DIGIT_W by DIGIT_H digit, and the
    // times sign is drawn 7 to 13 pixels left of lx.
    Draw::roundedBox(c, lx - 4, ly - 3, lx + DIGIT_W + 3, ly + DIGIT_H + 2, 4, TROUGH);
    Draw::line(c, {lx - 13.0, ly + 6.0}, {lx - 7.0, ly + 14.0}, 2, PAPER);
    Draw::line(c, {lx - 13.0, ly + 14.0}, {lx - 7.0, ly + 6.0}, 2, PAPER);
    return c;
}

Canvas scorePanel(const Font& small)
{
    Canvas c(160, 52);
    panel(c);
    const int dx = SCORE_X - SCORE_PANEL_X, dy = SCORE_Y - SCORE_PANEL_Y;
    Draw::roundedBox(c, dx - 4, dy - 3, dx + DIGIT_W * DIGITS + 3, dy + DIGIT_H + 2, 4, TROUGH);
    TextStyle label;
    label.top = PANEL_EDGE.scaled(1.2);
    label.bottom = PANEL_EDGE;
    // The label is centred under the digit trough, 3 rows below the digits' bottom: row 36 of the
    // 52-row panel.
    small.drawCentred(c, "SCORE", c.width() / 2, dy + DIGIT_H + 3, label);
    return c;
}

Canvas healthIcon()
{
    Canvas c(16, 16);
    Draw::heart(c, 8, 7.5, 0.62, UMBRELLA, UMBRELLA_LIT, UMBRELLA_DARK.scaled(0.5));
    return c;
}

Canvas digits(const Font& bold)
{
    Canvas c(DIGIT_W * 10, DIGIT_H);
    TextStyle style;
    style.top = Rgb(255, 246, 214);
    style.bottom = GOLD;
    style.outline = 1;
    style.outlineColour = INK;
    for (int d = 0; d < 10; ++d)
    {
        const std::string s(1, static_cast<char>('0' + d));
        // Each digit is centred in its 16 by 20 cell by its measured width and the font's height,
        // so cell d holds digit d.
        bold.draw(c, s, d * DIGIT_W + (DIGIT_W - bold.width(s)) / 2, (DIGIT_H - bold.height()) / 2, style);
    }
    return c;
}
}

namespace HudArt
{
void generate(Output& out, const FontFiles& fonts)
{
    const Font bold(fonts.bold, 16);
    // Both sizes come from the bold file; the 9-point one is used only for the SCORE label.
    const Font small(fonts.bold, 9);
    out.image("images/HUD.png", hud());
    out.image("images/HUD2.png", scorePanel(small));
    out.image("images/Health.png", healthIcon());
    out.image("images/NumberSheet.png", digits(bold));
}
}
