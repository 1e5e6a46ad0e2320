/*
 * Checks how Colour stores, converts and compares its four components: named colours, byte, float
 * and packed-integer setters, greyscale, comparisons, channel swaps, SDL pixel conversion under a
 * surface format, and HSL. Every test compares components through the local parts helper, which
 * returns them as ints so a mismatch prints numbers. Only the pixel test creates SDL surfaces, and
 * it frees them itself.
 */
#include "Colour.h"

#include <gtest/gtest.h>

#include <cmath>

#include <tuple>

namespace
{
std::tuple<int, int, int, int> parts(const Colour& c)
{
    return std::make_tuple(c.r, c.g, c.b, c.a);
}
} // namespace

TEST(Colour, NamedColoursAreOpaqueAndOutOfRangeKeepsComponents)
{
    // Alpha starts at 0, so each named colour is seen to set it to 255 as well.
    Colour c(1, 2, 3, 0);
    c.setColour(MAGENTA);
    EXPECT_EQ(parts(c), std::make_tuple(255, 0, 255, 255));
    c.setColour(BLACK);
    EXPECT_EQ(parts(c), std::make_tuple(0, 0, 0, 255));
    c.setColour(BROWN);
    EXPECT_EQ(parts(c), std::make_tuple(128, 64, 0, 255));
    c.setColour(WHITE);
    EXPECT_EQ(parts(c), std::make_tuple(255, 255, 255, 255));

    // Numbers past the named colours, and negative ones, leave red, green and blue as they were;
    // alpha still becomes 255.
    for (const int outside : {17, 200, -1})
    {
        Colour kept(10, 20, 30, 0);
        kept.setColour(static_cast<NamedColour>(outside));
        EXPECT_EQ(parts(kept), std::make_tuple(10, 20, 30, 255)) << outside;
    }
}

TEST(Colour, ConstructionAndPlainSetters)
{
    EXPECT_EQ(parts(Colour()), std::make_tuple(0, 0, 255, 255));
    Colour c;
    c.setColour(static_cast<uint8>(1), 2, 3, 4);
    EXPECT_EQ(parts(c), std::make_tuple(1, 2, 3, 4));
    Colour copy;
    copy.setColour(c);
    EXPECT_EQ(parts(copy), parts(c));
    // Red in the lowest byte.
    c.setColour(0xFF8000);
    // 0xFF8000 splits as 0x00 to red, 0x80 (128) to green and 0xFF to blue; alpha becomes 255.
    EXPECT_EQ(parts(c), std::make_tuple(0, 128, 255, 255));
}

TEST(Colour, FloatFormsScaleDifferently)
{
    Colour c;
    c.setColour(0.5f, 1.0f, 0.0f, 1.0f);
    EXPECT_EQ(parts(c), std::make_tuple(127, 255, 0, 255));
    // setScaled truncates first, so only whole ones survive.
    c.setScaled(0.5f, 1.0f, 0.0f, 1.0f);
    EXPECT_EQ(parts(c), std::make_tuple(0, 255, 0, 255));

    // scaleUp multiplies each byte by 255 and keeps the low byte: 2 gives 510, stored as 254, and
    // 3 gives 765, stored as 253.
    Colour wrap(0, 1, 2, 3);
    wrap.scaleUp();
    EXPECT_EQ(parts(wrap), std::make_tuple(0, 255, (2 * 255) % 256, (3 * 255) % 256));
}

TEST(Colour, FloatFormsKeepTheLowByteOfHugeValues)
{
    // The low byte of the truncated value, as through an int, also for values
    // beyond the int range; NaN and the infinities give 0. setScaled then
    // multiplies each byte by 255.
    Colour c;
    // -1.5 truncates to -1, low byte 255, and 255 * 255 = 65025 keeps 1; 300.7 truncates to 300,
    // low byte 44, and 44 * 255 = 11220 keeps 212.
    c.setScaled(4294967552.0f, -1.5f, 300.7f, 1e30f);
    EXPECT_EQ(parts(c), std::make_tuple(0, (255 * 255) % 256, (44 * 255) % 256, 0));
    c.setScaled(NAN, INFINITY, -INFINITY, 7.0f);
    EXPECT_EQ(parts(c), std::make_tuple(0, 0, 0, (7 * 255) % 256));
    c.setColour(1e20f, 0.0f, 0.0f, 1.0f);
    EXPECT_EQ(std::get<3>(parts(c)), 255);
}

TEST(Colour, GreyscaleTruncatesAThirdOfTheSum)
{
    // The expected values fit the sum times 0.33, truncated: 765 gives 252, 90 gives 29 and 3
    // gives 0; in each case alpha becomes 255.
    EXPECT_EQ(parts(Colour(255, 255, 255, 7).greyscale()), std::make_tuple(252, 252, 252, 255));
    EXPECT_EQ(parts(Colour(1, 1, 1, 0).greyscale()), std::make_tuple(0, 0, 0, 255));
    EXPECT_EQ(parts(Colour(90, 0, 0, 0).greyscale()), std::make_tuple(29, 29, 29, 255));
}

TEST(Colour, ComparisonsIncludeAlpha)
{
    const Colour c(9, 9, 9, 10);
    EXPECT_TRUE(c.isEqual(9, 9, 9, 10));
    EXPECT_FALSE(c.isEqual(9, 9, 9, 255));
    // The cases fit isLess holding only when every component, alpha included, is strictly smaller:
    // an equal alpha or an equal red makes it false.
    EXPECT_FALSE(c.isLess(10, 10, 10, 10));
    EXPECT_TRUE(c.isLess(10, 10, 10, 11));
    EXPECT_FALSE(c.isLess(9, 10, 10, 11));
}

TEST(Colour, ChannelSwaps)
{
    Colour c(1, 2, 3, 4);
    c.swapRG();
    EXPECT_EQ(parts(c), std::make_tuple(2, 1, 3, 4));
    c.swapGB();
    EXPECT_EQ(parts(c), std::make_tuple(2, 3, 1, 4));
    c.swapRB();
    EXPECT_EQ(parts(c), std::make_tuple(1, 3, 2, 4));
}

TEST(Colour, PixelConversionsFollowTheSurfaceFormat)
{
    SDL_Surface* rgba = SDL_CreateRGBSurface(SDL_SWSURFACE, 1, 1, 32, 0xFF, 0xFF00, 0xFF0000, 0xFF000000);
    SDL_Surface* rgb565 = SDL_CreateRGBSurface(SDL_SWSURFACE, 1, 1, 16, 0xF800, 0x07E0, 0x001F, 0);
    ASSERT_NE(rgba, nullptr);
    ASSERT_NE(rgb565, nullptr);

    const Colour c(0x11, 0x22, 0x33, 0x44);
    EXPECT_EQ(c.toPixel(rgba), 0x44332211u);
    Colour back;
    back.fromPixel(c.toPixel(rgba), rgba->format);
    EXPECT_EQ(parts(back), parts(c));

    // A format without alpha reads back opaque, so it equals named colours.
    Colour red;
    red.setColour(RED);
    back.fromPixel(red.toPixel(rgb565), rgb565->format);
    EXPECT_TRUE(back.isEqual(255, 0, 0, 255));

    // With no surface, toPixel gives 0 and fromPixel leaves the colour alone, so back is still the
    // red read just before.
    EXPECT_EQ(c.toPixel(nullptr), 0u);
    back.fromPixel(0, nullptr);
    EXPECT_TRUE(back.isEqual(255, 0, 0, 255));

    const SDL_Color ttf = c.getSDLColour();
    EXPECT_EQ(std::make_tuple(ttf.r, ttf.g, ttf.b, ttf.unused), std::make_tuple(0x11, 0x22, 0x33, 0));

    SDL_FreeSurface(rgba);
    SDL_FreeSurface(rgb565);
}

TEST(Colour, HslOfGreysAndAlpha)
{
    Colour hsl(0, 0, 0, 77);
    // toHSL keeps the target's alpha of 77 and ignores the source's; a grey has hue and saturation
    // 0 and lightness equal to its level.
    hsl.toHSL(Colour(90, 90, 90, 255));
    EXPECT_EQ(parts(hsl), std::make_tuple(0, 0, 90, 77));
    EXPECT_EQ(parts(hsl.fromHSL()), std::make_tuple(90, 90, 90, 77));

    hsl.toHSL(Colour(255, 0, 0, 1));
    EXPECT_EQ(parts(hsl), std::make_tuple(0, 255, 127, 77));
}

TEST(Colour, HslRoundTripsApartFromRounding)
{
    const Colour samples[] = {Colour(255, 0, 0, 9),     Colour(0, 255, 0, 9),    Colour(0, 0, 255, 9),
                              Colour(255, 128, 0, 9),   Colour(128, 64, 0, 9),   Colour(192, 10, 200, 9),
                              Colour(240, 230, 220, 9), Colour(12, 200, 180, 9), Colour(255, 128, 128, 9)};
    for (const Colour& rgb : samples)
    {
        Colour hsl(0, 0, 0, 9);
        hsl.toHSL(rgb);
        const Colour back = hsl.fromHSL();
        // Integer HSL loses precision, so each channel may come back up to 3 off; alpha must stay
        // exact.
        EXPECT_NEAR(back.r, rgb.r, 3) << int(rgb.r) << "," << int(rgb.g) << "," << int(rgb.b);
        EXPECT_NEAR(back.g, rgb.g, 3) << int(rgb.r) << "," << int(rgb.g) << "," << int(rgb.b);
        EXPECT_NEAR(back.b, rgb.b, 3) << int(rgb.r) << "," << int(rgb.g) << "," << int(rgb.b);
        EXPECT_EQ(back.a, 9);
    }
}
