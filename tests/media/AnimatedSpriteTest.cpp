#include "AnimatedSprite.h"
#include "Animation.h"

#include "PngFile.h"
#include "TempDir.h"
#include "VideoFixture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
const Rgb BG = {0, 0, 64};
const Rgb MAGENTA_RGB = {255, 0, 255};

// Makes the next update find many periods elapsed, so it takes its one step
// whatever the real time.
void step(AnimatedSprite& s)
{
    s.timer.startTicks -= 100000;
    s.update();
}

// Gives the sprite n frames of 1 x 1 pixels.
void giveFrames(AnimatedSprite& s, int n)
{
    for (int i = 0; i < n; ++i)
        ASSERT_EQ(s.loadFrame(SDL_CreateRGBSurface(SDL_SWSURFACE, 1, 1, 32, 0xFF0000, 0xFF00, 0xFF, 0)), 0);
}

TEST(AnimatedSprite, StartsForwardForeverOnFrameZeroWithARunningTimer)
{
    AnimatedSprite s;
    EXPECT_EQ(s.loops, -1);
    EXPECT_EQ(s.mode, FORWARD);
    EXPECT_FALSE(s.finished);
    EXPECT_FALSE(s.returning);
    EXPECT_EQ(s.frame, 0u);
    EXPECT_FLOAT_EQ(s.x, 0.0f);
    EXPECT_EQ(s.timer.mode, FPS30);
    EXPECT_TRUE(s.timer.started);
    EXPECT_EQ(s.screen, nullptr);  // no video mode in this test
}

TEST(AnimatedSprite, StepsByModeAndLoopCount)
{
    struct Case
    {
        const char* name;
        int mode;
        int loops;
        int frames;
        unsigned start;
        std::vector<unsigned> expected;  // frame after each step
        bool finished;
        int loopsLeft;
    };
    const Case cases[] = {
        {"forward once", FORWARD, 0, 4, 0, {1, 2, 3, 3, 3}, true, 0},
        {"forward three passes", FORWARD, 2, 4, 0, {1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 3}, true, 0},
        {"forward forever", FORWARD, -1, 3, 0, {1, 2, 0, 1, 2, 0}, false, -1},
        {"reverse forever", REVERSE, -1, 4, 0, {3, 2, 1, 0, 3}, false, -1},
        {"reverse twice", REVERSE, 1, 3, 2, {1, 0, 2, 1, 0, 0, 0}, true, 0},
        {"pulse forever", PULSE, -1, 4, 0, {1, 2, 3, 2, 1, 0, 1, 2, 3}, false, -1},
        {"pulse once", PULSE, 0, 3, 0, {1, 2, 1, 0, 0, 0}, true, 0},
        {"pulse of one frame", PULSE, 0, 1, 0, {0, 0, 0}, true, 0},
        {"pulse of two frames", PULSE, 1, 2, 0, {1, 0, 1, 0, 0, 0, 0}, true, 0},
        {"unknown mode", 3, -1, 4, 2, {2, 2, 2}, false, -1},
        {"no frames", FORWARD, -1, 0, 0, {0, 0}, false, -1},
        {"frame beyond the frames", REVERSE, -1, 4, 9, {2, 1}, false, -1},
    };
    for (const Case& c : cases)
    {
        AnimatedSprite s;
        giveFrames(s, c.frames);
        s.mode = c.mode;
        s.loops = c.loops;
        s.frame = c.start;
        std::vector<unsigned> seen;
        for (size_t i = 0; i < c.expected.size(); ++i)
        {
            step(s);
            seen.push_back(s.frame);
        }
        EXPECT_EQ(seen, c.expected) << c.name;
        EXPECT_EQ(s.finished, c.finished) << c.name;
        EXPECT_EQ(s.loops, c.loopsLeft) << c.name;
    }
}

TEST(AnimatedSprite, FinishedStaysUntilTheOwnerReplays)
{
    AnimatedSprite s;
    giveFrames(s, 2);
    s.loops = 0;
    step(s);
    step(s);
    ASSERT_TRUE(s.finished);
    step(s);
    EXPECT_EQ(s.frame, 1u);
    EXPECT_TRUE(s.finished);

    s.finished = false;
    s.frame = 0;
    s.loops = 0;
    step(s);
    EXPECT_EQ(s.frame, 1u);
    EXPECT_FALSE(s.finished);
}

// The timer restarts only when a step is taken, so updates 10 ms apart on a
// 40 ms period step on every fourth call; a long stall still gives one step.
TEST(AnimatedSprite, OneStepPerElapsedPeriod)
{
    AnimatedSprite s;
    giveFrames(s, 8);
    s.timer.setMode(CUSTOM);
    s.timer.setScaler(40.0f);
    s.timer.start();
    std::vector<unsigned> seen;
    for (int i = 0; i < 8; ++i)
    {
        s.timer.startTicks -= 10;
        s.update();
        seen.push_back(s.frame);
    }
    EXPECT_EQ(seen, (std::vector<unsigned>{0, 0, 0, 1, 1, 1, 1, 2}));

    s.timer.startTicks -= 1000;
    s.update();
    EXPECT_EQ(s.frame, 3u);
}

TEST(AnimatedSprite, OwnedSurfaceIsFreedAndSharedSheetIsKept)
{
    SDL_Surface* owned = SDL_CreateRGBSurface(SDL_SWSURFACE, 1, 1, 32, 0xFF0000, 0xFF00, 0xFF, 0);
    SDL_Surface* sheet = SDL_CreateRGBSurface(SDL_SWSURFACE, 40, 10, 32, 0xFF0000, 0xFF00, 0xFF, 0);
    {
        AnimatedSprite s;
        // A null surface holds its place as a frame that draws nothing.
        EXPECT_EQ(s.loadFrame(nullptr), 0);
        EXPECT_EQ(s.image.size(), 1u);
        ++owned->refcount;  // keeps the surface readable after the sprite frees it
        ASSERT_EQ(s.loadFrame(owned), 0);
        EXPECT_EQ(s.image.size(), 2u);
        EXPECT_FALSE(s.image.sheetMode);
        EXPECT_FALSE(s.image.frames[1].shared);
    }
    EXPECT_EQ(owned->refcount, 1);
    SDL_FreeSurface(owned);
    {
        AnimatedSprite s;
        ASSERT_EQ(s.loadFrames(sheet, 4, 1, 1, 2, false), 0);
        EXPECT_TRUE(s.image.sheetMode);
        EXPECT_EQ(s.image.size(), 2u);
        EXPECT_EQ(s.image.clipAreas[0].x, 10);
        EXPECT_FALSE(sheet->flags & SDL_SRCCOLORKEY);
        ASSERT_EQ(s.loadFrames(sheet, 2, 1, 0, 0, true), 0);
        EXPECT_EQ(s.image.frames.size(), 1u);  // the earlier sheet was cleared
        EXPECT_EQ(s.image.size(), 2u);
        EXPECT_TRUE(sheet->flags & SDL_SRCCOLORKEY);
    }
    EXPECT_EQ(sheet->refcount, 1);
    SDL_FreeSurface(sheet);
}

class AnimatedSpriteFiles : public VideoFixture
{
protected:
    void SetUp() override
    {
        VideoFixture::SetUp();
        fill(BG.r, BG.g, BG.b);
        // Four 2 x 2 cells: red, green, blue, white, each with a magenta
        // top-left pixel.
        const Uint32 colours[] = {0xFF0000FF, 0x00FF00FF, 0x0000FFFF, 0xFFFFFFFF};
        std::vector<Uint32> pixels(8 * 2);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 8; ++x)
                pixels[static_cast<size_t>(y * 8 + x)] = x % 2 == 0 && y == 0 ? 0xFF00FFFF : colours[x / 2];
        sheet = dir.file("sheet.png");
        ASSERT_TRUE(writePng(sheet, 8, 2, pixels, false));
    }

    TempDir dir;
    std::string sheet;
};

TEST_F(AnimatedSpriteFiles, SheetCellsAreKeyedAndDrawnAtThePosition)
{
    AnimatedSprite s;
    EXPECT_EQ(s.screen, screen);
    ASSERT_EQ(s.loadFrames(sheet, 4, 1), 0);
    ASSERT_EQ(s.image.size(), 4u);
    s.frame = 2;
    s.x = 3.9f;
    s.y = 1.2f;
    s.render(screen);
    EXPECT_EQ(pixelRgb(screen, 3, 1), BG);
    EXPECT_EQ(pixelRgb(screen, 4, 1), (Rgb{0, 0, 255}));
    EXPECT_EQ(pixelRgb(screen, 3, 2), (Rgb{0, 0, 255}));
    EXPECT_EQ(pixelRgb(screen, 5, 1), BG);

    // A failed load leaves no frames, and nothing is drawn.
    EXPECT_EQ(s.loadFrames(dir.file("missing.png"), 4, 1), UNABLE_TO_OPEN_FILE);
    EXPECT_EQ(s.image.size(), 0u);
    fill(BG.r, BG.g, BG.b);
    s.render(screen);
    EXPECT_EQ(pixelRgb(screen, 4, 1), BG);

    // Single pictures are appended keyed.
    ASSERT_EQ(s.loadFrame(sheet), 0);
    ASSERT_EQ(s.loadFrame(sheet), 0);
    EXPECT_EQ(s.image.size(), 2u);
    s.frame = 1;
    s.x = 0;
    s.y = 0;
    s.render(screen);
    EXPECT_EQ(pixelRgb(screen, 0, 0), BG);
    EXPECT_EQ(pixelRgb(screen, 1, 0), (Rgb{255, 0, 0}));
}

TEST_F(AnimatedSpriteFiles, AnimationLoadsWithoutAKey)
{
    Animation a;
    a.timer.startTicks -= 5000;
    ASSERT_EQ(a.loadFrames(sheet, 4, 1), 0);
    EXPECT_LT(a.timer.getTicks(), 5000u);  // the load restarted the timer
    a.frame = 3;
    a.render(screen);
    EXPECT_EQ(pixelRgb(screen, 0, 0), MAGENTA_RGB);
    EXPECT_EQ(pixelRgb(screen, 1, 1), (Rgb{255, 255, 255}));

    ASSERT_EQ(a.loadFrame(sheet), 0);
    EXPECT_FALSE(a.image.sheetMode);

    // Through the base, the overridden loads are the ones called.
    AnimatedSprite& base = a;
    EXPECT_EQ(base.loadFrames(sheet, 2, 1), 0);
    fill(BG.r, BG.g, BG.b);
    a.frame = 0;
    a.render(screen);
    EXPECT_EQ(pixelRgb(screen, 0, 0), MAGENTA_RGB);

    // The surface forms of the base stay callable on an Animation.
    SDL_Surface* sheetSurface = SDL_CreateRGBSurface(SDL_SWSURFACE, 4, 1, 32, 0xFF0000, 0xFF00, 0xFF, 0);
    EXPECT_EQ(a.loadFrames(sheetSurface, 4, 1, 0, 0, false), 0);
    EXPECT_EQ(a.image.size(), 4u);
    EXPECT_EQ(a.loadFrame(SDL_CreateRGBSurface(SDL_SWSURFACE, 1, 1, 32, 0xFF0000, 0xFF00, 0xFF, 0)), 0);
    a.image.clear();
    SDL_FreeSurface(sheetSurface);
}
} // namespace
