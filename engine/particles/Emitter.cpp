#include "Emitter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iostream>

#include "AnimatedParticle.h"
#include "GFX.h"
#include "Image.h"
#include "ParticleNumbers.h"
#include "Random.h"
#include "SpriteParticle.h"

namespace
{

bool equals(const Colour& c, const Colour& d)
{
    return c.isEqual(d.r, d.g, d.b, d.a);
}

bool below(const Colour& c, const Colour& d)
{
    return c.isLess(d.r, d.g, d.b, d.a);
}

Colour named(const NamedColour& n)
{
    Colour c;
    c.setColour(n);
    return c;
}

// A fresh particle of a kind; null for a kind without a class.
std::unique_ptr<Particle> makeParticle(const int& type)
{
    switch (type)
    {
    case PARTICLE:
        return std::make_unique<Particle>();
    case SPRITE_PARTICLE:
        return std::make_unique<SpriteParticle>();
    case ANIMATED_PARTICLE:
        return std::make_unique<AnimatedParticle>();
    case MODEL3D_PARTICLE:
        std::cout << "unimplemented MODEL3D_PARTICLE" << std::endl;
        return nullptr;
    default:
        return nullptr;
    }
}

} // namespace

Emitter::Emitter()
    : boundsRegion(std::make_unique<CollisionRegion>()), particles(), sprite(), animation(), maxParticles(1000),
      lifetime(1000), timer(), colour(named(WHITE)), gravity(), position(), maxVelocity(3.0f, 3.0f),
      acceleration(), fadeMode(NO_FADE), respawn(false), lifetimeElapsed(false), stopped(false), deviation(0.0f),
      fadeStep(0.0f), hidden(0), bounds(), screen(GFX::getVideoSurface())
{
    boundsRegion->size = Vector2df(1.0f, 1.0f);
    timer.setMode(MILLI_SECONDS);
    timer.start();
    bounds.x = 0;
    bounds.y = 0;
    bounds.w = 640;
    bounds.h = 480;
}

Emitter::~Emitter() = default;
Emitter::Emitter(Emitter&& other) noexcept = default;
Emitter& Emitter::operator=(Emitter&& other) noexcept = default;

int Emitter::slotCount() const
{
    return std::max(0, std::min(maxParticles, static_cast<int>(particles.size())));
}

int Emitter::drawnCount() const
{
    const int count = slotCount();
    return count - std::clamp(hidden, 0, count);
}

void Emitter::setMax(const int& n)
{
    particles.clear();
    maxParticles = std::max(0, n);
    particles.resize(static_cast<size_t>(maxParticles));
    for (int i = maxParticles - 1; i >= 0; --i)
        particles[static_cast<size_t>(i)] = std::make_unique<Particle>();
    hidden = 0;
    if (boundsRegion)
    {
        boundsRegion->position = Vector2df(0.0f, 0.0f);
        // A box fitted to an earlier picture may start inside it; a plain
        // particle's box starts at the particle.
        boundsRegion->offset = Vector2df(0.0f, 0.0f);
        boundsRegion->size = Vector2df(1.0f, 1.0f);
    }
}

void Emitter::reallocateParticles()
{
    particles.clear();
    particles.resize(static_cast<size_t>(std::max(0, maxParticles)));
}

void Emitter::setParticleType(const int& type)
{
    if (slotCount() == 0)
        return;
    if (particles[0] && particles[0]->type == type)
        return;
    reallocateParticles();
    for (int i = static_cast<int>(particles.size()) - 1; i >= 0; --i)
        particles[static_cast<size_t>(i)] = makeParticle(type);
}

template <typename Load>
void Emitter::fitBounds(Load load)
{
    if (!boundsRegion)
        return;
    // The picture is only needed to find the box; the region keeps the box
    // and no picture.
    delete boundsRegion->image;
    boundsRegion->image = new Image();
    load(*boundsRegion->image);
    boundsRegion->fitToImage();
    delete boundsRegion->image;
    boundsRegion->image = nullptr;
}

int Emitter::loadSprite(CRstring file)
{
    // Loaded aside first, so that a failure leaves the particles drawing with
    // the sprite they had.
    auto loaded = std::make_unique<Sprite>();
    const int result = loaded->loadSprite(file);
    if (result != NO_ERRORS)
        return result;
    sprite = std::move(loaded);
    if (slotCount() == 0)
        return -1;
    if (!particles[0] || particles[0]->type != SPRITE_PARTICLE)
        setParticleType(SPRITE_PARTICLE);
    for (int i = slotCount() - 1; i >= 0; --i)
    {
        if (auto* p = dynamic_cast<SpriteParticle*>(particles[static_cast<size_t>(i)].get()))
            p->sprite = sprite.get();
    }
    fitBounds([&file](Image& image) { image.loadImage(file); });
    return NO_ERRORS;
}

namespace
{

std::unique_ptr<AnimatedSprite> newAnimation()
{
    auto a = std::make_unique<AnimatedSprite>();
    a->timer.setMode(FPS15);
    a->loops = -1;
    return a;
}

} // namespace

int Emitter::loadFrames(CRstring file, const uint& xTiles, const uint& yTiles)
{
    auto loaded = newAnimation();
    const int result = loaded->loadFrames(file, xTiles, yTiles);
    if (result != NO_ERRORS)
        return result;
    animation = std::move(loaded);
    if (slotCount() == 0)
        return -1;
    if (!particles[0] || particles[0]->type != ANIMATED_PARTICLE)
        setParticleType(ANIMATED_PARTICLE);
    for (int i = slotCount() - 1; i >= 0; --i)
    {
        if (auto* p = dynamic_cast<AnimatedParticle*>(particles[static_cast<size_t>(i)].get()))
            p->sprite = animation.get();
    }
    fitBounds([&](Image& image) { image.loadImageSheet(file, xTiles, yTiles); });
    return NO_ERRORS;
}

int Emitter::loadFrames(CRstring file)
{
    auto loaded = newAnimation();
    const int result = loaded->loadFrame(file);
    if (result != NO_ERRORS)
        return result;
    animation = std::move(loaded);
    if (slotCount() == 0)
        return -1;
    if (!particles[0] || particles[0]->type != ANIMATED_PARTICLE)
        setParticleType(ANIMATED_PARTICLE);
    for (int i = slotCount() - 1; i >= 0; --i)
    {
        if (auto* p = dynamic_cast<AnimatedParticle*>(particles[static_cast<size_t>(i)].get()))
            p->sprite = animation.get();
    }
    fitBounds([&file](Image& image) { image.loadImage(file); });
    return NO_ERRORS;
}

void Emitter::respawnParticle(Particle* p)
{
    if (stopped || p == nullptr)
        return;
    p->position = position;
    // Drawn within whole-number limits: the velocity lies in [-max, max) only
    // when twice the maximum is a whole number. x is drawn first.
    p->velocity.x =
        Random::nextFloat(0, ParticleNumbers::truncateToInt(maxVelocity.x * 2.0f)) - maxVelocity.x;
    p->velocity.y =
        Random::nextFloat(0, ParticleNumbers::truncateToInt(maxVelocity.y * 2.0f)) - maxVelocity.y;
    p->setColour(colour);
    p->setGravity(gravity);
    p->setAcceleration(acceleration);
    p->setDeviation(deviation);
    p->age = 0;
}

void Emitter::setLifeTime(int t)
{
    lifetime = std::max(0, t);
    fadeStep = static_cast<float>(lifetime == 0 ? 255 : lifetime) / 255.0f;
    timer.start();
    for (int i = slotCount() - 1; i >= 0; --i)
    {
        Particle* p = particles[static_cast<size_t>(i)].get();
        if (p == nullptr)
            continue;
        respawnParticle(p);
        // Spread over the whole lifetime so that the particles do not all
        // reach it together; done even while stopped.
        p->age = Random::nextInt(0, lifetime);
    }
}

bool Emitter::alphaFaded(const Particle& p)
{
    if (const auto* s = dynamic_cast<const SpriteParticle*>(&p))
        return s->alpha == 0;
    return p.pixel.colour.a == 0;
}

void Emitter::update()
{
    if (timer.getScaledTicks() > lifetime)
    {
        lifetimeElapsed = true;
        timer.start();
    }

    const Colour black = named(BLACK);
    const Colour white = named(WHITE);
    const float left = static_cast<float>(bounds.x);
    const float top = static_cast<float>(bounds.y);
    const float right = static_cast<float>(bounds.x + bounds.w);
    const float bottom = static_cast<float>(bounds.y + bounds.h);

    // Each test sees the particle as the one before left it, so a particle
    // may be respawned more than once in a step.
    for (int i = slotCount() - 1; i >= 0; --i)
    {
        Particle* p = particles[static_cast<size_t>(i)].get();
        if (p == nullptr)
            continue;
        p->update();

        if (fadeMode != NO_FADE)
        {
            if (p->type != PARTICLE)
            {
                p->changeAlpha(fadeStep);
                if (alphaFaded(*p))
                    respawnParticle(p);
            }
            else
            {
                if (fadeMode == FADE_COLOUR)
                    p->fadeColour(fadeStep);
                else if (fadeMode == FADE_ALPHA)
                    p->changeAlpha(fadeStep);
                if (equals(p->pixel.colour, black) || equals(p->pixel.colour, white))
                    respawnParticle(p);
            }
        }

        if (respawn && p->age >= lifetime)
            respawnParticle(p);

        // The timed step looks one step ahead: a particle about to leave is
        // brought back already. One without a position has left.
        const float ax = std::abs(p->velocity.x);
        const float ay = std::abs(p->velocity.y);
        if (!p->hasPosition() || p->position.x - ax < left || p->position.x + ax > right ||
            p->position.y - ay < top || p->position.y + ay > bottom)
            respawnParticle(p);
    }
}

void Emitter::update(const int& n)
{
    const Colour white = named(WHITE);
    const Colour nearBlack(5, 5, 5, 255);
    const Colour nearWhite(250, 250, 250, 255);
    const float left = static_cast<float>(bounds.x);
    const float top = static_cast<float>(bounds.y);
    const float right = static_cast<float>(bounds.x + bounds.w);
    const float bottom = static_cast<float>(bounds.y + bounds.h);

    // Counted in 64 bits so that the largest n still ends.
    for (std::int64_t pass = 0; pass <= static_cast<std::int64_t>(n); ++pass)
    {
        for (int i = drawnCount() - 1; i >= 0; --i)
        {
            Particle* p = particles[static_cast<size_t>(i)].get();
            if (p == nullptr)
                continue;
            // The plain step for every kind: the shared animation is not run
            // ahead, and the jitter comes from the particle's own range.
            p->advance();

            if (fadeMode != NO_FADE)
            {
                if (p->type != PARTICLE)
                {
                    p->changeAlpha(fadeStep);
                    if (alphaFaded(*p))
                        respawnParticle(p);
                }
                else
                {
                    // The run-ahead tests the colour before fading it, and
                    // with a margin of 5 at both ends.
                    const Colour& c = p->pixel.colour;
                    const bool dark = equals(c, nearBlack) || below(c, nearBlack);
                    const bool light =
                        (equals(c, white) || below(c, white)) && (equals(c, nearWhite) || !below(c, nearWhite));
                    if (dark || light)
                        respawnParticle(p);
                    if (fadeMode == FADE_COLOUR)
                        p->fadeColour(fadeStep);
                    else if (fadeMode == FADE_ALPHA)
                        p->changeAlpha(fadeStep);
                }
            }

            if (respawn && p->age >= lifetime)
                respawnParticle(p);

            // One without a position has left.
            if (!p->hasPosition() || p->position.x < left || p->position.x > right || p->position.y < top ||
                p->position.y > bottom)
                respawnParticle(p);
        }
    }
}

void Emitter::render(SDL_Surface* dst)
{
    for (int i = drawnCount() - 1; i >= 0; --i)
    {
        if (Particle* p = particles[static_cast<size_t>(i)].get())
            p->render(dst);
    }
}
