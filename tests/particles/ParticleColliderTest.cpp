/*
 * Drives ParticleCollider and its two kinds, ParticleKiller and ParticleMirror, over a single
 * Emitter whose particles are placed by hand. Each collider holds a region set by setPosition and
 * setDimensions and a list of emitters from addEmitter; update walks every listed emitter's
 * particles against that region. The killer respawns touching particles, the mirror turns one
 * velocity component by its bounce factor, and both only step a stopped emitter's particles back
 * by their velocity and zero their acceleration. respawned() recognises a respawn by the fixed
 * spawn that place() sets up.
 */
#include "ParticleCollider.h"
#include "ParticleKiller.h"
#include "ParticleMirror.h"

#include "Emitter.h"

#include "VideoFixture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

namespace
{

class ParticleColliderTest : public VideoFixture
{
protected:
    // An emitter at (500, 400) whose particles respawn with velocity
    // (-0.4, -0.4), placed by hand at the given points, each moving at v.
    void place(const std::vector<Vector2df>& points, const Vector2df& v)
    {
        // With maxVelocity 0.4 the draw width 0.8 is cut to 0, so every respawned particle gets
        // velocity exactly (-0.4, -0.4), which respawned() tests for.
        emitter.setMax(static_cast<int>(points.size()));
        emitter.position = Vector2df(500.0f, 400.0f);
        emitter.maxVelocity = Vector2df(0.4f, 0.4f);
        for (size_t i = 0; i < points.size(); ++i)
        {
            Particle& p = *emitter.particles[i];
            p.position = points[i];
            p.velocity = v;
            p.acceleration = Vector2df(0.5f, 0.5f);
            p.age = 7;
        }
    }

    Particle& particle(size_t i) { return *emitter.particles[i]; }

    bool respawned(size_t i)
    {
        const Particle& p = particle(i);
        // Age 0, the emitter position and the fixed -0.4 together mark a respawn; placed particles
        // start at age 7 and never have these values.
        return p.age == 0 && p.position.x == 500.0f && p.position.y == 400.0f && p.velocity.x == -0.4f;
    }

    Emitter emitter;
};

// The base collider's update leaves particles untouched; its render draws green at both corners of
// the region, (5, 6) and 5 + 10 - 1, 6 + 12 - 1 = (14, 17).
TEST_F(ParticleColliderTest, ColliderPlacesItsRegionAndThePlainOneDoesNothing)
{
    ParticleCollider c;
    ASSERT_TRUE(c.region);
    EXPECT_FLOAT_EQ(c.region->size.x, 1.0f);
    EXPECT_FLOAT_EQ(c.region->position.x, 0.0f);
    c.setPosition(Vector2di{5, 6});
    c.setDimensions(Vector2di{10, 12});
    EXPECT_FLOAT_EQ(c.region->position.y, 6.0f);
    EXPECT_FLOAT_EQ(c.region->size.y, 12.0f);

    place({{7.0f, 8.0f}}, Vector2df(1.0f, 1.0f));
    c.addEmitter(&emitter);
    c.update();
    EXPECT_FLOAT_EQ(particle(0).position.x, 7.0f);
    EXPECT_EQ(particle(0).age, 7);

    c.render();
    EXPECT_EQ(pixelRgb(screen, 5, 6), (Rgb{0, 255, 0}));
    EXPECT_EQ(pixelRgb(screen, 14, 17), (Rgb{0, 255, 0}));
}

TEST_F(ParticleColliderTest, KillerRespawnsWhatTouchesItAndLeavesTheRest)
{
    // The killer spans x 0..30 and y 0..100, so the particles at x 10 and 20 touch it and those at
    // 200 and 300 keep velocity, acceleration and age.
    place({{10.0f, 10.0f}, {200.0f, 10.0f}, {20.0f, 50.0f}, {300.0f, 50.0f}}, Vector2df(2.0f, 1.0f));
    ParticleKiller killer;
    killer.setPosition(Vector2di{0, 0});
    killer.setDimensions(Vector2di{30, 100});
    killer.addEmitter(&emitter);
    killer.update();
    EXPECT_TRUE(respawned(0));
    EXPECT_TRUE(respawned(2));
    for (size_t i : {1u, 3u})
    {
        EXPECT_EQ(particle(i).age, 7);
        EXPECT_FLOAT_EQ(particle(i).velocity.x, 2.0f);
        EXPECT_FLOAT_EQ(particle(i).acceleration.x, 0.5f);
    }
    // The region is left where slot 0's particle was tested.
    EXPECT_FLOAT_EQ(emitter.boundsRegion->position.x, 10.0f);

    // A stopped emitter's touching particles are only stepped back and lose
    // their acceleration.
    place({{10.0f, 10.0f}, {200.0f, 10.0f}}, Vector2df(2.0f, 1.0f));
    emitter.stopped = true;
    killer.update();
    // Stepped back by velocity (2, 1): (10, 10) becomes (8, 9); velocity and age stay as they
    // were.
    EXPECT_FLOAT_EQ(particle(0).position.x, 8.0f);
    EXPECT_FLOAT_EQ(particle(0).position.y, 9.0f);
    EXPECT_FLOAT_EQ(particle(0).acceleration.x, 0.0f);
    EXPECT_FLOAT_EQ(particle(0).velocity.x, 2.0f);
    EXPECT_EQ(particle(0).age, 7);
    EXPECT_FLOAT_EQ(particle(1).position.x, 200.0f);
    EXPECT_FLOAT_EQ(particle(1).acceleration.x, 0.5f);
}

// Each frame the far killer touches nothing, then the killer over the emitter respawns all 20
// particles at (100, 100).
TEST_F(ParticleColliderTest, KillerOverTheEmitterRespawnsOverAndOver)
{
    emitter.setMax(20);
    emitter.position = Vector2df(100.0f, 100.0f);
    emitter.setLifeTime(1000);
    ParticleKiller over;
    over.setPosition(Vector2di{90, 90});
    over.setDimensions(Vector2di{20, 20});
    over.addEmitter(&emitter);
    ParticleKiller far;
    far.setPosition(Vector2di{600, 400});
    far.setDimensions(Vector2di{10, 10});
    far.addEmitter(&emitter);
    for (int frame = 0; frame < 3; ++frame)
    {
        emitter.update();
        far.update();
        for (auto& p : emitter.particles)
            EXPECT_GT(p->age, 0);
        over.update();
        for (auto& p : emitter.particles)
        {
            EXPECT_EQ(p->age, 0);
            EXPECT_FLOAT_EQ(p->position.x, 100.0f);
        }
    }
}

TEST_F(ParticleColliderTest, EmitterAddedTwiceIsWalkedTwiceAndNullIsSkipped)
{
    place({{10.0f, 10.0f}}, Vector2df(1.0f, 1.0f));
    emitter.stopped = true;
    ParticleKiller killer;
    killer.setDimensions(Vector2di{100, 100});
    // The emitter is listed twice, so a stopped particle at (10, 10) moving (1, 1) is stepped back
    // once per entry, to x = 8; the null entry is skipped.
    killer.addEmitter(&emitter);
    killer.addEmitter(nullptr);
    killer.addEmitter(&emitter);
    killer.update();
    EXPECT_FLOAT_EQ(particle(0).position.x, 8.0f);

    // Empty slots are passed over too.
    emitter.setParticleType(42);
    killer.update();
    ParticleMirror mirror;
    mirror.addEmitter(&emitter);
    mirror.addEmitter(nullptr);
    mirror.update();
}

// The side that the direction test names sets one velocity component to a
// hundredth of its size, with the sign the side gives.
TEST_F(ParticleColliderTest, MirrorSetsTheComponentOfTheSideOfContact)
{
    struct Case
    {
        const char* side;
        Vector2di at;
        Vector2di size;
        Vector2df particle;
        Vector2df after;
    };
    const Case cases[] = {
        {"RIGHT", {10, 0}, {10, 100}, {9.5f, 50.0f}, {0.02f, 3.0f}},
        {"LEFT", {10, 0}, {10, 100}, {19.5f, 50.0f}, {-0.02f, 3.0f}},
        {"UP", {0, 10}, {100, 10}, {50.0f, 19.5f}, {2.0f, -0.03f}},
        {"DOWN", {0, 10}, {100, 10}, {50.0f, 9.5f}, {2.0f, 0.03f}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.side);
        ParticleMirror mirror;
        EXPECT_FLOAT_EQ(mirror.bounce.x, 0.01f);
        mirror.setPosition(c.at);
        mirror.setDimensions(c.size);
        mirror.addEmitter(&emitter);
        place({c.particle}, Vector2df(2.0f, 3.0f));
        mirror.update();
        EXPECT_FLOAT_EQ(particle(0).velocity.x, c.after.x);
        EXPECT_FLOAT_EQ(particle(0).velocity.y, c.after.y);
        EXPECT_FLOAT_EQ(particle(0).position.x, c.particle.x - 2.0f);
        EXPECT_FLOAT_EQ(particle(0).position.y, c.particle.y - 3.0f);
        EXPECT_FLOAT_EQ(particle(0).acceleration.y, 0.0f);
        EXPECT_EQ(particle(0).age, 7);
    }
}

TEST_F(ParticleColliderTest, MirrorRespawnsAParticleThatIsNearlyStill)
{
    ParticleMirror mirror;
    mirror.setPosition(Vector2di{10, 0});
    mirror.setDimensions(Vector2di{10, 100});
    mirror.addEmitter(&emitter);

    // Each bounce scales x by 0.01: 2 becomes 0.02, then 0.0002; the third hit finds the particle
    // nearly still and respawns it.
    place({{9.5f, 50.0f}}, Vector2df(2.0f, 3.0f));
    mirror.update();
    EXPECT_FLOAT_EQ(particle(0).velocity.x, 0.02f);
    particle(0).position = Vector2df(9.5f, 50.0f);
    mirror.update();
    EXPECT_FLOAT_EQ(particle(0).velocity.x, 0.0002f);
    EXPECT_FLOAT_EQ(particle(0).velocity.y, 3.0f);
    particle(0).position = Vector2df(9.5f, 50.0f);
    mirror.update();
    EXPECT_TRUE(respawned(0));

    // Straight sideways, however fast: still on y.
    place({{9.5f, 50.0f}}, Vector2df(50.0f, 0.0f));
    mirror.update();
    EXPECT_TRUE(respawned(0));

    // A stopped emitter's particle is stepped back and keeps its velocity.
    place({{9.5f, 50.0f}}, Vector2df(0.005f, 3.0f));
    emitter.stopped = true;
    mirror.update();
    EXPECT_FLOAT_EQ(particle(0).velocity.x, 0.005f);
    EXPECT_FLOAT_EQ(particle(0).position.y, 47.0f);
    EXPECT_FLOAT_EQ(particle(0).acceleration.x, 0.0f);

    // Far from the mirror nothing changes; other bounce factors scale.
    emitter.stopped = false;
    place({{300.0f, 300.0f}, {9.5f, 50.0f}}, Vector2df(2.0f, 3.0f));
    // A bounce of 0.5 turns x velocity 2 into 1 for the touching particle, while the one at (300,
    // 300) is not touched.
    mirror.bounce = Vector2df(0.5f, 0.5f);
    mirror.update();
    EXPECT_FLOAT_EQ(particle(0).position.x, 300.0f);
    EXPECT_FLOAT_EQ(particle(0).acceleration.x, 0.5f);
    EXPECT_FLOAT_EQ(particle(1).velocity.x, 1.0f);
}

} // namespace
