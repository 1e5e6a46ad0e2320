/*
 * Builds the full-screen pictures and the title pieces, each as a function that returns a Canvas,
 * and `generate` hands every result to `Output` under its file name. `villageScene` paints back to
 * front into a scratch canvas of its own size, so it can fill the whole title or a small story
 * panel, and both the title and `story` reuse it. Text goes through `TextStyle` values made by
 * `titleStyle` or `plain`. Each picture builds its own `Rng` from a fixed number, so random draws
 * in one picture never shift those of another.
 */
#include "ScreenArt.h"

#include "Draw.h"
#include "Palette.h"
#include "Rng.h"
#include "Scenery.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace Palette;

namespace
{
// Size of every full-screen picture; the hard-coded x of 400 used for centring below is W / 2.
constexpr int W = 800;
constexpr int H = 480;

// The village by the brook at night, the backdrop of the title and story.
void villageScene(Canvas& c, Rng& rng, int x, int y, int w, int h)
{
    // Layers are placed at fractions of h, so the scene scales with its target: at h = 480 the far
    // hills sit near row 288, the mid hills near 336, houses stand on row 355 and the near ground
    // starts at row 441.
    Canvas scene(w, h);
    Scenery::sky(scene, 0, 0, w, h);
    // The radius is kept at 10 or more: h = 480 gives 26, and a 250-high story panel gives 13.
    Scenery::moon(scene, w * 3 / 4, h / 5, std::max(10, h / 18));
    Scenery::clouds(scene, rng, h / 12, h / 2, w / 50);
    Scenery::hills(scene, rng, 0, w, h * 60 / 100, h / 14, HILL_FAR);
    // Pines stand at random steps between 18 and 40 px, each base jittered up to 6 rows around 64%
    // of h, just under the far hill line at 60%.
    for (int px = 10; px < w; px += rng.integer(18, 40))
        Scenery::pine(scene, px, h * 64 / 100 + rng.integer(-6, 6), rng.integer(h / 8, h / 5), TREE_FAR);
    Scenery::hills(scene, rng, 0, w, h * 70 / 100, h / 30, HILL_MID);
    // Houses stop 40 px short of the right edge, so the last one does not run off the canvas, and
    // they are spaced w/9 to w/6 apart.
    for (int px = 20; px < w - 40; px += rng.integer(w / 9, w / 6))
        Scenery::house(scene, rng, px, h * 74 / 100, rng.integer(w / 14, w / 9), rng.integer(h / 9, h / 6), 0.9);
    // This fill runs from the houses' ground row to the bottom, covering the lower parts of the
    // hills; the water and the grass then overdraw its lower rows.
    Draw::box(scene, 0, h * 74 / 100, w, h, HILL_NEAR);
    Scenery::water(scene, rng, 0, h * 80 / 100, w, h * 92 / 100);
    // Reflections of the lit windows in the brook.
    for (int i = 0; i < w / 12; ++i)
    {
        // Each reflection is a box only one row high, kept between 81% and 90% of h, inside the
        // 80% to 92% water band.
        const double rx = rng.range(0, w), ry = rng.range(h * 0.81, h * 0.9);
        Draw::box(scene, rx, ry, rx + rng.range(3, 10), ry, WINDOW.scaled(0.7));
    }
    Scenery::ground(scene, rng, 0, w, h * 92 / 100, h);
    Scenery::lamp(scene, w / 5, h * 92 / 100, h / 4);
    Scenery::lamp(scene, w * 4 / 5, h * 92 / 100, h / 4);
    // The streak count follows the area: 800 x 480 gives 548 streaks, and a 240 x 250 panel gives
    // 85.
    Scenery::rain(scene, rng, w * h / 700, 70);
    c.paste(scene, x, y, false);
}

// A shadow is set only for outlined text, and it sits two pixels past the outline: outline 4 gives
// shadow 6, and outline 0 gives none.
TextStyle titleStyle(Rgb top, Rgb bottom, int outline)
{
    TextStyle s;
    s.top = top;
    s.bottom = bottom;
    s.outline = outline;
    s.outlineColour = INK;
    s.shadow = outline > 0 ? outline + 2 : 0;
    return s;
}

// One flat colour, with the outline and shadow left at their defaults.
TextStyle plain(Rgb col)
{
    TextStyle s;
    s.top = s.bottom = col;
    return s;
}

Canvas darkBackdrop(Rgb top, Rgb bottom)
{
    Canvas c(W, H);
    c.gradient(0, 0, W, H, top, bottom);
    return c;
}

// Splash logos: an emblem above a name, each in its own colours.
Canvas corvaneLogo(const FontFiles& f)
{
    Canvas c = darkBackdrop(Rgb(6, 8, 14), Rgb(20, 24, 40));
    c.glow(400, 190, 160, Rgb(80, 110, 170), 60);
    // A stylised bird in flight made of three blades.
    const Rgb ink(220, 226, 240);
    Draw::polygon(c, {{300, 200}, {400, 150}, {380, 205}}, ink);
    Draw::polygon(c, {{400, 150}, {500, 120}, {420, 200}}, ink.scaled(0.8));
    Draw::polygon(c, {{380, 205}, {420, 200}, {400, 240}}, ink.scaled(0.6));
    Draw::disc(c, 402, 163, 5, Rgb(20, 24, 40));
    const Font name(f.bold, 54), tag(f.sans, 18);
    name.drawCentred(c, "CORVANE", 400, 270, titleStyle(Rgb(240, 244, 255), Rgb(150, 170, 210), 0));
    tag.drawCentred(c, "g a m e s", 400, 340, plain(Rgb(140, 150, 180)));
    return c;
}

Canvas vantorLogo(const FontFiles& f)
{
    Canvas c = darkBackdrop(Rgb(10, 6, 4), Rgb(40, 22, 10));
    c.glow(400, 180, 170, LAMP, 70);
    // A gear with a V cut into it.
    std::vector<Pt> gear;
    // 48 points step by pi/24, which makes one full turn, and (i / 2) % 2 switches the radius
    // every two points: points 0 and 1 are at 84, points 2 and 3 at 70, and so on, which gives 12
    // teeth.
    for (int i = 0; i < 48; ++i)
    {
        const double a = i * M_PI / 24;
        const double r = (i / 2) % 2 ? 70 : 84;
        gear.push_back({400 + std::cos(a) * r, 180 + std::sin(a) * r});
    }
    Draw::polygon(c, gear, Rgb(200, 140, 60));
    // This disc covers the middle of the gear, so only a ring and its teeth show around the V.
    Draw::disc(c, 400, 180, 56, Rgb(60, 34, 16));
    Draw::polygon(c, {{362, 140}, {384, 140}, {400, 196}, {416, 140}, {438, 140}, {408, 222}, {392, 222}}, LAMP_CORE);
    const Font name(f.bold, 60), tag(f.sans, 18);
    name.drawCentred(c, "VANTOR", 400, 284, titleStyle(LAMP_CORE, Rgb(230, 150, 60), 0));
    tag.drawCentred(c, "2D game engine", 400, 360, plain(Rgb(190, 150, 110)));
    return c;
}

Canvas teskLogo(const FontFiles& f, bool second)
{
    // `second` picks the teal sound variant; otherwise the purple variant is drawn.
    Canvas c = second ? darkBackdrop(Rgb(4, 12, 12), Rgb(10, 40, 40)) : darkBackdrop(Rgb(10, 6, 16), Rgb(36, 18, 52));
    const Rgb accent = second ? Rgb(90, 220, 200) : Rgb(200, 130, 255);
    c.glow(400, 180, 150, accent, 60);
    if (second)
    {
        // Three waves: sound.
        for (int k = 0; k < 3; ++k)
        {
            std::vector<Pt> wave;
            // Each wave has 51 points from x 300 to 500, with one sine period across them. The
            // waves are shifted by k radians, placed 26 rows apart, and each is 20% dimmer than
            // the one before.
            for (int x = 300; x <= 500; x += 4)
                wave.push_back({double(x), 160 + k * 26 + 14 * std::sin((x - 300) / 200.0 * 2 * M_PI + k)});
            Draw::path(c, wave, 7, accent.scaled(1.0 - k * 0.2));
        }
    }
    else
    {
        // Nested diamonds.
        for (int k = 0; k < 3; ++k)
        {
            // The diamonds have radii 80, 56 and 32. The middle one is painted in the backdrop's
            // lower colour, so it reads as a gap between the two accent diamonds.
            const double r = 80 - k * 24;
            Draw::polygon(c, {{400, 180 - r}, {400 + r, 180}, {400, 180 + r}, {400 - r, 180}},
                          k % 2 ? Rgb(36, 18, 52) : accent.scaled(1.0 - k * 0.15));
        }
    }
    const Font name(f.bold, 60), tag(f.sans, 18);
    name.drawCentred(c, "TESK", 400, 280, titleStyle(Rgb(250, 250, 255), accent, 0));
    tag.drawCentred(c, second ? "sound" : "interactive", 400, 356, plain(accent.scaled(0.8)));
    return c;
}

Canvas titleBackground()
{
    Canvas c(W, H);
    Rng rng(11);
    villageScene(c, rng, 0, 0, W, H);
    return c;
}

// The title: drawn at (0, 0) over the background, keyed.
Canvas titleLogo(const FontFiles& f)
{
    // A blank canvas carrying only the text; the background comes from `titleBackground`.
    Canvas c(W, H);
    const Font name(f.bold, 96), tag(f.bold, 20);
    TextStyle s = titleStyle(Rgb(255, 236, 170), Rgb(230, 120, 50), 4);
    name.drawCentred(c, "Lumbrook", 400, 60, s);
    TextStyle t = titleStyle(Rgb(210, 226, 255), Rgb(150, 176, 230), 2);
    tag.drawCentred(c, "a tale of rain and a red umbrella", 400, 190, t);
    return c;
}

Canvas pressStart(const FontFiles& f)
{
    // Three rounded boxes, each inset 2 px from the last, make a dark rim, a gold border and a
    // navy face on a 160 x 40 plate.
    Canvas c(160, 40);
    Draw::roundedBox(c, 0, 0, 159, 39, 12, INK);
    Draw::roundedBox(c, 2, 2, 157, 37, 10, Rgb(200, 150, 70));
    Draw::roundedBox(c, 4, 4, 155, 35, 9, Rgb(30, 36, 66));
    const Font font(f.bold, 18);
    font.drawCentred(c, "PRESS START", 80, 9, titleStyle(LAMP_CORE, LAMP, 0));
    return c;
}

// One panel of the story: a picture in a frame with its line beneath.
void storyPanel(Canvas& c, const Font& font, int x, int y, const std::string& line,
                const std::function<void(Canvas&)>& picture)
{
    // The frame is 4 px larger on every side and is drawn first; pasting the picture over it
    // leaves only the border showing.
    const int w = 240, h = 250;
    Draw::box(c, x - 4, y - 4, x + w + 3, y + h + 3, Rgb(180, 140, 80));
    Canvas p(w, h);
    picture(p);
    c.paste(p, x, y, false);
    // The line, wrapped by words to the panel width.
    std::vector<std::string> lines{""};
    std::string word;
    for (size_t i = 0; i <= line.size(); ++i)
    {
        if (i == line.size() || line[i] == ' ')
        {
            const std::string trial = lines.back().empty() ? word : lines.back() + " " + word;
            if (font.width(trial) > w && !lines.back().empty())
                lines.push_back(word);
            else
                lines.back() = trial;
            word.clear();
        }
        else
            word += line[i];
    }
    // The first line sits 14 rows below the panel, and each further line is one font height plus 2
    // rows lower.
    for (size_t i = 0; i < lines.size(); ++i)
        font.draw(c, lines[i], x, y + h + 14 + static_cast<int>(i) * (font.height() + 2), plain(PAPER));
}

// Every offset is a multiple of s measured from (x, ground), and later shapes paint over earlier
// ones: legs, boots, body, head, then the umbrella.
void drawMiniHero(Canvas& c, double x, double ground, double s)
{
    Draw::box(c, x - 3 * s, ground - 12 * s, x - 1 * s, ground, TROUSERS);
    Draw::box(c, x + 1 * s, ground - 12 * s, x + 3 * s, ground, TROUSERS);
    Draw::box(c, x - 4 * s, ground - 4 * s, x - 0.5 * s, ground, BOOT);
    Draw::box(c, x + 0.5 * s, ground - 4 * s, x + 4.5 * s, ground, BOOT);
    Draw::ellipse(c, x + 3.5 * s, ground - 36 * s, 0.9 * s, 1.3 * s, INK);
    Draw::polygon(c, {{x - 6 * s, ground - 30 * s}, {x + 6 * s, ground - 30 * s}, {x + 9 * s, ground - 10 * s}, {x - 9 * s, ground - 10 * s}}, COAT);
    Draw::disc(c, x, ground - 36 * s, 6 * s, HAIR);
    Draw::disc(c, x + 1.5 * s, ground - 35 * s, 4.5 * s, SKIN);
    // The shaft runs from 58s to 26s above the ground. The canopy takes angles pi to 2pi, where
    // sine is negative, so it is the upper half of an 18s by 11s ellipse; with s = 2.2 it is about
    // 79 px wide.
    Draw::box(c, x + 3 * s, ground - 58 * s, x + 3.8 * s, ground - 26 * s, IRON);
    std::vector<Pt> canopy;
    for (int i = 0; i <= 16; ++i)
    {
        const double a = M_PI + i * M_PI / 16;
        canopy.push_back({x + 3.4 * s + std::cos(a) * 18 * s, ground - 50 * s + std::sin(a) * 11 * s});
    }
    Draw::polygon(c, canopy, UMBRELLA);
}

void drawMiniMonster(Canvas& c, double x, double ground, double s)
{
    // The moss ellipse is drawn after the body, so it caps its top, and the two eyes go on last.
    Draw::ellipse(c, x, ground - 10 * s, 14 * s, 11 * s, MONSTER_BODY);
    Draw::ellipse(c, x - 3 * s, ground - 16 * s, 12 * s, 6 * s, MOSS);
    Draw::disc(c, x - 6 * s, ground - 11 * s, 2.2 * s, EYE_GLOW);
    Draw::disc(c, x + 2 * s, ground - 11 * s, 2.2 * s, EYE_GLOW);
}

// Three 240-wide panels at x 20, 280 and 540 leave 20 px gaps and a 20 px margin on each side of
// the 800-wide picture.
Canvas story(const FontFiles& f)
{
    Canvas c = darkBackdrop(Rgb(10, 12, 26), Rgb(24, 20, 34));
    const Font heading(f.bold, 28), body(f.sans, 15), hint(f.sans, 13);
    heading.drawCentred(c, "The Night the Brook Rose", 400, 18, titleStyle(LAMP_CORE, LAMP, 0));
    storyPanel(c, body, 20, 70, "It had rained on Lumbrook for seven nights, and the brook ran high.",
               [](Canvas& p) {
                   Rng rng(21);
                   villageScene(p, rng, 0, 0, p.width(), p.height());
               });
    storyPanel(c, body, 280, 70, "From the swollen water, mossy creatures crept into the lanes.",
               [](Canvas& p) {
                   Rng rng(22);
                   Scenery::sky(p, 0, 0, p.width(), p.height());
                   Scenery::hills(p, rng, 0, p.width(), 130, 12, HILL_MID);
                   Scenery::water(p, rng, 0, 150, p.width(), p.height());
                   for (int i = 0; i < 4; ++i)
                       drawMiniMonster(p, 40 + i * 52, 190 + (i % 2) * 30, 1.2 + 0.2 * (i % 2));
                   Scenery::rain(p, rng, 120, 70);
               });
    storyPanel(c, body, 540, 70, "Only one child, with a red umbrella, went out to meet them.",
               [](Canvas& p) {
                   Rng rng(23);
                   Scenery::sky(p, 0, 0, p.width(), p.height());
                   Scenery::lamp(p, 60, 220, 110);
                   Scenery::ground(p, rng, 0, p.width(), 220, p.height());
                   drawMiniHero(p, 140, 222, 2.2);
                   Scenery::rain(p, rng, 120, 70);
               });
    hint.drawCentred(c, "Press START", 400, 452, plain(Rgb(170, 176, 200)));
    return c;
}

Canvas credits(const FontFiles& f, int page)
{
    // The seed depends on the page, so each page gets its own clouds and hill lines.
    Rng rng(40 + page);
    Canvas c(W, H);
    Scenery::sky(c, 0, 0, W, H);
    Scenery::clouds(c, rng, 20, 200, 12);
    Scenery::hills(c, rng, 0, W, 400, 20, HILL_FAR);
    Scenery::hills(c, rng, 0, W, 430, 12, HILL_NEAR);
    Scenery::rain(c, rng, 500, 60);
    const Font heading(f.bold, 34), body(f.sans, 20);
    const TextStyle head = titleStyle(LAMP_CORE, LAMP, 2);
    const TextStyle text = titleStyle(PAPER, Rgb(190, 200, 226), 1);
    struct Page
    {
        const char* title;
        std::vector<const char*> lines;
    };
    const Page pages[5] = {
        {"Lumbrook", {"a platform game in the rain", "", "made with the Vantor engine"}},
        {"Design and Programming", {"the Lumbrook team", "", "game, engine and tools"}},
        {"Pictures, Sound and Music", {"drawn and played by the", "project's own generator,", "note by note and pixel by pixel"}},
        {"Built With", {"SDL, SDL_image, SDL_mixer,", "SDL_ttf and SDL_gfx", "DejaVu fonts"}},
        {"Thank You for Playing", {"the rain has stopped", "for tonight", "", "The End"}},
    };
    // `page` must be 0 to 4, which is the range `generate` passes.
    const Page& p = pages[page];
    heading.drawCentred(c, p.title, 400, 110, head);
    int y = 190;
    for (const char* line : p.lines)
    {
        body.drawCentred(c, line, 400, y, text);
        // Lines are 34 rows apart from row 190; an empty string in a page's list leaves a blank
        // gap.
        y += 34;
    }
    // Only the last page adds a lamp and the hero standing beside it.
    if (page == 4)
    {
        Scenery::lamp(c, 640, 430, 120);
        drawMiniHero(c, 560, 432, 1.6);
    }
    return c;
}
}

namespace ScreenArt
{
void generate(Output& out, const FontFiles& fonts)
{
    out.image("images/Corvane.png", corvaneLogo(fonts));
    out.image("images/Vantor.png", vantorLogo(fonts));
    out.image("images/Tesk1.png", teskLogo(fonts, false));
    out.image("images/Tesk2.png", teskLogo(fonts, true));
    out.image("images/Title_Background.png", titleBackground());
    out.image("images/Title_Logo.png", titleLogo(fonts));
    out.image("images/Title_PressStart.png", pressStart(fonts));
    out.image("images/Story.png", story(fonts));
    // Credits files are numbered from 1, while the pages are indexed from 0.
    for (int page = 0; page < 5; ++page)
        out.image("images/Credits" + std::to_string(page + 1) + ".png", credits(fonts, page));
}
}
