// Ten thousand frames of random keys through the level screen: it never
// crashes or hangs, and the hero never leaves the part it is in.
#include "Effect.h"
#include "Environment.h"
#include "GameFixture.h"
#include "Hud.h"
#include "StateLevel.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>

TEST_F(GameFixture, RandomKeysKeepTheHeroInsideThePart)
{
    const SDLKey keys[] = {SDLK_LEFT, SDLK_RIGHT, SDLK_a, SDLK_x};
    bool down[4] = {false, false, false, false};
    std::mt19937 random(20261216);
    std::unique_ptr<StateLevel> level;
    int levels = 0, partChanges = 0, lastPart = 0;
    for (int n = 0; n < 10000; ++n)
    {
        if (!level || level->needsChange)
        {
            // An ended level starts again, as a new game would.
            level.reset();
            level = std::make_unique<StateLevel>();
            Hud::getInstance().health = 5;
            begin(*level);
            ++levels;
        }
        if (random() % 6 == 0)
        {
            // Right comes up more often than the others, so that the walks
            // reach both ends of the level.
            static const int weights[] = {0, 1, 1, 1, 2, 3};
            const int k = weights[random() % 6];
            if (down[k])
                release(keys[k]);
            else
                press(keys[k]);
            down[k] = !down[k];
        }
        frame(*level);
        ASSERT_FALSE(level->quit);
        const Environment& world = Environment::getInstance();
        const Hero& hero = level->hero;
        ASSERT_TRUE(world.mask);
        const int w = static_cast<int>(world.mask->image.getWidth());
        const int h = static_cast<int>(world.mask->image.getHeight());
        // The feet box stands on the mask's picture.
        ASSERT_GE(hero.x + 60, 0) << "frame " << n;
        ASSERT_LE(hero.x + 120, w) << "frame " << n;
        ASSERT_GE(hero.y, 0) << "frame " << n;
        ASSERT_LT(hero.y + 141, h) << "frame " << n;
        if (world.currentPart != lastPart)
        {
            ++partChanges;
            lastPart = world.currentPart;
        }
    }
    EXPECT_GE(levels, 1);
    RecordProperty("levels", levels);
    RecordProperty("partChanges", partChanges);
}
