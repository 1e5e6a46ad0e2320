#include "SpriteParticle.h"

#include "ParticleNumbers.h"

SpriteParticle::SpriteParticle() : Particle(), sprite(nullptr), alpha(255)
{
    type = SPRITE_PARTICLE;
    Particle::setAlpha(255);
}

void SpriteParticle::render(SDL_Surface* dst)
{
    if (sprite == nullptr || !hasPosition())
        return;
    sprite->image.setAlpha(static_cast<uint8>(alpha & 0xFFu));
    sprite->position =
        Vector2df(ParticleNumbers::drawCoordinate(position.x), ParticleNumbers::drawCoordinate(position.y));
    sprite->render(dst);
}

void SpriteParticle::changeAlpha(const float& amount)
{
    // In float, like the rest of the particle's arithmetic: an alpha that has
    // wrapped to near 2^32 comes back to 0 at the next fade.
    alpha = ParticleNumbers::wrapWord(static_cast<float>(alpha) - amount);
}

void SpriteParticle::setAlpha(const uint8& value)
{
    alpha = value;
}
