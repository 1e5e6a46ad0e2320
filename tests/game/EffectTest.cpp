/*
 * Tests the Effect overlay and rain against the fixture's 800 x 480 screen. One test reads the
 * shared instance's starting state; the others each build their own Effect so that fades and drops
 * do not carry over between tests. Fades are started with fadeIn or fadeOut and then advanced one
 * update() at a time, with alpha checked after each step. renderOverlay, render and renderRain
 * draw onto the screen, and the tests read the results back with pixelRgb. Rain tests seed rand so
 * that spawned drops are repeatable, and treat x == -1000 as the mark of a free drop slot.
 */
#include "Effect.h"

#include "VideoFixture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace {

class EffectTest : public VideoFixture
{
protected:
    // The opaque black target colour that the fade-out cases pass.
    Colour black() const { return Colour(0, 0, 0, 255); }

    // Steps until the fade is complete; the number of steps taken, checking
    // that alpha never leaves 0 to 255 on the way.
    int stepsToComplete(Effect& effect, int target)
    {
        // The 1000-update cap ends a fade that never reaches its target; the -1 returned then
        // fails the caller's step-count check.
        for (int n = 1; n <= 1000; ++n)
        {
            effect.update();
            EXPECT_GE(effect.alpha, 0);
            EXPECT_LE(effect.alpha, 255);
            // Returns at the first update where alpha equals the target, so the final step that
            // lands exactly on 0 or 255 is counted.
            if (effect.alpha == target)
                return n;
        }
        return -1;
    }
};

TEST_F(EffectTest, StartsAsAnOpaqueBlackOverlayWithoutRain)
{
    Effect& effect = Effect::getInstance();
    // Two calls yield one object, so the checks below read the shared instance rather than a fresh
    // one.
    EXPECT_EQ(&effect, &Effect::getInstance());
    EXPECT_EQ(effect.alpha, 255);
    EXPECT_EQ(effect.direction, -1);
    EXPECT_EQ(effect.speed, 20);
    EXPECT_FALSE(effect.rain);
    EXPECT_EQ(effect.overlay.width, 800);
    EXPECT_EQ(effect.overlay.height, 480);
    // Every slot starts at (-1000, -1000), the free-slot mark that the rain tests compare against.
    for (const RainDrop& drop : effect.drops)
    {
        EXPECT_EQ(drop.x, -1000.0f);
        EXPECT_EQ(drop.y, -1000.0f);
    }
    // The white fill makes any pixel the overlay fails to cover show up at the two opposite
    // corners.
    fill(255, 255, 255);
    effect.renderOverlay();
    EXPECT_EQ(pixelRgb(screen, 0, 0), (Rgb{0, 0, 0}));
    EXPECT_EQ(pixelRgb(screen, 799, 479), (Rgb{0, 0, 0}));
}

TEST_F(EffectTest, FadesCompleteInTheirStepCountAndStay)
{
    struct Case
    {
        bool out;
        int speed;
        int steps;
    };
    // Steps equal 255 / speed rounded up: at speed 8, 31 steps reach 7 and the 32nd clamps to 0;
    // at speed 20, 12 steps give 240 and the 13th clamps to 255; at speed 4 it takes 64 steps.
    const Case cases[] = {{false, 8, 32}, {true, 8, 32}, {true, 4, 64}, {true, 20, 13}, {false, 20, 13}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << (c.out ? "out" : "in") << " at speed " << c.speed);
        Effect effect;
        if (c.out)
        {
            // fadeOut continues from the current alpha, so the case starts at 0 for a full 0 to
            // 255 fade; fadeIn starts from the constructor's 255.
            effect.alpha = 0;
            effect.fadeOut(c.speed, black());
        }
        else
        {
            effect.fadeIn(c.speed);
        }
        const int target = c.out ? 255 : 0;
        EXPECT_EQ(stepsToComplete(effect, target), c.steps);
        // Two more updates after completion check that a finished fade holds its target instead of
        // reversing or wrapping.
        effect.update();
        effect.update();
        EXPECT_EQ(effect.alpha, target);
    }
}

TEST_F(EffectTest, AFadeInFromOpaquePassesThroughEverySpeedStep)
{
    Effect effect;
    effect.fadeIn(8);
    // 255 minus 8 per update gives 247, 239 … 7, which is 31 values; the 32nd update must clamp to
    // 0 rather than reach -1.
    for (int expected = 247; expected > 0; expected -= 8)
    {
        effect.update();
        ASSERT_EQ(effect.alpha, expected);
    }
    effect.update();
    EXPECT_EQ(effect.alpha, 0);
}

TEST_F(EffectTest, AFadeOutGoesOnFromTheCurrentOpacityInTheNewColour)
{
    Effect effect;
    effect.fadeIn(8);
    stepsToComplete(effect, 0);
    ASSERT_EQ(effect.alpha, 0);

    // A clear overlay takes the new colour without showing it.
    fill(0, 0, 255);
    // With alpha at 0 the new red is stored but invisible, so the blue fill survives
    // renderOverlay.
    effect.fadeOut(8, Colour(255, 0, 0, 255));
    EXPECT_EQ(effect.alpha, 0);
    effect.renderOverlay();
    EXPECT_EQ(pixelRgb(screen, 400, 240), (Rgb{0, 0, 255}));

    for (int i = 0; i < 16; ++i)
        effect.update();
    // Sixteen updates of 8 from 0 give 128.
    EXPECT_EQ(effect.alpha, 128);
    // Asking again while the fade runs repaints and continues from 128.
    effect.fadeOut(8, Colour(255, 0, 0, 255));
    EXPECT_EQ(effect.alpha, 128);
    effect.renderOverlay();
    // Red at alpha 128 over blue blends to about 255 × 128/255 = 128 red and 255 × 127/255 = 127
    // blue; the tolerance of 2 allows for blending rounding.
    EXPECT_TRUE(rgbNear(pixelRgb(screen, 400, 240), Rgb{128, 0, 127}, 2)) << pixelRgb(screen, 400, 240);

    // An opaque overlay stays opaque when asked to fade out.
    stepsToComplete(effect, 255);
    effect.fadeOut(8, black());
    effect.update();
    EXPECT_EQ(effect.alpha, 255);
}

TEST_F(EffectTest, TheStepThatCompletesAFadeOutMakesTheOverlayFullyOpaque)
{
    Effect effect;
    effect.alpha = 0;
    effect.fadeOut(20, black());
    // At speed 20, the 13th update would give 260 and is clamped to 255, so the overlay then
    // covers the white fill completely.
    ASSERT_EQ(stepsToComplete(effect, 255), 13);
    fill(255, 255, 255);
    effect.renderOverlay();
    EXPECT_EQ(pixelRgb(screen, 10, 10), (Rgb{0, 0, 0}));
}

TEST_F(EffectTest, AClearOverlayIsNotDrawn)
{
    Effect effect;
    effect.alpha = 0;
    effect.fadeIn(8);
    effect.update();
    // fadeIn from 0 stays at 0, and render() then leaves the green fill untouched.
    EXPECT_EQ(effect.alpha, 0);
    fill(10, 200, 30);
    effect.render();
    EXPECT_EQ(pixelRgb(screen, 400, 240), (Rgb{10, 200, 30}));
}

TEST_F(EffectTest, RainSpawnsFourDropsAFrameAndDrawsThemFromTheNext)
{
    Effect effect;
    effect.rain = true;
    // Seeding rand fixes the spawn values, so positions and ranges are repeatable across runs.
    std::srand(7);
    fill(0, 0, 0);
    effect.renderRain();
    // Nothing is drawn in the first call.
    for (int y = 0; y < 480; y += 2)
        for (int x = 0; x < 800; x += 2)
            ASSERT_EQ(pixelRgb(screen, x, y), (Rgb{0, 0, 0})) << x << "," << y;
    // The first call spawns exactly four drops, and they take the lowest free slots, 0 to 3.
    for (int i = 0; i < 128; ++i)
        EXPECT_EQ(effect.drops[i].x != -1000.0f, i < 4) << "drop " << i;

    for (int i = 0; i < 4; ++i)
    {
        const RainDrop& d = effect.drops[i];
        // Spawn ranges: x from 0 to 899, y from -8 to 15, slant 6 to 17 across and 72 to 143 down,
        // with unit the normalised slant.
        EXPECT_GE(d.x, 0.0f);
        EXPECT_LE(d.x, 899.0f);
        EXPECT_GE(d.y, -8.0f);
        EXPECT_LE(d.y, 15.0f);
        EXPECT_GE(d.slantX, 6.0f);
        EXPECT_LE(d.slantX, 17.0f);
        EXPECT_GE(d.slantY, 72.0f);
        EXPECT_LE(d.slantY, 143.0f);
        EXPECT_NEAR(std::hypot(d.unitX, d.unitY), 1.0f, 1e-5f);
        EXPECT_NEAR(d.unitX / d.unitY, d.slantX / d.slantY, 1e-5f);
    }

    RainDrop first[4];
    // The first four drops are kept so their movement and drawn heads can be checked after the
    // next call.
    std::copy(effect.drops, effect.drops + 4, first);
    effect.renderRain();
    for (int i = 0; i < 128; ++i)
        EXPECT_EQ(effect.drops[i].x != -1000.0f, i < 8) << "drop " << i;
    for (int i = 0; i < 4; ++i)
    {
        const RainDrop& d = first[i];
        // Each drop moves 96 along its unit vector, leftwards and down; for example unit (0.1,
        // 0.995) moves it 9.6 left and 95.52 down.
        EXPECT_FLOAT_EQ(effect.drops[i].x, d.x - d.unitX * 96.0f);
        EXPECT_FLOAT_EQ(effect.drops[i].y, d.y + d.unitY * 96.0f);
        // The head of each drop was drawn, pale white over black.
        const int x = static_cast<int>(d.x);
        const int y = static_cast<int>(d.y);
        // x can reach 899 and y can be negative, so heads outside the screen are not sampled.
        if (x < 800 && y >= 0)
        {
            const Rgb c = pixelRgb(screen, x, y);
            EXPECT_TRUE(rgbNear(c, Rgb{104, 104, 104}, 2)) << "drop " << i << ": " << c;
        }
    }
}

TEST_F(EffectTest, ADropIsFreedOnlyBelowTheBottomLine)
{
    Effect effect;
    effect.rain = true;
    // Drops that do not move show where the line lies.
    effect.drops[0] = RainDrop{100.0f, 560.0f, 5.0f, 80.0f, 0.0f, 0.0f};
    effect.drops[1] = RainDrop{200.0f, 560.5f, 5.0f, 80.0f, 0.0f, 0.0f};
    effect.renderRain();
    EXPECT_EQ(effect.drops[0].x, 100.0f);
    EXPECT_EQ(effect.drops[0].y, 560.0f);
    // The freed drop is the first free place, so it is spawned again at once
    // at the top, followed by three new ones.
    EXPECT_LE(effect.drops[1].y, 15.0f);
    // Slot 1 is refilled, then slots 2 to 4 take the three further spawns, which leaves slot 5
    // free.
    EXPECT_NE(effect.drops[4].x, -1000.0f);
    EXPECT_EQ(effect.drops[5].x, -1000.0f);
}

TEST_F(EffectTest, RainOffDrawsAndMovesNothing)
{
    Effect effect;
    effect.drops[0] = RainDrop{100.0f, 100.0f, 5.0f, 80.0f, 0.1f, 0.9f};
    fill(0, 0, 0);
    // With rain off, a drop with a nonzero unit vector neither moves nor is drawn, and no drops
    // spawn.
    effect.renderRain();
    EXPECT_EQ(effect.drops[0].y, 100.0f);
    EXPECT_EQ(effect.drops[1].x, -1000.0f);
    EXPECT_EQ(pixelRgb(screen, 100, 100), (Rgb{0, 0, 0}));
}

} // namespace
