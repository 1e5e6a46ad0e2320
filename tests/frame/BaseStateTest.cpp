/*
 * Checks a fresh BaseState's defaults, that pauseInput runs the state's own userInput, and what
 * the default render and pauseScreen leave on the screen. The video fixture starts SDL video
 * before each drawing test and opens an 800x480, 32-bit mode. Tests then read pixels straight from
 * the surface's memory. TearDown stops the video subsystem, so every test opens its mode afresh.
 */
#include "BaseState.h"

#include "Colour.h"
#include "GFX.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

class BaseStateVideo : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
        GFX::setBPP(32);
        GFX::setResolution(800, 480);
        ASSERT_EQ(GFX::setVideoMode(), 0);
        screen = GFX::getVideoSurface();
        ASSERT_NE(screen, nullptr);
    }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

    Uint32 pixel(int x, int y) const
    {
        // Rows are stepped by pitch, not by width, because a surface row can hold padding past its
        // last pixel.
        const Uint8* row = static_cast<const Uint8*>(screen->pixels) + y * screen->pitch;
        // Indexing as Uint32 relies on setBPP(32) giving four bytes per pixel.
        return reinterpret_cast<const Uint32*>(row)[x];
    }
    // Mapping through the surface's format makes expected values match whatever channel order the
    // mode uses.
    Uint32 grey(Uint8 v) const { return SDL_MapRGB(screen->format, v, v, v); }
    void fill(Uint8 r, Uint8 g, Uint8 b) { SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, r, g, b)); }

    SDL_Surface* screen = nullptr;
};

TEST(BaseState, FreshStateCarriesAChangeRequest)
{
    BaseState state;
    EXPECT_TRUE(state.needsChange);
    EXPECT_EQ(state.nextState, 0u);
    EXPECT_FALSE(state.quit);
    EXPECT_FALSE(state.paused);
    EXPECT_FALSE(state.pauseEntered);
    EXPECT_EQ(state.input, nullptr);
    EXPECT_TRUE(state.variables.empty());
}

TEST(BaseState, PauseInputRunsTheStatesOwnInput)
{
    struct Counting : BaseState
    {
        void userInput() override { ++calls; }
        int calls = 0;
    } state;
    state.pauseInput();
    EXPECT_EQ(state.calls, 1);
}

TEST_F(BaseStateVideo, PlainRenderClearsTheScreen)
{
    // The red fill first means any pixel that render leaves untouched would show red rather than
    // pass as blue.
    fill(200, 10, 10);
    GFX::setClearColour(Colour(0, 0, 255, 255));
    BaseState state;
    state.render();
    const Uint32 blue = SDL_MapRGB(screen->format, 0, 0, 255);
    for (int y : {0, 240, 479})
        for (int x : {0, 400, 799})
            EXPECT_EQ(pixel(x, y), blue) << x << "," << y;
}

TEST_F(BaseStateVideo, PauseSymbolCoversExactlyItsFourRectangles)
{
    fill(0, 0, 0);
    BaseState state;
    state.pauseScreen();

    // The rectangles are half-open: rx 50 with rw 50 covers x 50 to 99.
    auto inside = [](int x, int y, int rx, int ry, int rw, int rh) {
        return x >= rx && x < rx + rw && y >= ry && y < ry + rh;
    };
    // The 220x200 scan covers both pause bars plus a margin, so any stray pixel outside the four
    // rectangles fails as not black.
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 220; ++x)
        {
            Uint32 expected = grey(0);
            // The inner fills are tested first because they lie inside the outlines. For example,
            // (51,51) must be grey 240, while (50,50) is only outline grey 96.
            if (inside(x, y, 51, 51, 48, 98) || inside(x, y, 140, 50, 48, 98))
                expected = grey(240);
            else if (inside(x, y, 50, 50, 50, 100) || inside(x, y, 139, 49, 50, 100))
                expected = grey(96);
            ASSERT_EQ(pixel(x, y), expected) << x << "," << y;
        }
    // The left outline spans rows 50 to 149, the right one rows 49 to 148.
    EXPECT_EQ(pixel(50, 149), grey(96));
    // Row 150 is one past the left outline's 50 + 100.
    EXPECT_EQ(pixel(50, 150), grey(0));
    EXPECT_EQ(pixel(139, 49), grey(96));
    EXPECT_EQ(pixel(139, 149), grey(0));
}

} // namespace
