/*
 * Tests the three particle kinds: a plain particle drawn as one pixel, and sprite and animated
 * particles that place a shared picture. The tests cover construction defaults, the order of
 * motion steps, jitter, alpha and colour changes, drawing positions, and what happens at huge or
 * not-a-number positions. Before each test the fixture fills the screen with a background colour,
 * so any pixel still that colour was not drawn on. Pictures are written into the fixture's own
 * temporary folder. The sprite kinds store only a pointer to their picture, which loadKinds loads
 * and assigns before anything is rendered.
 */
#include "AnimatedParticle.h"
#include "Particle.h"
#include "SpriteParticle.h"

#include "AnimatedSprite.h"
#include "Random.h"
#include "Sprite.h"

#include "PngFile.h"
#include "TempDir.h"
#include "VideoFixture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace
{
// Background every test starts from; a pixelRgb check against it proves nothing was drawn there.
const Rgb BG = {0, 0, 64};

class ParticleTest : public VideoFixture
{
protected:
    void SetUp() override
    {
        // The base fixture's set-up runs first because the fill draws on the screen it provides.
        VideoFixture::SetUp();
        fill(BG.r, BG.g, BG.b);
    }

    // A w x h picture of one colour whose top-left pixel is the magenta key.
    std::string picture(const std::string& name, int w, int h, Uint32 colour)
    {
        std::vector<Uint32> pixels(static_cast<size_t>(w * h), colour);
        pixels[0] = 0xFF00FFFF;
        const std::string path = dir.file(name);
        // EXPECT rather than ASSERT, because gtest's fatal assertions can only be used in
        // functions returning void.
        EXPECT_TRUE(writePng(path, w, h, pixels, false));
        return path;
    }

    // One particle of each kind, the sprite kinds with a red 3 x 3 picture.
    struct EveryKind
    {
        Sprite sprite;
        AnimatedSprite anim;
        Particle plain;
        SpriteParticle sp;
        AnimatedParticle ap;

        // Every kind is returned as a Particle pointer so one loop can treat them all alike; the
        // pointers are valid only while this object lives.
        std::vector<Particle*> all() { return {&plain, &sp, &ap}; }
    };

    // Uses fatal assertions, so callers wrap it in ASSERT_NO_FATAL_FAILURE to end the test when a
    // picture fails to load.
    void loadKinds(EveryKind& kinds)
    {
        ASSERT_EQ(kinds.sprite.loadSprite(picture("red.png", 3, 3, 0xFF0000FF)), 0);
        ASSERT_EQ(kinds.anim.loadFrame(picture("a.png", 3, 3, 0xFF0000FF)), 0);
        // Each particle keeps a pointer to a sprite owned by the same EveryKind.
        kinds.sp.sprite = &kinds.sprite;
        kinds.ap.sprite = &kinds.anim;
    }

    // Temporary folder holding the pictures, so the files last as long as the fixture.
    TempDir dir;
};

// Checks each channel on its own so that a failure names the channel that differs.
void expectColour(const Colour& c, int r, int g, int b, int a)
{
    EXPECT_EQ(c.r, r);
    EXPECT_EQ(c.g, g);
    EXPECT_EQ(c.b, b);
    EXPECT_EQ(c.a, a);
}

TEST_F(ParticleTest, ConstructionGivesAStillWhiteParticleOfItsKind)
{
    Particle plain;
    Particle at(Vector2df(1.5f, -2.0f));
    Particle xy(3.0f, 4.0f);
    EXPECT_FLOAT_EQ(plain.position.x, 0.0f);
    EXPECT_FLOAT_EQ(at.position.x, 1.5f);
    EXPECT_FLOAT_EQ(at.position.y, -2.0f);
    EXPECT_FLOAT_EQ(xy.position.y, 4.0f);
    EXPECT_EQ(plain.type, PARTICLE);
    EXPECT_EQ(plain.age, 0);
    EXPECT_FALSE(plain.jitter);
    // A new particle's jitter range defaults to -1 to 1, even though jitter is off.
    EXPECT_EQ(plain.jitterRange.min, -1);
    EXPECT_EQ(plain.jitterRange.max, 1);
    EXPECT_EQ(plain.timer.mode, MILLI_SECONDS);
    EXPECT_TRUE(plain.timer.started);
    expectColour(plain.pixel.colour, 255, 255, 255, 255);
    // Each plain particle owns a 1 x 1 surface for its pixel.
    ASSERT_NE(plain.pixel.surface, nullptr);
    EXPECT_EQ(plain.pixel.surface->w, 1);

    SpriteParticle sp;
    EXPECT_EQ(sp.type, SPRITE_PARTICLE);
    EXPECT_EQ(sp.sprite, nullptr);
    // The sprite particle's own alpha and its pixel surface's alpha both start opaque.
    EXPECT_EQ(sp.alpha, 255u);
    EXPECT_EQ(sp.pixel.surface->format->alpha, 255);
    AnimatedParticle ap;
    EXPECT_EQ(ap.type, ANIMATED_PARTICLE);
    EXPECT_EQ(ap.sprite, nullptr);
}

// Gravity feeds the acceleration, which feeds the velocity, which moves the
// particle: each from the value before the step.
TEST_F(ParticleTest, MotionStepOrderForEveryKindOfStep)
{
    // With velocity (1, 0) and gravity (0, 1), the acceleration entering steps 1 to 4 is 0, 1, 2,
    // 3. So vy after each step is the running sum 0, 1, 3, 6, y adds the vy from before the step
    // (0, 0, 1, 4), and x gains 1 per step.
    const float xs[] = {1, 2, 3, 4};
    const float ys[] = {0, 0, 1, 4};
    const float vys[] = {0, 1, 3, 6};
    // Form 0 updates a plain particle, form 1 advances one, and form 2 updates an animated
    // particle without a sprite; all three must move alike.
    for (int form = 0; form < 3; ++form)
    {
        SCOPED_TRACE(form);
        Particle plain;
        AnimatedParticle animated;
        // The reference lets one loop drive either object through the base type.
        Particle& p = form == 2 ? static_cast<Particle&>(animated) : plain;
        p.velocity = Vector2df(1.0f, 0.0f);
        p.setGravity(Vector2df(0.0f, 1.0f));
        for (int i = 0; i < 4; ++i)
        {
            if (form == 1)
                p.advance();
            else
                p.update();
            EXPECT_FLOAT_EQ(p.position.x, xs[i]);
            EXPECT_FLOAT_EQ(p.position.y, ys[i]);
            EXPECT_FLOAT_EQ(p.velocity.x, 1.0f);
            EXPECT_FLOAT_EQ(p.velocity.y, vys[i]);
        }
        // Four steps of any form count as an age of four.
        EXPECT_EQ(p.age, 4);
    }
}

TEST_F(ParticleTest, JitterDrawsXThenYFromTheParticlesOwnRange)
{
    Particle p;
    p.setDeviation(1.0f);
    EXPECT_TRUE(p.jitter);
    // A deviation of 1 turns the default range of -1 to 1 into 0 to 2.
    EXPECT_EQ(p.jitterRange.min, 0);
    EXPECT_EQ(p.jitterRange.max, 2);

    // Reseeding replays the same stream. Each update is expected to take two draws from 0 to 2, x
    // then y, and move by each draw minus the deviation, so by at least -1 and less than 1.
    Random::setSeed(77);
    std::vector<float> draws;
    for (int i = 0; i < 200; ++i)
        draws.push_back(Random::nextFloat(0, 2));
    Random::setSeed(77);
    for (int i = 0; i < 100; ++i)
    {
        const Vector2df before = p.position;
        p.update();
        const float dx = p.position.x - before.x;
        const float dy = p.position.y - before.y;
        ASSERT_FLOAT_EQ(dx, draws[static_cast<size_t>(2 * i)] - 1.0f);
        ASSERT_FLOAT_EQ(dy, draws[static_cast<size_t>(2 * i + 1)] - 1.0f);
        ASSERT_GE(dx, -1.0f);
        ASSERT_LT(dx, 1.0f);
    }
}

TEST_F(ParticleTest, DeviationWithAFractionalDoubleShiftsOneWay)
{
    Particle p;
    p.setDeviation(0.3f);
    // Twice the deviation is 0.6, which leaves a range whose top is 0. Each draw is then expected
    // to be 0, so every step moves both axes by 0 - 0.3.
    EXPECT_EQ(p.jitterRange.max, 0);
    float expected = 0.0f;
    for (int i = 0; i < 3; ++i)
    {
        p.update();
        expected += 0.0f - 0.3f;
        EXPECT_FLOAT_EQ(p.position.x, expected);
        EXPECT_FLOAT_EQ(p.position.y, expected);
    }
}

TEST_F(ParticleTest, AnimatedParticleJittersWithinTheGlobalLimits)
{
    // Global limits of 5 to 6 feed nextFloat() without bounds. The animated particle's update is
    // expected to use them, while its advance and a plain particle's update use the particle's own
    // range.
    Random::setLimits(5, 6);
    AnimatedParticle animated;
    Particle plain;
    animated.setDeviation(0.0f);
    plain.setDeviation(0.0f);
    Random::setSeed(3);
    const float first = Random::nextFloat();
    const float second = Random::nextFloat();
    Random::setSeed(3);
    animated.update();
    EXPECT_FLOAT_EQ(animated.position.x, first);
    EXPECT_FLOAT_EQ(animated.position.y, second);
    EXPECT_GE(animated.position.x, 5.0f);
    // The run-ahead step of the same particle draws from its own range.
    animated.advance();
    // With a deviation of 0 the particle's own range yields 0, so advance and the plain update
    // leave x unchanged.
    EXPECT_FLOAT_EQ(animated.position.x, first);
    plain.update();
    EXPECT_FLOAT_EQ(plain.position.x, 0.0f);
}

TEST_F(ParticleTest, AlphaFadesWrap)
{
    // changeAlpha subtracts from the alpha byte modulo 256: 3 - 5 gives 254, 10 - 2.5 truncates to
    // 7, and a negative amount adds, so 0 - -1 gives 1. The surface's alpha and its alpha flag
    // must follow.
    struct Case
    {
        int start;
        float amount;
        int expected;
    };
    // 300 off 255 leaves -45, which must wrap rather than be undefined.
    const Case cases[] = {{3, 5.0f, 254}, {255, 5.0f, 250}, {10, 2.5f, 7}, {255, 300.0f, 211}, {0, -1.0f, 1}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.start);
        Particle p;
        p.setAlpha(static_cast<uint8>(c.start));
        p.changeAlpha(c.amount);
        EXPECT_EQ(p.pixel.colour.a, c.expected);
        EXPECT_EQ(p.pixel.surface->format->alpha, c.expected);
        EXPECT_NE(p.pixel.surface->flags & SDL_SRCALPHA, 0u);
    }

    struct SpriteCase
    {
        Uint32 start;
        float amount;
        Uint32 expected;
    };
    // A sprite particle's alpha is a 32-bit count. Here 255 - 2.5 gives 252, 2 - 3.5 is -1.5 and
    // comes out as the largest value, 2 - 2.5 gives 0, and a subtraction far beyond the range is
    // expected to give 0.
    const SpriteCase spriteCases[] = {{255, 2.5f, 252}, {2, 3.5f, 4294967295u}, {2, 2.5f, 0}, {0, 1e30f, 0}};
    for (const SpriteCase& c : spriteCases)
    {
        SCOPED_TRACE(c.start);
        SpriteParticle p;
        p.alpha = c.start;
        p.changeAlpha(c.amount);
        EXPECT_EQ(p.alpha, c.expected);
        // The pixel's alpha is not the sprite particle's.
        EXPECT_EQ(p.pixel.colour.a, 255);
    }
    SpriteParticle s;
    // setAlpha sets the sprite particle's own count.
    s.setAlpha(9);
    EXPECT_EQ(s.alpha, 9u);
    AnimatedParticle a;
    // An animated particle's changeAlpha acts on its pixel, as a plain particle's does: 255 - 5
    // gives 250.
    a.changeAlpha(5.0f);
    EXPECT_EQ(a.pixel.colour.a, 250);
}

TEST_F(ParticleTest, ColourFadesWrapAndSubtractionStopsAtZero)
{
    Particle fade;
    fade.setColour(50, 200, 255);
    fade.setAlpha(77);
    // Each channel loses 100 modulo 256, so 50 becomes 206, while the alpha of 77 is left alone.
    fade.fadeColour(100.0f);
    expectColour(fade.pixel.colour, 206, 100, 155, 77);

    Particle sub;
    sub.setColour(50, 200, 255);
    // Subtraction clamps each channel at 0 instead, so 50 - 100 gives 0, and a colour alpha of 0
    // takes nothing off.
    sub.subtractColour(Colour(100, 100, 100, 0));
    expectColour(sub.pixel.colour, 0, 100, 155, 255);
    sub.position = Vector2df(4.0f, 4.0f);
    // The pixel is drawn at the particle's position in the subtracted colour.
    sub.render(screen);
    EXPECT_EQ(pixelRgb(screen, 4, 4), (Rgb{0, 100, 155}));

    // setColour with a colour keeps the surface's alpha; with three bytes it
    // is made opaque.
    Particle keep;
    keep.setAlpha(40);
    keep.setColour(Colour(1, 2, 3, 200));
    EXPECT_EQ(keep.pixel.surface->format->alpha, 40);
    keep.setColour(1, 2, 3);
    EXPECT_EQ(keep.pixel.colour.a, 255);
    EXPECT_EQ(keep.pixel.surface->format->alpha, 255);
}

TEST_F(ParticleTest, PlainParticleIsDrawnAtItsPositionTruncatedTowardZero)
{
    // -0.5 truncates to 0 instead of flooring to -1, and 1.9 truncates to row 1 instead of
    // rounding to 2.
    Particle p(-0.5f, 1.9f);
    p.setColour(255, 0, 0);
    p.render(screen);
    EXPECT_EQ(p.pixel.x, 0);
    EXPECT_EQ(p.pixel.y, 1);
    EXPECT_EQ(pixelRgb(screen, 0, 1), (Rgb{255, 0, 0}));
    EXPECT_EQ(pixelRgb(screen, 0, 0), BG);
}

// A particle nothing brings back flies arbitrarily far; it must neither wrap
// back onto the screen nor overflow the conversion to a drawing position.
TEST_F(ParticleTest, FarAwayParticlesAreDrawnOffTheScreen)
{
    EveryKind kinds;
    ASSERT_NO_FATAL_FAILURE(loadKinds(kinds));
    // 65536 + 10 would land on x 10 if the coordinate wrapped to 16 bits.
    const Vector2df places[] = {{65546.0f, 10.0f}, {-1e20f, 1e20f}, {1e30f, -65526.0f}};
    for (const Vector2df& at : places)
    {
        for (Particle* p : kinds.all())
        {
            p->position = at;
            p->render(screen);
        }
    }
    // The last place, (1e30, -65526), leaves each picture at coordinates clamped to the 16-bit
    // signed limits 32767 and -32768. Those are far outside the 20 x 20 corner checked below.
    EXPECT_FLOAT_EQ(kinds.sprite.position.x, 32767.0f);
    EXPECT_FLOAT_EQ(kinds.sprite.position.y, -32768.0f);
    EXPECT_FLOAT_EQ(kinds.anim.x, 32767.0f);
    // The corner checked includes x 10, where a coordinate wrapped to 16 bits would have drawn.
    for (int x = 0; x < 20; ++x)
        for (int y = 0; y < 20; ++y)
            ASSERT_EQ(pixelRgb(screen, x, y), BG) << x << "," << y;
}

// A position that is not a number has no pixel: such a particle is not drawn
// at all, whatever its kind, rather than at a pixel that a cast makes up.
TEST_F(ParticleTest, ParticlesAtAPositionThatIsNoNumberAreNotDrawn)
{
    EveryKind kinds;
    ASSERT_NO_FATAL_FAILURE(loadKinds(kinds));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Vector2df places[] = {{nan, 5.0f}, {5.0f, nan}, {nan, nan}};
    for (const Vector2df& at : places)
    {
        for (Particle* p : kinds.all())
        {
            p->position = at;
            p->render(screen);
        }
    }
    for (int x = 0; x < 20; ++x)
        for (int y = 0; y < 20; ++y)
            ASSERT_EQ(pixelRgb(screen, x, y), BG) << x << "," << y;
}

TEST_F(ParticleTest, SpriteParticlePlacesTheSharedSpriteWithItsLowAlphaByte)
{
    Sprite sprite;
    ASSERT_EQ(sprite.loadSprite(picture("red.png", 3, 3, 0xFF0000FF)), 0);
    SpriteParticle p;
    p.sprite = &sprite;
    // 256 + 255 has a low byte of 255, so the sprite is drawn opaque.
    p.alpha = 256 + 255;
    p.position = Vector2df(10.7f, -0.5f);
    p.render(screen);
    // 10.7 truncates to 10 and -0.5 to 0. The picture's top-left key pixel must stay undrawn, so
    // red is first checked one pixel right and one down.
    EXPECT_FLOAT_EQ(sprite.position.x, 10.0f);
    EXPECT_FLOAT_EQ(sprite.position.y, 0.0f);
    EXPECT_EQ(sprite.image.getAlpha(), 255);
    EXPECT_EQ(pixelRgb(screen, 11, 1), (Rgb{255, 0, 0}));
    EXPECT_EQ(pixelRgb(screen, 10, 0), BG);

    // 256 * 3 has a low byte of 0, so the sprite is fully transparent and nothing shows.
    p.alpha = 256 * 3;
    p.position = Vector2df(20.0f, 0.0f);
    p.render(screen);
    EXPECT_EQ(sprite.image.getAlpha(), 0);
    EXPECT_EQ(pixelRgb(screen, 21, 1), BG);
}

TEST_F(ParticleTest, AnimatedParticleStepsAndPlacesTheSharedAnimation)
{
    AnimatedSprite anim;
    ASSERT_EQ(anim.loadFrame(picture("a.png", 3, 3, 0xFF0000FF)), 0);
    ASSERT_EQ(anim.loadFrame(picture("b.png", 3, 3, 0x00FF00FF)), 0);
    AnimatedParticle p;
    p.sprite = &anim;
    anim.timer.offset += 1000;  // a period has passed
    p.update();
    // One update steps the shared animation to its second frame, the green one.
    EXPECT_EQ(anim.frame, 1u);
    p.position = Vector2df(5.9f, 6.2f);
    p.render(screen);
    EXPECT_FLOAT_EQ(anim.x, 5.0f);
    EXPECT_FLOAT_EQ(anim.y, 6.0f);
    // The frame's top-left key pixel is skipped, so green is checked one pixel right and one down
    // from (5, 6).
    EXPECT_EQ(pixelRgb(screen, 6, 7), (Rgb{0, 255, 0}));

    anim.image.setAlpha(250);
    // The adjustment changes the image's alpha modulo 256: 250 + 16 gives 10, and 10 - 20 gives
    // 246.
    p.adjustSpriteAlpha(16);
    EXPECT_EQ(anim.image.getAlpha(), 10);
    p.adjustSpriteAlpha(-20);
    EXPECT_EQ(anim.image.getAlpha(), 246);
}

TEST_F(ParticleTest, ParticlesWithoutASpriteOnlyMove)
{
    SpriteParticle s;
    AnimatedParticle a;
    for (Particle* p : {static_cast<Particle*>(&s), static_cast<Particle*>(&a)})
    {
        p->velocity = Vector2df(1.0f, 1.0f);
        p->position = Vector2df(3.0f, 3.0f);
        // Without a sprite, update still moves the particle, but render and adjustSpriteAlpha
        // leave the checked pixel as background.
        p->update();
        p->render(screen);
        EXPECT_FLOAT_EQ(p->position.x, 4.0f);
    }
    a.adjustSpriteAlpha(5);
    EXPECT_EQ(pixelRgb(screen, 4, 4), BG);
}

TEST_F(ParticleTest, InitResetsEverythingButThePosition)
{
    Particle p(7.0f, 8.0f);
    p.setDeviation(2.0f);
    p.setColour(1, 2, 3);
    p.velocity = Vector2df(1.0f, 1.0f);
    p.setGravity(Vector2df(2.0f, 2.0f));
    p.setAcceleration(Vector2df(3.0f, 3.0f));
    p.update();
    // The position is put back after update moved it, to show that init keeps the position as it
    // is.
    p.setPosition(7.0f, 8.0f);
    // init is expected to return jitter, deviation, range, age, motion and colour to their
    // construction defaults.
    p.init();
    EXPECT_FALSE(p.jitter);
    EXPECT_FLOAT_EQ(p.deviation, 0.0f);
    EXPECT_EQ(p.jitterRange.min, -1);
    EXPECT_EQ(p.age, 0);
    EXPECT_FLOAT_EQ(p.velocity.x, 0.0f);
    EXPECT_FLOAT_EQ(p.gravity.y, 0.0f);
    EXPECT_FLOAT_EQ(p.acceleration.x, 0.0f);
    expectColour(p.pixel.colour, 255, 255, 255, 255);
    EXPECT_FLOAT_EQ(p.position.x, 7.0f);
    p.setPosition(Vector2df(1.0f, 2.0f));
    EXPECT_FLOAT_EQ(p.position.y, 2.0f);
}

} // namespace
