/*
 * Tests GFX's static graphics layer: opening a video mode, the cached screen surface, pixel reads
 * and writes at several depths, clearing, cropping, queued pixels blended at flip, and pattern and
 * noise drawing. The tests run in three SDL states. Plain TESTs have no video subsystem started.
 * VideoSubsystem starts video without a mode, so each of its tests opens its own. GFXScreen
 * inherits an open screen from VideoFixture, which the checks here expect to be 800 x 480 at 32
 * bits. Reads that cannot be made are expected to give magenta, and calls with no screen are
 * expected to do nothing. What GFX prints is caught with StdoutCapture and compared as one string.
 */
#include "GFX.h"
#include "Random.h"

#include "StdoutCapture.h"
#include "VideoFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <tuple>

namespace
{
std::tuple<int, int, int, int> parts(const Colour& c)
{
    return std::make_tuple(c.r, c.g, c.b, c.a);
}

// getPixel gives this for the reads below that it cannot make: no screen, no surface, or a point
// off the surface.
const std::tuple<int, int, int, int> magentaParts(255, 0, 255, 255);

// Starts SDL video without opening a mode.
class VideoSubsystem : public testing::Test
{
protected:
    // TearDown quits video again, so later plain tests still run with no video subsystem, as the
    // first GFX test needs.
    void SetUp() override { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0); }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

class GFXScreen : public VideoFixture
{
};
} // namespace

TEST(GFX, NoVideoInformationGivesCode15AndNoScreen)
{
    // Only SDL_Init(0) has run: there is no video driver to ask.
    EXPECT_EQ(GFX::setVideoMode(), SDL_VIDEO_QUERY_FAILED);
    EXPECT_EQ(GFX::getVideoSurface(), nullptr);
}

TEST(GFX, EverythingWithoutAModeDoesNothing)
{
    // Only the video-info message may reach stdout, so none of the calls before it may print
    // anything.
    StdoutCapture out;
    EXPECT_EQ(GFX::getVideoSurface(), nullptr);
    EXPECT_EQ(parts(GFX::getPixel(0, 0)), magentaParts);
    GFX::clearScreen();
    GFX::lockSurface();
    GFX::unlockSurface();
    GFX::renderPattern(0, 0, 4, 4, -1, Colour(1, 2, 3, 255));
    GFX::addPixel(1, 1, Colour(1, 2, 3, 255));
    GFX::flip();
    GFX::setPixel(nullptr, 0, 0, Colour(1, 2, 3, 255));
    GFX::clearScreen(nullptr);
    Colour c(1, 2, 3, 4);
    // With no surface, the colour passed by reference is left as it was; with a surface, the
    // pattern test shows that it changes.
    GFX::renderPattern(nullptr, 0, 0, 4, 4, -1, c);
    EXPECT_EQ(parts(c), std::make_tuple(1, 2, 3, 4));
    EXPECT_EQ(GFX::cropSurface(nullptr, nullptr), nullptr);
    GFX::showVideoInfo();
    EXPECT_EQ(out.finish(), "Problem getting VideoInfo - screen is NULL.\n");
}

TEST_F(VideoSubsystem, DepthsOtherThan8_16_32BecomeTheDisplayDepth)
{
    // SDL reports the display's format before any mode is open; unsupported depths are expected to
    // fall back to it.
    const int displayDepth = SDL_GetVideoInfo()->vfmt->BitsPerPixel;
    for (const int requested : {24, 0, 15})
    {
        GFX::setBPP(requested);
        GFX::setResolution(64, 32);
        ASSERT_EQ(GFX::setVideoMode(), 0) << requested;
        EXPECT_EQ(GFX::getVideoSurface()->format->BitsPerPixel, displayDepth) << requested;
    }
    // A supported depth is used as it is.
    GFX::setBPP(16);
    ASSERT_EQ(GFX::setVideoMode(), 0);
    EXPECT_EQ(GFX::getVideoSurface()->format->BitsPerPixel, 16);
}

TEST_F(VideoSubsystem, ResolutionIsTheOpenedModes)
{
    GFX::setBPP(32);
    GFX::setResolution(800, 480);
    EXPECT_EQ(GFX::getXResolution(), 800);
    ASSERT_EQ(GFX::setVideoMode(), 0);
    EXPECT_EQ(GFX::getXResolution(), 800);
    EXPECT_EQ(GFX::getYResolution(), 480);

    // Without a size SDL picks the desktop's, and GFX reports what it got.
    GFX::setResolution();
    // Before a mode opens, the getter reports the requested size, which is 0 after the reset.
    EXPECT_EQ(GFX::getXResolution(), 0);
    ASSERT_EQ(GFX::setVideoMode(), 0);
    SDL_Surface* screen = GFX::getVideoSurface();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(GFX::getXResolution(), screen->w);
    EXPECT_EQ(GFX::getYResolution(), screen->h);
}

TEST_F(VideoSubsystem, ScreenCacheFollowsSdl)
{
    EXPECT_EQ(GFX::getVideoSurface(), nullptr);
    GFX::setBPP(32);
    GFX::setResolution(32, 16);
    ASSERT_EQ(GFX::setVideoMode(), 0);
    EXPECT_EQ(GFX::getVideoSurface(), SDL_GetVideoSurface());
    // A mode set straight through SDL must show up in GFX too, so GFX must not hand back the
    // earlier surface.
    ASSERT_NE(SDL_SetVideoMode(16, 8, 32, SDL_SWSURFACE), nullptr);
    EXPECT_EQ(GFX::getVideoSurface(), SDL_GetVideoSurface());
    EXPECT_EQ(GFX::getVideoSurface()->w, 16);
    // Once video shuts down SDL has freed the surface; the cache lets go too.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    EXPECT_EQ(GFX::getVideoSurface(), nullptr);
    // With the surface gone, these calls must not touch it.
    GFX::clearScreen();
    GFX::flip();
}

TEST(GFX, PixelReadsAtEveryDepth)
{
    struct Case
    {
        int bits;
        Uint32 rmask, gmask, bmask, amask;
    };
    // 16-bit 565, 24-bit and 32-bit without alpha, and 32-bit with alpha in the top byte.
    const Case cases[] = {{16, 0xF800, 0x07E0, 0x001F, 0},
                          {24, 0xFF0000, 0xFF00, 0xFF, 0},
                          {32, 0xFF0000, 0xFF00, 0xFF, 0},
                          {32, 0xFF, 0xFF00, 0xFF0000, 0xFF000000}};
    for (const Case& c : cases)
    {
        SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, 4, 3, c.bits, c.rmask, c.gmask, c.bmask, c.amask);
        ASSERT_NE(s, nullptr);
        const Uint8 alpha = c.amask ? 100 : 255;
        SDL_Rect at = {2, 1, 1, 1};
        SDL_FillRect(s, &at, SDL_MapRGBA(s->format, 255, 0, 255, alpha));
        EXPECT_EQ(parts(GFX::getPixel(s, 2, 1)), std::make_tuple(255, 0, 255, int(alpha))) << c.bits;
        // A fresh surface is zeroed, so the untouched pixel is black, with alpha 0 only where the
        // format has an alpha channel.
        EXPECT_EQ(parts(GFX::getPixel(s, 1, 1)), std::make_tuple(0, 0, 0, c.amask ? 0 : 255)) << c.bits;
        // Points on or past the far edges are invalid reads.
        EXPECT_EQ(parts(GFX::getPixel(s, 4, 0)), magentaParts);
        EXPECT_EQ(parts(GFX::getPixel(s, 0, 3)), magentaParts);
        SDL_FreeSurface(s);
    }
    EXPECT_EQ(parts(GFX::getPixel(nullptr, 0, 0)), magentaParts);
}

TEST(GFX, ThreeBytePixelsCombineLowByteFirst)
{
    // 8 bits per channel with red in the lowest byte of the combined value.
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, 2, 1, 24, 0xFF, 0xFF00, 0xFF0000, 0);
    ASSERT_NE(s, nullptr);
    // Pixel 1 starts at byte 3; the bytes 17, 34, 51 combine low byte first into 0x332211, so red
    // takes 17.
    Uint8* p = static_cast<Uint8*>(s->pixels) + 3;
    p[0] = 17;
    p[1] = 34;
    p[2] = 51;
    EXPECT_EQ(parts(GFX::getPixel(s, 1, 0)), std::make_tuple(17, 34, 51, 255));
    SDL_FreeSurface(s);
}

TEST(GFX, EightBitPixelsReadThroughThePalette)
{
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, 2, 2, 8, 0, 0, 0, 0);
    ASSERT_NE(s, nullptr);
    SDL_Color entry = {10, 200, 30, 0};
    SDL_SetColors(s, &entry, 5, 1);
    // Row 1 starts one pitch in; index 5 there is read through the palette, whose unused byte of 0
    // still gives alpha 255.
    static_cast<Uint8*>(s->pixels)[s->pitch + 1] = 5;
    EXPECT_EQ(parts(GFX::getPixel(s, 1, 1)), std::make_tuple(10, 200, 30, 255));
    SDL_FreeSurface(s);
}

TEST_F(GFXScreen, KeyedSurfaceReadsAfterItsFirstBlit)
{
    SDL_Surface* keyed = SDL_DisplayFormat(screen);
    ASSERT_NE(keyed, nullptr);
    SDL_FillRect(keyed, nullptr, SDL_MapRGB(keyed->format, 255, 0, 255));
    SDL_Rect dot = {3, 2, 1, 1};
    SDL_FillRect(keyed, &dot, SDL_MapRGB(keyed->format, 10, 20, 30));
    // With SDL_RLEACCEL the first blit encodes the surface, and the assertion below confirms this
    // before the reads.
    SDL_SetColorKey(keyed, SDL_SRCCOLORKEY | SDL_RLEACCEL, SDL_MapRGB(keyed->format, 255, 0, 255));
    SDL_BlitSurface(keyed, nullptr, screen, nullptr);
    ASSERT_TRUE(keyed->flags & SDL_RLEACCEL);
    EXPECT_EQ(parts(GFX::getPixel(keyed, 3, 2)), std::make_tuple(10, 20, 30, 255));
    // (0, 0) holds the key colour, which is magenta itself.
    EXPECT_EQ(parts(GFX::getPixel(keyed, 0, 0)), magentaParts);
    SDL_FreeSurface(keyed);
}

TEST_F(GFXScreen, SetPixelKeepsTheTargetsAlphaAndClips)
{
    SDL_Surface* rgba = SDL_CreateRGBSurface(SDL_SWSURFACE, 3, 3, 32, 0xFF, 0xFF00, 0xFF0000, 0xFF000000);
    ASSERT_NE(rgba, nullptr);
    // With an alpha mask, the written alpha of 70 reads back as given.
    GFX::setPixel(rgba, 1, 2, Colour(40, 50, 60, 70));
    EXPECT_EQ(parts(GFX::getPixel(rgba, 1, 2)), std::make_tuple(40, 50, 60, 70));
    // x = -1 and x = 3 lie outside the 3-wide surface; column 0 of every row staying zero shows
    // that neither write wrapped into a neighbouring row.
    GFX::setPixel(rgba, -1, 0, Colour(1, 1, 1, 255));
    GFX::setPixel(rgba, 3, 0, Colour(1, 1, 1, 255));
    for (int y = 0; y < 3; ++y)
        EXPECT_EQ(parts(GFX::getPixel(rgba, 0, y)), std::make_tuple(0, 0, 0, 0));
    SDL_FreeSurface(rgba);

    // The last pixel of the 800 x 480 screen can still be written.
    GFX::setPixel(screen, 799, 479, Colour(7, 8, 9, 255));
    EXPECT_EQ(pixelRgb(screen, 799, 479), (Rgb{7, 8, 9}));
}

TEST_F(GFXScreen, ClearScreenUsesTheClearColour)
{
    EXPECT_EQ(parts(GFX::getClearColour()), std::make_tuple(0, 0, 0, 255));
    fill(200, 200, 200);
    GFX::clearScreen();
    EXPECT_EQ(pixelRgb(screen, 400, 240), (Rgb{0, 0, 0}));

    GFX::setClearColour(Colour(12, 34, 56, 255));
    GFX::clearScreen();
    EXPECT_EQ(pixelRgb(screen, 0, 0), (Rgb{12, 34, 56}));
    EXPECT_EQ(pixelRgb(screen, 799, 479), (Rgb{12, 34, 56}));
    // The screen form of getPixel reads back the cleared colour.
    EXPECT_EQ(parts(GFX::getPixel(10, 10)), std::make_tuple(12, 34, 56, 255));
}

TEST_F(GFXScreen, CropCopiesTheAreaKeyedOnBlack)
{
    SDL_Surface* src = SDL_DisplayFormat(screen);
    ASSERT_NE(src, nullptr);
    fill(0, 255, 0, src);
    SDL_Rect red = {12, 6, 2, 2};
    SDL_FillRect(src, &red, SDL_MapRGB(src->format, 255, 0, 0));

    SDL_Rect area = {10, 5, 6, 4};
    // The crop starts at (10, 5), so the red square at (12, 6) lands at (2, 1), and copy point (4,
    // 3) is source point (14, 8), which is green.
    SDL_Surface* copy = GFX::cropSurface(src, &area);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->w, 6);
    EXPECT_EQ(copy->h, 4);
    EXPECT_EQ(copy->format->BitsPerPixel, src->format->BitsPerPixel);
    EXPECT_TRUE(copy->flags & SDL_SRCCOLORKEY);
    EXPECT_EQ(copy->format->colorkey, SDL_MapRGB(copy->format, 0, 0, 0));
    EXPECT_EQ(pixelRgb(copy, 0, 0), (Rgb{0, 255, 0}));
    EXPECT_EQ(pixelRgb(copy, 2, 1), (Rgb{255, 0, 0}));
    EXPECT_EQ(pixelRgb(copy, 4, 3), (Rgb{0, 255, 0}));
    SDL_FreeSurface(copy);
    SDL_FreeSurface(src);
}

TEST_F(GFXScreen, QueuedPixelsBlendAtFlipAndTheQueueEmpties)
{
    fill(100, 100, 100);
    // Alpha 0 leaves the pixel, 255 replaces it and 128 mixes about evenly, so red 200 over 100
    // gives about 150 and green 0 over 100 about 50; the off-screen point is dropped.
    GFX::addPixel(1, 1, Colour(255, 0, 0, 0));
    GFX::addPixel(2, 1, Colour(200, 0, 0, 255));
    GFX::addPixel(3, 1, Colour(200, 0, 0, 128));
    GFX::addPixel(-5, 900, Colour(200, 0, 0, 255));
    GFX::flip();
    EXPECT_EQ(pixelRgb(screen, 1, 1), (Rgb{100, 100, 100}));
    EXPECT_EQ(pixelRgb(screen, 2, 1), (Rgb{200, 0, 0}));
    EXPECT_TRUE(rgbNear(pixelRgb(screen, 3, 1), Rgb{150, 50, 50}));

    fill(100, 100, 100);
    // The first flip emptied the queue, so this one redraws nothing.
    GFX::flip();
    EXPECT_EQ(pixelRgb(screen, 2, 1), (Rgb{100, 100, 100}));
}

TEST_F(GFXScreen, PatternDriftsFromTheBottomRightCorner)
{
    Colour c(10, 20, 30, 0);
    fill(0, 0, 0);
    GFX::renderPattern(screen, 0, 0, 2, 1, -1, c);
    // (1, 0) first: red 10-1+0, green 20-1+0, blue 10+30-20; then (0, 0)
    // from there: blue 9+20-19.
    EXPECT_EQ(pixelRgb(screen, 1, 0), (Rgb{9, 19, 20}));
    EXPECT_EQ(pixelRgb(screen, 0, 0), (Rgb{9, 19, 10}));
    // The colour passed by reference is left at the last value drawn, made opaque.
    EXPECT_EQ(parts(c), std::make_tuple(9, 19, 10, 255));

    // The screen form works on a copy of the colour.
    const Colour start(10, 20, 30, 255);
    GFX::renderPattern(5, 5, 7, 6, -1, start);
    EXPECT_EQ(parts(start), std::make_tuple(10, 20, 30, 255));
}

TEST_F(GFXScreen, PatternBorderLeavesTheMiddle)
{
    fill(0, 0, 0);
    Colour c(200, 100, 50, 255);
    // Border 1 on a 10 x 10 area draws only its outer ring; (5, 5) and (2, 7) lie inside it.
    GFX::renderPattern(screen, 0, 0, 10, 10, 1, c);
    EXPECT_NE(pixelRgb(screen, 0, 5), (Rgb{0, 0, 0}));
    EXPECT_NE(pixelRgb(screen, 9, 9), (Rgb{0, 0, 0}));
    EXPECT_EQ(pixelRgb(screen, 5, 5), (Rgb{0, 0, 0}));
    EXPECT_EQ(pixelRgb(screen, 2, 7), (Rgb{0, 0, 0}));
}

TEST_F(GFXScreen, NoiseIsGreyAndLeavesTheLimitsAtZeroToTwo)
{
    fill(255, 0, 0);
    // A fixed seed gives the same drawn values on every run.
    Random::setSeed(7);
    GFX::renderNoise(screen, 0, 0, 8, 8, 1, -1);
    for (int y = 0; y < 8; ++y)
    {
        for (int x = 0; x < 8; ++x)
        {
            const Rgb p = pixelRgb(screen, x, y);
            EXPECT_TRUE(p == (Rgb{0, 0, 0}) || p == (Rgb{64, 64, 64}) || p == (Rgb{128, 128, 128})) << p;
        }
    }
    EXPECT_EQ(pixelRgb(screen, 8, 0), (Rgb{255, 0, 0}));
    EXPECT_EQ(pixelRgb(screen, 0, 8), (Rgb{255, 0, 0}));
    // renderNoise leaves Random's limits at 0 to 2, so later nextInt calls without arguments stay
    // in that range.
    for (int i = 0; i < 200; ++i)
    {
        const int v = Random::nextInt();
        EXPECT_TRUE(v >= 0 && v <= 2) << v;
    }
}

TEST_F(GFXScreen, NoiseStepsAndBorder)
{
    fill(255, 0, 0);
    GFX::renderNoise(20, 0, 30, 10, 3, -1);
    // Columns 29, 26, 23, 20 and rows 9, 6, 3, 0 only.
    EXPECT_NE(pixelRgb(screen, 29, 9), (Rgb{255, 0, 0}));
    EXPECT_NE(pixelRgb(screen, 20, 0), (Rgb{255, 0, 0}));
    // (28, 9) and (29, 8) fall between the steps and keep the red.
    EXPECT_EQ(pixelRgb(screen, 28, 9), (Rgb{255, 0, 0}));
    EXPECT_EQ(pixelRgb(screen, 29, 8), (Rgb{255, 0, 0}));

    fill(255, 0, 0);
    GFX::renderNoise(screen, 0, 0, 10, 10, 1, 1);
    // With border 1, only the edge ring of the area gets noise.
    EXPECT_NE(pixelRgb(screen, 0, 5), (Rgb{255, 0, 0}));
    EXPECT_EQ(pixelRgb(screen, 5, 5), (Rgb{255, 0, 0}));

    // A step that would never advance draws nothing instead of hanging.
    fill(255, 0, 0);
    GFX::renderNoise(screen, 0, 0, 4, 4, 0, -1);
    EXPECT_EQ(pixelRgb(screen, 3, 3), (Rgb{255, 0, 0}));
}

TEST_F(GFXScreen, VideoInfoNamesSizeAndDepth)
{
    StdoutCapture out;
    GFX::showVideoInfo();
    // Printed as a heading line, then width x height, then the depth followed by BPP.
    EXPECT_EQ(out.finish(), "Screen Info\n800x480 32BPP\n");
}
