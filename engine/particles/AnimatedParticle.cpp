#include "AnimatedParticle.h"

#include "ParticleNumbers.h"
#include "Random.h"

AnimatedParticle::AnimatedParticle() : Particle(), sprite(nullptr)
{
    type = ANIMATED_PARTICLE;
}

void AnimatedParticle::update()
{
    if (sprite != nullptr)
        sprite->update();
    ++age;
    move();
    if (jitter)
    {
        // The animated kind draws within the process-wide limits, whatever
        // they are at the time, not within its own range.
        const float dx = Random::nextFloat();
        const float dy = Random::nextFloat();
        shake(dx, dy);
    }
}

void AnimatedParticle::render(SDL_Surface* dst)
{
    if (sprite == nullptr || !hasPosition())
        return;
    sprite->x = ParticleNumbers::drawCoordinate(position.x);
    sprite->y = ParticleNumbers::drawCoordinate(position.y);
    sprite->render(dst);
}

void AnimatedParticle::adjustSpriteAlpha(const Sint8& delta)
{
    if (sprite == nullptr)
        return;
    sprite->image.setAlpha(static_cast<uint8>((sprite->image.getAlpha() + delta) & 0xFF));
}
