#ifndef SPRITEPARTICLE_H
#define SPRITEPARTICLE_H

#include <SDL.h>

#include "Particle.h"
#include "Sprite.h"
#include "Types.h"

// A particle drawn with a sprite that its emitter owns and shares among all
// its particles: the particle places the sprite and gives it its own alpha
// before each draw. Without a sprite it draws nothing.
class SpriteParticle : public Particle
{
public:
    SpriteParticle();

    void render(SDL_Surface* dst) override;
    // Lowers alpha by amount, wrapping modulo 2^32.
    void changeAlpha(const float& amount) override;
    void setAlpha(const uint8& value) override;

    // Not owned.
    Sprite* sprite;
    // Only the low byte reaches the sprite.
    Uint32 alpha;
};

#endif
