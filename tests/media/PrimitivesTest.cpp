/*
 * Tests the drawing primitives (Rectangle, Pixel, Line, and the GFX point helpers) by drawing onto
 * the video fixture's screen and reading pixels back with pixelRgb. Each fixture test starts from
 * a blue screen, so a pixel that still reads BLUE_BG was not drawn. A primitive is set up through
 * its fields, given a surface with ensureSurface, createSurface or refresh, then rendered and
 * checked pixel by pixel. The 8-bit test runs outside the fixture and starts and stops the video
 * subsystem itself.
 */
#include "Line.h"
#include "Pixel.h"
#include "Rectangle.h"

#include "GFX.h"
#include "VideoFixture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>

#include <utility>

namespace
{
// Matches the fill in SetUp and the refills below, so untouched pixels compare equal to it.
const Rgb BLUE_BG = {0, 0, 255};
const Rgb WHITE_RGB = {255, 255, 255};

class PrimitivesTest : public VideoFixture
{
protected:
    void SetUp() override
    {
        VideoFixture::SetUp();
        // Runs after the base SetUp, which makes the screen ready to fill.
        fill(0, 0, 255);
    }
};

TEST_F(PrimitivesTest, RectangleStartsAsOneWhitePixelWithItsOwnSurface)
{
    Rectangle r;
    EXPECT_EQ(r.width, 1);
    EXPECT_EQ(r.height, 1);
    EXPECT_TRUE(r.colour.isEqual(255, 255, 255, 255));
    EXPECT_EQ(r.border, 0);
    // A default rectangle targets the fixture's screen and gets a surface in the screen's pixel
    // format.
    EXPECT_EQ(r.screen, screen);
    ASSERT_NE(r.surface, nullptr);
    EXPECT_EQ(r.surface->format->BitsPerPixel, screen->format->BitsPerPixel);
    EXPECT_EQ(r.surface->format->Rmask, screen->format->Rmask);

    const SDL_Rect area = {5, 7, 30, 20};
    Rectangle fromArea(area);
    EXPECT_EQ(fromArea.width, 30);
    EXPECT_EQ(fromArea.height, 20);
    EXPECT_FLOAT_EQ(fromArea.position.x, 5.0f);
    EXPECT_FLOAT_EQ(fromArea.position.y, 7.0f);
    ASSERT_NE(fromArea.surface, nullptr);
    EXPECT_EQ(fromArea.surface->w, 30);
    EXPECT_EQ(fromArea.surface->h, 20);
}

// The hole of a 10 x 6 rectangle for each border; a border too wide (or
// negative) leaves it filled.
TEST_F(PrimitivesTest, BorderLeavesATransparentHole)
{
    struct Case
    {
        int border;
        SDL_Rect hole;
    };
    // Worked case: border 2 on 10 x 6 leaves a hole from (2, 2), 10 - 4 = 6 wide and 6 - 4 = 2
    // high. Border 3 gives height 0, so nothing is cut out. Border 5 gives width 0 and -1 is
    // negative, and both stay filled.
    const Case cases[] = {
        {0, {0, 0, 0, 0}}, {2, {2, 2, 6, 2}}, {3, {3, 3, 4, 0}}, {5, {0, 0, 0, 0}}, {-1, {0, 0, 0, 0}},
    };
    const int left = 3;
    const int top = 2;
    for (const Case& c : cases)
    {
        // Refilled per case so pixels from the previous border do not carry over.
        fill(0, 0, 255);
        const SDL_Rect area = {left, top, 10, 6};
        Rectangle r(area);
        r.border = c.border;
        r.refresh();
        r.render();
        // The 16 x 10 scan covers the rectangle at (3, 2) to (12, 7) plus a margin, so stray
        // pixels outside it are also caught.
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 16; ++x)
            {
                const int rx = x - left;
                const int ry = y - top;
                const bool inside = rx >= 0 && ry >= 0 && rx < 10 && ry < 6;
                const bool inHole = rx >= c.hole.x && ry >= c.hole.y && rx < c.hole.x + c.hole.w &&
                                    ry < c.hole.y + c.hole.h;
                const Rgb expected = inside && !inHole ? WHITE_RGB : BLUE_BG;
                ASSERT_EQ(pixelRgb(screen, x, y), expected) << "border " << c.border << " at " << x << ", " << y;
            }
    }
}

TEST_F(PrimitivesTest, KeyIsTheFillBrightenedByEight)
{
    struct Case
    {
        Uint8 r, g, b;
        Uint8 kr, kg, kb;
    };
    // The key is each channel plus 8, wrapping in a byte: 255 + 8 = 263, which becomes 7, and 250
    // + 8 = 258, which becomes 2.
    const Case cases[] = {{255, 255, 255, 7, 7, 7}, {0, 0, 0, 8, 8, 8}, {100, 250, 0, 108, 2, 8}};
    for (const Case& c : cases)
    {
        Rectangle r;
        r.colour.setColour(c.r, c.g, c.b, 255);
        r.refresh();
        EXPECT_TRUE(r.surface->flags & SDL_SRCCOLORKEY);
        EXPECT_EQ(r.surface->format->colorkey, SDL_MapRGB(r.surface->format, c.kr, c.kg, c.kb))
            << int(c.r) << "," << int(c.g) << "," << int(c.b);
    }
}

TEST_F(PrimitivesTest, ShrunkRectangleKeepsItsSurfaceAndShowsOnlyItsSize)
{
    Rectangle r;
    r.width = 100;
    r.height = 100;
    r.ensureSurface();
    SDL_Surface* big = r.surface;
    ASSERT_EQ(big->w, 100);
    // Making a surface anew releases the old one.
    r.createSurface();
    // Called twice so the second call must release the surface made by the first.
    r.createSurface();
    // Re-read because createSurface replaced the pointer.
    big = r.surface;
    ASSERT_EQ(big->w, 100);

    r.width = 20;
    r.height = 20;
    r.ensureSurface();
    // Shrinking reuses the 100 x 100 surface; render must still draw only the 20 x 20 area, as the
    // checks at (19, 19) and (20, 5) show.
    EXPECT_EQ(r.surface, big);
    r.colour.setColour(RED);
    r.refresh();
    r.render(screen);
    EXPECT_EQ(pixelRgb(screen, 19, 19), (Rgb{255, 0, 0}));
    EXPECT_EQ(pixelRgb(screen, 20, 5), BLUE_BG);
    EXPECT_EQ(pixelRgb(screen, 50, 50), BLUE_BG);

    // Growing past the kept surface replaces it.
    r.width = 120;
    r.ensureSurface();
    EXPECT_EQ(r.surface->w, 120);
    EXPECT_EQ(r.surface->h, 20);
}

TEST_F(PrimitivesTest, EmptyRectangleOrNullTargetDrawsNothing)
{
    Rectangle r;
    r.width = 4;
    r.height = 4;
    r.ensureSurface();
    r.refresh();
    // Each of zero width, negative height and a null target must leave the screen unchanged.
    r.width = 0;
    r.render();
    r.width = 4;
    r.height = -2;
    r.render();
    r.height = 4;
    r.render(nullptr);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            ASSERT_EQ(pixelRgb(screen, x, y), BLUE_BG);
}

TEST_F(PrimitivesTest, RectangleBeyondTheIntRangeDrawsNothing)
{
    Rectangle r;
    r.width = 4;
    r.height = 4;
    r.colour.setColour(RED);
    r.ensureSurface();
    r.refresh();
    // 2^32 would land on 0 if it went through an int.
    for (const Vector2df& p : {Vector2df(4294967296.0f, 0.0f), Vector2df(0.0f, -4294967296.0f),
                               Vector2df(1e38f, 1e38f), Vector2df(NAN, 0.0f)})
    {
        // Each position is out of int range or NaN; none may be converted into an on-screen
        // coordinate such as 0.
        r.position = p;
        r.render();
    }
    EXPECT_EQ(pixelRgb(screen, 0, 0), BLUE_BG);
}

// SDL places blits and fills with 16-bit positions: a point 2^16 away must
// not wrap back onto the screen.
TEST_F(PrimitivesTest, PositionsBeyondSixteenBitsDoNotWrapBackOntoTheScreen)
{
    Rectangle r;
    r.width = 4;
    r.height = 4;
    r.colour.setColour(RED);
    r.ensureSurface();
    r.refresh();
    Pixel dot;
    dot.createSurface();
    dot.setColour(255, 0, 0);
    const Colour red(255, 0, 0, 255);
    // 65541 = 65536 + 5 and -65531 = -65536 + 5, so each lands on 5 if cut to 16 bits.
    for (const auto& [x, y] : {std::pair{65541, 5}, std::pair{5, 65541}, std::pair{-65531, 5}})
    {
        r.position = Vector2df(static_cast<float>(x), static_cast<float>(y));
        r.render();
        dot.x = x;
        dot.y = y;
        dot.render(screen);
        // Covers both the direct setter and the buffered one; the buffer is only drawn by
        // renderPixelBuffer below.
        GFX::setPixel(screen, x, y, red);
        GFX::addPixel(x, y, red);
    }
    GFX::renderPixelBuffer();
    // A wrapped 4 x 4 rectangle at 5 would cover 5 to 8, inside this 12 x 12 check.
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x)
            ASSERT_EQ(pixelRgb(screen, x, y), BLUE_BG) << x << "," << y;
}

TEST_F(PrimitivesTest, RectangleAlphaBlendsWithTheTarget)
{
    fill(0, 0, 0);
    Rectangle half;
    half.width = 4;
    half.height = 4;
    half.ensureSurface();
    // Alpha 128 over black blends white to about 128 per channel.
    half.colour = Colour(255, 255, 255, 128);
    half.refresh();
    half.render();
    EXPECT_TRUE(rgbNear(pixelRgb(screen, 2, 2), Rgb{128, 128, 128}));

    Rectangle invisible;
    invisible.colour = Colour(255, 255, 255, 0);
    // A fractional position with alpha 0: the column it starts in must stay black.
    invisible.position = Vector2df(10.7f, 0.0f);
    invisible.refresh();
    invisible.render();
    EXPECT_EQ(pixelRgb(screen, 10, 0), (Rgb{0, 0, 0}));
}

TEST_F(PrimitivesTest, MovedRectangleTakesTheSurfaceAlong)
{
    Rectangle a;
    a.refresh();
    SDL_Surface* s = a.surface;
    Rectangle b(std::move(a));
    // The moved-from rectangle has no surface, so rendering it below draws nothing.
    EXPECT_EQ(a.surface, nullptr);
    EXPECT_EQ(b.surface, s);
    a.render();
    EXPECT_EQ(pixelRgb(screen, 0, 0), BLUE_BG);
    b.render();
    EXPECT_EQ(pixelRgb(screen, 0, 0), WHITE_RGB);

    Rectangle c;
    c = std::move(b);
    EXPECT_EQ(c.surface, s);
}

// At 8 bits black and black brightened by 8 are the same palette entry; the
// key must still differ from the fill, or a black rectangle vanishes. Other
// colours must not turn black through a blank palette either.
TEST(PrimitivesAt8Bits, ColoursStayVisible)
{
    // Not on the fixture, so it builds its own 8-bit mode and quits the subsystem at the end.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
    GFX::setResolution(32, 32);
    GFX::setBPP(8);
    ASSERT_EQ(GFX::setVideoMode(), 0);
    SDL_Surface* screen = GFX::getVideoSurface();
    ASSERT_EQ(screen->format->BitsPerPixel, 8);
    SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 255, 255, 255));
    {
        Rectangle r;
        r.width = 5;
        r.height = 5;
        r.ensureSurface();
        r.colour.setColour(BLACK);
        r.refresh();
        // At 8 bits the brightened key could map to black's palette entry; it must not, or the
        // fill would be keyed out.
        EXPECT_NE(r.surface->format->colorkey, SDL_MapRGB(r.surface->format, 0, 0, 0));
        r.render();
        EXPECT_EQ(pixelRgb(screen, 2, 2), (Rgb{0, 0, 0}));
        EXPECT_EQ(pixelRgb(screen, 6, 6), WHITE_RGB);

        SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0, 0, 0));
        r.colour.setColour(WHITE);
        r.refresh();
        r.render();
        EXPECT_EQ(pixelRgb(screen, 2, 2), WHITE_RGB);

        Pixel p;
        p.x = 10;
        p.y = 10;
        p.setColour(255, 0, 0);
        p.render(screen);
        EXPECT_EQ(pixelRgb(screen, 10, 10), (Rgb{255, 0, 0}));
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST_F(PrimitivesTest, LineDrawsBetweenItsEnds)
{
    Line l;
    // The default line runs from (0, 0) to (10, 10) in opaque white.
    EXPECT_EQ(l.x1, 0);
    EXPECT_EQ(l.y1, 0);
    EXPECT_EQ(l.x2, 10);
    EXPECT_EQ(l.y2, 10);
    EXPECT_TRUE(l.colour.isEqual(255, 255, 255, 255));
    l.render();
    EXPECT_EQ(pixelRgb(screen, 0, 0), WHITE_RGB);
    EXPECT_EQ(pixelRgb(screen, 5, 5), WHITE_RGB);
    EXPECT_EQ(pixelRgb(screen, 10, 10), WHITE_RGB);
    EXPECT_EQ(pixelRgb(screen, 11, 11), BLUE_BG);
    // Off the diagonal, so it stays background.
    EXPECT_EQ(pixelRgb(screen, 5, 6), BLUE_BG);

    l.x1 = 20;
    l.y1 = 30;
    l.x2 = 28;
    l.y2 = 30;
    l.colour = Colour(255, 0, 0, 128);
    l.render(screen);
    // Red at alpha 128 over blue gives about (128, 0, 127).
    EXPECT_TRUE(rgbNear(pixelRgb(screen, 24, 30), Rgb{128, 0, 127}));
    // The end at x 28 is drawn; 29 lies past it.
    EXPECT_EQ(pixelRgb(screen, 29, 30), BLUE_BG);
    // A null target must return without drawing or crashing.
    l.render(nullptr);
}

TEST_F(PrimitivesTest, PixelStartsWhiteOffScreen)
{
    Pixel p;
    // Starting at (-1, -1) puts the point off screen, so the first render leaves (0, 0) blue.
    EXPECT_EQ(p.x, -1);
    EXPECT_EQ(p.y, -1);
    EXPECT_TRUE(p.colour.isEqual(255, 255, 255, 255));
    EXPECT_EQ(p.screen, screen);
    ASSERT_NE(p.surface, nullptr);
    EXPECT_EQ(p.surface->w, 1);
    EXPECT_EQ(p.surface->format->BitsPerPixel, screen->format->BitsPerPixel);
    EXPECT_EQ(pixelRgb(p.surface, 0, 0), WHITE_RGB);
    p.render(screen);
    EXPECT_EQ(pixelRgb(screen, 0, 0), BLUE_BG);

    p.x = 7;
    p.y = 3;
    p.render(screen);
    EXPECT_EQ(pixelRgb(screen, 7, 3), WHITE_RGB);
    EXPECT_EQ(pixelRgb(screen, 8, 3), BLUE_BG);
}

TEST_F(PrimitivesTest, PixelColourFormsAndTheSurfaceAlpha)
{
    fill(0, 0, 0);
    Pixel p;
    p.x = 1;
    p.y = 1;
    p.setColour(0, 255, 0, 128);
    EXPECT_TRUE(p.colour.isEqual(0, 255, 0, 128));
    p.render(screen);
    // Green at alpha 128 over black gives about 128.
    EXPECT_TRUE(rgbNear(pixelRgb(screen, 1, 1), Rgb{0, 128, 0}));

    // Setting a Colour redraws the point but keeps the surface's alpha.
    p.x = 2;
    // This form recolours the point but keeps the surface alpha at 128, so red shows as about 128.
    p.setColour(Colour(255, 0, 0, 255));
    p.render(screen);
    EXPECT_TRUE(rgbNear(pixelRgb(screen, 2, 1), Rgb{128, 0, 0}));

    // The three-component form makes the pixel opaque again.
    p.x = 3;
    p.setColour(0, 0, 255);
    EXPECT_TRUE(p.colour.isEqual(0, 0, 255, 255));
    p.render(screen);
    EXPECT_EQ(pixelRgb(screen, 3, 1), (Rgb{0, 0, 255}));
}
} // namespace
