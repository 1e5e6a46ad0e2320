/*
 * Checks Emitter and EmitterGroup against a real video surface. Each test builds an emitter,
 * places or seeds its particles, drives it through update(), update(n), render and the loaders,
 * then reads back particle fields or screen pixels. The fixture clears the screen to BG before
 * each test and writes small PNG pictures into a temp dir, so a pixel equal to BG means nothing
 * was drawn there. makeStill and respawnPasses isolate one respawn rule at a time by noting when
 * slot 0's age returns to 0. Random draws are checked by reseeding with the same seed and
 * replaying them in the order setLifeTime makes them.
 */
#include "Emitter.h"
#include "EmitterGroup.h"

#include "AnimatedParticle.h"
#include "GFX.h"
#include "Random.h"
#include "SpriteParticle.h"

#include "PngFile.h"
#include "StdoutCapture.h"
#include "TempDir.h"
#include "VideoFixture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace
{
// Background every test starts from; a pixel that still equals it was not drawn.
const Rgb BG = {0, 0, 64};
const Uint32 W = 0xFFFFFFFF;
const Uint32 R = 0xFF0000FF;
const Uint32 G = 0x00FF00FF;

class EmitterTest : public VideoFixture
{
protected:
    // The fill must follow the base SetUp, which provides the screen; without it the BG
    // comparisons would read whatever the screen held.
    void SetUp() override
    {
        VideoFixture::SetUp();
        fill(BG.r, BG.g, BG.b);
    }

    // EXPECT rather than ASSERT lets the test go on and still returns the path if the write fails,
    // so the later load reports the error.
    std::string png(const std::string& name, int w, int h, const std::vector<Uint32>& pixels)
    {
        const std::string path = dir.file(name);
        EXPECT_TRUE(writePng(path, w, h, pixels, false));
        return path;
    }

    // 6 x 4, white (the sprite's key and the region's empty colour) around a
    // red block from (1, 1) to (3, 2).
    std::string blockPicture()
    {
        // 24 pixels is 6 x 4, indexed row-major as y * 6 + x, so the block covers x 1..3 on rows 1
        // and 2.
        std::vector<Uint32> p(24, W);
        for (int y = 1; y <= 2; ++y)
            for (int x = 1; x <= 3; ++x)
                p[static_cast<size_t>(y * 6 + x)] = R;
        return png("block.png", 6, 4, p);
    }

    // A sheet of two 4 x 4 cells: a red 2 x 2 block at (1, 1) in the first,
    // a green cell in the second.
    std::string sheetPicture()
    {
        // 32 pixels is 8 x 4; the second cell starts at x = 4, and this loop fills x 5..7, leaving
        // column 4 at W.
        std::vector<Uint32> p(32, W);
        for (int y = 0; y < 4; ++y)
            for (int x = 5; x < 8; ++x)
                p[static_cast<size_t>(y * 8 + x)] = G;
        // The red block is written last, inside the first cell at x 1..2, y 1..2, which is what
        // the fitted box in the loadFrames test expects.
        for (int y = 1; y <= 2; ++y)
            for (int x = 1; x <= 2; ++x)
                p[static_cast<size_t>(y * 8 + x)] = R;
        return png("sheet.png", 8, 4, p);
    }

    TempDir dir;
};

bool isWhite(const Colour& c)
{
    // All four channels must be 255, so an opaque near-white or a transparent white does not
    // count.
    return c.isEqual(255, 255, 255, 255);
}

// An emitter of still particles that no boundary reaches: what respawns a
// particle is then only the rule under test, seen as its age going back to 0.
void makeStill(Emitter& e, int count)
{
    // setMax comes first because it builds the particle slots; the later loop moves the particles
    // it built to the emitter position, where zero velocity keeps them inside the 640 x 480
    // bounds.
    e.setMax(count);
    e.maxVelocity = Vector2df(0.0f, 0.0f);
    e.position = Vector2df(320.0f, 240.0f);
    e.bounds.x = 0;
    e.bounds.y = 0;
    e.bounds.w = 640;
    e.bounds.h = 480;
    for (auto& p : e.particles)
        p->position = e.position;
}

// Checks the defaults of a new emitter, that calls made before setMax work on an empty particle
// list, and how setMax sizes that list.
TEST_F(EmitterTest, NewEmitterAndSetMax)
{
    Emitter e;
    EXPECT_EQ(e.maxParticles, 1000);
    EXPECT_TRUE(e.particles.empty());
    EXPECT_EQ(e.lifetime, 1000);
    EXPECT_FLOAT_EQ(e.maxVelocity.x, 3.0f);
    EXPECT_FLOAT_EQ(e.maxVelocity.y, 3.0f);
    EXPECT_TRUE(isWhite(e.colour));
    EXPECT_EQ(e.fadeMode, static_cast<unsigned int>(NO_FADE));
    EXPECT_FALSE(e.respawn || e.lifetimeElapsed || e.stopped);
    EXPECT_EQ(e.bounds.w, 640);
    EXPECT_EQ(e.bounds.h, 480);
    EXPECT_EQ(e.screen, screen);
    EXPECT_EQ(e.timer.mode, MILLI_SECONDS);
    ASSERT_TRUE(e.boundsRegion);
    EXPECT_FLOAT_EQ(e.boundsRegion->size.x, 1.0f);

    // Nothing that needs particles breaks before setMax.
    e.update();
    e.update(3);
    e.render(screen);
    e.setLifeTime(10);
    e.setParticleType(SPRITE_PARTICLE);

    // setMax fills every slot with a plain white particle at the origin with zero velocity; no
    // random draw places it.
    e.setMax(3);
    EXPECT_EQ(e.maxParticles, 3);
    ASSERT_EQ(e.particles.size(), 3u);
    for (auto& p : e.particles)
    {
        ASSERT_TRUE(p);
        EXPECT_EQ(p->type, PARTICLE);
        EXPECT_TRUE(isWhite(p->pixel.colour));
        EXPECT_FLOAT_EQ(p->position.x, 0.0f);
        EXPECT_FLOAT_EQ(p->velocity.y, 0.0f);
    }

    // A negative count is taken as 0 and empties the list; update and render must then still run.
    e.setMax(-4);
    EXPECT_EQ(e.maxParticles, 0);
    EXPECT_TRUE(e.particles.empty());
    e.update();
    e.render(screen);
}

// setLifeTime clamps the lifetime at 0 and sets fadeStep to lifetime / 255 with a floor of 1, then
// gives each particle a fresh spawn and a random age.
TEST_F(EmitterTest, SetLifeTimeSetsTheFadeStepAndSpreadsTheAges)
{
    struct Case
    {
        int time;
        int lifetime;
        float step;
    };
    // 510 / 255 = 2; 3000 / 255 is about 11.76; 0 gives a step below 1, so 1 is used; -5 is
    // clamped to lifetime 0 and step 1.
    const Case cases[] = {{0, 0, 1.0f}, {510, 510, 2.0f}, {3000, 3000, 3000.0f / 255.0f}, {-5, 0, 1.0f}};
    for (const Case& c : cases)
    {
        Emitter e;
        e.setLifeTime(c.time);
        EXPECT_EQ(e.lifetime, c.lifetime);
        EXPECT_FLOAT_EQ(e.fadeStep, c.step);
    }

    Emitter e;
    e.setMax(50);
    e.position = Vector2df(10.0f, 20.0f);
    e.colour = Colour(1, 2, 3, 255);
    e.deviation = 1.0f;
    e.gravity = Vector2df(0.0f, 0.5f);
    e.acceleration = Vector2df(0.25f, 0.0f);
    // Moving the start back 5000 ms shows that setLifeTime restarts the timer: afterwards fewer
    // than 1000 ms have passed.
    e.timer.startTicks -= 5000;  // the clock has run for a while
    Random::setSeed(11);
    e.setLifeTime(100);
    EXPECT_LT(e.timer.getTicks(), 1000u);

    // The draws replayed: from the last slot to the first, velocity x, y and
    // then the age.
    Random::setSeed(11);
    // Each slot takes three draws in this order, velocity x, velocity y, then age, walking from
    // slot 49 down to 0; changing that order or count breaks every later comparison.
    for (int i = 49; i >= 0; --i)
    {
        const Particle& p = *e.particles[static_cast<size_t>(i)];
        // With maxVelocity 3 the draw spans 0..6, shifted by -3, so each component lies in [-3,
        // 3).
        const float vx = Random::nextFloat(0, 6) - 3.0f;
        const float vy = Random::nextFloat(0, 6) - 3.0f;
        const int age = Random::nextInt(0, 100);
        ASSERT_FLOAT_EQ(p.velocity.x, vx) << i;
        ASSERT_FLOAT_EQ(p.velocity.y, vy) << i;
        ASSERT_EQ(p.age, age) << i;
        ASSERT_GE(p.age, 0);
        ASSERT_LE(p.age, 100);
        EXPECT_FLOAT_EQ(p.position.x, 10.0f);
        EXPECT_FLOAT_EQ(p.position.y, 20.0f);
        EXPECT_TRUE(p.pixel.colour.isEqual(1, 2, 3, 255));
        EXPECT_FLOAT_EQ(p.gravity.y, 0.5f);
        EXPECT_FLOAT_EQ(p.acceleration.x, 0.25f);
        // Setting deviation to 1 turns jitter on in each spawned particle, with a jitter range
        // maximum of 2.
        EXPECT_TRUE(p.jitter);
        EXPECT_EQ(p.jitterRange.max, 2);
    }
}

// A stopped emitter still draws ages in setLifeTime but gives no particle a new spawn, and no rule
// in update brings a particle back.
TEST_F(EmitterTest, StoppedEmitterRespawnsNothingButStillSpreadsAges)
{
    Emitter e;
    e.setMax(20);
    e.position = Vector2df(10.0f, 10.0f);
    e.stopped = true;
    Random::setSeed(5);
    e.setLifeTime(100);
    Random::setSeed(5);
    // Only one draw per slot is replayed here: with the emitter stopped the velocity draws are
    // skipped, and positions stay at 0 rather than the emitter's 10.
    for (int i = 19; i >= 0; --i)
    {
        const Particle& p = *e.particles[static_cast<size_t>(i)];
        EXPECT_EQ(p.age, Random::nextInt(0, 100));
        EXPECT_FLOAT_EQ(p.position.x, 0.0f);
    }

    // Out of bounds, faded and old: nothing brings it back.
    e.fadeMode = FADE_COLOUR;
    e.respawn = true;
    Particle& p = *e.particles[0];
    p.velocity = Vector2df(-5.0f, 0.0f);
    // 300 passes at -5 per pass carry the particle to x = -1500, far out of bounds, past its
    // lifetime and faded, yet it is never respawned.
    for (int i = 0; i < 300; ++i)
        e.update();
    EXPECT_FLOAT_EQ(p.position.x, -1500.0f);
    // respawnParticle does nothing while stopped; once stopped is cleared it moves the particle to
    // the emitter position, and a null pointer is ignored.
    e.respawnParticle(&p);
    EXPECT_FLOAT_EQ(p.position.x, -1500.0f);
    e.stopped = false;
    e.respawnParticle(&p);
    EXPECT_FLOAT_EQ(p.position.x, 10.0f);
    e.respawnParticle(nullptr);
}

// The draw range's width is cut to a whole number before the velocity is shifted down by
// maxVelocity.
TEST_F(EmitterTest, SpawnVelocitiesDrawWithinWholeNumberLimits)
{
    struct Case
    {
        float max;
        float lo;
        float hi;
    };
    // For 2.8 the width is 5.6, cut to 5, so values lie in [-2.8, 2.2); for 0.4 the width 0.8 is
    // cut to 0, so every velocity is exactly -0.4; for 3 the width is 6, giving [-3, 3).
    const Case cases[] = {{3.0f, -3.0f, 3.0f}, {2.8f, -2.8f, 2.2f}, {0.4f, -0.4f, -0.4f}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.max);
        Emitter e;
        e.setMax(400);
        e.maxVelocity = Vector2df(c.max, c.max);
        e.setLifeTime(10);
        float lo = 100.0f;
        float hi = -100.0f;
        for (auto& p : e.particles)
        {
            for (float v : {p->velocity.x, p->velocity.y})
            {
                lo = std::min(lo, v);
                hi = std::max(hi, v);
            }
        }
        // 400 particles with two components each give 800 draws, enough that the lowest lands
        // within 0.1 of the bottom of the range.
        EXPECT_GE(lo, c.lo);
        EXPECT_LT(lo, c.lo + 0.1f);
        if (c.lo == c.hi)
            EXPECT_FLOAT_EQ(hi, c.hi);
        else
        {
            EXPECT_LT(hi, c.hi);
            EXPECT_GT(hi, c.hi - 0.1f);
        }
    }
}

// The timed step respawns a particle that the next step would take out; the
// run-ahead one looks only at the position.
TEST_F(EmitterTest, TheTwoUpdatesTestTheBoundaryDifferently)
{
    // Form 0 uses the timed update(), form 1 the run-ahead update(0).
    for (int form = 0; form < 2; ++form)
    {
        SCOPED_TRACE(form);
        Emitter e;
        makeStill(e, 2);
        Particle& leaving = *e.particles[1];
        leaving.position = Vector2df(638.5f, 240.0f);
        leaving.velocity = Vector2df(1.0f, 0.0f);
        e.bounds = SDL_Rect{0, 0, 640, 480};
        if (form == 0)
            e.update();
        else
            e.update(0);
        // Timed, the particle at 638.5 moving +1 is respawned at 320 with age 0; run ahead, it
        // only moves to 639.5 and ages by 1.
        EXPECT_FLOAT_EQ(leaving.position.x, form == 0 ? 320.0f : 639.5f);
        EXPECT_EQ(leaving.age, form == 0 ? 0 : 1);

        Particle& resting = *e.particles[0];
        resting.position = Vector2df(250.0f, 250.0f);
        resting.velocity = Vector2df(0.0f, 0.0f);
        // A still particle inside bounds from (100, 100) to (300, 300) is never respawned by
        // either form and ages on each pass.
        e.bounds = SDL_Rect{100, 100, 200, 200};
        for (int i = 0; i < 3; ++i)
        {
            if (form == 0)
                e.update();
            else
                e.update(0);
        }
        EXPECT_FLOAT_EQ(resting.position.x, 250.0f);
        EXPECT_GT(resting.age, 2);
    }
}

// NaN compares false with every bound, so a particle at a position that is
// not a number is taken as one that left the bounds, by both updates. A NaN
// maxVelocity, which makes every spawn NaN, leaves nothing stuck at (0, 0).
TEST_F(EmitterTest, ParticlesAtAPositionThatIsNoNumberAreRespawned)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (int form = 0; form < 2; ++form)
    {
        // Any NaN coordinate, x, y or both, must trigger the respawn.
        for (const Vector2df& at : {Vector2df(nan, 240.0f), Vector2df(320.0f, nan), Vector2df(nan, nan)})
        {
            SCOPED_TRACE(form);
            Emitter e;
            makeStill(e, 1);
            Particle& p = *e.particles[0];
            p.position = at;
            p.age = 7;
            if (form == 0)
                e.update();
            else
                e.update(0);
            // Respawned means back at the emitter position with age 0; with maxVelocity 0 the new
            // velocity is 0, so the particle stays there.
            EXPECT_FLOAT_EQ(p.position.x, 320.0f);
            EXPECT_FLOAT_EQ(p.position.y, 240.0f);
            EXPECT_EQ(p.age, 0);
        }
    }

    Emitter e;
    e.setMax(20);
    e.position = Vector2df(100.0f, 100.0f);
    // A NaN limit gives every spawn a NaN velocity, so each step puts the particle at NaN and the
    // next update respawns it at (100, 100).
    e.maxVelocity = Vector2df(nan, nan);
    e.setLifeTime(1000);
    e.update(5);
    for (int frame = 0; frame < 3; ++frame)
    {
        e.update();
        e.render(screen);
    }
    // Nothing may be drawn at (0, 0), where a NaN position could otherwise end up when converted
    // to a pixel.
    EXPECT_EQ(pixelRgb(screen, 0, 0), BG);
    for (const auto& p : e.particles)
    {
        EXPECT_FLOAT_EQ(p->position.x, 100.0f);
        EXPECT_FLOAT_EQ(p->position.y, 100.0f);
    }
}

// The passes after which the particle's age is 0 again (it was respawned).
std::vector<int> respawnPasses(Emitter& e, int passes, bool timed)
{
    std::vector<int> found;
    for (int i = 1; i <= passes; ++i)
    {
        if (timed)
            e.update();
        else
            e.update(0);
        if (e.particles[0]->age == 0)
            found.push_back(i);
    }
    return found;
}

// With fadeStep 1 the colour loses one level per timed pass and the particle is respawned only
// when it reaches black.
TEST_F(EmitterTest, ColourFadeRespawnsAtBlackTimedAndNearBlackOrWhiteAhead)
{
    Emitter timed;
    makeStill(timed, 1);
    timed.fadeMode = FADE_COLOUR;
    timed.fadeStep = 1.0f;
    // 254 passes take white from 255 down to 1, so no respawn yet and the colour is (1, 1, 1).
    EXPECT_EQ(respawnPasses(timed, 254, true), std::vector<int>{});
    EXPECT_TRUE(timed.particles[0]->pixel.colour.isEqual(1, 1, 1, 255));
    // Pass 1 reaches black and respawns to white; 255 more passes bring it back to black at pass
    // 256.
    EXPECT_EQ(respawnPasses(timed, 256, true), (std::vector<int>{1, 256}));
    EXPECT_TRUE(isWhite(timed.particles[0]->pixel.colour));

    // Ahead, white is caught before its first fade, then every 250 passes at
    // (5, 5, 5).
    Emitter ahead;
    makeStill(ahead, 1);
    ahead.fadeMode = FADE_COLOUR;
    ahead.fadeStep = 1.0f;
    // So within 600 passes the respawns fall at 1, 251 and 501.
    EXPECT_EQ(respawnPasses(ahead, 600, false), (std::vector<int>{1, 251, 501}));
}

TEST_F(EmitterTest, AlphaFadesWrapBeforeTheyRespawn)
{
    // A plain particle under FADE_ALPHA passes alpha 0 and is respawned when
    // the wrap brings it back to opaque white.
    Emitter plain;
    makeStill(plain, 1);
    plain.fadeMode = FADE_ALPHA;
    plain.fadeStep = 1.0f;
    // The plain particle's alpha reaches 0 at pass 255, wraps, and is back at opaque white at pass
    // 256, which is when the respawn happens.
    EXPECT_EQ(respawnPasses(plain, 300, true), (std::vector<int>{256}));

    // A sprite particle is respawned when its own alpha reaches 0; respawning
    // keeps that alpha, which wraps to the top at the next fade and comes
    // back to 0 (in float) at the one after.
    Emitter sprites;
    makeStill(sprites, 1);
    sprites.setParticleType(SPRITE_PARTICLE);
    sprites.particles[0]->position = sprites.position;
    sprites.fadeMode = FADE_COLOUR;
    sprites.fadeStep = 1.0f;
    // The sprite's alpha hits 0 at pass 255 (respawn), wraps to the top at 256 and reads as 0
    // again at 257 (second respawn).
    EXPECT_EQ(respawnPasses(sprites, 257, true), (std::vector<int>{255, 257}));
    auto* s = dynamic_cast<SpriteParticle*>(sprites.particles[0].get());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->alpha, 0u);
    EXPECT_EQ(s->pixel.colour.a, 255);
    sprites.update();
    // 4294967295 is the largest unsigned 32-bit value, the result of fading 0 by one step in
    // unsigned arithmetic.
    EXPECT_EQ(s->alpha, 4294967295u);

    Emitter aheadSprites;
    makeStill(aheadSprites, 1);
    aheadSprites.setParticleType(ANIMATED_PARTICLE);
    aheadSprites.particles[0]->position = aheadSprites.position;
    aheadSprites.fadeMode = FADE_ALPHA;
    aheadSprites.fadeStep = 1.0f;
    // Run ahead, the animated particle is respawned once at pass 255 within 256 passes.
    EXPECT_EQ(respawnPasses(aheadSprites, 256, false), (std::vector<int>{255}));
}

// update(n) runs n + 1 passes, so age goes to n + 1; a negative n runs none.
TEST_F(EmitterTest, RunAheadPassCountsAndTheAgeRule)
{
    const std::pair<int, int> cases[] = {{0, 1}, {-1, 0}, {-50, 0}, {120, 121}};
    for (const auto& c : cases)
    {
        Emitter e;
        makeStill(e, 1);
        e.update(c.first);
        EXPECT_EQ(e.particles[0]->age, c.second) << c.first;
    }

    // The age rule only respawns when respawn is set: after 10 passes at lifetime 10 the particle
    // is back at 320 with age 0, otherwise it is at 320 + 10 * 0.5 = 325 with age 10.
    for (bool respawn : {false, true})
    {
        Emitter e;
        makeStill(e, 1);
        e.lifetime = 10;
        e.respawn = respawn;
        Particle& p = *e.particles[0];
        p.velocity = Vector2df(0.5f, 0.0f);
        for (int i = 0; i < 10; ++i)
            e.update();
        EXPECT_EQ(p.age, respawn ? 0 : 10);
        EXPECT_FLOAT_EQ(p.position.x, respawn ? 320.0f : 325.0f);
    }
}

// The flag is set once the timer passes the lifetime, the timer is then restarted (below 50 ms),
// and the flag stays set on later passes.
TEST_F(EmitterTest, ClockSetsLifetimeElapsedOnlyAfterTheLifetime)
{
    Emitter e;
    makeStill(e, 1);
    e.lifetime = 50;
    e.update();
    EXPECT_FALSE(e.lifetimeElapsed);
    e.timer.startTicks -= 51;
    e.update();
    EXPECT_TRUE(e.lifetimeElapsed);
    EXPECT_LT(e.timer.getTicks(), 50u);
    e.update();
    EXPECT_TRUE(e.lifetimeElapsed);
}

TEST_F(EmitterTest, HiddenSlotsAreSkippedByRenderAndTheRunAhead)
{
    Emitter e;
    makeStill(e, 10);
    for (int i = 0; i < 10; ++i)
        e.particles[static_cast<size_t>(i)]->position = Vector2df(static_cast<float>(i), 0.0f);
    // hidden counts slots from the end: with 10 slots and 2 hidden, render draws slots 0..7 at x =
    // 0..7 and leaves x = 8 and 9 at BG.
    e.hidden = 2;
    e.render(screen);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(pixelRgb(screen, i, 0), i < 8 ? (Rgb{255, 255, 255}) : BG) << i;

    e.bounds = SDL_Rect{-100, -100, 1000, 1000};
    // The run-ahead pass skips hidden slots, so slot 8 stays at age 0; the timed update() still
    // ages them all, slot 9 to 1 and slot 0 to 2.
    e.update(0);
    EXPECT_EQ(e.particles[7]->age, 1);
    EXPECT_EQ(e.particles[8]->age, 0);
    e.update();
    EXPECT_EQ(e.particles[9]->age, 1);
    EXPECT_EQ(e.particles[0]->age, 2);

    // A count beyond the slots hides them all; a negative one hides none.
    fill(BG.r, BG.g, BG.b);
    // 11 exceeds the 10 slots, so render draws nothing and update(0) leaves slot 0 at age 2.
    e.hidden = 11;
    e.render(screen);
    e.update(0);
    EXPECT_EQ(pixelRgb(screen, 0, 0), BG);
    EXPECT_EQ(e.particles[0]->age, 2);
    e.hidden = -3;
    e.render(screen);
    EXPECT_EQ(pixelRgb(screen, 9, 0), (Rgb{255, 255, 255}));
}

// setParticleType rebuilds every slot as the given type, except when the type already matches, and
// leaves slots empty for types it cannot build.
TEST_F(EmitterTest, ParticleTypesAndEmptySlots)
{
    Emitter e;
    e.setMax(4);
    Particle* first = e.particles[0].get();
    // Setting the current type again keeps the very same objects.
    e.setParticleType(PARTICLE);
    EXPECT_EQ(e.particles[0].get(), first);

    e.setParticleType(ANIMATED_PARTICLE);
    for (auto& p : e.particles)
    {
        ASSERT_NE(dynamic_cast<AnimatedParticle*>(p.get()), nullptr);
        // Without loaded frames an animated particle has no sprite.
        EXPECT_EQ(dynamic_cast<AnimatedParticle*>(p.get())->sprite, nullptr);
    }

    StdoutCapture out;
    // MODEL3D_PARTICLE prints one line per slot, four here, and empties each slot.
    e.setParticleType(MODEL3D_PARTICLE);
    EXPECT_EQ(out.finish(), "unimplemented MODEL3D_PARTICLE\nunimplemented MODEL3D_PARTICLE\n"
                            "unimplemented MODEL3D_PARTICLE\nunimplemented MODEL3D_PARTICLE\n");
    for (auto& p : e.particles)
        EXPECT_FALSE(p);

    // Empty slots are passed over everywhere.
    e.fadeMode = FADE_ALPHA;
    e.respawn = true;
    e.setLifeTime(10);
    e.update();
    e.update(5);
    e.render(screen);
    // loadSprite refills even empty slots with sprite particles, checked on the last slot.
    EXPECT_EQ(e.loadSprite(blockPicture()), 0);
    EXPECT_NE(dynamic_cast<SpriteParticle*>(e.particles[3].get()), nullptr);

    StdoutCapture quiet;
    // An unknown type empties every slot without printing; PARTICLE then builds them again.
    e.setParticleType(42);
    EXPECT_EQ(quiet.finish(), "");
    for (auto& p : e.particles)
        EXPECT_FALSE(p);
    e.setParticleType(PARTICLE);
    EXPECT_NE(e.particles[2], nullptr);
}

// loadSprite keeps the loaded sprite on the emitter, turns every particle into a sprite particle
// and fits the bounds box to the picture's non-key pixels.
TEST_F(EmitterTest, LoadSpriteGivesSpriteParticlesAndAFittedBox)
{
    Emitter none;
    // With no particles the picture still loads, but -1 is returned.
    EXPECT_EQ(none.loadSprite(blockPicture()), -1);
    EXPECT_TRUE(none.sprite);

    Emitter e;
    e.setMax(3);
    EXPECT_EQ(e.loadSprite(blockPicture()), 0);
    ASSERT_TRUE(e.sprite);
    for (auto& p : e.particles)
    {
        auto* s = dynamic_cast<SpriteParticle*>(p.get());
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->sprite, e.sprite.get());
    }
    EXPECT_EQ(e.boundsRegion->image, nullptr);
    // The red block spans x 1..3 and y 1..2, giving offset (1, 1) and size (3, 2).
    EXPECT_FLOAT_EQ(e.boundsRegion->offset.x, 1.0f);
    EXPECT_FLOAT_EQ(e.boundsRegion->offset.y, 1.0f);
    EXPECT_FLOAT_EQ(e.boundsRegion->size.x, 3.0f);
    EXPECT_FLOAT_EQ(e.boundsRegion->size.y, 2.0f);

    e.particles[0]->position = Vector2df(10.0f, 10.0f);
    e.particles[1]->position = Vector2df(20.0f, 10.0f);
    e.particles[2]->position = Vector2df(30.0f, 10.0f);
    e.render(screen);
    // A particle at (10, 10) draws its block at (11..13, 11..12); (10, 10) is key colour and stays
    // BG. The third particle at (30, 10) covers (31, 12).
    EXPECT_EQ(pixelRgb(screen, 11, 11), (Rgb{255, 0, 0}));
    EXPECT_EQ(pixelRgb(screen, 31, 12), (Rgb{255, 0, 0}));
    EXPECT_EQ(pixelRgb(screen, 10, 10), BG);

    // A failed load keeps the sprite the particles draw with.
    Sprite* kept = e.sprite.get();
    // A missing file returns UNABLE_TO_OPEN_FILE and leaves the old sprite in place, so the
    // particles still draw it.
    EXPECT_EQ(e.loadSprite(dir.file("missing.png")), UNABLE_TO_OPEN_FILE);
    EXPECT_EQ(e.sprite.get(), kept);
    fill(BG.r, BG.g, BG.b);
    e.render(screen);
    EXPECT_EQ(pixelRgb(screen, 21, 11), (Rgb{255, 0, 0}));

    // Back to plain particles: the sprite stays loaded, the box is one pixel.
    e.setMax(2);
    EXPECT_TRUE(e.sprite);
    EXPECT_EQ(e.particles[0]->type, PARTICLE);
    EXPECT_FLOAT_EQ(e.boundsRegion->size.x, 1.0f);
    EXPECT_FLOAT_EQ(e.boundsRegion->offset.x, 0.0f);
}

// loadFrames cuts the picture into frames, keeps them as the emitter's animation and turns the
// particles into animated particles that point at it.
TEST_F(EmitterTest, LoadFramesGivesAnimatedParticles)
{
    Emitter none;
    // As with loadSprite, an emitter with no particles keeps the animation but returns -1.
    EXPECT_EQ(none.loadFrames(sheetPicture(), 2, 1), -1);
    EXPECT_TRUE(none.animation);

    Emitter e;
    e.setMax(2);
    // 2 and 1 cut the 8 x 4 sheet into two 4 x 4 cells, matching the two frames counted below.
    ASSERT_EQ(e.loadFrames(sheetPicture(), 2, 1), 0);
    ASSERT_TRUE(e.animation);
    EXPECT_EQ(e.animation->timer.mode, FPS15);
    EXPECT_EQ(e.animation->loops, -1);
    EXPECT_EQ(e.animation->image.size(), 2u);
    for (auto& p : e.particles)
    {
        auto* a = dynamic_cast<AnimatedParticle*>(p.get());
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->sprite, e.animation.get());
    }
    // Fitted to the first cell.
    EXPECT_EQ(e.boundsRegion->image, nullptr);
    // The first cell's red block at (1, 1) sized 2 x 2 sets the box; the second cell does not
    // widen it.
    EXPECT_FLOAT_EQ(e.boundsRegion->offset.x, 1.0f);
    EXPECT_FLOAT_EQ(e.boundsRegion->size.x, 2.0f);
    EXPECT_FLOAT_EQ(e.boundsRegion->size.y, 2.0f);

    AnimatedSprite* kept = e.animation.get();
    EXPECT_EQ(e.loadFrames(dir.file("missing.png"), 2, 1), UNABLE_TO_OPEN_FILE);
    // Both the cut and the single-picture form fail on a missing file and keep the current
    // animation.
    EXPECT_EQ(e.loadFrames(dir.file("missing.png")), UNABLE_TO_OPEN_FILE);
    EXPECT_EQ(e.animation.get(), kept);

    // The single-argument form makes the whole picture one frame, so the box takes the 3-wide red
    // block.
    ASSERT_EQ(e.loadFrames(blockPicture()), 0);
    EXPECT_EQ(e.animation->image.size(), 1u);
    EXPECT_FLOAT_EQ(e.boundsRegion->size.x, 3.0f);
    auto* a = dynamic_cast<AnimatedParticle*>(e.particles[1].get());
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->sprite, e.animation.get());
    a->position = Vector2df(40.0f, 40.0f);
    e.render(screen);
    EXPECT_EQ(pixelRgb(screen, 41, 41), (Rgb{255, 0, 0}));
}

// EmitterGroup update, render and setColour reach every emitter, and moving an emitter keeps its
// particles pointing at the sprite it now owns.
TEST_F(EmitterTest, EmittersMoveWithWhatTheyOwnAndGroupsActOnAll)
{
    EmitterGroup group;
    EXPECT_TRUE(group.emitters.empty());
    {
        Emitter e;
        e.setMax(1);
        ASSERT_EQ(e.loadSprite(blockPicture()), 0);
        // Moving into the vector must carry the sprite along with the particles that draw it.
        group.emitters.push_back(std::move(e));
    }
    // resize adds two emitters; each gets one plain particle from setMax.
    group.emitters.resize(3);
    group.emitters[1].setMax(1);
    group.emitters[2].setMax(1);
    for (Emitter& e : group.emitters)
    {
        // makeStill keeps each emitter's own slot count and moves its particles to (320, 240);
        // slot 0 is then placed by hand.
        makeStill(e, static_cast<int>(e.particles.size()));
        e.particles[0]->position = Vector2df(10.0f, 10.0f);
    }
    ASSERT_EQ(group.emitters[0].loadSprite(blockPicture()), 0);
    group.emitters[0].particles[0]->position = Vector2df(50.0f, 50.0f);

    group.update();
    for (Emitter& e : group.emitters)
        EXPECT_EQ(e.particles[0]->age, 1);
    group.render(screen);
    // The sprite emitter draws red at (51, 51) and the plain emitters draw white at (10, 10), so
    // render reached all three.
    EXPECT_EQ(pixelRgb(screen, 51, 51), (Rgb{255, 0, 0}));
    EXPECT_EQ(pixelRgb(screen, 10, 10), (Rgb{255, 255, 255}));

    group.setColour(Colour(9, 8, 7, 255));
    for (Emitter& e : group.emitters)
        EXPECT_TRUE(e.colour.isEqual(9, 8, 7, 255));

    // After the move the particle's sprite pointer equals the new owner's sprite, not the emptied
    // source's.
    Emitter moved = std::move(group.emitters[0]);
    auto* s = dynamic_cast<SpriteParticle*>(moved.particles[0].get());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->sprite, moved.sprite.get());
    group.emitters[0] = std::move(moved);
    // The moved-from emitter holds no sprite yet update and render still run on it.
    EXPECT_FALSE(moved.sprite);
    moved.update();
    moved.render(screen);
}

} // namespace
