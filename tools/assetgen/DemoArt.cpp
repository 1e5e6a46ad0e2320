#include "DemoArt.h"

#include "Draw.h"
#include "Palette.h"
#include "Rng.h"
#include "Scenery.h"

#include <string>

using namespace Palette;

namespace
{
constexpr int TEXTURE = 64;

// The backdrop behind the walls: night sky above the horizon, wet
// cobblestones below it.
Canvas surface()
{
    Rng rng(51);
    Canvas c(800, 480);
    Scenery::sky(c, 0, 0, 800, 240);
    Scenery::moon(c, 600, 70, 20);
    Scenery::clouds(c, rng, 20, 180, 10);
    c.gradient(0, 240, 800, 240, STONE_DARK.scaled(0.5), STONE_DARK);
    for (int y = 244; y < 480; y += 6 + (y - 240) / 12)
        Draw::box(c, 0, y, 799, y, STONE.scaled(0.6));
    return c;
}

// The key of a texture is taken from its pixel (0, 0): that pixel gets a
// shade used nowhere else, so keying never cuts holes into the wall.
void uniqueCorner(Canvas& c)
{
    const Rgb corner = c.get(0, 0);
    c.set(0, 0, Rgb(corner.r, corner.g, corner.b == 255 ? 254 : corner.b + 1));
}

Canvas brickWall()
{
    Rng rng(52);
    Canvas c(TEXTURE, TEXTURE, Rgb(60, 56, 64));
    for (int row = 0; row < 8; ++row)
        for (int col = -1; col < 4; ++col)
        {
            const int x = col * 16 + (row % 2) * 8, y = row * 8;
            const Rgb brick = Rgb(128, 60, 50).mix(Rgb(96, 44, 40), rng.uniform());
            Draw::box(c, x + 1, y + 1, x + 15, y + 7, brick);
            Draw::box(c, x + 1, y + 1, x + 15, y + 1, brick.scaled(1.25));
        }
    uniqueCorner(c);
    return c;
}

Canvas mossyStone()
{
    Rng rng(53);
    Canvas c(TEXTURE, TEXTURE, STONE_DARK);
    for (int i = 0; i < 14; ++i)
    {
        const double x = rng.range(0, TEXTURE), y = rng.range(0, TEXTURE);
        Draw::ellipse(c, x, y, rng.range(6, 12), rng.range(5, 9), STONE.mix(STONE_LIT, rng.uniform() * 0.5));
    }
    for (int i = 0; i < 40; ++i)
        Draw::disc(c, rng.range(0, TEXTURE), rng.range(0, 20), rng.range(1, 3), rng.uniform() < 0.5 ? MOSS : MOSS_LIT);
    uniqueCorner(c);
    return c;
}

// Entries: a key, =", then the lines each closed by a quote and a separator
// (here +), and a closing quote; one entry per line of the file.
const char* DATABASE = "Welcome=\"Welcome to Lumbrook!\"+Mind the puddles,\"+and the mossy ones.\"+\"\n"
                       "Lamplighter=\"The lamps are lit.\"+They will guide you home.\"+\"\n"
                       "Brookside=\"The brook is high tonight.\"+Do not lose your umbrella.\"+\"\n"
                       "Goodnight=\"Sleep well, little hero.\"+\"\n";
}

namespace DemoArt
{
void generate(Output& out)
{
    out.image("images/Textures/Surface.png", surface());
    out.image("images/Textures/Wall1.png", brickWall());
    out.image("images/Textures/Wall2.png", mossyStone());
    out.text("text/Text_Database.txt", DATABASE);
}
}
