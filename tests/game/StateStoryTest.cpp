/*
 * Tests the story screen that follows the title. Each test starts from the overlay the title
 * leaves behind, opaque black and fading out, and the screen holds it there for 65 frames, then
 * fades its picture in by 8 a frame. Once the picture is clear, a continue key starts a fade-out
 * by 8 a frame that ends by asking for the level. Keys that come before the picture is clear count
 * only if they are still held when it is.
 */
#include "StateStory.h"

#include "Effect.h"
#include "GameFixture.h"
#include "GameStateId.h"

#include <gtest/gtest.h>

namespace {

// The picture has faded in: 65 black frames, then 32 of fading.
const int STORY_CLEAR = 97;

// The fade-out at speed 4 is run to its end here, so every story test begins on an opaque overlay
// still marked as fading out.
class StateStoryTest : public GameFixture
{
protected:
    // The overlay as the title screen leaves it: opaque black, fading out.
    void SetUp() override
    {
        GameFixture::SetUp();
        Effect& effect = Effect::getInstance();
        // Starting from 0 gives fadeOut a full run up to 255, whatever an earlier test left
        // behind.
        effect.alpha = 0;
        effect.fadeOut(4, Colour(0, 0, 0, 255));
        while (effect.alpha != 255)
            effect.update();
    }
};

TEST_F(StateStoryTest, HoldsBlackThenFadesThePictureIn)
{
    StateStory story;
    begin(story);
    Effect& effect = Effect::getInstance();
    // holdCounter counts down by one a frame from 64 to -1, so the 65 hold frames are all black.
    EXPECT_EQ(story.holdCounter, 64);
    for (int n = 1; n <= 65; ++n)
    {
        frame(story);
        ASSERT_EQ(effect.alpha, 255) << "frame " << n;
        ASSERT_EQ(pixelRgb(screen, 400, 240), (Rgb{0, 0, 0}));
    }
    EXPECT_EQ(story.holdCounter, -1);
    frame(story);
    // The first fade-in step takes 255 to 247, at speed 8.
    EXPECT_EQ(effect.alpha, 247);
    // The 31 frames after 247 end at 0: 247 - 8 x 31 = -1, held at 0, in frame 97.
    EXPECT_EQ(framesUntil(story, 100, [&] { return effect.alpha == 0; }), STORY_CLEAR - 66);
    EXPECT_EQ(matchOnScreen("images/Story.png"), 1.0);
    // It waits for a key.
    for (int n = 0; n < 200; ++n)
        frame(story);
    EXPECT_EQ(story.holdCounter, -1);
    EXPECT_FALSE(story.needsChange);
    EXPECT_FALSE(story.leaving);
}

TEST_F(StateStoryTest, EachContinueKeyLeadsToTheLevelAndOthersDoNot)
{
    struct Case
    {
        SDLKey key;
        bool continues;
    };
    // START, A, B, X and Y of the built-in map go on; the arrows and L do not.
    const Case cases[] = {{SDLK_RETURN, true}, {SDLK_x, true},     {SDLK_z, true},   {SDLK_a, true},
                          {SDLK_s, true},      {SDLK_RIGHT, false}, {SDLK_UP, false}, {SDLK_q, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "key " << SDL_GetKeyName(c.key));
        Effect& effect = Effect::getInstance();
        // Each case builds a new story, but the overlay is shared, so it is made opaque again.
        effect.alpha = 255;
        StateStory story;
        begin(story);
        for (int n = 1; n <= STORY_CLEAR; ++n)
            frame(story);
        ASSERT_EQ(effect.alpha, 0);
        press(c.key);
        frame(story);
        EXPECT_EQ(story.leaving, c.continues);
        if (c.continues)
        {
            // The key's frame already takes the first fade-out step, from 0 to 8.
            EXPECT_EQ(effect.alpha, 8);
            // The level is asked for in the frame the overlay turns opaque,
            // the 31st after the key's.
            EXPECT_EQ(framesUntil(story, 100, [&] { return story.needsChange; }), 31);
            EXPECT_EQ(effect.alpha, 255);
            EXPECT_EQ(story.nextState, static_cast<uint>(StateId::LEVEL));
        }
        else
        {
            // A framesUntil result of -1 shows that needsChange stayed false for all 40 frames.
            EXPECT_EQ(framesUntil(story, 40, [&] { return story.needsChange; }), -1);
            EXPECT_EQ(effect.alpha, 0);
        }
        // The release frame keeps the key from being held into the next case.
        release(c.key);
        frame(story);
    }
}

TEST_F(StateStoryTest, KeysTappedDuringTheHoldAndFadeAreIgnored)
{
    StateStory story;
    begin(story);
    for (int n = 1; n <= STORY_CLEAR; ++n)
    {
        // Frame 10 falls in the black hold and frame 80 in the fade-in, and each press is gone a
        // frame later.
        if (n == 10 || n == 80)
            press(SDLK_RETURN);
        if (n == 11 || n == 81)
            release(SDLK_RETURN);
        frame(story);
    }
    for (int n = 0; n < 40; ++n)
        frame(story);
    EXPECT_FALSE(story.leaving);
    EXPECT_FALSE(story.needsChange);
}

TEST_F(StateStoryTest, AKeyHeldFromTheTitleIsTakenAsSoonAsThePictureShows)
{
    press(SDLK_RETURN);
    StateStory story;
    begin(story);
    Effect& effect = Effect::getInstance();
    const int n = framesUntil(story, 200, [&] { return story.leaving; });
    // The held key is read in the first frame that begins with the picture clear, one after
    // STORY_CLEAR.
    EXPECT_EQ(n, STORY_CLEAR + 1);
    EXPECT_EQ(effect.alpha, 8);
}

} // namespace
