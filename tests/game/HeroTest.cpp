// The hero's rules frame by frame on masks painted in memory: landing, the
// jump arc, one-way floors, walls, turning, attacks, hurt, pick-ups, the
// entry into a new part and the camera.
#include "Camera.h"
#include "Effect.h"
#include "Environment.h"
#include "GameFixture.h"
#include "GameSupport.h"
#include "Hero.h"
#include "Hud.h"
#include "SoundSystem.h"

#include <gtest/gtest.h>

#include <vector>

using namespace GameSupport;

namespace
{
constexpr int GROUND = 1012;
// 1012 − 143 = 869.
constexpr int ON_GROUND_Y = GROUND - 143; // a BLACK top: the feet scan one row below the box

class HeroTest : public GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        Environment& world = Environment::getInstance();
        // The 3000 × 1200 mask is black from row 1012 to the bottom and empty above it, so the
        // ground is the only solid area.
        world.mask = makeMask(3000, 1200);
        paint(*world.mask, 0, GROUND, 3000, 1200 - GROUND, BLACK_PAINT);
        world.partWidth = 2400;
        world.partHeight = 720;
        for (Enemy& e : world.enemies)
            e.active = 0;
        Camera::getInstance().setPosition(180, 0);
        hero = std::make_unique<Hero>();
        hero->input = input.get();
        Camera::getInstance().setLimits(120, 120, 200, 200);
        // A clear overlay keeps a pending entry from being taken unless a test raises alpha
        // itself.
        Effect::getInstance().alpha = 0;
    }

    void TearDown() override
    {
        hero.reset();
        GameFixture::TearDown();
    }

    CollisionMask& mask() { return *Environment::getInstance().mask; }

    void step(const Buttons& b = {})
    {
        // Buttons are set before handleInput so the hero reads them in the same update.
        setButtons(*input, b);
        hero->handleInput();
        hero->update();
    }

    // Runs updates until the hero stands; the number run, or -1.
    int settle(const Buttons& b = {}, int limit = 200)
    {
        for (int n = 1; n <= limit; ++n)
        {
            step(b);
            if (hero->vy == Hero::STANDING && !hero->airborne)
                return n;
        }
        return -1;
    }

    void standAt(int x, int y)
    {
        // Goes through move with the offset from the current place instead of assigning x and y.
        hero->move(x - hero->x, y - hero->y);
        hero->vy = Hero::STANDING;
        hero->airborne = false;
        // Marking an earlier landing makes the next landing in the test count as a repeated one.
        hero->landedOnce = true;
    }

    std::unique_ptr<Hero> hero;
};
}

TEST_F(HeroTest, TheFirstLandingIsSilentAndLaterOnesAreHeard)
{
    SoundSystem& sounds = SoundSystem::getInstance();
    sounds.loadSounds();
    const Sound& land = sounds.slots[SOUND_LAND];
    // The hero starts at 871, two rows below the standing height of 869, and settle lifts it out.
    EXPECT_EQ(hero->y, 871);
    EXPECT_EQ(settle(), 2) << "falls into the ground, then stands";
    EXPECT_EQ(hero->y, ON_GROUND_Y);
    EXPECT_TRUE(hero->landedOnce);
    // The first landing adds no SOUND_LAND instance; the landing after the jump below adds one.
    EXPECT_EQ(land.instances.size(), 0u);
    step({false, false, true, false});
    ASSERT_GT(settle(), 0);
    EXPECT_EQ(land.instances.size(), 1u);
}

TEST_F(HeroTest, TheJumpArcRisesBy132AndFallsBackUnderGravity)
{
    standAt(420, ON_GROUND_Y);
    std::vector<int> moves;
    int lastY = hero->y;
    step({false, false, true, false});
    moves.push_back(hero->y - lastY);
    lastY = hero->y;
    while (hero->vy != Hero::STANDING && moves.size() < 100)
    {
        step();
        moves.push_back(hero->y - lastY);
        lastY = hero->y;
    }
    // The rise gains 2 per update from -22 up to 0, so it totals 22 + 20 + … + 2 = 132; the fall
    // then speeds up by 2 until it is capped at 16.
    const std::vector<int> expected = {-22, -20, -18, -16, -14, -12, -10, -8, -6, -4, -2, 0,
                                       2,   4,   6,   8,   10,  12,  14,  16, 16, 16, 16};
    ASSERT_GE(moves.size(), expected.size());
    EXPECT_EQ(std::vector<int>(moves.begin(), moves.begin() + expected.size()), expected);
    EXPECT_EQ(hero->y, ON_GROUND_Y);
    // The jump clears its button, so holding jump does not start a new jump on landing.
    EXPECT_FALSE(input->players[0].x) << "the jump releases its button";
}

TEST_F(HeroTest, WhiteFloorsArePassedFromBelowAndStoodOnFromAbove)
{
    struct Case
    {
        int thickness;
        int endY;
    };
    // A 26-row white floor at row 900 holds the hero at 900 − 142 = 758; a 10-row floor is sunk
    // through back to the ground at 869.
    for (const Case& c : {Case{26, 900 - 142}, Case{10, ON_GROUND_Y}})
    {
        SCOPED_TRACE(c.thickness);
        // The band is cleared each case so the previous case's white floor does not remain.
        paint(mask(), 0, 880, 3000, 60, EMPTY_PAINT);
        paint(mask(), 300, 900, 400, c.thickness, WHITE_PAINT);
        standAt(420, ON_GROUND_Y);
        step({false, false, true, false});
        ASSERT_GT(settle(), 0);
        for (int n = 0; n < 5; ++n)
            step();
        EXPECT_EQ(hero->y, c.endY) << "a floor under 17 rows is sunk through";
        EXPECT_EQ(hero->vy, Hero::STANDING);
    }
}

TEST_F(HeroTest, WalkingOffAnEdgeFallsAtFullSpeed)
{
    paint(mask(), 0, 700, 3000, 26, WHITE_PAINT);
    paint(mask(), 600, 700, 2400, 26, EMPTY_PAINT);
    // The ledge runs from x 0 to 599 at row 700, and a white top puts the standing y at 700 − 142
    // = 558.
    standAt(400, 700 - 142);
    int n = 0;
    while (hero->vy == Hero::STANDING && n++ < 40)
        step({false, true, false, false});
    EXPECT_EQ(hero->vy, 16) << "no gentle start as after a jump";
    // Twelve walking steps of 12 from x 400 give 544.
    EXPECT_EQ(hero->x, 544) << "its first probe left the floor at 540";
}

TEST_F(HeroTest, WallsPushTheBodyBackBesideThem)
{
    // Walls occupy columns 700 to 719 and 300 to 319.
    paint(mask(), 700, 0, 20, GROUND, BLACK_PAINT);
    paint(mask(), 300, 0, 20, GROUND, BLACK_PAINT);
    standAt(500, ON_GROUND_Y);
    for (int n = 0; n < 20; ++n)
        step({false, true, false, false});
    // Walking right stops at 579, so 579 + 121 = 700 is the first wall column; walking left stops
    // at 260, where the body's left side, x + 60, meets column 320.
    EXPECT_EQ(hero->x, 700 - 121) << "the body's scan takes one column beyond it";
    for (int n = 0; n < 40; ++n)
        step({true, false, false, false});
    EXPECT_EQ(hero->x, 320 - 60);
    EXPECT_EQ(hero->y, ON_GROUND_Y);
}

TEST_F(HeroTest, TurningTakesOneFrameBeforeWalking)
{
    standAt(800, ON_GROUND_Y);
    ASSERT_EQ(hero->facing, FACING_RIGHT);
    step({true, false, false, false});
    // The first update with left held only turns the hero; the next one walks it 12 to the left.
    EXPECT_EQ(hero->x, 800);
    EXPECT_EQ(hero->facing, FACING_LEFT);
    step({true, false, false, false});
    EXPECT_EQ(hero->x, 788);
    EXPECT_EQ(hero->current, &hero->animation(WALKING_LEFT));
    step({true, true, false, false});
    EXPECT_EQ(hero->x, 788) << "both directions: no walking";
}

TEST_F(HeroTest, AGroundAttackHitsFromFrameThreeAndEndsAtFrameSix)
{
    Environment& world = Environment::getInstance();
    standAt(800, ON_GROUND_Y);
    Enemy& enemy = world.enemies[0];
    enemy.active = 1;
    // The enemy is placed 140 to the right, within the reach of the attack.
    enemy.box.setPosition(800 + 140, ON_GROUND_Y + 60);
    const int score = Hud::getInstance().score;

    step({false, false, false, true});
    ASSERT_TRUE(hero->attacking);
    EXPECT_EQ(hero->current, &hero->animation(ATTACK_RIGHT));
    EXPECT_FALSE(input->players[0].a) << "the attack releases its button";
    // Animation frames are set by hand so the attack's phases can be reached without waiting for
    // the animation to step.
    hero->current->frame = 1;
    step({false, true, false, false});
    EXPECT_EQ(hero->x, 800) << "no walking during a ground attack";
    EXPECT_FALSE(enemy.dead);

    hero->current->frame = 3;
    step();
    EXPECT_TRUE(enemy.dead);
    // The hit knocks the enemy to the right at 16 and adds 500 to the score.
    EXPECT_EQ(enemy.vx, 16);
    EXPECT_EQ(Hud::getInstance().score, score + 500);
    EXPECT_TRUE(hero->impactVisible);
    // The impact shows 170 to the right of and 48 below the hero's place.
    EXPECT_EQ(hero->impactX, 800 + 170);
    EXPECT_EQ(hero->impactY, ON_GROUND_Y + 48);
    EXPECT_FLOAT_EQ(hero->current->x, 800.0f - Camera::getInstance().x - 30.0f) << "drawn 30 pixels left during an attack";

    hero->current->frame = 5;
    step();
    EXPECT_FALSE(hero->impactVisible);
    hero->current->frame = 6;
    step();
    EXPECT_FALSE(hero->attacking);
    EXPECT_EQ(hero->current, &hero->animation(STANDING_RIGHT));
}

TEST_F(HeroTest, AnAirAttackBecomesAGroundAttackOnLanding)
{
    standAt(800, ON_GROUND_Y);
    // Jump and attack together start the air attack.
    step({false, false, true, true});
    ASSERT_TRUE(hero->attacking);
    ASSERT_EQ(hero->current, &hero->animation(ATTACK_JUMP_RIGHT));
    const int x = hero->x;
    step({false, true, false, false});
    EXPECT_EQ(hero->x, x + 12) << "walking goes on in the air";
    int n = 0;
    while (hero->vy != Hero::STANDING && n++ < 40)
    {
        // Holding the frame at 2 keeps the air attack from ending before the landing.
        hero->current->frame = 2;
        step();
    }
    hero->current->frame = 2;
    step();
    EXPECT_EQ(hero->current, &hero->animation(ATTACK_RIGHT));
    // The frame is taken over, and the animation may have stepped since.
    EXPECT_GE(hero->current->frame, 2u);
    EXPECT_LE(hero->current->frame, 3u);
    EXPECT_TRUE(hero->attacking);
}

TEST_F(HeroTest, ContactHurtsOnceAndTheBlinkLasts48Renders)
{
    Environment& world = Environment::getInstance();
    standAt(800, ON_GROUND_Y);
    Enemy& enemy = world.enemies[1];
    enemy.active = 1;
    enemy.box.setPosition(800 + 70, ON_GROUND_Y + 40);
    Hud& hud = Hud::getInstance();
    hud.health = 5;
    // Contact is tested only on updates where the phase flips to true; starting from false makes
    // the second update test it.
    hero->contactPhase = false;

    step();
    EXPECT_EQ(hud.health, 5) << "contact is tested every second update";
    step();
    EXPECT_EQ(hud.health, 4);
    EXPECT_TRUE(hero->hurtBlink);
    // Each render counts the 48-render blink down.
    EXPECT_EQ(hero->hurtTimer, 48);
    step();
    step();
    EXPECT_EQ(hud.health, 4) << "no damage during the blink";
    int drawn = 0;
    for (int n = 0; n < 48; ++n)
    {
        EXPECT_TRUE(hero->hurtBlink);
        drawn += hero->blinkDraw;
        hero->render();
    }
    EXPECT_EQ(drawn, 24) << "drawn on every second render, the first included";
    EXPECT_FALSE(hero->hurtBlink);
    step();
    step();
    EXPECT_EQ(hud.health, 3);
}

TEST_F(HeroTest, ItemsArePickedUpInEverySecondUpdate)
{
    Environment& world = Environment::getInstance();
    standAt(800, ON_GROUND_Y);
    step();
    Item& item = world.items[0];
    item.type = ITEM_SCORE_100;
    item.x = 880;
    item.y = ON_GROUND_Y + 40;
    item.box.setPosition(item.x, item.y);
    const int score = Hud::getInstance().score;
    // After one step the phase decides which of the next two updates tests pickups, so it is
    // recorded first.
    const bool tested = hero->contactPhase;
    step();
    EXPECT_EQ(item.type == ITEM_COLLECTED, tested);
    step();
    EXPECT_EQ(item.type, ITEM_COLLECTED);
    EXPECT_EQ(Hud::getInstance().score, score + 100);
}

TEST_F(HeroTest, AnEntryWaitsForTheOpaqueOverlay)
{
    standAt(800, ON_GROUND_Y);
    hero->pendingX = 300;
    hero->pendingY = 500;
    Effect& effect = Effect::getInstance();
    // Below 255 the entry waits, while walking still works.
    effect.alpha = 200;
    step({false, true, false, false});
    EXPECT_EQ(hero->x, 812) << "walking still moves it";
    EXPECT_EQ(hero->y, ON_GROUND_Y);
    step({false, true, false, false});
    EXPECT_EQ(hero->x, 824);
    effect.alpha = 255;
    step();
    EXPECT_EQ(hero->x, 300);
    EXPECT_EQ(hero->y, 500);
    // Taking the entry clears pendingX to -1.
    EXPECT_EQ(hero->pendingX, -1);
    // 300 + 60 = 360, the same body offset as the wall test.
    EXPECT_EQ(hero->body.getX(), 360) << "its boxes come along";

    // An entry at x 0 or less is never taken.
    hero->pendingX = 0;
    hero->pendingY = 10;
    step();
    EXPECT_EQ(hero->x, 300);
}

TEST_F(HeroTest, TheCameraKeepsTheHeroInItsDeadZone)
{
    Camera& camera = Camera::getInstance();
    standAt(420, ON_GROUND_Y);
    step();
    // 869 − 216 = 653.
    EXPECT_EQ(camera.y, ON_GROUND_Y - 216) << "the camera catches up downwards within the frame";
    EXPECT_EQ(camera.x, 180);
    // Walking right: the camera follows by 12 once the hero is past 420.
    for (int n = 0; n < 60; ++n)
        step({false, true, false, false});
    EXPECT_GT(camera.x, 180);
    EXPECT_GE(hero->x - camera.x, 420);
    EXPECT_LE(hero->x - camera.x, 432);
    // At the part's right end the camera stops.
    Environment::getInstance().partWidth = camera.x;
    const int stop = camera.x;
    for (int n = 0; n < 10; ++n)
        step({false, true, false, false});
    EXPECT_EQ(camera.x, stop);
}
