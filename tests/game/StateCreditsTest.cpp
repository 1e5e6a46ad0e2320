#include "StateCredits.h"

#include "Effect.h"
#include "GameFixture.h"
#include "GameStateId.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each page takes 32 frames of fading in, 80 clear and 32 of fading out;
// the first page's first clear frame already counts, so the roll ends a
// frame before 5 x 144.
const int PAGE_FRAMES = 144;
const int ROLL_END = 5 * PAGE_FRAMES - 1;

class StateCreditsTest : public GameFixture
{
};

TEST_F(StateCreditsTest, FivePagesFollowEachOtherAndTheGameEnds)
{
    StateCredits credits;
    begin(credits);
    Effect& effect = Effect::getInstance();
    // Keys other than the quit keys are not read.
    press(SDLK_RETURN);
    press(SDLK_x);
    std::vector<int> pageAt(1, 0);
    for (int n = 1; n <= ROLL_END; ++n)
    {
        frame(credits);
        pageAt.push_back(credits.page);
        const int within = (n + 1) % PAGE_FRAMES;
        // Half way through each page's clear time it is fully shown.
        if (within == 72)
        {
            const int page = n / PAGE_FRAMES;
            ASSERT_EQ(effect.alpha, 0) << "frame " << n;
            EXPECT_EQ(matchOnScreen("images/Credits" + std::to_string(page + 1) + ".png"), 1.0)
                << "page " << page;
        }
        ASSERT_EQ(credits.quit, n == ROLL_END) << "frame " << n;
        ASSERT_FALSE(credits.needsChange);
    }
    for (int n = 1; n <= ROLL_END; ++n)
        ASSERT_EQ(pageAt[n], std::min((n + 1) / PAGE_FRAMES, 4)) << "frame " << n;
    // The quit comes in the frame the last page turned opaque, and that
    // frame is drawn black.
    EXPECT_TRUE(credits.quit);
    EXPECT_EQ(credits.nextState, static_cast<uint>(StateId::NONE));
    EXPECT_EQ(effect.alpha, 255);
    EXPECT_EQ(pixelRgb(screen, 400, 240), (Rgb{0, 0, 0}));
}

TEST_F(StateCreditsTest, APageIsHeldForEightyClearFrames)
{
    StateCredits credits;
    begin(credits);
    Effect& effect = Effect::getInstance();
    EXPECT_EQ(framesUntil(credits, 100, [&] { return effect.alpha == 0; }), 32);
    EXPECT_EQ(credits.counter, 1);
    EXPECT_EQ(framesUntil(credits, 100, [&] { return effect.direction == 1; }), 79);
    EXPECT_EQ(credits.counter, 81);
    EXPECT_EQ(effect.alpha, 0);
    EXPECT_EQ(framesUntil(credits, 100, [&] { return credits.page == 1; }), 32);
    // The second page counts from 0 once clear, a frame more than the first.
    EXPECT_EQ(framesUntil(credits, 100, [&] { return effect.alpha == 0; }), 32);
    EXPECT_EQ(credits.counter, 0);
    EXPECT_EQ(framesUntil(credits, 100, [&] { return effect.direction == 1; }), 80);
}

} // namespace
