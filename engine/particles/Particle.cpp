/*
 * Implements the base particle. Construction resets it through init, and update restarts the clock
 * and calls advance, which ages, moves and optionally jitters it. The fade and colour methods
 * rewrite the pixel's colour bytes, and they pass float amounts through ParticleNumbers so that
 * results wrap instead of overflowing.
 */
#include "Particle.h"

#include <algorithm>
#include <cmath>

#include "ParticleNumbers.h"

namespace
{

// A fresh Colour set to WHITE, which init gives to every reset particle.
Colour white()
{
    Colour c;
    c.setColour(WHITE);
    return c;
}

} // namespace

Particle::Particle() : Particle(0.0f, 0.0f)
{
}

Particle::Particle(const Vector2df& p) : Particle(p.x, p.y)
{
}

Particle::Particle(const float& x, const float& y)
    : position(), velocity(), deviation(0.0f), gravity(), acceleration(), jitterRange(-1, 1), pixel(), timer(),
      jitter(false), age(0), type(PARTICLE)
{
    // init leaves the position alone, so the given coordinates are set after it.
    init();
    position = Vector2df(x, y);
}

// The pixel frees its own surface.
Particle::~Particle() = default;

void Particle::init()
{
    type = PARTICLE;
    pixel.setColour(white());
    age = 0;
    velocity = Vector2df();
    deviation = 0.0f;
    gravity = Vector2df();
    acceleration = Vector2df();
    timer.setMode(MILLI_SECONDS);
    timer.start();
    jitterRange.setLimits(-1, 1);
    jitter = false;
}

void Particle::move()
{
    // Each line uses the value from before the next line changes it. With only gravity g, three
    // steps give acceleration 3g, velocity 3g and position g.
    position.x += velocity.x;
    position.y += velocity.y;
    velocity.x += acceleration.x;
    velocity.y += acceleration.y;
    acceleration.x += gravity.x;
    acceleration.y += gravity.y;
}

void Particle::shake(const float& dx, const float& dy)
{
    position.x += dx - deviation;
    position.y += dy - deviation;
}

void Particle::advance()
{
    // age counts steps and is compared with the emitter's lifetime.
    ++age;
    move();
    if (jitter)
    {
        // x is drawn first.
        const float dx = jitterRange.nextFloat();
        const float dy = jitterRange.nextFloat();
        shake(dx, dy);
    }
}

void Particle::update()
{
    timer.start();
    advance();
}

bool Particle::hasPosition() const
{
    return !std::isnan(position.x) && !std::isnan(position.y);
}

void Particle::render(SDL_Surface* dst)
{
    if (!hasPosition())
        return;
    // drawCoordinate truncates and clamps, so a particle far off-screen is placed at the 16-bit
    // edge and does not wrap.
    pixel.x = static_cast<int>(ParticleNumbers::drawCoordinate(position.x));
    pixel.y = static_cast<int>(ParticleNumbers::drawCoordinate(position.y));
    pixel.render(dst);
}

void Particle::changeAlpha(const float& amount)
{
    // For example, alpha 10 less 12.5 is -2.5, which truncates to -2 and wraps to 254.
    setAlpha(ParticleNumbers::wrapByte(static_cast<float>(pixel.colour.a) - amount));
}

void Particle::setAlpha(const uint8& value)
{
    pixel.colour.a = value;
    // Only a pixel that has a surface gets the per-surface alpha; the colour byte is stored either
    // way.
    if (pixel.surface != nullptr)
        SDL_SetAlpha(pixel.surface, SDL_SRCALPHA | SDL_RLEACCEL, value);
}

void Particle::setPosition(const float& x, const float& y)
{
    position = Vector2df(x, y);
}

void Particle::setPosition(const Vector2df& p)
{
    position = p;
}

void Particle::setColour(const Colour& c)
{
    pixel.setColour(c);
}

void Particle::setColour(const uint8& r, const uint8& g, const uint8& b)
{
    pixel.setColour(r, g, b);
}

void Particle::setDeviation(const float& d)
{
    deviation = d;
    // The range draws within whole-number limits, so a deviation whose
    // double is not whole gives a lopsided jitter.
    jitterRange.setLimits(0, ParticleNumbers::truncateToInt(d + d));
    jitter = true;
}

void Particle::setAcceleration(const Vector2df& a)
{
    acceleration = a;
}

void Particle::setGravity(const Vector2df& g)
{
    gravity = g;
}

void Particle::fadeColour(const float& amount)
{
    Colour c = pixel.colour;
    // A channel of 3 faded by 5 gives -2, which wraps to 254, so colour fading cycles instead of
    // stopping at black.
    c.r = ParticleNumbers::wrapByte(static_cast<float>(c.r) - amount);
    c.g = ParticleNumbers::wrapByte(static_cast<float>(c.g) - amount);
    c.b = ParticleNumbers::wrapByte(static_cast<float>(c.b) - amount);
    pixel.setColour(c);
}

void Particle::subtractColour(const Colour& c)
{
    Colour result = pixel.colour;
    // The difference is taken as a signed int and floored at 0, so a larger subtrahend gives 0
    // instead of wrapping.
    result.r = static_cast<uint8>(std::max(0, result.r - c.r));
    result.g = static_cast<uint8>(std::max(0, result.g - c.g));
    result.b = static_cast<uint8>(std::max(0, result.b - c.b));
    pixel.setColour(result);
}
