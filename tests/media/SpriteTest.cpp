/*
 * Checks how Sprite, AnimatedSprite, Background and BackBuffer draw onto the fixture's screen by
 * reading single pixels back after each render. The fixture fills the screen with BG before every
 * test and writes one-colour PNG pictures into a temporary directory, with the top-left pixel set
 * to KEY so that keyed and unkeyed drawing can be told apart. Each expected coordinate follows
 * from how the class truncates or clamps its position.
 */
#include "AnimatedSprite.h"
#include "BackBuffer.h"
#include "Background.h"
#include "Sprite.h"

#include "GFX.h"

#include "PngFile.h"
#include "TempDir.h"
#include "VideoFixture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Written to each picture's top-left pixel: Sprite leaves it transparent, while Background draws
// it as MAGENTA_RGB.
const Uint32 KEY = 0xFF00FFFF;
const Rgb BG = {0, 0, 64};
const Rgb MAGENTA_RGB = {255, 0, 255};
const Rgb RED_RGB = {255, 0, 0};
const Rgb GREEN_RGB = {0, 255, 0};

class SpriteTest : public VideoFixture
{
protected:
    void SetUp() override
    {
        VideoFixture::SetUp();
        // Every test starts from a screen filled with BG, which is what "nothing drawn here" is
        // compared against.
        fill(BG.r, BG.g, BG.b);
    }

    // A w x h picture of one colour whose top-left pixel is magenta.
    std::string picture(const std::string& name, int w, int h, Uint32 colour)
    {
        std::vector<Uint32> pixels(static_cast<size_t>(w * h), colour);
        pixels[0] = KEY;
        const std::string path = dir.file(name);
        // A failed write is recorded, but the path is still returned, so the load that follows
        // reports the error.
        EXPECT_TRUE(writePng(path, w, h, pixels, false));
        return path;
    }

    TempDir dir;
};

TEST_F(SpriteTest, SpriteDrawsFrameZeroKeyedAtItsTruncatedPosition)
{
    Sprite s;
    EXPECT_FLOAT_EQ(s.position.x, 0.0f);
    EXPECT_EQ(s.screen, screen);
    ASSERT_EQ(s.loadSprite(picture("red.png", 3, 3, 0xFF0000FF)), 0);
    ASSERT_EQ(s.loadSprite(picture("green.png", 3, 3, 0x00FF00FF)), 0);
    EXPECT_EQ(s.image.size(), 2u);

    // Truncation toward zero puts the picture at (10, 0): 10.9 becomes 10 and -0.5 becomes 0. Only
    // frame 0, the red one, is drawn, although two frames are loaded.
    s.position = Vector2df(10.9f, -0.5f);
    s.render(screen);
    EXPECT_EQ(pixelRgb(screen, 10, 0), BG);  // the key pixel
    // The red block covers x 10..12 and y 0..2; each probe below lies just outside one edge and
    // must stay BG.
    EXPECT_EQ(pixelRgb(screen, 11, 0), RED_RGB);
    EXPECT_EQ(pixelRgb(screen, 10, 2), RED_RGB);
    EXPECT_EQ(pixelRgb(screen, 12, 2), RED_RGB);
    EXPECT_EQ(pixelRgb(screen, 13, 1), BG);
    EXPECT_EQ(pixelRgb(screen, 11, 3), BG);
    EXPECT_EQ(pixelRgb(screen, 9, 1), BG);
}

TEST_F(SpriteTest, SpritesBeyondTheIntRangeDrawNothing)
{
    Sprite s;
    ASSERT_EQ(s.loadSprite(picture("red.png", 3, 3, 0xFF0000FF)), 0);
    AnimatedSprite a;
    ASSERT_EQ(a.loadFrame(picture("red2.png", 3, 3, 0xFF0000FF)), 0);
    // 2^32 would land on 0 if it went through an int.
    for (const float far : {4294967296.0f, -4294967296.0f, 1e38f})
    {
        s.position = Vector2df(far, 0.0f);
        s.render(screen);
        a.x = 0.0f;
        a.y = far;
        a.render(screen);
    }
    // (1, 1) lies inside where the 3x3 red block would land if a far position had wrapped to 0.
    EXPECT_EQ(pixelRgb(screen, 1, 1), BG);
}

TEST_F(SpriteTest, SpriteConstructedAtAPositionAndFailedLoad)
{
    // The int coordinates are stored as floats. The failed load adds no frame, and a Sprite
    // without frames draws nothing where its picture would have covered (4, 0).
    Sprite s(4, -2);
    EXPECT_FLOAT_EQ(s.position.x, 4.0f);
    EXPECT_FLOAT_EQ(s.position.y, -2.0f);
    EXPECT_EQ(s.loadSprite(dir.file("missing.png")), UNABLE_TO_OPEN_FILE);
    EXPECT_EQ(s.image.size(), 0u);
    s.render(screen);
    EXPECT_EQ(pixelRgb(screen, 4, 0), BG);
}

TEST_F(SpriteTest, BackgroundDrawsItsChosenFrameUnkeyed)
{
    Background b;
    // A new Background starts on frame 0 at (0, 0) and targets the video surface.
    EXPECT_EQ(b.getFrame(), 0u);
    EXPECT_EQ(b.x, 0);
    EXPECT_EQ(b.screen, screen);
    ASSERT_EQ(b.loadImage(picture("red.png", 2, 2, 0xFF0000FF)), 0);
    ASSERT_EQ(b.loadImage(picture("green.png", 2, 2, 0x00FF00FF)), 0);
    // The failed load returns UNABLE_TO_OPEN_FILE and adds no frame, leaving two.
    EXPECT_EQ(b.loadImage(dir.file("missing.png")), UNABLE_TO_OPEN_FILE);

    b.x = 5;
    b.y = 6;
    b.render(screen);
    EXPECT_EQ(pixelRgb(screen, 5, 6), MAGENTA_RGB);  // no key
    EXPECT_EQ(pixelRgb(screen, 6, 7), RED_RGB);

    b.setFrame(1);
    EXPECT_EQ(b.getFrame(), 1u);
    b.render(screen);
    EXPECT_EQ(pixelRgb(screen, 6, 7), GREEN_RGB);

    fill(BG.r, BG.g, BG.b);
    // Frame 2 lies past the two loaded frames, and rendering it draws nothing on the refilled
    // screen.
    b.setFrame(2);
    b.render(screen);
    EXPECT_EQ(pixelRgb(screen, 6, 7), BG);
}

TEST_F(SpriteTest, BackgroundToGreyscaleTurnsEveryFrameGrey)
{
    Background b;
    ASSERT_EQ(b.loadImage(picture("red.png", 2, 2, 0xFF0000FF)), 0);
    b.toGreyscale();
    b.render(screen);
    // The conversion applies to every frame; a pure red pixel comes out as this grey.
    EXPECT_EQ(pixelRgb(screen, 1, 1), (Rgb{84, 84, 84}));
}

TEST_F(SpriteTest, BackBufferCapturesAndRestoresASurface)
{
    BackBuffer buffer;
    EXPECT_EQ(buffer.copy, nullptr);
    EXPECT_EQ(buffer.screen, screen);
    // Before any capture there is no copy, so render draws nothing.
    buffer.render(screen);  // nothing captured yet
    EXPECT_EQ(pixelRgb(screen, 0, 0), BG);

    SDL_Surface* small = SDL_CreateRGBSurface(SDL_SWSURFACE, 4, 3, 32, 0xFF0000, 0xFF00, 0xFF, 0);
    SDL_FillRect(small, nullptr, SDL_MapRGB(small->format, 255, 0, 0));
    buffer.capture(small);
    ASSERT_NE(buffer.copy, nullptr);
    EXPECT_EQ(buffer.copy->w, 4);
    EXPECT_EQ(buffer.copy->h, 3);
    // The copy takes the screen's depth, not that of the 32-bit source.
    EXPECT_EQ(buffer.copy->format->BitsPerPixel, screen->format->BitsPerPixel);
    buffer.render(screen);
    EXPECT_EQ(pixelRgb(screen, 3, 2), RED_RGB);
    // The copy is drawn at the top-left corner: (3, 2) is its last pixel and (4, 2) lies just
    // outside it.
    EXPECT_EQ(pixelRgb(screen, 4, 2), BG);

    // A later, larger capture is cut to the first size.
    fill(0, 255, 0);
    // Capturing the whole green screen keeps the 4 x 3 size, so only its top-left corner is saved.
    buffer.capture(screen);
    EXPECT_EQ(buffer.copy->w, 4);
    fill(BG.r, BG.g, BG.b);
    buffer.render(screen);
    EXPECT_EQ(pixelRgb(screen, 3, 2), GREEN_RGB);
    EXPECT_EQ(pixelRgb(screen, 4, 2), BG);
    SDL_FreeSurface(small);
}

// At 8 bits the copy shares the screen's palette, so colours survive the
// round trip instead of turning black.
TEST(BackBufferAt8Bits, KeepsTheCapturedColours)
{
    // Runs without the fixture because it needs its own 8-bit mode; it starts and stops the video
    // subsystem itself.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
    GFX::setResolution(16, 16);
    GFX::setBPP(8);
    ASSERT_EQ(GFX::setVideoMode(), 0);
    SDL_Surface* screen = GFX::getVideoSurface();
    ASSERT_EQ(screen->format->BitsPerPixel, 8);
    {
        BackBuffer buffer;
        SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 255, 255, 255));
        buffer.capture(screen);
        SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0, 0, 0));
        buffer.render(screen);
        // White was captured and the screen then filled with black, so white here shows the copy
        // came back intact.
        EXPECT_EQ(pixelRgb(screen, 5, 5), (Rgb{255, 255, 255}));
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
} // namespace
